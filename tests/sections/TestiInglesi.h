#pragma once
// The English screen and print texts of the staged language database, for
// the fixtures whose sections write texts: opened in SetUp (a failure to open
// is fatal for the test) and closed in TearDown.
#include "foundation/text/Language.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace zantest {

inline void ApriTestiInglesi() {
    zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
    ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
}

inline void ChiudiTestiInglesi() {
    theTextTable.Close();
    thePrintTextTable.Close();
    zan::text::SetArchiveFolder(QString());
}

// The model fixture's databases with the English texts open.
class ModelTestiFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        ApriTestiInglesi();
    }
    void TearDown() override {
        ChiudiTestiInglesi();
        ModelFixture::TearDown();
    }
};

} // namespace zantest
