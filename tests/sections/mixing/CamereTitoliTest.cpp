// The titles of the three box kinds name their kind in both languages: the
// palette, the section pages and the price detail read them.
#include "foundation/text/Language.h"
#include "sections/mixing/CamereMiscela.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace zan {
namespace {

TEST(CamereTitoli, EachBoxKindIsTitledByItsDampersInBothLanguages) {
    text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
    const struct {
        const char* lingua;
        int tipo;
        const char* titolo;
    } casi[] = {
        {"Italiano", 6, "Sezione serranda"},
        {"Italiano", 7, "Camera di miscela a due serrande"},
        {"Italiano", 8, "Camera di miscela a tre serrande"},
        {"English", 6, "Damper section"},
        {"English", 7, "Two-damper mixing box"},
        {"English", 8, "Three-damper mixing box"},
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(theTextTable.Open(QString::fromLatin1(c.lingua), 0)) << c.lingua;
        const CCamereMiscela box(c.tipo, true);
        EXPECT_EQ(box.NomeSezione.toStdString(), c.titolo) << c.lingua << " " << c.tipo;
        theTextTable.Close();
    }
    text::SetArchiveFolder(QString());
}

} // namespace
} // namespace zan
