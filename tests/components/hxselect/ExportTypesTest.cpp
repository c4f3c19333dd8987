// The function types the component calls libwendrix through are those of
// the library's own header (the one place that includes it).
#include "components/hxselect/MotoreWendrix.h"
#include "wheelsel/WendrixLib.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

using namespace zan::hxselect;

static_assert(std::is_same_v<decltype(&SeleRota), wendrix::SeleRotaFn>);
static_assert(std::is_same_v<decltype(&SiglaSized), wendrix::SiglaSizedFn>);
static_assert(wendrix::kMaxResults == WENDRIX_MAX_RESULTS);
static_assert(wendrix::kRecordFields == WENDRIX_RECORD_FIELDS);
static_assert(wendrix::kRowFields == WENDRIX_ROW_FIELDS);
static_assert(wendrix::kSiglaBytes == WENDRIX_SIGLA_BYTES);
static_assert(wendrix::kNothingDone == WENDRIX_NOTHING_DONE);
static_assert(wendrix::kNoCandidate == WENDRIX_NO_CANDIDATE);

TEST(HxWendrixExports, TypesMatchTheLibrarysHeader) {
    SUCCEED() << "checked at compile time";
}

} // namespace
