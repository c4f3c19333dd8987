/*
 * Gives an option test its own settings, folders and texts, and puts the shared globals back
 * afterwards. SetUp empties the global number map, builds the language database, opens the text
 * table on it and then points ctx_ at the fixture's own members. A sheet built from ctx_ therefore
 * writes its results into userName_, eMail_, language_ and skip_, while the three callbacks record
 * their arguments in vectors. Tests adjust ctx_ or the map before they build a sheet, and read the
 * files back from disk after it closes.
 */
#pragma once
// A private program set-up for the option dialogs: a config home, a profile
// and a UI settings store in it, an archive folder with a language database
// built from the shipped schema and texts, and the option map emptied.
#include "foundation/config/BrandConfiguration.h"
#include "foundation/options/OptionsSettings.h"
#include "foundation/text/Language.h"
#include "platform/db/Database.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

class OptionsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The map is global to the test process, so it is copied here and restored in TearDown; a
        // number left by one test would otherwise show up in the next.
        savedNumbers_ = theConfigNumbers;
        theConfigNumbers.clear();
        root_ = home_.path() + QStringLiteral("/program/");
        archive_ = root_ + QStringLiteral("archivi/");
        ASSERT_TRUE(QDir().mkpath(archive_));
        for (const char* sub : {"rpt/Jov", "disegni/Jov", "offers", "excel", "doc"})
            ASSERT_TRUE(QDir().mkpath(root_ + QLatin1String(sub)));
        // The database has to exist before the text table is opened, so it is built ahead of the
        // Open call.
        makeLanguageDatabase(archive_ + QStringLiteral("language.mdb"));
        zan::text::SetArchiveFolder(archive_);
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), -1));

        profile_ = std::make_unique<zan::Profile>(home_.path() + QStringLiteral("/Zan/Test.ini"));
        store_ = std::make_unique<zan::UiSettingsStore>(home_.path() + QStringLiteral("/Zan/UISettings.ini"));
        // Relative to programFolder, so with root_ in front it names the same folder as archive_.
        profile_->WriteProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"),
                                     QStringLiteral(".\\archivi\\"));
        userName_ = QStringLiteral("Anna");
        eMail_ = QStringLiteral("anna@example.com");
        language_ = QStringLiteral("English");

        ctx_.profile = profile_.get();
        ctx_.store = store_.get();
        ctx_.programFolder = root_;
        ctx_.userName = &userName_;
        ctx_.userEMail = &eMail_;
        ctx_.workingLanguage = &language_;
        ctx_.skipDefaultValues = &skip_;
        ctx_.reopenScreenTexts = [this](const QString& l) {
            reopenedScreen_.push_back(l);
            return true;
        };
        ctx_.reopenPrintTexts = [this](const QString& l) {
            reopenedPrint_.push_back(l);
            return true;
        };
        ctx_.applyTheme = [this](int t) { appliedThemes_.push_back(t); };
    }

    void TearDown() override {
        theTextTable.Close();
        zan::text::SetArchiveFolder(QString());
        theConfigNumbers = savedNumbers_;
    }

    // The shipped schema and texts, plus a listed language without a table
    // and a third language with one.
    static void makeLanguageDatabase(const QString& path) {
        zan::db::Database db;
        ASSERT_TRUE(db.open(path, zan::db::Access::Create));
        ASSERT_TRUE(db.execScript(
            QString::fromUtf8(zantest::readAll(zantest::source("data/db/language.schema.sql")))));
        ASSERT_TRUE(
            db.execScript(QString::fromUtf8(zantest::readAll(zantest::source("data/db/language.seed.sql")))));
        // Deutsch is there to be chosen and refused, Francais to be accepted though its table is
        // empty.
        ASSERT_TRUE(db.execScript(
            QStringLiteral("INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (3, 'Deutsch'), (4, 'Francais');"
                           "CREATE TABLE Francais (IDGRUPPO INTEGER, IDDESCR INTEGER PRIMARY KEY, DESCR "
                           "TEXT, DESCR1 TEXT);")));
    }

    // Reads through a new Profile on the same file, so the answer comes from what was written and
    // not from anything profile_ holds.
    QString profileText(const char* section, const char* key) const {
        return zan::Profile(profile_->filePath())
            .GetProfileString(QLatin1String(section), QLatin1String(key));
    }
    QByteArray profileBytes() const { return zantest::readAll(profile_->filePath()); }
    QByteArray storeBytes() const { return zantest::readAll(zan::UiSettingsStore::defaultPath()); }

    // Declared first, so it is built before the members that keep files in it and destroyed after
    // them.
    zantest::ScopedConfigHome home_;
    zan::ScopedRecordingNotifier notes_;
    QMap<QString, double> savedNumbers_;
    QString root_, archive_;
    std::unique_ptr<zan::Profile> profile_;
    std::unique_ptr<zan::UiSettingsStore> store_;
    QString userName_, eMail_, language_;
    int skip_ = 1;
    std::vector<QString> reopenedScreen_, reopenedPrint_;
    std::vector<int> appliedThemes_;
    zan::options::OptionsContext ctx_;
};
