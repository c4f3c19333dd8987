// The fan library's catalogue files of a series: the net weight of a fan.
#include "sections/fans/CatalogoFac.h"
#include "sections/fans/FanLibrary.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using zan::CCatalogoFac;

namespace {

const char* const kCatalogue =
    "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\n"
    " xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\n"
    " xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>\n"
    "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>\n"
    "<s:AttributeType name='t_carfig'><s:datatype dt:type='string'/></s:AttributeType>\n"
    "<s:AttributeType name='t_pesnet'><s:datatype dt:type='float'/></s:AttributeType>\n"
    "</s:ElementType></s:Schema>\n<rs:data>\n"
    "<z:row t_carfig='TST-100' t_pesnet='12.5'/>\n"
    "<z:row t_carfig='TST-200'/>\n"
    "<z:row t_carfig='TST-300' t_pesnet='-4'/>\n"
    "<z:row t_carfig=\"TST-4'0\" t_pesnet='40'/>\n"
    "</rs:data></xml>\n";

} // namespace

TEST(CatalogoFac, TheWeightOfAFanFromItsSeriesFileInTheLibraryFolder) {
    QTemporaryDir lib;
    ASSERT_TRUE(QDir(lib.path()).mkpath(QStringLiteral("database/TST")));
    ASSERT_TRUE(zantest::writeAll(lib.filePath(QStringLiteral("database/TST/FAC.xml")), kCatalogue));
    // A catalogue beside the library folder that a path built from the
    // designation could reach.
    ASSERT_TRUE(QDir(lib.path()).mkpath(QStringLiteral("x")));
    ASSERT_TRUE(zantest::writeAll(lib.filePath(QStringLiteral("x/FAC.xml")), kCatalogue));
    ASSERT_TRUE(zantest::writeAll(lib.filePath(QStringLiteral("database/FAC.xml")), kCatalogue));
    ASSERT_TRUE(QDir(lib.path()).mkpath(QStringLiteral("database/BAD")));
    ASSERT_TRUE(zantest::writeAll(lib.filePath(QStringLiteral("database/BAD/FAC.xml")), "<xml><unclosed>"));
    struct Case {
        const char* designazione;
        double kg;
    };
    const Case cases[] = {
        {"TST-100", 12.5},
        {"tst-100", 12.5},           // the series folder and the designation, their case aside
        {"TST-200", 0},              // a row without a weight
        {"TST-300", 0},              // a negative weight
        {"TST-4'0", 40},             // a quote in the designation is a value
        {"TST-999", 0},              // no row
        {"TST' OR t_carfig<>'x", 0}, // never filter text: it would match every row
        {"TST-100' OR '1'='1", 0},
        {"NOP-100", 0}, // no such series
        {"BAD-100", 0}, // a file that is not a recordset
        {"../x", 0},
        {"..x", 0},
        {"./x", 0},
        {"x/", 0},
        {"\\x\\", 0},
        {"'x'", 0},
        {"\"x\"", 0},
        {"TS", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designazione);
        EXPECT_EQ(CCatalogoFac::PesoNetto(lib.path(), QString::fromUtf8(c.designazione)), c.kg);
    }
    // Only a plain series name makes a file name.
    for (const char* refused : {"../x", "..x", "./x", "x/y", "\\xy", "'xy", "\"xy", "x y", "x\0y", "TS"})
        EXPECT_TRUE(CCatalogoFac::Serie(QString::fromUtf8(refused)).isEmpty()) << refused;
    EXPECT_EQ(CCatalogoFac::Serie(QStringLiteral("NPA-315")), QStringLiteral("NPA"));
    // Folder values may hold "\".
    QString windows = lib.path();
    windows.replace(u'/', u'\\');
    EXPECT_EQ(CCatalogoFac::PesoNetto(windows, QStringLiteral("TST-100")), 12.5);
}

TEST(CatalogoFac, TheStagedCatalogueGivesTheLibrarysWeights) {
    // The staged library's folder, as start-up records it in theFanLibrary.
    zan::theFanLibrary.m_strCartella = zantest::stage(QStringLiteral("COMEFRI"));
    EXPECT_DOUBLE_EQ(CCatalogoFac::PesoNetto(QStringLiteral("NPA-315")), 34.3);
    EXPECT_EQ(CCatalogoFac::PesoNetto(QStringLiteral("NPA-316")), 0);
    zan::theFanLibrary.m_strCartella.clear();
    EXPECT_EQ(CCatalogoFac::PesoNetto(QStringLiteral("NPA-315")), 0);
}
