// The belt drive of a belt-driven fan: the searches of both product lines
// on the shipped tables and on small tables that show one rule each.
#include "tests/sections/fans/VentPrezziFixture.h"

#include "sections/fans/VentTrasmissione.h"

#include <QFile>

using namespace zan;

namespace {

class VentTrasmissione : public zantest::VentFixture {
protected:
    // A copy of the machines database whose pulleys, motor pulleys, belts
    // and ready drives are the given rows, read by the drive search from here on.
    void Tabelle(const QString& pulegge, const QString& perMotore, const QString& cinghie,
                 const QString& trasmissioni = {}) {
        const QString file = path(QStringLiteral("macchine-pulegge.mdb"));
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("macchine.mdb")), file));
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        db::Database m;
        ASSERT_TRUE(m.open(file, db::Access::ReadWrite));
        ASSERT_TRUE(
            m.execScript(QStringLiteral("DELETE FROM PULEGGE; DELETE FROM PULEGGEPERMOTORE; DELETE FROM "
                                        "CINGHIE; DELETE FROM TRASMISSIONI;")));
        const std::pair<const char*, QString> righe[] = {{"PULEGGE", pulegge},
                                                         {"PULEGGEPERMOTORE", perMotore},
                                                         {"CINGHIE", cinghie},
                                                         {"TRASMISSIONI", trasmissioni}};
        for (const auto& [tabella, valori] : righe) {
            if (valori.isEmpty()) continue;
            ASSERT_TRUE(
                m.execScript(QStringLiteral("INSERT INTO %1 VALUES %2").arg(QLatin1String(tabella), valori)));
        }
        m.close();
        ASSERT_TRUE(tabelle_.open(file, db::Access::ReadOnly));
    }
    void TearDown() override {
        CPrezzi::SetDatabases(prezzi_, macchine_);
        VentFixture::TearDown();
    }
    // A housed demo fan with a 1450 rpm motor of pole index 1 on fixed
    // pulleys, outlet arrangement 148, its shafts 28 and 30 mm.
    CVentMandata* Ventilatore(COffer& o, int giriVentilatore) {
        // The unit's fan is chosen on the shipped tables, its drive then
        // searched on the test's.
        CPrezzi::SetDatabases(prezzi_, macchine_);
        CVentMandata* v = UnitaConVentilatore(o, 0);
        if (tabelle_.isOpen()) CPrezzi::SetDatabases(prezzi_, tabelle_);
        if (!v) return nullptr;
        v->motore.IdMotore = 7;
        v->motore.kw = 3;
        v->motore.kw1 = 0;
        v->motore.giri = 1450;
        v->motore.tipo = 1;
        v->motore.diamAlberoMotore = 28;
        v->diamAlberoVent = 30;
        v->datiFunzionamento.SetNFunzi(giriVentilatore);
        v->datiFunzionamento.SetGiriMassimi(3000);
        v->pressioneTotale = 500;
        zantest::Opzione(*v, 124, 321);
        zantest::Opzione(*v, opzvent::Disposizione, 148);
        zantest::Opzione(*v, opzvent::MotoriPerVentilatore, 577);
        return v;
    }
    // One motor-power row whose every column starts at pulley `id`.
    static QString PerMotore(int id) {
        return QStringLiteral("(4, %1, %1, %1, %1, %1, %1, %1, %1, %1, %1, %1, %1)").arg(id);
    }
    db::Database tabelle_;
};

const QString kCinghie =
    QStringLiteral("('SPA1000', 'SPA', 1000), ('SPA1500', 'SPA', 1500), ('SPA2500', 'SPA', 2500)");

// A plug fan has no drive; a motor that is not chosen, or of no power,
// gives none.
TEST_F(VentTrasmissione, PlugFanAndMissingMotor) {
    COffer o;
    CVentMandata* v = Ventilatore(o, 1000);
    ASSERT_TRUE(v);
    zantest::Opzione(*v, opzvent::GenereVentilatore, opzvent::PlugFan);
    v->codCinghia = QStringLiteral("OLD");
    v->numCinghie = 3;
    v->puleggeInvertite = 1;
    EXPECT_TRUE(v->SelezionaTrasmissione());
    EXPECT_TRUE(v->codCinghia.isEmpty());
    EXPECT_EQ(v->numCinghie, 0);
    EXPECT_EQ(v->puleggeInvertite, 0);

    zantest::Opzione(*v, opzvent::GenereVentilatore, opzvent::Housed146);
    v->motore.kw = v->motore.kw1 = 0;
    v->SetIdMessaggio(77);
    EXPECT_FALSE(v->SelezionaTrasmissione());
    EXPECT_EQ(v->IdMessaggio, 0); // cleared as the search starts, not set to "no drive"
    v->motore.IdMotore = -1;
    EXPECT_FALSE(v->SelezionaTrasmissione());
    EXPECT_EQ(v->IdMessaggio, 103036);
}

// Motor 1450 rpm, fan 1000 rpm: ratio 1.45, a 100 mm first pulley asks for
// at least 140.65 mm; the 140 mm row the query returns fails the exact
// test, the 150 mm one is taken.
TEST_F(VentTrasmissione, SecondPulleyAtLeastTheExactDiameter) {
    Tabelle(QStringLiteral("(1, 100, 0, 2, 'SPA', 'PUL SPA100/2', '1610', 1.0, 1), "
                           "(2, 140, 0, 2, 'SPA', 'PUL SPA140/2', '2012', 2.0, 1), "
                           "(3, 150, 0, 2, 'SPA', 'PUL SPA150/2', '2012', 2.2, 1)"),
            PerMotore(1), kCinghie);
    COffer o;
    CVentMandata* v = Ventilatore(o, 1000);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->SelezionaTrasmissione());
    EXPECT_EQ(v->diamPulMot, 100);
    EXPECT_EQ(v->diamPulVent, 150);
    EXPECT_EQ(v->puleggeInvertite, 0);
    EXPECT_EQ(v->numCinghie, 2);
    EXPECT_EQ(v->bussolaMot, QStringLiteral("1610"));
    EXPECT_FALSE(v->codCinghia.isEmpty());
    EXPECT_EQ(v->motore.IdMotore, 7);
}

// The fan faster than the motor: the first pulley goes on the fan shaft,
// whose diameter its bush must take.
TEST_F(VentTrasmissione, InvertedPulleysTestTheFanShaft) {
    Tabelle(QStringLiteral("(1, 100, 0, 2, 'SPA', 'PUL SPA100/2', '1610', 1.0, 1), "
                           "(3, 140, 0, 2, 'SPA', 'PUL SPA140/2', '2012', 2.2, 1)"),
            PerMotore(1), kCinghie);
    const struct Caso {
        double alberoVentilatore;
        bool trovata;
    } casi[] = {{42, true}, {48, false}};
    for (const Caso& c : casi) {
        COffer o;
        CVentMandata* v = Ventilatore(o, 2000);
        ASSERT_TRUE(v);
        v->diamAlberoVent = c.alberoVentilatore;
        v->motore.diamAlberoMotore = 38;
        EXPECT_EQ(v->SelezionaTrasmissione(), c.trovata) << c.alberoVentilatore;
        EXPECT_EQ(v->puleggeInvertite, c.trovata ? 1 : 0);
        EXPECT_EQ(v->motore.IdMotore, c.trovata ? 7 : -1);
    }
}

// The deviation limits and the bushes' largest bores.
TEST(VentTrasmissioneRegole, DeviationAndBushLimits) {
    const std::pair<double, bool> scarti[] = {
        {3.0, true}, {3.1, false}, {-4.0, true}, {-4.1, false}, {0, true}};
    for (const auto& [e, ok] : scarti)
        EXPECT_EQ(ScartoAmmesso(e), ok) << e;
    // Ratios that give the limits exactly, whatever their last binary digit.
    EXPECT_TRUE(ScartoAmmesso(ScartoRapporto(1.03, 100, 100, true)));
    EXPECT_TRUE(ScartoAmmesso(ScartoRapporto(0.96, 100, 100, false)));
    EXPECT_FALSE(ScartoAmmesso(ScartoRapporto(1.031, 100, 100, true)));
    // Fixed pulleys take a ratio below 1 inverted.
    EXPECT_NEAR(ScartoRapporto(2, 50, 100, true), 0, 1e-12);
    EXPECT_NEAR(ScartoRapporto(2, 50, 100, false), 300, 1e-9);
    EXPECT_FALSE(ScartoAmmesso(ScartoRapporto(1.5, 0, 100, true)));

    const struct {
        const char* bussola;
        double albero;
        bool ok;
    } bussole[] = {{"1610", 42, true}, {"1610", 48, false}, {"1108", 28, true}, {"1108", 28.5, false},
                   {"3535", 90, true}, {"9999", 500, true}, {"", 10, true}};
    for (const auto& b : bussole)
        EXPECT_EQ(BussolaAmmessa(QLatin1String(b.bussola), b.albero), b.ok) << b.bussola << " " << b.albero;
}

// Seven first-pulley candidates at most: a drive only the eighth would
// give is not found, and the search says nothing to the view.
TEST_F(VentTrasmissione, TheEighthCandidateIsNeverTried) {
    // Candidates 1 to 8 of 100 mm; only number 8 has a bush the motor shaft takes.
    QString pulegge;
    for (int i = 1; i <= 8; ++i)
        pulegge += QStringLiteral("(%1, 100, 0, 2, 'SPA', 'PUL SPA100/2-%1', '%2', 1.0, 1), ")
                       .arg(i)
                       .arg(i == 8 ? QStringLiteral("2517") : QStringLiteral("1108"));
    pulegge += QStringLiteral("(20, 150, 0, 2, 'SPA', 'PUL SPA150/2', '2517', 2.0, 1)");
    Tabelle(pulegge, PerMotore(1), kCinghie);
    COffer o;
    CVentMandata* v = Ventilatore(o, 1000);
    ASSERT_TRUE(v);
    v->motore.diamAlberoMotore = 38; // above the 1108's 28 mm
    const int avvisi = v->avvisoTrasmissione.conteggio;
    EXPECT_FALSE(v->SelezionaTrasmissione());
    EXPECT_EQ(v->motore.IdMotore, -1);
    EXPECT_EQ(v->IdMessaggio, 103036);
    EXPECT_EQ(v->avvisoTrasmissione.conteggio, avvisi);
}

// No motor-power row, or a pole index the table has no column for: the
// search fails and tells the view (lParam 1).
TEST_F(VentTrasmissione, NoStartingPulleyFailsWithMessage) {
    Tabelle(QStringLiteral("(1, 100, 0, 2, 'SPA', 'PUL SPA100/2', '1610', 1.0, 1)"), PerMotore(1), kCinghie);
    const struct Caso {
        double kw;
        int tipo;
    } casi[] = {{5.5, 1}, {3, 6}, {3, -1}};
    for (const Caso& c : casi) {
        COffer o;
        CVentMandata* v = Ventilatore(o, 1000);
        ASSERT_TRUE(v);
        v->motore.kw = c.kw;
        v->motore.tipo = c.tipo;
        EXPECT_FALSE(v->SelezionaTrasmissione());
        EXPECT_EQ(v->motore.IdMotore, -1);
        EXPECT_EQ(v->avvisoTrasmissione.wParam, 0);
        EXPECT_EQ(v->avvisoTrasmissione.lParam, 1);
    }
}

// The motor goes beside the fan when the in-line length passes the
// transport limit less two profiles: 2400 for transport kind 1, 2000 else.
TEST_F(VentTrasmissione, InLineLengthLimitByTransportKind) {
    Tabelle(QStringLiteral("(1, 100, 0, 2, 'SPA', 'PUL SPA100/2', '1610', 1.0, 1), "
                           "(3, 150, 0, 2, 'SPA', 'PUL SPA150/2', '2012', 2.2, 1)"),
            PerMotore(1), kCinghie);
    for (const int trasporto : {1, 2}) {
        for (const int oltre : {0, 1}) {
            COffer o;
            CVentMandata* v = Ventilatore(o, 1000);
            ASSERT_TRUE(v);
            o.TIPOTRASPORTO = short(trasporto);
            const int limite = (trasporto == 1 ? 2400 : 2000) - 2 * o.GetProfiloSerie(-1);
            v->quotaSerranda = 140;
            v->motore.larghezzaSlitta = 400;
            v->quotaBocca = limite + oltre - 50 - 140 - 400;
            ASSERT_TRUE(v->SelezionaTrasmissione());
            EXPECT_EQ(v->Lunghezza, limite + oltre);
            EXPECT_EQ(v->motoreAffiancato, oltre) << trasporto;
        }
    }
}

// The warnings: only the overspeed one, then all three in their order.
TEST_F(VentTrasmissione, Warnings) {
    Tabelle(QStringLiteral("(1, 100, 0, 2, 'SPA', 'PUL SPA100/2', '1610', 1.0, 1), "
                           "(3, 150, 0, 2, 'SPA', 'PUL SPA150/2', '2012', 2.2, 1), "
                           "(4, 250, 0, 2, 'SPA', 'PUL SPA250/2', '2517', 4.0, 1)"),
            PerMotore(1), kCinghie);
    COffer o;
    CVentMandata* v = Ventilatore(o, 1000);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->SelezionaTrasmissione());
    EXPECT_EQ(v->avvisoTrasmissione.wParam, 0);
    v->datiFunzionamento.SetGiriMassimi(900);
    EXPECT_TRUE(v->SelezionaTrasmissione());
    EXPECT_EQ(v->TestoInfo, theTextTable.Text(102770));
    EXPECT_EQ(v->avvisoTrasmissione.wParam, 1);
    EXPECT_EQ(v->avvisoTrasmissione.lParam, 0);
    v->datiFunzionamento.SetNFunzi(580);
    v->datiFunzionamento.SetGiriMassimi(500);
    v->pressioneTotale = 1000;
    EXPECT_TRUE(v->SelezionaTrasmissione());
    EXPECT_EQ(v->TestoInfo, theTextTable.Text(30140) + theTextTable.Text(102760) + theTextTable.Text(102770));
}

// No belt long enough: no drive, and no message to the view.
TEST_F(VentTrasmissione, NoBeltLongEnough) {
    Tabelle(QStringLiteral("(1, 100, 0, 2, 'SPA', 'PUL SPA100/2', '1610', 1.0, 1), "
                           "(3, 150, 0, 2, 'SPA', 'PUL SPA150/2', '2012', 2.2, 1)"),
            PerMotore(1), QStringLiteral("('SPA500', 'SPA', 500), ('SPZ9000', 'SPZ', 9000)"));
    COffer o;
    CVentMandata* v = Ventilatore(o, 1000);
    ASSERT_TRUE(v);
    const int avvisi = v->avvisoTrasmissione.conteggio;
    EXPECT_FALSE(v->SelezionaTrasmissione());
    EXPECT_TRUE(v->codCinghia.isEmpty());
    EXPECT_EQ(v->motore.IdMotore, -1);
    EXPECT_EQ(v->IdMessaggio, 103036);
    EXPECT_EQ(v->avvisoTrasmissione.conteggio, avvisi);
}

// A motor position without a centre distance takes the section's shortest belt.
TEST_F(VentTrasmissione, NoCentreDistanceTakesTheShortestBelt) {
    EXPECT_EQ(LunghezzaCinghia(100, 150, 0), 0);
    EXPECT_EQ(LunghezzaCinghia(100, 150, -3), 0);
    EXPECT_EQ(LunghezzaCinghia(100, 200, 500), int(300 * 1.57 + 1000 + 10000 / 2000.0));
    Tabelle(QStringLiteral("(1, 100, 0, 2, 'SPA', 'PUL SPA100/2', '1610', 1.0, 1), "
                           "(3, 150, 0, 2, 'SPA', 'PUL SPA150/2', '2012', 2.2, 1)"),
            PerMotore(1), kCinghie);
    COffer o;
    CVentMandata* v = Ventilatore(o, 1000);
    ASSERT_TRUE(v);
    zantest::Opzione(*v, opzvent::Disposizione, 999);
    EXPECT_TRUE(v->SelezionaTrasmissione());
    EXPECT_EQ(v->codCinghia, QStringLiteral("SPA1000"));
    EXPECT_EQ(v->Lunghezza, 0);
}

// Every demo fan with a drive on the shipped tables: belt counts, weights
// and codes that the price list knows.
TEST_F(VentTrasmissione, ShippedTablesGiveEveryHousedDemoFanADrive) {
    for (int n = 0; n < int(VentiDemo().size()); ++n) {
        if (VentiDemo()[size_t(n)].tipo == opzvent::PlugFan) continue;
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        SCOPED_TRACE(VentiDemo()[size_t(n)].nome);
        EXPECT_NE(v->motore.IdMotore, -1);
        EXPECT_GT(v->numCinghie, 0);
        EXPECT_GT(v->pesoCinghia, 0);
        EXPECT_GT(v->pesoPulMot, 0);
        for (const QString& c : v->CodiciTrasmissione(false))
            EXPECT_TRUE(o.FindPrezzoCodice(c)) << c.toStdString();
    }
}

// Product line 2 reads a ready drive: the smallest highest speed not below
// the fan's, the bushes after the first "_", the pulley weights of the side
// codes; a drive the table lacks leaves the motor unchosen.
TEST_F(VentTrasmissione, LineTwoReadyDrive) {
    COffer o;
    CVentMandata* v = Ventilatore(o, 1000);
    ASSERT_TRUE(v);
    const int macchina = o.GetNumeroMacchina(99);
    const int d = v->datiFunzionamento.Diametro();
    Tabelle(QStringLiteral("(1, 100, 0, 2, 'SPA', 'PUL SPA100/2', '1610', 1.0, 1), "
                           "(3, 150, 0, 2, 'SPA', 'PUL SPA150/2', '2012', 2.2, 1), "
                           "(4, 160, 0, 2, 'SPA', 'PUL SPA160/2', '2012', 2.4, 1)"),
            PerMotore(1), kCinghie,
            QStringLiteral("(1, %1, %2, 3, 4, 1200, 0, 'a', 1, 'BUS_1610-28', 4, 'BUS_2012-30', 'SPA1500'), "
                           "(2, %1, %2, 3, 4, 990, 0, 'b', 1, 'BUS_1108-28', 3, 'BUS_1108-30', 'SPA1000'), "
                           "(3, %1, %2, 3, 4, 1050, 0, 'c', 1, 'BUS_1610-28', 3, 'BUS_2012-30', 'SPA1000'), "
                           "(4, %1, %2, 3, 4, 1050, 1, 'd', 1, 'BUS_3020-28', 4, 'BUS_3020-30', 'SPA2500')")
                .arg(macchina)
                .arg(d));
    // The tables are made after the fan is chosen (they name its machine and
    // diameter): its drive is searched on them.
    CPrezzi::SetDatabases(prezzi_, tabelle_);
    v->motore.poli = QStringLiteral("4");
    SetLineaProdotto(2);
    EXPECT_TRUE(v->SelezionaTrasmissione());
    EXPECT_EQ(v->diamPulMot, 100);
    EXPECT_EQ(v->diamPulVent, 150);
    EXPECT_EQ(v->bussolaMot, QStringLiteral("1610"));
    EXPECT_EQ(v->bussolaVent, QStringLiteral("2012"));
    EXPECT_EQ(v->codCinghia, QStringLiteral("SPA1000"));
    EXPECT_EQ(v->numCinghie, 2);
    zantest::Opzione(*v, opzvent::Disposizione, 149); // a vertical outlet
    EXPECT_TRUE(v->SelezionaTrasmissione());
    EXPECT_EQ(v->bussolaMot, QStringLiteral("3020"));
    v->datiFunzionamento.SetNFunzi(1300);
    EXPECT_FALSE(v->SelezionaTrasmissione());
    EXPECT_EQ(v->motore.IdMotore, -1);
    EXPECT_EQ(v->IdMessaggio, 103036);
    EXPECT_TRUE(v->codPulMot.isEmpty());
    SetLineaProdotto(1);
}

} // namespace
