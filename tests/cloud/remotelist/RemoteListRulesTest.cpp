// The remote project list without a store: the grid's columns (headers,
// widths by dots per inch, which are shown), the row colours and their
// conversion from Windows COLORREF values, the year of the edit, the
// internal-use level and the agencies the user may look at.
#include "cloud/CloudManager.h"
#include "cloud/RemoteProjectList.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "platform/db/Database.h"
#include "platform/profile/Profile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using zan::CRemoteProjectList;
namespace col = zan::remotecol;

TEST(RemoteListColumns, HeadersWidthsAndVisibility) {
    // The header texts are looked up in the global text table, so the archive folder is set before
    // Open and the table must stay open until the last header is checked. Both are put back
    // afterwards because other tests in the process share them.
    zan::text::SetArchiveFolder(zantest::stage("archivi"));
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
    EXPECT_EQ(zan::RemoteColumnHeader(col::Utente), QStringLiteral("Utente"));
    EXPECT_EQ(zan::RemoteColumnHeader(col::Cliente), QStringLiteral("Cliente"));
    EXPECT_EQ(zan::RemoteColumnHeader(col::Riferimento), QStringLiteral("Riferimento"));
    EXPECT_EQ(zan::RemoteColumnHeader(col::IdOfferta), QStringLiteral("IDOFFER"));
    EXPECT_EQ(zan::RemoteColumnHeader(col::Shared), QStringLiteral("SHARED"));
    EXPECT_EQ(zan::RemoteColumnHeader(col::IdUtente), QStringLiteral("USERID"));
    EXPECT_EQ(zan::RemoteColumnHeader(col::OffertaRif), QStringLiteral("Offerta rif"));
    EXPECT_EQ(zan::RemoteColumnHeader(col::LockedBy), QStringLiteral("Locked by"));
    theTextTable.Close();
    zan::text::SetArchiveFolder(QString());

    // Shown: user, number, date, reference, customer, units, offer
    // reference, locked by. Hidden: those marked so and those 0 wide.
    const std::vector<int> at96 = {80, 35, 0, 100, 150, 150, 0, 80, 0, 0, 0, 0, 0, 0, 80, 80};
    // Widths scale by dpi / 96 and round to the nearest dot: 35 * 144 / 96 = 52.5 gives 53, and
    // 150 becomes 225. A width of 0 stays 0 at any resolution.
    const std::vector<int> at144 = {120, 53, 0, 150, 225, 225, 0, 120, 0, 0, 0, 0, 0, 0, 120, 120};
    for (int c = 0; c < col::Count; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(zan::RemoteColumnWidth(c, 96), at96[size_t(c)]);
        EXPECT_EQ(zan::RemoteColumnWidth(c, 144), at144[size_t(c)]);
        // Visibility has to agree with the width in both directions: a hidden column reports width
        // 0 even when its specification holds a positive one, as Totale does.
        EXPECT_EQ(zan::RemoteColumnVisible(c), at96[size_t(c)] > 0);
    }
    // Column 9 is marked shown but has no width; column 8 has a width but is hidden.
    EXPECT_TRUE(zan::RemoteColumnSpec(col::BlobName).shown);
    EXPECT_GT(zan::RemoteColumnSpec(col::Totale).width, 0);
    EXPECT_EQ(zan::RemoteColumnWidth(col::Count, 96), 0) << "no such column";
    EXPECT_EQ(zan::RemoteColumnWidth(col::Utente, 0), 80) << "no screen: as at 96";
}

TEST(RemoteListColours, LockValueAndColorRefConversion) {
    // The sign of the lock value decides: negative has no colour of its own, 0 is free, 1 and
    // above is held. The extremes tried are those of a signed 16-bit number.
    EXPECT_FALSE(zan::RemoteRowColour(-1).has_value()) << "not shared: default colours";
    EXPECT_FALSE(zan::RemoteRowColour(-32768).has_value());
    EXPECT_EQ(zan::RemoteRowColour(0), zan::kRemoteFreeColour);
    EXPECT_EQ(zan::RemoteRowColour(1), zan::kRemoteLockedColour);
    EXPECT_EQ(zan::RemoteRowColour(32767), zan::kRemoteLockedColour);
    // COLORREF keeps red in the low byte: 0x32B7F5 is an orange, 0xC8FFFF a pale yellow.
    constexpr zan::RgbColour locked = zan::FromColorRef(zan::kRemoteLockedColour);
    // Green comes from the middle byte and blue from the high one, so 0x32B7F5 splits into F5, B7,
    // 32. The constexpr variables also require the conversion to stay usable at compile time.
    EXPECT_EQ(locked.r, 0xF5);
    EXPECT_EQ(locked.g, 0xB7);
    EXPECT_EQ(locked.b, 0x32);
    constexpr zan::RgbColour free = zan::FromColorRef(zan::kRemoteFreeColour);
    EXPECT_EQ(free.r, 0xFF);
    EXPECT_EQ(free.g, 0xFF);
    EXPECT_EQ(free.b, 0xC8);
}

TEST(RemoteListYear, TheEditTakesAWholeYearOrMinusOne) {
    struct Case {
        const char* text;
        std::optional<int> year;
    };
    // Accepted are whole numbers from -1 to 9999, with blanks around them ignored; -2 and 10000
    // lie just outside. An empty optional means "not a year" and differs from the valid 0 and -1.
    // The last text does not fit a 32-bit int and must be refused, not wrapped into some other
    // year.
    const Case cases[] = {{"2026", 2026}, {" 2024 ", 2024}, {"0", 0},           {"-1", -1},
                          {"9999", 9999}, {"10000", {}},    {"-2", {}},         {"", {}},
                          {"20a6", {}},   {"2026.5", {}},   {"99999999999", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(CRemoteProjectList::ParseYear(QString::fromLatin1(c.text)), c.year) << c.text;
}

// Gives each test a private temporary folder and a configuration it may change. The configuration
// strings are global, so the copy taken in SetUp is written back in TearDown.
class RemoteListProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied before anything else: TearDown runs even when the assertion below fails, and
        // would otherwise replace the global map with an empty one.
        saved = ::theConfigStrings;
        ::theConfigStrings.insert(QStringLiteral("USOINTERNO"), QStringLiteral("Uso interno"));
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { ::theConfigStrings = saved; }
    // Writes the text to a new file, p1.ini, p2.ini and so on, so profiles within one test never
    // share a file. The local QFile closes on return, which flushes the text before the caller
    // opens the path.
    QString ini(const QString& text) {
        const QString path = dir.filePath(QStringLiteral("p%1.ini").arg(++files));
        QFile f(path);
        // EXPECT and not ASSERT, since a fatal assertion needs a function returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path;
    }
    QMap<QString, QString> saved;
    QTemporaryDir dir;
    int files = 0;
};

// The level takes two lookups: the configuration's USOINTERNO entry gives the key name "Uso
// interno", and the profile's value under that key gives 12. If either is absent the level is 0.
TEST_F(RemoteListProgram, InternalUseLevelFromTheProfileValueTheConfigurationNames) {
    zan::Profile p(ini(QStringLiteral("[Options]\nUso interno=12\n")));
    EXPECT_EQ(zan::RemoteInternalUseLevel(&p), 12);
    zan::Profile none(ini(QStringLiteral("[Options]\nAltro=3\n")));
    EXPECT_EQ(zan::RemoteInternalUseLevel(&none), 0) << "absent";
    EXPECT_EQ(zan::RemoteInternalUseLevel(nullptr), 0);
    ::theConfigStrings.remove(QStringLiteral("USOINTERNO"));
    EXPECT_EQ(zan::RemoteInternalUseLevel(&p), 0) << "no name in the configuration";

    // The check box compares the level as an unsigned number, the agency list as it is.
    zan::CCloudManager cloud;
    CRemoteProjectList list(cloud);
    struct Case {
        int level;
        bool check, agencies;
    };
    // Both limits lie at 10, hence 9 and 10. Only a negative level separates them: -1 read as
    // unsigned is 4294967295, so the check box shows, while as a signed number it stays below 10
    // and the agency list does not.
    for (const Case c : {Case{0, false, false}, Case{9, false, false}, Case{10, true, true},
                         Case{11, true, true}, Case{-1, true, false}}) {
        list.SetInternalUse(c.level);
        EXPECT_EQ(list.SharedCheckShown(), c.check) << c.level;
        EXPECT_EQ(list.AgencyListShown(), c.agencies) << c.level;
    }
}

TEST_F(RemoteListProgram, AgenciesOfTheCompanyInInternalUseElseTheProfilesOwn) {
    zan::db::Database m;
    ASSERT_TRUE(m.open(dir.filePath(QStringLiteral("m.mdb")), zan::db::Access::Create));
    // The doubled quote is SQL escaping; the stored code is O'01. NOCASE on CODAGENZIA is what
    // lets lo01 find LO01 further down.
    ASSERT_TRUE(m.execScript(QStringLiteral(
        "CREATE TABLE AGENZIE (IDAGENZIA INTEGER PRIMARY KEY, AGENZIA TEXT, LOCALITA TEXT, "
        "CODAGENZIA TEXT COLLATE NOCASE, COMPANY INTEGER);"
        "INSERT INTO AGENZIE VALUES (1, 'Sede', 'Padova', '0000', 1), (2, 'Nord', 'Milano', 'LO01', 1), "
        "(3, 'Quote', 'Bari', 'O''01', 1), (4, 'Altra', 'Roma', 'CE01', 2);")));
    zan::CCloudManager cloud;
    CRemoteProjectList list(cloud);
    // Reads the list anew at each call, so it reflects the latest LoadAgencies.
    auto codes = [&] {
        QStringList out;
        for (const zan::RemoteAgency& a : list.Agencies())
            out << a.code;
        return out;
    };

    // The level is set before loading because it decides which agencies are loaded: all those of
    // the company, or one for the profile.
    list.SetInternalUse(10);
    list.LoadAgencies(&m, 1, QStringLiteral("LO01"));
    EXPECT_EQ(codes(), (QStringList{"0000", "LO01", "O'01"})) << "the company's, whatever the profile";
    // Loading selects the first agency, here 0000, although the profile names LO01.
    EXPECT_EQ(list.SelectedAgency(), 0);
    EXPECT_EQ(list.AgencyCode(), QStringLiteral("0000"));
    EXPECT_EQ(list.Agencies()[1].id, 2);
    EXPECT_EQ(list.Agencies()[1].name, QStringLiteral("Nord"));
    // The company number arrives as a double: 2.4 counts as 2, which owns only CE01.
    list.LoadAgencies(&m, 2.4, QString());
    EXPECT_EQ(codes(), QStringList{"CE01"}) << "COMPANY as a whole number";
    list.LoadAgencies(&m, 7, QString());
    EXPECT_TRUE(list.Agencies().empty()) << "a company without agencies";
    EXPECT_EQ(list.AgencyCode(), QString());

    list.SetInternalUse(0);
    struct Case {
        const char* profile;
        QStringList codes;
        const char* name;
    };
    const Case cases[] = {
        {"lo01", {"LO01"}, "Nord"},  // codes compare without case, as the database keeps them
        {"O'01", {"O'01"}, "Quote"}, // a bound value: the quote is part of the code
        {"", {"0000"}, "Sede"},      // no agency in the profile: the company's own office
        {"ZZ99", {"ZZ99"}, "ZZ99"},  // no row: the profile's agency stands alone
        {"' OR 1=1 --", {"' OR 1=1 --"}, "' OR 1=1 --"},
    };
    // A code without a row comes back as both code and name. The text with OR 1=1 goes the same
    // way: compared as a plain value it matches no row, whereas pasted into the SQL it would
    // change the condition.
    for (const Case& c : cases) {
        list.LoadAgencies(&m, 1, QString::fromLatin1(c.profile));
        EXPECT_EQ(codes(), c.codes) << c.profile;
        // Fatal, because the next line indexes the first element.
        ASSERT_EQ(list.Agencies().size(), 1u);
        EXPECT_EQ(list.Agencies()[0].name, QString::fromLatin1(c.name));
    }
    list.LoadAgencies(nullptr, 1, QStringLiteral("AB12"));
    EXPECT_EQ(codes(), QStringList{"AB12"}) << "no machines database";
}

// Runs the same two modes on the staged database, so the expected count and id depend on its
// contents: three agencies for company 1, with 0000 first and under id 1.
TEST_F(RemoteListProgram, TheStagedMachinesDatabaseKnowsTheAgenciesCodes) {
    zan::db::Database m;
    ASSERT_TRUE(m.open(zantest::stage("archivi/macchine.mdb")));
    zan::CCloudManager cloud;
    CRemoteProjectList list(cloud);
    list.SetInternalUse(10);
    list.LoadAgencies(&m, 1, QString());
    ASSERT_EQ(list.Agencies().size(), 3u);
    EXPECT_EQ(list.Agencies()[0].code, QStringLiteral("0000"));
    list.SetInternalUse(0);
    // With internal use off and no agency in the profile, the choice falls back to 0000.
    list.LoadAgencies(&m, 1, QString());
    ASSERT_EQ(list.Agencies().size(), 1u);
    EXPECT_EQ(list.Agencies()[0].id, 1);
    EXPECT_EQ(list.Agencies()[0].code, QStringLiteral("0000"));
}

} // namespace
