// The motor choice of the fan selection: the motor list of a taken fan
// (housed fans from MOTORI, the first maker's plug fans through its library,
// the second maker's own motors), the motor of the selected type with its
// warnings, the inverter, the isolator switch and a tick in the result grid.
// The fans are the demo fans of demo units, taken as the selection's taking
// of a result row leaves them.
#include "components/fanmodel/FanModel.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/VentilSelezione.h"
#include "sections/framework/StartupTables.h"

#include "tests/sections/fans/VentPrezziFixture.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using namespace zan;

// The first maker's library as the motor walk sees it: the motors it lists,
// the count `_calc_motors@4` answers and the index it refuses.
struct LibreriaFinta {
    static inline std::vector<fanlib::DatiMotore> motori;
    static inline std::int32_t conteggio = 0;
    static inline std::int32_t rifiutato = -1;
    static inline fanlib::RichiestaMotori richiesta{};
    static inline int letture = 0;

    static std::int32_t calcMotors(const fanlib::RichiestaMotori* r) {
        richiesta = *r;
        return conteggio;
    }
    static std::int32_t getMotorData(fanlib::DatiMotore* d, std::int32_t i) {
        ++letture;
        std::memset(d, 0, sizeof *d);
        if (i == rifiutato || i < 0 || i >= std::int32_t(motori.size())) return fanlib::kErrIndice;
        *d = motori[size_t(i)];
        return fanlib::kOk;
    }
    static void Lega() {
        theFanLibrary.calc_motors = &calcMotors;
        theFanLibrary.get_motor_data = &getMotorData;
    }
};

fanlib::DatiMotore Motore(float kw, const char* classe, float peso = 10, const char* poli = "4",
                          std::int16_t giri = 1420) {
    fanlib::DatiMotore d;
    std::memset(&d, 0, sizeof d);
    std::strncpy(d.grandezza, "90", sizeof d.grandezza - 1);
    std::strncpy(d.poli, poli, sizeof d.poli - 1);
    d.giri = giri;
    d.albero = 24;
    d.kw = kw;
    std::strncpy(d.classe, classe, sizeof d.classe - 1);
    d.corrente = 3.456f;
    d.rendimento = 84.5f;
    d.peso = peso;
    d.lunghezza = 310;
    d.larghezza = 205;
    return d;
}

QString Testo(const char* campo, size_t n) {
    return QString::fromLatin1(campo, qsizetype(strnlen(campo, n)));
}

// What the selection asks of its window.
struct VistaFinta : IVistaVentil {
    std::vector<std::pair<int, int>> aggiornamenti;
    int ridisegni = 0;
    void Aggiorna(int w, int l) override { aggiornamenti.emplace_back(w, l); }
    void RidisegnaGriglia() override { ++ridisegni; }
};

class VentilMotoriTest : public zantest::VentFixture {
protected:
    void SetUp() override {
        VentFixture::SetUp();
        if (HasFatalFailure()) return;
        DatabasiAvvio d{macchine_, macchine_, prezzi_, prezzi_};
        ScopedRecordingNotifier silenzio;
        ASSERT_TRUE(theTabelleAvvio().Carica(d, 1));
    }
    void TearDown() override {
        theFanLibrary.Chiudi();
        LibreriaFinta::motori.clear();
        LibreriaFinta::conteggio = 0;
        LibreriaFinta::rifiutato = -1;
        LibreriaFinta::letture = 0;
        theTabelleAvvio().Svuota();
        VentFixture::TearDown();
    }
    // The fan of demo fan n in its demo unit, valid for the machine, with
    // nothing to choose again (the motor of the selected type is applied,
    // not the one nearest the fan's speed) and the 4-pole type in the
    // section, which the page's motor types show.
    CVentMandata* Ventilatore(int n) {
        CVentMandata* v = UnitaConVentilatore(o_, n);
        if (v) {
            v->Valida = 1;
            v->daRicalcolare = false;
            v->motore.tipo = 1;
        }
        return v;
    }
    // The demo plug fan's section with the first maker's NPA 355 in it.
    CVentMandata* NPA355() {
        CVentMandata* v = Ventilatore(2);
        if (v) {
            v->datiFunzionamento.SetDesignazione(QStringLiteral("NPA-355"));
            v->datiFunzionamento.SetNomVent(QStringLiteral("NPA 355"));
            v->datiFunzionamento.SetDiametro(355);
        }
        return v;
    }
    // The motor types as the view's texts fill them, one selected.
    static void TipiMotore(CVentilSelezione& sel, int scelto) {
        sel.controlli.tipoMotore.Svuota();
        for (int i = 0; i <= 6; ++i)
            sel.controlli.tipoMotore.Aggiungi(QString::number(i), i);
        sel.controlli.tipoMotore.SelezionaDato(scelto);
    }
    static void Entrata(CVentilSelezione& sel, int id, const char* poli, int giri, int tipo = 1) {
        auto m = std::make_unique<infoMotore>();
        m->IdMotore = id;
        m->Modello = QStringLiteral("M%1").arg(id);
        m->kw = 1.5;
        m->poli = QString::fromLatin1(poli);
        m->giri = giri;
        m->tipo = tipo;
        m->rendimentoMotore = 0.85;
        sel.motori.push_back(std::move(m));
    }
    std::vector<int> Ids(const CVentilSelezione& sel) const {
        std::vector<int> ids;
        for (const auto& m : sel.motori)
            ids.push_back(m->IdMotore);
        return ids;
    }

    COffer o_;
};

// A housed fan: per pole group of the motor type's kind the first motor
// above the shaft power with the margin (a two-speed motor by its second
// power), the motor of the selected type with its slide base, its inverter,
// isolator switch and input powers.
TEST_F(VentilMotoriTest, AHousedFanTakesTheFirstMotorOfEachPoleGroupAboveItsPower) {
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    CVentilSelezione sel(*v);
    TipiMotore(sel, 1);
    zantest::Opzione(*v, opzvent::GenereMotore, 153);
    zantest::Opzione(*v, 204, 566); // a separate inverter
    zantest::Opzione(*v, 211, 601);
    v->datiFunzionamento.Setkwfunz(2.0);
    v->incrpotenza = 10; // 2.2 kW asked: a 2.2 kW motor is not enough
    sel.SelezionaMotori();

    // Kind 2 (standard motors): 2, 2/4, 4, 4/8, 6 and 8 poles.
    EXPECT_EQ(Ids(sel), (std::vector<int>{2007, 2071, 2024, 2081, 2041, 2058}));
    for (const auto& m : sel.motori)
        EXPECT_EQ(m->dittamotore, 2) << m->IdMotore;
    const infoMotore& m = v->motore;
    EXPECT_EQ(m.IdMotore, 2024);
    EXPECT_EQ(m.Modello, QStringLiteral("AM100-4"));
    EXPECT_EQ(m.kw, 3);
    EXPECT_EQ(m.tipo, 1);
    EXPECT_EQ(m.CodInterno, QStringLiteral("MOT4P3"));
    EXPECT_EQ(m.codice, 2);
    EXPECT_EQ(m.classeEfficienza, QStringLiteral("IE3"));
    EXPECT_EQ(m.ingombroMotore, 220);
    EXPECT_EQ(m.larghezzaSlitta, 400);
    EXPECT_EQ(m.altezzaSlitta, 45);
    EXPECT_EQ(m.codiceSlitta, QStringLiteral("SLITTA100"));
    EXPECT_EQ(m.accostamentoSlitta, 40);
    EXPECT_DOUBLE_EQ(m.pesoSlitta, 7.2); // the SLITTA100-ZN price row's weight
    EXPECT_EQ(m.alimentazioneMotore, QStringLiteral("400/3/50"));
    EXPECT_EQ(sel.controlli.Controllo(ctlvent::TestoMotore).testo, QStringLiteral("AM100-4 3kW"));
    EXPECT_TRUE(sel.controlli.Controllo(ctlvent::SceltaMotore).abilitato);
    EXPECT_EQ(v->inverter.IdInverter, 104);
    EXPECT_EQ(v->inverter.CodiceInverter, QStringLiteral("INV3"));
    EXPECT_EQ(v->sezionatore.IdInverter, 201);
    // Standard motor: both powers through the inverter.
    EXPECT_DOUBLE_EQ(v->potenzaAssorbita, 2.0 / 0.877 / 0.95 / 0.97);
    EXPECT_DOUBLE_EQ(v->potenzaAssorbitaSistema, 2.0 / 0.877 / 0.95 / 0.97);
    EXPECT_DOUBLE_EQ(v->incrpotenza, 10);

    // Another motor type: only the system power passes the inverter.
    zantest::Opzione(*v, opzvent::GenereMotore, 154);
    sel.SelezionaMotori();
    EXPECT_EQ(v->motore.IdMotore, 1024);
    EXPECT_DOUBLE_EQ(v->potenzaAssorbita, 2.0 / 0.877 / 0.95);
    EXPECT_DOUBLE_EQ(v->potenzaAssorbitaSistema, 2.0 / 0.877 / 0.95 / 0.97);

    // Another selected type takes that type's motor of the list.
    sel.controlli.tipoMotore.SelezionaDato(2);
    sel.ApplicaMotore();
    EXPECT_EQ(v->motore.tipo, 2);
    EXPECT_EQ(v->motore.Modello, QStringLiteral("AM112-6"));
}

// Product line 2 offers only the motors of the section's standard fans: the
// fan's designation with the motor's power and poles.
TEST_F(VentilMotoriTest, ProductLine2OffersTheStandardFansMotorsOnly) {
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    CVentilSelezione sel(*v);
    TipiMotore(sel, 1);
    zantest::Opzione(*v, opzvent::GenereMotore, 153);
    v->datiFunzionamento.Setkwfunz(2.0);
    v->incrpotenza = 10;
    VentModelInfo standard;
    standard.Descrizione = v->datiFunzionamento.Designazione();
    standard.POTMOTORE = 4;
    standard.POLIMOTORE = 4;
    VentModelInfo altro = standard;
    altro.Descrizione = QStringLiteral("other fan");
    altro.POTMOTORE = 3;
    VentModelInfo seiPoli = standard;
    seiPoli.POTMOTORE = 3;
    seiPoli.POLIMOTORE = 6;
    v->modelliStd = {altro, standard, seiPoli};
    ASSERT_TRUE(SetLineaProdotto(2));
    sel.SelezionaMotori();
    SetLineaProdotto(1);
    // The 4-pole group's first motor above 2.2 kW that the list names (4 kW,
    // not 3 kW), and the 6-pole group's 3 kW motor.
    EXPECT_EQ(Ids(sel), (std::vector<int>{2025, 2041}));
}

// A drive or inverter efficiency of 0 is none given: it counts as 100 %.
TEST_F(VentilMotoriTest, AnEfficiencyOfZeroCountsAsAHundredPercent) {
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    // The demo catalogue with a motor that gives no drive or inverter efficiency.
    const QString file = path(QStringLiteral("motori0.mdb"));
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("macchine.mdb")), file));
    {
        db::Database scrivi;
        ASSERT_TRUE(scrivi.open(file, db::Access::ReadWrite));
        ASSERT_TRUE(scrivi.exec(
            QStringLiteral("UPDATE MOTORI SET RENDTRASM = 0, RENDINV = 0 WHERE IDMOTORE = 2024")));
    }
    db::Database macchine;
    ASSERT_TRUE(macchine.open(file, db::Access::ReadOnly));
    CPrezzi::SetDatabasesThread(prezzi_, macchine);
    CVentilSelezione sel(*v);
    TipiMotore(sel, 1);
    zantest::Opzione(*v, opzvent::GenereMotore, 153);
    v->datiFunzionamento.Setkwfunz(2.0);
    v->incrpotenza = 10;
    {
        ScopedRecordingNotifier note;
        sel.SelezionaMotori();
    }
    CPrezzi::SetDatabasesThread(std::nullopt, std::nullopt);
    ASSERT_EQ(v->motore.IdMotore, 2024);
    EXPECT_EQ(v->motore.rendimentoTrasmissione, 0);
    EXPECT_EQ(v->motore.rendimentoInverter, 0);
    EXPECT_DOUBLE_EQ(v->potenzaAssorbita, 2.0 / 0.877);
    EXPECT_DOUBLE_EQ(v->potenzaAssorbitaSistema, 2.0 / 0.877);
}

// The margin that enters the required power: from Options\FF 3 a negative
// margin becomes 0; otherwise the fan kind's minimum is the floor.
TEST_F(VentilMotoriTest, TheMotorMarginRisesToTheKindsMinimum) {
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    const auto& minimi = theCatalogoSezioni().MoltiplicatoriVari();
    struct Caso {
        int ff, genere;
        double margine, atteso;
    };
    const Caso casi[] = {
        {3, 146, -5, 0},         {2, 146, -5, minimi[5]},
        {3, 146, 4, 4},          {0, 146, 4, minimi[5]},
        {2, 147, -5, minimi[4]}, {2, 478, 12, minimi[6]},
        {2, 146, 20, 20},        {0, 146, std::numeric_limits<double>::quiet_NaN(), minimi[5]},
    };
    ASSERT_GT(minimi[5], 4);
    for (const Caso& c : casi) {
        SCOPED_TRACE(
            QStringLiteral("FF %1 kind %2 margin %3").arg(c.ff).arg(c.genere).arg(c.margine).toStdString());
        CVentilSelezione sel(*v);
        sel.profiloFF = c.ff;
        zantest::Opzione(*v, opzvent::GenereVentilatore, c.genere);
        v->incrpotenza = c.margine;
        sel.SelezionaMotori();
        EXPECT_DOUBLE_EQ(v->incrpotenza, c.atteso);
    }
}

// A section not valid for the machine keeps its motor list and motor.
TEST_F(VentilMotoriTest, NoMotorsForASectionNotValidForTheMachine) {
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    v->Valida = 0;
    const infoMotore prima = v->motore;
    CVentilSelezione sel(*v);
    sel.SelezionaMotori();
    EXPECT_TRUE(sel.motori.empty());
    EXPECT_EQ(v->motore.IdMotore, prima.IdMotore);
}

// A first-maker plug fan: the smallest library motor of its poles inside
// [LIMITI KW MOTORI] above the required power, of the class the motor type
// asks; a complete walk looks that very motor up (with the library's
// figures), a walk the library cut short the first row of the poles above
// the required power.
TEST_F(VentilMotoriTest, APlugFanTakesTheSmallestLibraryMotorAndLooksItUp) {
    CVentMandata* v = NPA355(); // 4 poles 0.37 to 3 kW
    ASSERT_NE(v, nullptr);
    LibreriaFinta::Lega();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Caso {
        const char* nome;
        std::vector<fanlib::DatiMotore> motori;
        int conteggio, rifiutato, genereMotore;
        double kwfunz;
        int id;      // the section's motor id (-1 none)
        double kw;   // its power
        double peso; // its weight: the library's after a complete walk
        int letture; // indexes asked
    };
    const Caso casi[] = {
        {"equal powers: the first",
         {Motore(2.2f, "IE2", 14), Motore(1.5f, "IE2", 11), Motore(1.5f, "IE2", 12)},
         3,
         -1,
         154,
         1.0,
         4022,
         1.5,
         11,
         3},
        {"IE3 asked, none listed", {Motore(1.5f, "IE2"), Motore(2.2f, "IE2")}, 2, -1, 584, 1.0, -1, 0, 0, 2},
        {"IE3 asked", {Motore(1.5f, "IE2"), Motore(1.5f, "IE3", 13)}, 2, -1, 584, 1.0, 5022, 1.5, 13, 2},
        {"not above the required power", {Motore(1.1f, "IE2")}, 1, -1, 154, 1.0, -1, 0, 0, 1},
        {"above the range", {Motore(4.0f, "IE2")}, 1, -1, 154, 1.0, -1, 0, 0, 1},
        {"the range's top, in single precision",
         {Motore(3.0f, "IE2", 15)},
         1,
         -1,
         154,
         2.4,
         4024,
         3.0,
         15,
         1},
        {"a rated power that is no number",
         {Motore(nan, "IE2"), Motore(2.2f, "IE2", 15)},
         2,
         -1,
         154,
         1.0,
         4023,
         2.2,
         15,
         2},
        {"no motor listed", {Motore(1.5f, "IE2")}, 0, -1, 154, 1.0, -1, 0, 0, 0},
        {"the count bounds the walk",
         {Motore(2.2f, "IE2", 14), Motore(1.5f, "IE2", 11)},
         1,
         -1,
         154,
         1.0,
         4023,
         2.2,
         14,
         1},
        // Index 2 refused: the table's first 4-pole motor above 1.15 kW, its own weight.
        {"a walk cut short",
         {Motore(2.2f, "IE2", 99), Motore(1.5f, "IE2", 99)},
         3,
         2,
         154,
         1.0,
         4022,
         1.5,
         15.6,
         3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LibreriaFinta::motori = c.motori;
        LibreriaFinta::conteggio = c.conteggio;
        LibreriaFinta::rifiutato = c.rifiutato;
        LibreriaFinta::letture = 0;
        zantest::Opzione(*v, opzvent::GenereMotore, c.genereMotore);
        v->datiFunzionamento.Setkwfunz(c.kwfunz);
        v->datiFunzionamento.SetNFunzi(1400);
        v->incrpotenza = 15; // 1.15 kW asked of a 1 kW shaft
        CVentilSelezione sel(*v);
        sel.SelezionaMotori();
        EXPECT_EQ(LibreriaFinta::letture, c.letture);
        EXPECT_FALSE(sel.controlli.Controllo(ctlvent::SceltaMotore).abilitato);
        ASSERT_FALSE(sel.motori.empty());
        EXPECT_EQ(v->motore.IdMotore, c.id);
        if (c.id == -1) {
            EXPECT_EQ(Ids(sel), std::vector<int>{-1});
            continue;
        }
        const infoMotore& m = v->motore;
        EXPECT_DOUBLE_EQ(m.kw, c.kw);
        EXPECT_DOUBLE_EQ(m.pesoMotore, c.peso);
        EXPECT_EQ(m.dittamotore, 4);
        EXPECT_EQ(m.tipo, 1);
        EXPECT_TRUE(m.alimentazioneMotore.isEmpty()) << "a plug fan's motor has no price text";
        EXPECT_DOUBLE_EQ(v->potenzaAssorbita, c.kwfunz / m.rendimentoMotore / m.rendimentoInverter);
        if (c.rifiutato < 0) {
            // The library's figures over the row's.
            EXPECT_DOUBLE_EQ(m.correnteNominale, 3.46);
            EXPECT_DOUBLE_EQ(m.rendimentoMotore, double(84.5f) / 100);
            EXPECT_EQ(m.giri, 1420);
            EXPECT_EQ(m.ingombroMotore, 205);
            EXPECT_EQ(m.grandezzaMotore, 90);
            EXPECT_EQ(m.diamAlberoMotore, 24);
            EXPECT_DOUBLE_EQ(m.lunghezzaMotore, 310);
        } else {
            EXPECT_EQ(m.giri, 1415); // the row's own
        }
    }
}

// The request of the motor list: the poles by the fan's speed (750 rpm is
// 6 poles, 749 is 8 with pole index 6) and the fan's working point.
TEST_F(VentilMotoriTest, ThePlugFansMotorRequest) {
    CVentMandata* v = NPA355();
    ASSERT_NE(v, nullptr);
    LibreriaFinta::Lega();
    o_.PressioneAria = 95000;
    o_.ALTITUDINE = 540;
    v->temperaturaAria = 25;
    struct Caso {
        int giri;
        const char* poli;
        int tipo;
    };
    for (const Caso& c : {Caso{2250, "2", 0}, Caso{2249, "4", 1}, Caso{1150, "4", 1}, Caso{1149, "6", 2},
                          Caso{750, "6", 2}, Caso{749, "8", 6}}) {
        SCOPED_TRACE(c.giri);
        v->datiFunzionamento.SetNFunzi(c.giri);
        v->datiFunzionamento.Setkwfunz(1.25);
        CVentilSelezione sel(*v);
        sel.SelezionaMotori();
        const fanlib::RichiestaMotori& r = LibreriaFinta::richiesta;
        EXPECT_EQ(Testo(r.poli, sizeof r.poli), QLatin1String(c.poli));
        EXPECT_EQ(v->motore.tipo, c.tipo);
        EXPECT_EQ(Testo(r.codice, sizeof r.codice), QLatin1String("SIMOTOP"));
        EXPECT_EQ(Testo(r.designazione, sizeof r.designazione), QLatin1String("NPA-355"));
        EXPECT_EQ(Testo(r.classe, sizeof r.classe), QLatin1String("I"));
        EXPECT_EQ(r.tensione, 400);
        EXPECT_EQ(r.frequenza, 50);
        EXPECT_EQ(r.NFunzi, c.giri);
        EXPECT_EQ(r.kwfunz, 1.25);
        EXPECT_EQ(r.uno, 1);
        EXPECT_EQ(r.zero, 0);
        EXPECT_DOUBLE_EQ(r.densita, 95000 / (298.15 * 287));
        EXPECT_EQ(r.altitudine, 540);
        EXPECT_EQ(v->motore.IdMotore, -1); // the library listed none
    }
    // A library that is not bound lists no motor.
    theFanLibrary.Chiudi();
    CVentilSelezione sel(*v);
    sel.SelezionaMotori();
    EXPECT_EQ(Ids(sel), std::vector<int>{-1});
}

// The staged library and catalogue choose the plug fan's motor: the smallest
// of the library's motors that qualifies, found in MOTORI.
TEST_F(VentilMotoriTest, TheStagedLibraryChoosesThePlugFansMotor) {
    const QString cartella = zantest::stage(QStringLiteral("COMEFRI"));
    const QString file = cartella + QStringLiteral("/") + QLatin1String(kFanLibraryFile);
    ASSERT_TRUE(QFileInfo::exists(file)) << "build the aeobb32 target: " << file.toStdString();
    QString motivo;
    ASSERT_TRUE(theFanLibrary.Carica(file, &motivo)) << motivo.toStdString();
    ASSERT_TRUE(theFanLibrary.Lega());
    ASSERT_EQ(theFanLibrary.SETDLLPATH(QFile::encodeName(cartella + QStringLiteral("/database")).constData()),
              0);
    ASSERT_GE(theFanLibrary.InitODBC(), 0);

    CVentMandata* v = NPA355();
    ASSERT_NE(v, nullptr);
    for (int genereMotore : {154, 584}) {
        SCOPED_TRACE(genereMotore);
        zantest::Opzione(*v, opzvent::GenereMotore, genereMotore);
        CVentilSelezione sel(*v);
        sel.SelezionaMotori();
        ASSERT_TRUE(v->motore.HasMotore());
        const infoMotore& m = v->motore;
        const double R = (v->incrpotenza / 100 + 1) * v->datiFunzionamento.kwfunz();
        // The motors the library lists for the request the walk made, and
        // the impeller's power range for the poles.
        double minimo = 1e9;
        const int n = v->datiFunzionamento.NFunzi();
        const int p = n >= 2250 ? 2 : n >= 1150 ? 4 : n >= 750 ? 6 : 8;
        const std::string testoPoli = std::to_string(p);
        const char* poli = testoPoli.c_str();
        double daKw = -1, aKw = -1;
        for (const infoCfgLimitiKwMot& l : theTabelleAvvio().LimitiKwMot())
            if (l.PALE == 3 && l.DITTA == 0 && l.DIAMETROVENT == 355) {
                daKw = p == 2 ? l.KWMINPOLI2 : p == 4 ? l.KWMINPOLI4 : p == 6 ? l.KWMINPOLI6 : l.KWMINPOLI8;
                aKw = p == 2 ? l.KWMAXPOLI2 : p == 4 ? l.KWMAXPOLI4 : p == 6 ? l.KWMAXPOLI6 : l.KWMAXPOLI8;
                break;
            }
        ASSERT_GT(aKw, 0);
        fanlib::RichiestaMotori q;
        std::memset(&q, 0, sizeof q);
        std::strcpy(q.poli, poli);
        std::strcpy(q.designazione, "NPA-355");
        q.kwfunz = v->datiFunzionamento.kwfunz();
        const std::int32_t conteggio = theFanLibrary.calc_motors(&q);
        ASSERT_GT(conteggio, 0);
        for (std::int32_t i = 0; i < conteggio; ++i) {
            fanlib::DatiMotore d;
            ASSERT_EQ(theFanLibrary.get_motor_data(&d, i), 0);
            const double P = RoundTo(double(d.kw), 2);
            if (P > R && daKw <= P && P <= aKw &&
                (Testo(d.classe, sizeof d.classe) == QLatin1String("IE3")) == (genereMotore == 584))
                minimo = std::min(minimo, P);
        }
        EXPECT_DOUBLE_EQ(m.kw, minimo);
        EXPECT_EQ(m.poli, QLatin1String(poli));
        EXPECT_EQ(m.classeEfficienza, genereMotore == 584 ? QStringLiteral("IE3") : QStringLiteral("IE2"));
        EXPECT_EQ(m.IdMotore / 1000, genereMotore == 584 ? 5 : 4);
        EXPECT_TRUE(std::isfinite(v->potenzaAssorbita) && v->potenzaAssorbita > 0);
    }
}

// The first maker's plug fans find a library motor inside their impeller's
// power range wherever the search can put them: at the top of each pole
// band (and at the highest speed) on the right end of the usable range,
// where a speed needs the most power, with the plug fans' least margin. The
// smallest one at 2249 rpm (4 poles) once needed more than its range's
// largest 4-pole motor, so the first row of its grid had no motor.
TEST_F(VentilMotoriTest, EveryFirstMakerPlugFanFindsAMotorAcrossItsRange) {
    const QString cartella = zantest::stage(QStringLiteral("COMEFRI"));
    QString motivo;
    ASSERT_TRUE(
        theFanLibrary.Carica(cartella + QStringLiteral("/") + QLatin1String(kFanLibraryFile), &motivo))
        << motivo.toStdString();
    ASSERT_TRUE(theFanLibrary.Lega());
    ASSERT_EQ(theFanLibrary.SETDLLPATH(QFile::encodeName(cartella + QStringLiteral("/database")).constData()),
              0);
    ASSERT_GE(theFanLibrary.InitODBC(), 0);
    CVentMandata* v = Ventilatore(2);
    ASSERT_NE(v, nullptr);
    const double margine = v->incrpotenza;
    int provati = 0;
    for (const fanmodel::Ventilatore& f : fanmodel::Catalogo()) {
        if (f.serie != "NPA") continue;
        const fanmodel::Serie& se = *fanmodel::TrovaSerie(f.serie);
        for (const int giri : {f.giriMax, std::min(2249, f.giriMax), std::min(1149, f.giriMax), 749}) {
            // The most power the speed needs across the usable range.
            double kw = 0;
            for (int i = 0; i <= 100; ++i) {
                const double phi = se.phiOpt * (se.phiMin + (se.phiMax - se.phiMin) * i / 100.0);
                const double u = fanmodel::VelocitaPeriferica(f, giri);
                const double q = phi * fanmodel::Area(f) * u;
                const double pt = fanmodel::Psi(se, phi) * fanmodel::kDensitaNominale * u * u / 2;
                kw = std::max(kw, q * pt / fanmodel::Eta(se, f, phi) / 1000);
            }
            SCOPED_TRACE(::testing::Message() << f.designazione << " at " << giri << " rpm, " << kw << " kW");
            infoFunzionamento& r = v->datiFunzionamento;
            r.SetDesignazione(QString::fromStdString(f.designazione));
            r.SetNomVent(QString::fromStdString(f.nome));
            r.SetFamiglia(QString::fromStdString(f.famiglia));
            r.SetDiametro(f.diametro);
            r.SetNFunzi(giri);
            r.SetGiriMassimi(f.giriMax);
            r.Setkwfunz(kw);
            v->incrpotenza = margine;
            CVentilSelezione sel(*v);
            sel.SelezionaMotori();
            EXPECT_TRUE(v->motore.HasMotore());
            EXPECT_GT(v->motore.kw, (1 + margine / 100) * kw);
            ++provati;
        }
    }
    EXPECT_EQ(provati, 9 * 4);
}

// The second maker's fans: series 2 carries its own motor into the section;
// another series one entry of its own motor when it covers the required
// power, poles by its speed, the class by its poles, power and motor type.
TEST_F(VentilMotoriTest, TheSecondMakersFansOwnMotors) {
    {
        CVentMandata* v = Ventilatore(7); // series 2 (the ZP 355.E that fits the size)
        ASSERT_NE(v, nullptr);
        CVentilSelezione sel(*v);
        v->datiFunzionamento.Setkwfunz(1.234);
        sel.SelezionaMotori();
        EXPECT_TRUE(sel.motori.empty());
        const infoMotore& m = v->motore;
        EXPECT_EQ(m.IdMotore, 1111);
        EXPECT_EQ(m.Modello, QStringLiteral("E"));
        EXPECT_EQ(m.codiceMotore, QStringLiteral("E"));
        EXPECT_EQ(m.poli, QStringLiteral("n/a"));
        EXPECT_EQ(m.classeEfficienza, QStringLiteral("IE5"));
        EXPECT_EQ(m.dittamotore, -1);
        EXPECT_EQ(m.tipo, -1);
        EXPECT_DOUBLE_EQ(m.kw, v->datiFunzionamento.PotenzaIngresso());
        EXPECT_EQ(m.diametroGirante, v->datiFunzionamento.Diametro());
        EXPECT_GT(m.diametroGirante, 0);
        EXPECT_DOUBLE_EQ(v->potenzaAssorbita, 1.23);
        EXPECT_DOUBLE_EQ(v->potenzaAssorbitaSistema, 1.23);
        EXPECT_EQ(sel.controlli.Controllo(ctlvent::TestoMotore).testo,
                  QStringLiteral("E %1kW").arg(FormatNumber(m.kw, 2)));
    }
    CVentMandata* v = Ventilatore(3); // ZP 315, series 1
    ASSERT_NE(v, nullptr);
    struct Caso {
        double giri, kwmoto;
        int genereMotore;
        const char* poli;
        int tipo;
        const char* classe; // nullptr: no motor
    };
    const Caso casi[] = {
        {2100, 1.0, 154, "2", 0, "IE2"}, {1999, 1.0, 154, "4", 1, "IE2"},    {1199, 1.0, 154, "6", 2, "IE2"},
        {899, 1.0, 154, "8", 6, "IE1"},  {1400, 0.7, 154, "4", 1, "IE1"},    {899, 1.0, 172, "8", 6, "ATEX"},
        {1400, 1.0, 584, "4", 1, "IE3"}, {1400, 0.65, 154, "4", 1, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 rpm %2 kW").arg(c.giri).arg(c.kwmoto).toStdString());
        infoFunzionamento& r = v->datiFunzionamento;
        r.SetGiriNominali(c.giri);
        r.SetNFunzi(int(c.giri));
        r.Setkwmoto(c.kwmoto);
        r.Setkwfunz(0.6); // 0.69 kW asked with the plug fans' 15 %
        r.SetPotenzaElettrica(0.777);
        zantest::Opzione(*v, opzvent::GenereMotore, c.genereMotore);
        v->incrpotenza = 0; // the plug fans' minimum
        CVentilSelezione sel(*v);
        TipiMotore(sel, 3);
        sel.SelezionaMotori();
        EXPECT_EQ(sel.controlli.tipoMotore.Dato(), c.tipo);
        ASSERT_EQ(sel.motori.size(), 1u);
        if (!c.classe) {
            EXPECT_EQ(v->motore.IdMotore, -1);
            continue;
        }
        const infoMotore& m = v->motore;
        EXPECT_EQ(m.IdMotore, 1111);
        EXPECT_EQ(m.dittamotore, 1111);
        EXPECT_EQ(m.poli, QLatin1String(c.poli));
        EXPECT_EQ(m.tipo, c.tipo);
        EXPECT_EQ(m.classeEfficienza, QLatin1String(c.classe));
        EXPECT_DOUBLE_EQ(m.kw, c.kwmoto);
        EXPECT_DOUBLE_EQ(m.rendimentoInverter, theTabelleAvvio().ParametroGenerale());
        EXPECT_EQ(m.Modello,
                  r.GrandezzaMotoreZA() > 0 ? QString::asprintf("%.0f", r.GrandezzaMotoreZA()) : QString());
        EXPECT_DOUBLE_EQ(v->potenzaAssorbita, RoundTo(0.777 / theTabelleAvvio().ParametroGenerale(), 2));
    }
}

// The motor of the selected type: for a housed fan the entry of the type;
// recalculated (product line 2) and for plug fans the single-speed motor
// nearest the fan's speed (the first of equals), never the no-motor entry.
TEST_F(VentilMotoriTest, TheMotorOfTheSelectedTypeOrTheNearestSpeed) {
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    v->datiFunzionamento.SetNFunzi(1450);
    struct Caso {
        const char* nome;
        bool plug, ricalcolo;
        int tipo;
        std::vector<std::tuple<int, const char*, int, int>> voci; // id, poles, rpm, pole index
        int atteso;
        int tipoAtteso;
    };
    const Caso casi[] = {
        {"type 1", false, false, 1, {{-1, "", 0, -1}, {1, "2", 2900, 0}, {2, "4", 1450, 1}}, 2, 1},
        {"no motor of the type", false, false, 2, {{1, "2", 2900, 0}, {2, "4", 1450, 1}}, -1, 2},
        {"equal distances",
         false,
         true,
         0,
         {{1, "4/8", 1450, 5}, {2, "4", 1400, 1}, {3, "4", 1500, 1}},
         2,
         1},
        {"a plug fan", true, false, 0, {{1, "6", 960, 2}, {2, "4", 1500, 1}, {3, "4", 1400, 1}}, 2, 1},
        {"only two-speed motors",
         true,
         false,
         1,
         {{1, "2/4", 1450, 3}, {2, "4/6", 1450, 4}, {3, "4/8", 1450, 5}},
         -1,
         1},
        {"never the no-motor entry", true, false, 1, {{-1, "", 1450, -1}, {7, "2", 2900, 0}}, 7, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        zantest::Opzione(*v, opzvent::GenereVentilatore, c.plug ? 478 : 146);
        v->daRicalcolare = c.ricalcolo;
        v->motore.tipo = c.tipo;
        CVentilSelezione sel(*v);
        TipiMotore(sel, c.tipo);
        for (const auto& [id, poli, giri, tipo] : c.voci)
            Entrata(sel, id, poli, giri, tipo);
        sel.ApplicaMotore();
        // (the belt drive that follows may still give up a housed fan's motor)
        if (c.atteso == -1) {
            EXPECT_EQ(v->motore.IdMotore, -1);
        } else {
            EXPECT_EQ(v->motore.Modello, QStringLiteral("M%1").arg(c.atteso));
        }
        EXPECT_EQ(v->motore.tipo, c.tipoAtteso);
        EXPECT_EQ(sel.controlli.Controllo(ctlvent::TestoMotore).testo,
                  c.atteso == -1 ? QString() : QStringLiteral("M%1 1.5kW").arg(c.atteso));
    }
    // A change of the motor type applies the motor again (recalculated on line 2 only).
    zantest::Opzione(*v, opzvent::GenereVentilatore, 146);
    CVentilSelezione sel(*v);
    TipiMotore(sel, 0);
    Entrata(sel, 1, "2", 2900, 0);
    Entrata(sel, 2, "4", 1450, 1);
    v->daRicalcolare = true;
    sel.OnCambioTipoMotore();
    EXPECT_FALSE(v->daRicalcolare);
    EXPECT_EQ(v->motore.Modello, QStringLiteral("M1"));
}

// A belt-driven fan with the motor type of each pole count: the pulley table
// starts the drive for motor types 0 to 5 only, so the 8-pole motor (pole
// index 6) of the list gets no drive: the motor is given up with the no-drive
// warning, the fan stays unchosen, and no drive without pulleys is left. The
// 2-, 4- and 6-pole motors of the same list get their pulleys.
TEST_F(VentilMotoriTest, AnEightPoleMotorOnABeltDriveIsGivenUpWithTheNoDriveWarning) {
    CVentMandata* v = Ventilatore(0); // THLZ 250, belt-driven
    ASSERT_NE(v, nullptr);
    zantest::Opzione(*v, opzvent::GenereMotore, 153);
    v->datiFunzionamento.Setkwfunz(1.0);
    v->datiFunzionamento.SetNFunzi(1000);
    struct Caso {
        int tipo; // the motor type selected: its pole index
        bool azionato;
    } const casi[] = {{0, true}, {1, true}, {2, true}, {6, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        v->daRicalcolare = false;
        v->motore.tipo = c.tipo; // the type the page shows
        VistaFinta vista;
        CVentilSelezione sel(*v, nullptr, &vista);
        TipiMotore(sel, c.tipo);
        sel.SelezionaMotori();
        ASSERT_TRUE(std::any_of(sel.motori.begin(), sel.motori.end(), [](const auto& m) {
            return m->tipo == 6;
        })) << "the list holds an 8-pole motor";
        if (c.azionato) {
            EXPECT_TRUE(v->IsVentilatoreScelto());
            EXPECT_EQ(v->motore.tipo, c.tipo);
            EXPECT_FALSE(v->codPulMot.isEmpty());
            EXPECT_FALSE(v->codPulVent.isEmpty());
            EXPECT_FALSE(v->codCinghia.isEmpty());
            EXPECT_NE(v->IdMessaggio, 103036);
        } else {
            EXPECT_EQ(v->motore.IdMotore, -1);
            EXPECT_FALSE(v->IsVentilatoreScelto());
            EXPECT_EQ(v->IdMessaggio, 103036);
            EXPECT_TRUE(v->codPulMot.isEmpty());
            EXPECT_TRUE(v->codPulVent.isEmpty());
            EXPECT_TRUE(v->codCinghia.isEmpty());
            EXPECT_EQ(v->diamPulMot, 0);
            EXPECT_EQ(v->avvisoTrasmissione.lParam, 1) << "the view is told";
        }
    }
}

// The warnings after the belt drive (a plug fan needs none): no motor, a
// speed below 600 rpm, a speed above the fan's highest, each told; none
// clears the warning.
TEST_F(VentilMotoriTest, TheMotorWarnings) {
    CVentMandata* v = Ventilatore(2);
    ASSERT_NE(v, nullptr);
    struct Caso {
        const char* nome;
        bool motore;
        int giri, massimi;
        std::vector<int> testi;
    };
    const Caso casi[] = {
        {"none", true, 1450, 3000, {}},
        {"no motor", false, 1450, 3000, {102765}},
        {"above the highest speed alone", true, 1450, 1400, {102770}},
        {"no motor and too fast", false, 1450, 1400, {102765, 102770}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        VistaFinta vista;
        CVentilSelezione sel(*v, nullptr, &vista);
        TipiMotore(sel, 1);
        v->datiFunzionamento.SetNFunzi(c.giri);
        v->datiFunzionamento.SetGiriMassimi(c.massimi);
        v->SetTestoInfo(QStringLiteral("old"));
        v->SetIdMessaggio(5);
        Entrata(sel, 1, c.motore ? "4" : "4/8", 1450, 1);
        sel.ApplicaMotore();
        QString atteso;
        for (int t : c.testi)
            atteso += theTextTable.Text(t);
        EXPECT_EQ(v->TestoInfo, atteso);
        EXPECT_EQ(v->IdMessaggio, 0);
        ASSERT_EQ(vista.aggiornamenti.size(), 1u);
        EXPECT_EQ(vista.aggiornamenti[0], std::make_pair(c.testi.empty() ? 0 : 1, 0));
    }
}

// A recalculated housed fan takes the motor nearest its speed and the
// motor-type selection follows that motor's poles: the slow-fan warning
// looks at the selection as it then stands (6 poles: not told), not at the
// 4 poles selected before.
TEST_F(VentilMotoriTest, TheSlowFanWarningLooksAtTheMotorTypeTheNearestMotorSelects) {
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    zantest::Opzione(*v, opzvent::GenereMotore, 153);
    v->datiFunzionamento.Setkwfunz(0.2);
    v->datiFunzionamento.SetGiriMassimi(5000);
    v->datiFunzionamento.SetNFunzi(560);
    CVentilSelezione sel(*v);
    TipiMotore(sel, 1);
    sel.SelezionaMotori();
    ASSERT_EQ(v->motore.poli, QStringLiteral("4"));
    EXPECT_EQ(v->TestoInfo, theTextTable.Text(102760)) << "4 poles for a fan below 600 rpm";
    // The list's 4- and 6-pole motors: the 6-pole one is nearer 560 rpm.
    std::erase_if(sel.motori, [](const auto& m) { return m->poli != "4" && m->poli != "6"; });
    ASSERT_EQ(sel.motori.size(), 2u);
    v->daRicalcolare = true;
    sel.ApplicaMotore();
    ASSERT_EQ(v->motore.poli, QStringLiteral("6"));
    EXPECT_EQ(sel.controlli.tipoMotore.Dato(), 2);
    EXPECT_EQ(v->TestoInfo, QString());
}

// The power range of a plug fan's motor and the extra power of a second
// motor come from the rows of the series selected in the view (the data
// exchange selects the section's series there first).
TEST_F(VentilMotoriTest, TheMotorLimitsAreThoseOfTheSelectedSeries) {
    const auto serieZero = [](CVentilSelezione& sel) {
        sel.controlli.serie.Aggiungi(QStringLiteral("0"), 0);
        sel.controlli.serie.SelezionaDato(0);
    };
    {
        CVentMandata* v = NPA355(); // [LIMITI KW MOTORI] of series 0
        ASSERT_NE(v, nullptr);
        LibreriaFinta::Lega();
        LibreriaFinta::motori = {Motore(1.5f, "IE2", 11)};
        LibreriaFinta::conteggio = 1;
        zantest::Opzione(*v, opzvent::GenereMotore, 154);
        v->datiFunzionamento.Setkwfunz(1.0);
        v->datiFunzionamento.SetNFunzi(1400);
        v->incrpotenza = 15;
        v->SERIEVENTILATORE = 0;
        CVentilSelezione sel(*v);
        serieZero(sel);
        sel.SelezionaMotori();
        EXPECT_EQ(v->motore.IdMotore, 4022);
    }
    // A housed fan with a second motor: 10 % more of the 1.9 kW shaft power
    // (series 0's velocity-limit row) asks 2.28 kW, so 3 kW, not 2.2 kW.
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    zantest::Opzione(*v, opzvent::GenereMotore, 153);
    zantest::Opzione(*v, opzvent::MotoriPerVentilatore, 580);
    v->datiFunzionamento.Setkwfunz(1.9);
    v->incrpotenza = 10;
    v->SERIEVENTILATORE = 0;
    CVentilSelezione sel(*v);
    TipiMotore(sel, 1);
    serieZero(sel);
    sel.SelezionaMotori();
    EXPECT_EQ(v->motore.kw, 3);
}

// The inverter of the motor: the smallest KWMAX not below its power (to two
// decimals, in single precision), the mounted variants' codes further on,
// the price list's price; above 37 kW none, option 204 falling back to 565.
TEST_F(VentilMotoriTest, TheInverterOfTheMotor) {
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    struct Caso {
        double kw;
        int o204, o211;
        bool scegli;
        int id;
        const char* codice;
        int descr;
        int o204dopo;
        int messaggi;
    };
    const Caso casi[] = {
        {3, 566, 600, true, 104, "INV3", 40163, 566, 0},
        {0.1, 566, 600, true, 101, "INV0.75", 40160, 566, 0},
        {0.7500001, 566, 600, true, 101, "INV0.75", 40160, 566, 0},
        {37, 566, 600, true, 113, "INV37", 40172, 566, 0},
        {3, 673, 601, true, 104, "INV3-BS", 40203, 673, 0},
        {3, 673, 600, true, 104, "INV3-B", 40183, 673, 0},
        {3, 566, 600, false, -1, "-1", 0, 566, 0},
        {37.01, 566, 600, true, -1, "-1", 0, 565, 1},
        {37.01, 565, 600, true, -1, "-1", 0, 565, 0},
        {45, 673, 600, false, -1, "-1", 0, 565, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 kW, %2/%3").arg(c.kw).arg(c.o204).arg(c.o211).toStdString());
        zantest::Opzione(*v, 204, c.o204);
        zantest::Opzione(*v, 211, c.o211);
        v->motore.kw = c.kw;
        CVentilSelezione sel(*v);
        ScopedRecordingNotifier note;
        sel.SelezionaInverter(c.scegli);
        EXPECT_EQ(v->inverter.IdInverter, c.id);
        EXPECT_EQ(v->inverter.CodiceInverter, QLatin1String(c.codice));
        EXPECT_EQ(v->inverter.IdDescrInverter, c.descr);
        EXPECT_EQ(v->GetValoreAccessorio(204), c.o204dopo);
        ASSERT_EQ(int(note->texts().size()), c.messaggi);
        if (c.messaggi) {
            EXPECT_EQ(note->texts()[0], theTextTable.Text(157050));
        }
        if (c.id == -1) continue;
        // The price of the code from the price list.
        const auto prezzo = theCatalogoSezioni().FindPrezzo(QLatin1String(c.codice));
        ASSERT_TRUE(prezzo);
        EXPECT_DOUBLE_EQ(v->inverter.KwInverter2, CurrencyToDouble(prezzo->prezzo));
        EXPECT_EQ(v->inverter.TestoInverter2, QStringLiteral("IP20"));
        EXPECT_GT(v->inverter.ValoreInverter4, 0);
    }
}

// The isolator switch: the electric heater's rows of kind 2; none with the
// inverter mounted on the fan; above 37 kW none, option 211 falling back to 600.
TEST_F(VentilMotoriTest, TheIsolatorSwitchOfTheMotor) {
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    struct Caso {
        double kw;
        int o204, o211;
        bool scegli;
        int id;
        const char* codice;
        int o211dopo;
        int messaggi;
    };
    const Caso casi[] = {
        {3, 566, 601, true, 201, "SEZ3P16A", 601, 0},  {7.51, 566, 601, true, 202, "SEZ3P25A", 601, 0},
        {37, 566, 601, true, 204, "SEZ3P63A", 601, 0}, {3, 673, 601, true, -1, "-1", 601, 0},
        {37.01, 566, 601, true, -1, "-1", 600, 1},     {37.01, 566, 600, true, -1, "-1", 600, 0},
        {3, 566, 601, false, -1, "-1", 601, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 kW, %2/%3").arg(c.kw).arg(c.o204).arg(c.o211).toStdString());
        zantest::Opzione(*v, 204, c.o204);
        zantest::Opzione(*v, 211, c.o211);
        v->motore.kw = c.kw;
        CVentilSelezione sel(*v);
        ScopedRecordingNotifier note;
        sel.SelezionaSezionatore(c.scegli);
        EXPECT_EQ(v->sezionatore.IdInverter, c.id);
        EXPECT_EQ(v->sezionatore.CodiceInverter, QLatin1String(c.codice));
        EXPECT_EQ(v->GetValoreAccessorio(211), c.o211dopo);
        EXPECT_EQ(int(note->texts().size()), c.messaggi);
        // The fan's price list prices the switch it is given.
        if (c.id != -1) {
            EXPECT_TRUE(theCatalogoSezioni().FindPrezzo(QLatin1String(c.codice))) << c.codice;
        }
    }
}

// Without an INVERTER row for the power (or a table that cannot be read)
// both records stay reset and the user is told.
TEST_F(VentilMotoriTest, NoInverterRowLeavesTheRecordsReset) {
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    QString error;
    ASSERT_TRUE(
        zantest::buildDatabase(path(QStringLiteral("vuoto.mdb")), {"data/db/macchine.schema.sql"}, &error))
        << error.toStdString();
    db::Database vuoto;
    ASSERT_TRUE(vuoto.open(path(QStringLiteral("vuoto.mdb")), db::Access::ReadOnly));
    CPrezzi::SetDatabasesThread(prezzi_, vuoto);
    zantest::Opzione(*v, 204, 566);
    zantest::Opzione(*v, 211, 601);
    v->motore.kw = 3;
    v->inverter.IdInverter = v->sezionatore.IdInverter = 7;
    CVentilSelezione sel(*v);
    ScopedRecordingNotifier note;
    sel.SelezionaInverter(true);
    sel.SelezionaSezionatore(true);
    CPrezzi::SetDatabasesThread(std::nullopt, std::nullopt);
    EXPECT_EQ(v->inverter.IdInverter, -1);
    EXPECT_EQ(v->inverter.CodiceInverter, QStringLiteral("-1"));
    EXPECT_EQ(v->sezionatore.IdInverter, -1);
    EXPECT_EQ(note->texts(), QStringList({thePrintTextTable.Text(30170), thePrintTextTable.Text(30170)}));
}

// No number of the working data may put a NaN or an infinity into the
// section: a shaft power that is no number finds no motor.
TEST_F(VentilMotoriTest, APowerThatIsNoNumberFindsNoMotor) {
    // Each demo unit chooses its fans with the library's own motors; the
    // stand-in's motor list serves the walk under test.
    const auto calcMotori = theFanLibrary.calc_motors;
    const auto datiMotore = theFanLibrary.get_motor_data;
    for (int n : {0, 2}) {
        SCOPED_TRACE(n);
        theFanLibrary.calc_motors = calcMotori;
        theFanLibrary.get_motor_data = datiMotore;
        CVentMandata* v = Ventilatore(n);
        ASSERT_NE(v, nullptr);
        LibreriaFinta::Lega();
        LibreriaFinta::motori = {Motore(1.5f, "IE2")};
        LibreriaFinta::conteggio = 1;
        for (double kw :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            v->datiFunzionamento.Setkwfunz(kw);
            CVentilSelezione sel(*v);
            TipiMotore(sel, 1);
            sel.SelezionaMotori();
            EXPECT_EQ(v->motore.IdMotore, -1);
            EXPECT_TRUE(std::isfinite(v->potenzaAssorbita));
            EXPECT_TRUE(std::isfinite(v->potenzaAssorbitaSistema));
            EXPECT_TRUE(std::isfinite(v->incrpotenza));
        }
    }
}

// A tick in column 1 of the result grid: every other row unticked, the row
// remembered and its record index (column 8) taken; other columns do nothing.
TEST_F(VentilMotoriTest, ATickInTheResultGridTakesThatRow) {
    CVentMandata* v = Ventilatore(0);
    ASSERT_NE(v, nullptr);
    VistaFinta vista;
    CVentilSelezione sel(*v, nullptr, &vista);
    for (int i = 0; i < 3; ++i)
        sel.risultati.push_back(std::make_unique<infoFunzionamento>());
    ASSERT_TRUE(sel.griglia.SetRowCount(4));
    const char* indici[] = {"2", "0", "1", "x"};
    for (int r = 1; r <= 4; ++r) {
        sel.griglia.SetValue(r, 1, QStringLiteral("1"));
        sel.griglia.SetValue(r, 8, QLatin1String(indici[r - 1]));
    }
    const auto spunte = [&sel] {
        QString s;
        for (int r = 1; r <= sel.griglia.rowCount(); ++r)
            s += sel.griglia.value(r, 1);
        return s;
    };
    sel.OnClickGriglia(3, 2);
    EXPECT_EQ(spunte(), QStringLiteral("1111"));
    EXPECT_EQ(sel.rigaSceltaGriglia, 0);
    EXPECT_EQ(vista.ridisegni, 0);

    sel.OnClickGriglia(3, 1);
    EXPECT_EQ(spunte(), QStringLiteral("0010"));
    EXPECT_EQ(sel.rigaSceltaGriglia, 3);
    EXPECT_EQ(sel.indiceSceltaGriglia, 1);
    EXPECT_EQ(vista.ridisegni, 1);

    // A row whose index names no record is ticked, and takes nothing.
    sel.OnClickGriglia(4, 1);
    EXPECT_EQ(spunte(), QStringLiteral("0001"));
    EXPECT_EQ(sel.rigaSceltaGriglia, 4);
    EXPECT_EQ(sel.indiceSceltaGriglia, 1);

    sel.OnClickGriglia(9, 1);
    sel.OnClickGriglia(0, 1);
    EXPECT_EQ(spunte(), QStringLiteral("0001"));
    EXPECT_EQ(vista.ridisegni, 2);
}

} // namespace
