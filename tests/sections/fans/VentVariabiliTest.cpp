// The fan section's formula and code variables.
#include "offer/Offer.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "tests/sections/ModelFixture.h"

namespace {

using namespace zan;

class VentVariabiliTest : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        ASSERT_TRUE(s.CaricaAccessoriCatalogo());
    }
    CVentMandata s;
};

TEST_F(VentVariabiliTest, NamesMatchWithoutCaseAndOthersReachTheBase) {
    s.numDoppio = 1;
    EXPECT_EQ(s.GetVariabile(QStringLiteral("nvent")), 2);
    EXPECT_EQ(s.GetVariabile(QStringLiteral("NVent")), 2);
    // SECT is the base section's: the type id.
    EXPECT_EQ(s.GetVariabile(QStringLiteral("sect")), SezVentilatore);
    s.ditta = 2;
    EXPECT_EQ(s.GetVariabile(QStringLiteral("DITTA")), -1);
    s.ditta = 3;
    EXPECT_EQ(s.GetVariabile(QStringLiteral("Ditta")), 3);
}

TEST_F(VentVariabiliTest, InvertersPerMotor) {
    struct Caso {
        short zwall;
        int numDoppio, opzione208, atteso;
    } casi[] = {
        {6, 0, 577, 6}, {6, 0, 578, 12}, {1, 2, 577, 2}, {1, 2, 578, 4},
        {1, 1, 577, 2}, {1, 0, 577, 1},  {1, 0, 580, 2},
    };
    for (const Caso& c : casi) {
        s.ZWALL = c.zwall;
        s.numDoppio = c.numDoppio;
        ASSERT_TRUE(s.SetValoreAccessorio(opzvent::MotoriPerVentilatore, c.opzione208));
        EXPECT_EQ(s.GetVariabile(QStringLiteral("NINVMOT")), c.atteso) << c.zwall << " " << c.numDoppio;
        EXPECT_EQ(s.GetVariabile(QStringLiteral("NSEZMOT")), c.atteso);
    }
}

// The door length follows the section's own length: whole below 1000 mm,
// else half of it less half a profile. The unit's custom lengths give the
// section the lengths of the cases.
TEST_F(VentVariabiliTest, DoorLengthAndManometerScale) {
    COffer o;
    o.LunghezzeCustom = true;
    s.Offerta = &o;
    const int p = o.GetProfiloSerie(s.Posizione);
    for (auto [lunghezza, atteso] : {std::pair{999, 999}, {1000, 500 - p / 2}, {1600, 800 - p / 2}}) {
        s.LunghezzaCustom = lunghezza;
        EXPECT_EQ(s.GetVariabile(QStringLiteral("LPORTA")), atteso) << lunghezza;
    }
    s.Offerta = nullptr;
    // Without option 159 neither scale applies.
    s.datiFunzionamento.Setptotfu(300);
    EXPECT_EQ(s.GetVariabile(QStringLiteral("MANOANAL")), 0);
    EXPECT_EQ(s.GetVariabile(QStringLiteral("PRESSOMANANAL")), 0);
}

// Twin fans weigh as the two fans they are, before and while the price
// lowers numDoppio to 1; a single fan as one.
TEST_F(VentVariabiliTest, WeightsCountTheFansThereAre) {
    ASSERT_TRUE(s.SetValoreAccessorio(opzvent::GenereVentilatore, 146));
    s.pesoVentilatore = 50;
    s.motore.pesoMotore = 20;
    s.motore.pesoSlitta = 5;
    s.numCinghie = 2;
    s.pesoCinghia = 0.5;
    s.pesoPulMot = 2;
    s.pesoPulVent = 3;
    struct Caso {
        int numDoppio;
        double vent, mot, trasm, gruppo;
    } casi[] = {
        {0, 50, 31, 6, 81},
        {1, 100, 62, 12, 162},
        {2, 100, 62, 12, 162},
    };
    for (const Caso& c : casi) {
        s.numDoppio = c.numDoppio;
        EXPECT_DOUBLE_EQ(s.GetVariabile(QStringLiteral("PESOVENT")), c.vent) << c.numDoppio;
        EXPECT_DOUBLE_EQ(s.GetVariabile(QStringLiteral("PESOMOT")), c.mot) << c.numDoppio;
        EXPECT_DOUBLE_EQ(s.GetVariabile(QStringLiteral("PESOTRASM")), c.trasm) << c.numDoppio;
        EXPECT_DOUBLE_EQ(s.GetVariabile(QStringLiteral("PESOGRUPPOVENT")), c.gruppo) << c.numDoppio;
    }
    // A plug fan of another maker: the fan alone, no motor and no drive.
    ASSERT_TRUE(s.SetValoreAccessorio(opzvent::GenereVentilatore, opzvent::PlugFan));
    s.ditta = 3;
    s.numDoppio = 0;
    EXPECT_DOUBLE_EQ(s.GetVariabile(QStringLiteral("PESOGRUPPOVENT")), 50);
    EXPECT_DOUBLE_EQ(s.GetVariabile(QStringLiteral("PESOMOT")), 0);
    EXPECT_DOUBLE_EQ(s.GetVariabile(QStringLiteral("PESOTRASM")), 0);
    s.ditta = 0;
    EXPECT_DOUBLE_EQ(s.GetVariabile(QStringLiteral("PESOGRUPPOVENT")), 70);
}

TEST_F(VentVariabiliTest, FanWallFiguresAreZeroForASingleFanAndNozzleForPlugFans) {
    s.ZWALL = 1;
    s.numDoppio = 2;
    for (const char* n : {"XVENT", "ROWWALL", "COLWALL"})
        EXPECT_EQ(s.GetVariabile(QString::fromLatin1(n)), 0) << n;
    ASSERT_TRUE(s.SetValoreAccessorio(opzvent::GenereVentilatore, 146));
    s.datiFunzionamento.SetPressioneNozzle(120);
    EXPECT_EQ(s.GetVariabile(QStringLiteral("DPNOZZLE")), -1);
    ASSERT_TRUE(s.SetValoreAccessorio(opzvent::GenereVentilatore, opzvent::PlugFan));
    EXPECT_EQ(s.GetVariabile(QStringLiteral("DPNOZZLE")), 120);
    s.datiFunzionamento.SetPressioneNozzle(-4);
    EXPECT_EQ(s.GetVariabile(QStringLiteral("DPNOZZLE")), 0);
}

TEST_F(VentVariabiliTest, CodeVariablesOfInverterAndIsolator) {
    EXPECT_EQ(s.GetCodiceVariabile(QStringLiteral("CODPRICE_INV")), QStringLiteral("-1"));
    s.inverter.CodiceInverter = QStringLiteral("INV4KW");
    s.sezionatore.CodiceInverter = QStringLiteral("SEZ25A");
    EXPECT_EQ(s.GetCodiceVariabile(QStringLiteral("codprice_inv")), QStringLiteral("INV4KW"));
    EXPECT_EQ(s.GetCodiceVariabile(QStringLiteral("CODPRICE_SEZ")), QStringLiteral("SEZ25A"));
    EXPECT_EQ(s.GetCodiceVariabile(QStringLiteral("COLLARINO")), QStringLiteral("-1"));
}

TEST_F(VentVariabiliTest, ANewFanIsNotValidAndCountsOneFanWithoutPower) {
    EXPECT_FALSE(s.IsValida());
    EXPECT_EQ(s.GetNVent(), 1);
    EXPECT_EQ(s.GetPotenzaAssorbita(), 0);
    s.potenzaAssorbita = 1.8;
    EXPECT_EQ(s.GetPotenzaAssorbita(), 1.8);
    s.potenzaAssorbitaSistema = 2.4;
    EXPECT_EQ(s.GetPotenzaAssorbita(), 2.4);
}

TEST_F(VentVariabiliTest, SystemEfficiencyByMakerSeriesAndPmBlue) {
    struct Caso {
        short ditta, serie;
        int pmblue;
        bool serie2, sistema;
    } casi[] = {{3, 2, 0, true, true},
                {3, 1, 1, false, true},
                {3, 2, 1, false, true},
                {3, 1, 0, false, false},
                {0, 2, 0, false, false}};
    for (const Caso& c : casi) {
        s.ditta = c.ditta;
        s.SERIEVENTILATORE = c.serie;
        s.PMBLUE = c.pmblue;
        EXPECT_EQ(s.IsZiehlSerie2(), c.serie2) << c.ditta << c.serie << c.pmblue;
        EXPECT_EQ(s.HasRendimentoSistema(), c.sistema) << c.ditta << c.serie << c.pmblue;
        EXPECT_EQ(s.GetVariabile(QStringLiteral("ECBLUE")), c.serie2 ? 1 : 0);
    }
}

// A door of a long section is half its length less half a profile: an odd
// length (a custom one) keeps its half millimetre.
TEST_F(VentVariabiliTest, DoorLengthOfAnOddLengthKeepsItsHalf) {
    COffer o;
    o.LunghezzeCustom = true;
    s.Offerta = &o;
    const int p = o.GetProfiloSerie(s.Posizione);
    ASSERT_EQ(p % 2, 0);
    s.LunghezzaCustom = 1605;
    EXPECT_DOUBLE_EQ(s.GetVariabile(QStringLiteral("LPORTA")), 802.5 - p / 2);
    s.Offerta = nullptr;
}

// The standard fans of a line-2 machine, by the maker's code and in rising
// motor power, and the standard motor code TIPOMOT finds among them: the
// first entry of the motor's power and the fan's model, the number after
// the first "M" of its fan code.
TEST_F(VentVariabiliTest, StandardFansOfTheMachineAndTheirMotorCode) {
    {
        db::Database m;
        ASSERT_TRUE(m.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(m.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS \"VENTILATORI STD\" (ID INTEGER PRIMARY KEY, IDMAcchina INTEGER, "
            "Descrizione TEXT, CodVent TEXT, CostruttoreVent INTEGER, SerieVent INTEGER, Serie INTEGER, "
            "GIRIMIN INTEGER, POTMOTORE REAL, POLIMOTORE INTEGER, NUMFAN INTEGER, CODART TEXT)")));
        ASSERT_TRUE(m.exec(QStringLiteral(
            "INSERT INTO \"VENTILATORI STD\" (IDMAcchina, Descrizione, CodVent, CostruttoreVent, SerieVent, "
            "Serie, GIRIMIN, POTMOTORE, POLIMOTORE, NUMFAN, CODART) VALUES "
            "(12, 'THLZ-355-T1', 'V355M22B', 1, 0, 1, 900, 2.2, 4, NULL, ''), "
            "(12, 'THLZ-355-T1', 'V355M15', 1, 0, 1, 800, 1.5, 4, 1, ''), "
            "(12, 'THLZ-355-T1', '40', 1, 0, 1, 700, 4, 4, 1, ''), "
            "(12, 'ZP 450.E', 'ZM7', 2, 2, 2, 600, 2.2, 0, 2, ' ZP45-3E-EC '), "
            "(13, 'THLZ-355-T1', 'V355M99', 1, 0, 1, 900, 2.2, 4, 1, '')")));
    }
    COffer o;
    o.NumeroMacchina = 12;
    s.Offerta = &o;
    s.ditta = 0;
    s.LoadModelliStd();
    ASSERT_EQ(s.modelliStd.size(), 3u);
    EXPECT_EQ(s.modelliStd[0].POTMOTORE, 1.5);
    EXPECT_EQ(s.modelliStd[1].CodVent, QStringLiteral("V355M22B"));
    EXPECT_EQ(s.modelliStd[1].NUMFAN, 1) << "no count: one fan";
    EXPECT_EQ(s.modelliStd[1].GIRIMIN, 900);
    SetLineaProdotto(2);
    s.rigaselezionata = 1;
    s.datiFunzionamento.SetDesignazione(QStringLiteral("THLZ-355-T1"));
    struct Caso {
        double kw;
        int atteso;
    } casi[] = {{2.2, 22}, {1.5, 15}, {4, 40}, {3, 0}};
    for (const Caso& c : casi) {
        s.motore.kw = c.kw;
        EXPECT_EQ(s.GetVariabile(QStringLiteral("TIPOMOT")), c.atteso) << c.kw;
    }
    // Another maker: its article code, trimmed, names the model.
    s.ditta = 3;
    s.LoadModelliStd();
    ASSERT_EQ(s.modelliStd.size(), 1u);
    EXPECT_EQ(s.modelliStd[0].NUMFAN, 2);
    s.datiFunzionamento.SetDesignazione(QStringLiteral("ZP45-3E-EC"));
    s.motore.kw = 2.2;
    EXPECT_EQ(s.GetVariabile(QStringLiteral("TIPOMOT")), 7);
    s.rigaselezionata = -1;
    EXPECT_EQ(s.GetVariabile(QStringLiteral("TIPOMOT")), 0) << "no fan chosen";
    SetLineaProdotto(1);
    s.rigaselezionata = 1;
    EXPECT_EQ(s.GetVariabile(QStringLiteral("TIPOMOT")), 0) << "line 1 has no standard fans";
    s.Offerta = nullptr;
}

} // namespace
