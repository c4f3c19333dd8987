// Finding a picture file without regard to case: a folder's listing is kept
// for the look-ups after it and taken again once the folder has changed, so
// that a picture added, replaced or removed while the program runs is found
// (or not) as on the first look-up; and every picture name the sections use
// loads from the shipped drawings folders of both product lines.
#include "foundation/pictures/EMF.h"
#include "foundation/pictures/PictureImage.h"
#include "platform/gdi/ShippedFiles.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

using namespace zan;

namespace {

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="120" viewBox="0 0 60 120">
<rect x="0" y="0" width="60" height="120" fill="#ff0000"/></svg>)";

class PictureLookup : public ::testing::Test {
protected:
    void SetUp() override {
        CPictureImage::ClearCache();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(zantest::writeAll(path("calda.svg"), kSvg));
        ASSERT_TRUE(zantest::writeAll(path("Fredda.svg"), kSvg));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // The folder as one that last changed an hour ago: its listing is kept.
    void settle() const {
        std::filesystem::last_write_time(
            dir.path().toStdString(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PictureLookup, ASettledFolderIsListedOnceForItsPictures) {
    settle();
    const int before = CPictureImage::folderListingCount();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(CPictureImage::ResolvePictureFile(path("calda.emf")), path("calda.svg"));
        EXPECT_EQ(CPictureImage::ResolvePictureFile(path("FREDDA.emf")), path("Fredda.svg"));
        EXPECT_EQ(CPictureImage::ResolvePictureFile(path("fredda.svg")), path("Fredda.svg"));
        EXPECT_TRUE(CPictureImage::ResolvePictureFile(path("vuota.emf")).isEmpty());
    }
    EXPECT_EQ(CPictureImage::folderListingCount(), before + 1);
}

TEST_F(PictureLookup, APictureAddedAfterTheFirstLookUpIsFound) {
    struct Case {
        const char* what;
        bool settled; // the folder had not changed for a while before the first look-up
    };
    for (const Case c : {Case{"settled folder", true}, Case{"folder changed just before", false}}) {
        SCOPED_TRACE(c.what);
        const QString added = path(QStringLiteral("Vent1A-%1.svg").arg(c.settled));
        const QString asked = path(QStringLiteral("vent1a-%1.emf").arg(c.settled));
        if (c.settled) settle();
        EXPECT_TRUE(CPictureImage::ResolvePictureFile(asked).isEmpty());
        ASSERT_TRUE(zantest::writeAll(added, kSvg));
        EXPECT_EQ(CPictureImage::ResolvePictureFile(asked), added);
        CEMF emf;
        EXPECT_TRUE(emf.Load(asked));
        EXPECT_EQ(emf.GetWidth(), 60);
    }
}

// A folder on a file system whose clock ticks in two seconds (FAT) keeps
// the time it had when a picture is added in the same tick.
TEST_F(PictureLookup, APictureAddedInTheSameTwoSecondTickIsFound) {
    namespace fs = std::filesystem;
    const fs::path folder = dir.path().toStdString();
    const fs::file_time_type tick = fs::file_time_type::clock::now() - std::chrono::milliseconds(1200);
    fs::last_write_time(folder, tick);
    EXPECT_TRUE(CPictureImage::ResolvePictureFile(path("vent1a.emf")).isEmpty());
    ASSERT_TRUE(zantest::writeAll(path("Vent1A.svg"), kSvg));
    fs::last_write_time(folder, tick);
    EXPECT_EQ(CPictureImage::ResolvePictureFile(path("vent1a.emf")), path("Vent1A.svg"));
}

TEST_F(PictureLookup, APictureRemovedOrRenamedIsNoLongerFound) {
    settle();
    ASSERT_EQ(CPictureImage::ResolvePictureFile(path("CALDA.emf")), path("calda.svg"));
    ASSERT_TRUE(QFile::rename(path("calda.svg"), path("Calda2.svg")));
    EXPECT_TRUE(CPictureImage::ResolvePictureFile(path("CALDA.emf")).isEmpty());
    EXPECT_EQ(CPictureImage::ResolvePictureFile(path("calda2.emf")), path("Calda2.svg"));
    settle();
    ASSERT_EQ(CPictureImage::ResolvePictureFile(path("fredda.emf")), path("Fredda.svg"));
    ASSERT_TRUE(QFile::remove(path("Fredda.svg")));
    EXPECT_TRUE(CPictureImage::ResolvePictureFile(path("fredda.emf")).isEmpty());
}

TEST_F(PictureLookup, AFolderSpelledOtherwiseOnDiskIsFoundWithoutCase) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Jov")));
    ASSERT_TRUE(zantest::writeAll(path("Jov/calda.svg"), kSvg));
    EXPECT_EQ(ResolvePathNoCase(path("JOV/calda.svg")), path("Jov/calda.svg"));
    EXPECT_EQ(CPictureImage::ResolvePictureFile(path("jov/CALDA.emf")), path("Jov/calda.svg"));
    EXPECT_TRUE(ResolvePathNoCase(path("nofolder/calda.svg")).isEmpty());
    EXPECT_TRUE(ResolvePathNoCase(QString()).isEmpty());
}

// The pictures the base sections, the door pictures and the section palette
// name, as the code spells them, in the drawings folder of each product line.
TEST(ShippedPictures, EveryPictureTheSectionsNameLoadsInBothLines) {
    const QStringList names = {
        "vuota.emf",       "1Serr.emf",         "sintetico.emf",   "flosciapre.emf", "fredda.emf",
        "calda.emf",       "Vent1A.emf",        "stat1.emf",       "rot1.emf",       "chiude.emf",
        "apre.emf",        "floscia.emf",       "assoluto.emf",    "carboni.emf",    "rotativo.emf",
        "battElet.emf",    "battcond.emf",      "ed.emf",          "freddarec.emf",  "vapore1000.emf",
        "ugellipompa.emf", "pacco200pompa.emf", "multizona2.emf",  "plenum.emf",     "sl.emf",
        "giunzione.emf",   "ispezione.emf",     "salverticale.emf"};
    CPictureImage::ClearCache();
    for (const char* folder : {"disegni/", "disegni/Jov/"})
        for (const QString& name : names) {
            const QString file = QLatin1String(folder) + name;
            CEMF emf;
            EXPECT_TRUE(emf.Load(zantest::stage(file))) << file.toStdString();
            EXPECT_GT(emf.GetWidth(), 0) << file.toStdString();
        }
}
