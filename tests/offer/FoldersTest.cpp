// The drawing folders of the offer from the profile's Path values, in both
// product lines, and the sheet-metal pane's empty overrides.
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/profile/Profile.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

struct Folders : ::testing::Test {
    void SetUp() override { SetLineaProdotto(1); }
    void TearDown() override { SetLineaProdotto(1); }
    // An offer over a profile holding the Path values given (null: absent).
    std::unique_ptr<COffer> Offerta(const char* dwg, const char* inst, const char* doc, const char* docPath) {
        // A new file for each offer: no value of the one before.
        profile = std::make_shared<Profile>(home.path() + QStringLiteral("/Zan/Brand%1.ini").arg(++n));
        // A null pointer writes nothing, so the entry stays absent, while "" writes an entry with
        // an empty value. The cases need both: an absent and an empty DWGPATH must each fall back
        // to the installation folder.
        auto scrivi = [&](const char* section, const char* entry, const char* v) {
            if (!v) return;
            EXPECT_TRUE(profile->WriteProfileString(QString::fromLatin1(section), QString::fromLatin1(entry),
                                                    QString::fromLatin1(v)));
        };
        scrivi("PATH", "DWGPATH", dwg); // the same section as "Path"
        scrivi("Path", "INSTALLATION", inst);
        scrivi("Path", "DWGDOCPATH", doc);
        scrivi("Path", "DocPath", docPath);
        return std::make_unique<COffer>(std::make_shared<CImpostazioniProfilo>(profile));
    }
    zantest::ScopedConfigHome home;
    std::shared_ptr<Profile> profile;
    int n = 0;
};

} // namespace

TEST_F(Folders, DrawingFoldersByKindAndProductLine) {
    struct Case {
        int linea;
        const char *dwg, *inst, *doc;
        int tipo;
        const char* atteso;
    } cases[] = {
        {1, "D:\\Disegni\\", "C:\\Zan", nullptr, 0, "D:\\Disegni\\"},
        {1, nullptr, "C:\\Zan", nullptr, 0, "C:\\Zan\\DWG\\"}, // installation folder plus \DWG\ .
        {1, "", "C:\\Zan", nullptr, 0, "C:\\Zan\\DWG\\"},
        {2, nullptr, "C:\\Zan", nullptr, 0, "C:\\Zan\\DWG\\Jov\\"},
        {1, nullptr, nullptr, nullptr, 0, "\\DWG\\"},
        {1, nullptr, nullptr, nullptr, 1, "DWG\\TEMP\\"},
        {2, nullptr, nullptr, nullptr, 1, "DWG\\Jov\\TEMP\\"},
        {1, nullptr, nullptr, "E:\\Doc\\", 1, "E:\\Doc\\TEMP\\"},
        {1, nullptr, nullptr, nullptr, 2, "DWG\\"},
        {2, nullptr, nullptr, nullptr, 2, "DWG\\Jov\\"},
        {1, nullptr, nullptr, "E:\\Doc\\", 2, "E:\\Doc\\"},
        {1, "D:\\Disegni\\", "C:\\Zan", "E:\\Doc\\", 3, ""},
        {1, "D:\\Disegni\\", "C:\\Zan", "E:\\Doc\\", -1, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetLineaProdotto(c.linea));
        auto o = Offerta(c.dwg, c.inst, c.doc, nullptr);
        EXPECT_EQ(o->GetPathDwg(c.tipo), QString::fromLatin1(c.atteso))
            << c.linea << " " << (c.dwg ? c.dwg : "-") << " " << c.tipo;
    }
}

TEST_F(Folders, DocumentsFolderOfTheDrawings) {
    struct Case {
        int linea;
        const char *docPath, *atteso;
    } cases[] = {
        {1, "F:\\Documenti", "F:\\Documenti\\DWG\\"},
        {1, "F:\\Documenti\\", "F:\\Documenti\\DWG\\"},
        {2, "F:\\Documenti", "F:\\Documenti\\DWG\\Jov\\"},
        {1, nullptr, "\\DWG\\"},
    };
    // The first two cases differ only in the closing backslash of DocPath and must give the same
    // folder, with no doubled separator.
    for (const Case& c : cases) {
        ASSERT_TRUE(SetLineaProdotto(c.linea));
        auto o = Offerta(nullptr, nullptr, nullptr, c.docPath);
        EXPECT_EQ(o->GetPathDwgDoc(), QString::fromLatin1(c.atteso)) << c.linea << " " << c.atteso;
    }
}

// Without profile values the built-in defaults stand.
TEST_F(Folders, AnOfferWithoutAProfile) {
    COffer o;
    EXPECT_EQ(o.GetPathDwg(0), "\\DWG\\");
    EXPECT_EQ(o.GetPathDwg(1), "DWG\\TEMP\\");
    EXPECT_EQ(o.GetPathDwgDoc(), "\\DWG\\");
    EXPECT_TRUE(o.GetCartellaLamiere().isEmpty());
    EXPECT_TRUE(o.GetNomeDisegnoLamiera(QStringLiteral("LAM1")).isEmpty());
    EXPECT_TRUE(o.GetTestoLamiera(QStringLiteral("LAM1"), 1, 2).isEmpty());
}
