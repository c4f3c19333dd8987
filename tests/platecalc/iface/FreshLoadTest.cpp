// The fresh load itself: the records are module-wide, so a second object of
// one load reads what the first one's call wrote, while an object of another
// load of the library reads the records as they are at load.
#include "tests/platecalc/iface/FreshLoad.h"
#include "tests/platecalc/iface/SelezioneClient.h"

#include <gtest/gtest.h>

using namespace ostrel;
using namespace ostreltest;

namespace {

SHORT Records(IPiastre* p) {
    SHORT n = -1;
    EXPECT_EQ(p->get_NumeroRecuperatori(0, &n), S_OK);
    return n;
}

TEST(FreshLoad, ALoadStartsFromTheRecordsAtLoad) {
    FreshLoad first;
    ASSERT_TRUE(first.Load());
    IPiastre* a = first.NewPiastre();
    ASSERT_NE(a, nullptr);
    // A verification of series 1, model 4, pitch 7, 1680 mm on a winter duty.
    const Duty duty = With(kWinter, {{"SelezioneVerifica", 2},
                                     {"SerieScelta", 1},
                                     {"ModelloScelto", 4},
                                     {"CodiceDelPassoScelto", 7},
                                     {"LunghezzaScelta", 1680},
                                     {"TipoLunghezzaScelta", 0}});
    for (const auto& [name, value] : duty) {
        ASSERT_EQ(Invoke(a, DispidOf(a, name), DISPATCH_PROPERTYPUT, {Double(value)}).hr, S_OK) << name;
    }
    SHORT count = -5;
    ASSERT_EQ(a->Selezione(&count), S_OK);
    ASSERT_EQ(count, 1);

    IPiastre* sameLoad = first.NewPiastre();
    ASSERT_NE(sameLoad, nullptr);
    EXPECT_EQ(Records(sameLoad), 1);

    FreshLoad second;
    ASSERT_TRUE(second.Load());
    IPiastre* other = second.NewPiastre();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Records(other), 0);

    other->Release();
    sameLoad->Release();
    a->Release();
    second.Unload();
    first.Unload();
}

} // namespace
