// The profile values of an offer: the ECO default and the current user taken
// at reset, the user written to OPER on save, and an offer without a
// profile keeping the built-in defaults.
#include "offer/OfferSettings.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zan;
namespace demo = zantest::demo;

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kPath = QStringLiteral("Path");

std::shared_ptr<Profile> profileIn(const zantest::ScopedConfigHome& home) {
    return std::make_shared<Profile>(home.path() + QStringLiteral("/Zan/Brand.ini"));
}

std::shared_ptr<const IImpostazioniOfferta> settingsOf(std::shared_ptr<Profile> p) {
    return std::make_shared<CImpostazioniProfilo>(std::move(p));
}

} // namespace

// ECO = (Options\DefEcodesign, 1 when absent) != 0, at construction and at
// each reset; a value that is not a number counts as absent.
TEST(OfferSettings, ResetTakesTheEcoDefaultFromTheProfile) {
    struct Case {
        const char* stored; // null: no key
        int eco;
    } cases[] = {{nullptr, 1}, {"0", 0}, {"1", 1}, {"7", 1}, {"-1", 1}, {" 0 ", 0}, {"", 1}, {"no", 1}};
    for (const Case& c : cases) {
        zantest::ScopedConfigHome home;
        auto profile = profileIn(home);
        if (c.stored) {
            ASSERT_TRUE(profile->WriteProfileString(kOptions, QStringLiteral("DefEcodesign"),
                                                    QString::fromLatin1(c.stored)));
        }
        COffer o(settingsOf(profile));
        EXPECT_EQ(o.ECO, c.eco) << "made, stored " << (c.stored ? c.stored : "(absent)");
        for (bool header : {false, true}) {
            o.ECO = 1 - c.eco;
            o.InitMacchina(header);
            EXPECT_EQ(o.ECO, c.eco) << "reset " << header << ", stored "
                                    << (c.stored ? c.stored : "(absent)");
        }
    }
}

// The values are read at each reset: a profile changed while the offer lives
// is seen by the next reset.
TEST(OfferSettings, ResetReadsTheProfileAgain) {
    zantest::ScopedConfigHome home;
    auto profile = profileIn(home);
    COffer o(settingsOf(profile));
    EXPECT_EQ(o.ECO, 1);
    EXPECT_TRUE(o.NomeUtente.isEmpty());
    ASSERT_TRUE(profile->WriteProfileInt(kOptions, QStringLiteral("DefEcodesign"), 0));
    ASSERT_TRUE(profile->WriteProfileString(kOptions, QStringLiteral("UserName"), QStringLiteral("Rossi")));
    o.InitMacchina(false);
    EXPECT_EQ(o.ECO, 0);
    EXPECT_EQ(o.NomeUtente, QStringLiteral("Rossi"));
    ASSERT_TRUE(profile->WriteProfileString(kOptions, QStringLiteral("UserName"), QStringLiteral("Bianchi")));
    o.NomeUtente = QStringLiteral("someone else");
    o.InitMacchina(true);
    EXPECT_EQ(o.NomeUtente, QStringLiteral("Bianchi"));
}

// Without profile values (no object, or an object over no profile) an offer
// behaves as it always did: ECO on, and the user name left as it was.
TEST(OfferSettings, WithoutAProfileTheBuiltInDefaultsHold) {
    COffer plain;
    COffer none(nullptr);
    COffer noProfile(std::make_shared<CImpostazioniProfilo>(nullptr));
    EXPECT_EQ(plain.Impostazioni(), nullptr);
    EXPECT_EQ(none.Impostazioni(), nullptr);
    ASSERT_NE(noProfile.Impostazioni(), nullptr);
    for (COffer* o : {&plain, &none}) {
        EXPECT_EQ(o->ECO, 1);
        EXPECT_TRUE(o->NomeUtente.isEmpty());
        o->ECO = 0;
        o->NomeUtente = QStringLiteral("kept");
        o->InitMacchina(true);
        EXPECT_EQ(o->ECO, 1);
        EXPECT_EQ(o->NomeUtente, QStringLiteral("kept"));
    }
    EXPECT_EQ(noProfile.ECO, 1);
    EXPECT_TRUE(noProfile.NomeUtente.isEmpty());
}

// Each value with the default of its absence, and as stored.
TEST(OfferSettings, ValuesAndTheirDefaults) {
    zantest::ScopedConfigHome home;
    auto profile = profileIn(home);
    for (const CImpostazioniProfilo& s : {CImpostazioniProfilo(profile), CImpostazioniProfilo(nullptr)}) {
        EXPECT_EQ(s.DefEcodesign(), 1);
        EXPECT_EQ(s.UserName(), QString());
        EXPECT_EQ(s.Version(), -1);
        EXPECT_EQ(s.Release(), QStringLiteral("N.A."));
        EXPECT_EQ(s.ExportPath(), QStringLiteral("EXPORT"));
        EXPECT_EQ(s.ExportPathJov(), QStringLiteral("EXPORT\\Jov"));
    }
    ASSERT_TRUE(profile->WriteProfileInt(kOptions, QStringLiteral("DefEcodesign"), 0));
    ASSERT_TRUE(profile->WriteProfileString(kOptions, QStringLiteral("UserName"), QStringLiteral("D'Amico")));
    ASSERT_TRUE(profile->WriteProfileInt(QStringLiteral("OPTIONS"), QStringLiteral("VERSION"), 620));
    ASSERT_TRUE(profile->WriteProfileString(QStringLiteral("OPTIONS"), QStringLiteral("RELEASE"),
                                            QStringLiteral("2")));
    ASSERT_TRUE(profile->WriteProfileString(kPath, QStringLiteral("ExportPath"), QStringLiteral("D:\\out")));
    ASSERT_TRUE(
        profile->WriteProfileString(kPath, QStringLiteral("ExportPathJov"), QStringLiteral("out/jov")));
    // Read back from the file, as start-up would find it.
    const CImpostazioniProfilo s(std::make_shared<Profile>(profile->filePath()));
    EXPECT_EQ(s.DefEcodesign(), 0);
    EXPECT_EQ(s.UserName(), QStringLiteral("D'Amico"));
    EXPECT_EQ(s.Version(), 620);
    EXPECT_EQ(s.Release(), QStringLiteral("2"));
    EXPECT_EQ(s.ExportPath(), QStringLiteral("D:\\out"));
    EXPECT_EQ(s.ExportPathJov(), QStringLiteral("out/jov"));
    ASSERT_TRUE(profile->WriteProfileString(kOptions, QStringLiteral("VERSION"), QStringLiteral("6.2")));
    EXPECT_EQ(CImpostazioniProfilo(profile).Version(), -1) << "not a whole number";
}

namespace {

class OfferSettingsDb : public zantest::ModelFixture {
protected:
    QVariantList storedRow(const QString& sql) {
        db::Database db = offersDb();
        db::Statement st = db.prepare(sql);
        QVariantList out;
        if (st.next())
            for (int i = 1; i <= st.columnCount(); ++i)
                out.push_back(st.value(i));
        return out;
    }
};

} // namespace

// A saved offer carries the profile's user in OPER and the unit the profile's
// ECO default; without a profile OPER stays empty and ECO is 1.
TEST_F(OfferSettingsDb, SaveWritesTheProfileUserAndEcoDefault) {
    zantest::ScopedConfigHome home;
    auto profile = profileIn(home);
    ASSERT_TRUE(profile->WriteProfileString(kOptions, QStringLiteral("UserName"), QStringLiteral("O'Neill")));
    ASSERT_TRUE(profile->WriteProfileInt(kOptions, QStringLiteral("DefEcodesign"), 0));
    struct Case {
        std::shared_ptr<const IImpostazioniOfferta> settings;
        QString oper;
        int eco;
    } cases[] = {{settingsOf(profile), QStringLiteral("O'Neill"), 0}, {nullptr, QString(), 1}};
    for (const Case& c : cases) {
        COffer o(c.settings);
        o.SetDatabases(&offerte_, nullptr, nullptr);
        o.TestMode = true;
        ASSERT_TRUE(BuildDemoUnit(o, demo::kTaglio025, 5));
        ASSERT_TRUE(o.SaveOfferta());
        const QVariantList row =
            storedRow(QStringLiteral(
                          "SELECT o.OPER, r.ECO FROM OFFERTE o JOIN OFFERTE_RIGHE r ON r.IDOFFER = o.IDOFFER "
                          "WHERE o.IDOFFER = %1")
                          .arg(o.IDOffer));
        ASSERT_EQ(row.size(), 2) << c.oper.toStdString();
        EXPECT_EQ(row[0].toString(), c.oper);
        EXPECT_EQ(row[1].toInt(), c.eco) << c.oper.toStdString();
    }
}

// Options\ERP2016VALID: 0 when absent or not a number; a value written later is seen.
TEST(OfferSettings, Erp2016ValidFromTheProfile) {
    zantest::ScopedConfigHome home;
    auto profile = profileIn(home);
    const auto settings = settingsOf(profile);
    EXPECT_EQ(settings->Erp2016Valid(), 0);
    ASSERT_TRUE(profile->WriteProfileString(kOptions, QStringLiteral("ERP2016VALID"), QStringLiteral("no")));
    EXPECT_EQ(settings->Erp2016Valid(), 0);
    ASSERT_TRUE(profile->WriteProfileInt(kOptions, QStringLiteral("ERP2016VALID"), 1));
    EXPECT_EQ(settings->Erp2016Valid(), 1);
    EXPECT_EQ(CImpostazioniProfilo(nullptr).Erp2016Valid(), 0);
}
