// The run-around pair's calculation: the write-back into one and two
// sections (golden), the refused inputs that leave both sections as they
// were, the codes of call 6, the summer check, the minimum efficiency and
// glycol rules, the hint rules of the two views and the unit's pairs
// calculated without views on the stand-in.
#include "sections/coils/BatteriaRecuperoCalcolo.h"
#include "components/coilcalc/CoilBlocks.h"
#include "components/coilcalc/CoilErrors.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/coils/BatteriaDump.h"
#include "tests/support/TestSupport.h"

#include <QTextStream>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace zan;
using coilcalc::RisultatiCoppia;
using coilcalc::Valore;

namespace {

// A result block whose every position holds a figure of its own, as the
// component writes a design of two 8-row P40 coils.
RisultatiCoppia BloccoCoppia() {
    RisultatiCoppia r;
    coilcalc::PresetMancanti(r);
    const std::pair<int, double> numeri[] = {
        {0, 0.552},  {1, 30.5},  {2, 8},      {3, 12},    {4, 0.91},   {5, 24.6},   {6, 4020},   {7, 9.4},
        {8, 3.6},    {9, 8.25},  {10, 36.5},  {11, 95.2}, {12, 1510},  {13, 0},     {14, 121.5}, {15, 1},
        {17, 5120},  {18, 0.61}, {19, 0.534}, {20, 30.1}, {21, 8},     {22, 14},    {23, 0.86},  {24, 22.8},
        {25, 4010},  {26, 3.6},  {27, 9.4},   {28, 7.15}, {29, 88.5},  {30, 101.4}, {31, 1460},  {32, 4.25},
        {33, 118.5}, {34, 0.82}, {37, 4870},  {38, 0.58}, {39, 50},    {40, 240},   {41, 0},     {42, 320},
        {43, 0.12},  {44, 0.4},  {45, 1.5},   {46, 152},  {47, 0.055}, {49, 48},    {50, 0},     {51, 612},
        {52, 300},   {53, 0.12}, {54, 0.4},   {55, 1.5},  {56, 141},   {57, 0.052}, {62, 600},   {63, 640},
        {64, 1000},  {65, 1000}, {66, 80.5},  {67, 84.5}, {69, 0.601}, {70, 78.5},  {71, 82.5},
    };
    for (const auto& [pos, v] : numeri)
        r[size_t(pos)] = Valore::DiNumero(v);
    r[16] = Valore::DiTesto(QStringLiteral("BC 8R-12C P40 C 1 1/2-94"));
    r[35] = Valore::DiTesto(QStringLiteral("BF 8R-14C P40 C 1 1/4-94"));
    r[48] = Valore::DiTesto(QString());
    r[58] = Valore::DiTesto(QStringLiteral("1\"1/4"));
    return r;
}

// The summer block: the loop carries heat from the outdoor air to the return air.
RisultatiCoppia BloccoEstivo() {
    RisultatiCoppia r;
    coilcalc::PresetMancanti(r);
    r[0] = Valore::DiNumero(-0.512);
    r[9] = Valore::DiNumero(27.456);
    r[10] = Valore::DiNumero(48.123);
    r[28] = Valore::DiNumero(29.004);
    r[29] = Valore::DiNumero(44.996);
    return r;
}

// The pair's calls as scripted answers; every request kept.
class ComponenteCoppia : public coilcalc::ICoilComponent {
public:
    int Calcola(const coilcalc::Richiesta&, coilcalc::Risultati&, coilcalc::BloccoErrore&) override {
        return 0;
    }
    int CalcolaCoppia(const coilcalc::RichiestaCoppia& r) override {
        richieste.push_back(r);
        return codice;
    }
    int RisultatiDellaCoppia(double&, RisultatiCoppia& r) override {
        if (!risultati) return 0;
        r = blocco;
        return 1;
    }
    int CasoEstivoCoppia(double&, RisultatiCoppia& r) override {
        ++chiamateEstive;
        if (!estiva) return 0;
        r = bloccoEstivo;
        return 1;
    }
    double PrezzoBatteria(const QString&, const coilcalc::Richiesta&, coilcalc::Risultati&,
                          coilcalc::BloccoLavoroPrezzo&) override {
        return 1000;
    }
    QString Versione() const override { return QStringLiteral("2.1.0.0"); }

    int codice = 0;
    bool risultati = true, estiva = true;
    RisultatiCoppia blocco = BloccoCoppia(), bloccoEstivo = BloccoEstivo();
    std::vector<coilcalc::RichiestaCoppia> richieste;
    int chiamateEstive = 0;
};

// A view that records what the command asked of it.
class VistaRegistro : public IVistaRecupero {
public:
    void TestoStato(const QString& t) override { stato = t; }
    void MostraMessaggi(const QString& t, bool g) override { messaggi = t, grassetto = g; }
    void InviaHint(long hint, CHintObj*) override { hint_.push_back(hint); }
    void AvvisaFinestra(int w) override { finestra.push_back(w); }
    void RicalcolaUnita() override { ++ricalcoli; }
    void MostraRisultati() override { ++risultati; }
    void CambioGeometria(bool riga2) override { geometrie.push_back(riga2); }
    QString stato, messaggi;
    std::vector<bool> geometrie; // the rows whose lists were rebuilt (true: row 2)
    bool grassetto = false;
    std::vector<long> hint_;
    std::vector<int> finestra;
    int risultati = 0;
    int ricalcoli = 0; // the unit's recalculations asked of the frame
};

// A brand number set for the scope (absent again after it).
class NumeroConfigurazione {
public:
    NumeroConfigurazione(const QString& k, std::optional<double> v) : k_(k) {
        if (theConfigNumbers.contains(k)) prima_ = theConfigNumbers.value(k);
        if (v)
            theConfigNumbers[k] = *v;
        else
            theConfigNumbers.remove(k);
    }
    ~NumeroConfigurazione() {
        if (prima_)
            theConfigNumbers[k_] = *prima_;
        else
            theConfigNumbers.remove(k_);
    }

private:
    QString k_;
    std::optional<double> prima_;
};

// The fields the calculation writes, one "name = value" line each.
QString DumpCalcolo(const CBatteriaRecuperoSect& s) {
    QStringList righe;
#define ZAN_DUMP(campo) righe << QStringLiteral(#campo " = ") + zantest::valoreDump(s.campo)
    ZAN_DUMP(TipoRecupero);
    ZAN_DUMP(CalcoloValido);
    ZAN_DUMP(marca);
    ZAN_DUMP(Efficienza);
    ZAN_DUMP(EfficienzaPartner);
    ZAN_DUMP(EfficienzaErP);
    ZAN_DUMP(DpAirLato0);
    ZAN_DUMP(DpAirLato1);
    ZAN_DUMP(VERIFICA);
    ZAN_DUMP(EfficienzaVerifica);
    ZAN_DUMP(EfficienzaEstiva);
    ZAN_DUMP(RisultatiEstivi[0]);
    ZAN_DUMP(RisultatiEstivi[1]);
    ZAN_DUMP(RisultatiEstivi[2]);
    ZAN_DUMP(RisultatiEstivi[3]);
    ZAN_DUMP(Tgin);
    ZAN_DUMP(Umgin);
    ZAN_DUMP(UMGIN1);
    ZAN_DUMP(Tgout);
    ZAN_DUMP(Umgout);
    ZAN_DUMP(TgoutPartner);
    ZAN_DUMP(Tlin);
    ZAN_DUMP(Tlout);
    ZAN_DUMP(TLOUT1);
    ZAN_DUMP(PortataLiq);
    ZAN_DUMP(DpLiq);
    ZAN_DUMP(Velliq);
    ZAN_DUMP(Potenza);
    ZAN_DUMP(PotenzaRecupero);
    ZAN_DUMP(Sigla);
    ZAN_DUMP(SiglaRec);
    ZAN_DUMP(Ranghi);
    ZAN_DUMP(RanghiRec);
    ZAN_DUMP(NCircuiti);
    ZAN_DUMP(NCRIPRESA);
    ZAN_DUMP(ValoreAria);
    ZAN_DUMP(Condensa);
    ZAN_DUMP(Superficie);
    ZAN_DUMP(RappST);
    ZAN_DUMP(DpAir);
    ZAN_DUMP(DpAirSecco);
    ZAN_DUMP(DpAirCorretto);
    ZAN_DUMP(DpAirRec);
    ZAN_DUMP(Base1);
    ZAN_DUMP(Alt1);
    ZAN_DUMP(LunghezzaAlettata);
    ZAN_DUMP(AltezzaAlettata);
    ZAN_DUMP(BaseRec);
    ZAN_DUMP(AltezzaRec);
    ZAN_DUMP(Velgas);
    ZAN_DUMP(VelgasRec);
    ZAN_DUMP(Spessore);
    ZAN_DUMP(SpessoreTelaio);
    ZAN_DUMP(SpessoreAletta);
    ZAN_DUMP(SpessoreTubo);
    ZAN_DUMP(ProfonditaPacco);
    ZAN_DUMP(QuotaY);
    ZAN_DUMP(QuotaD);
    ZAN_DUMP(QuotaD2);
    ZAN_DUMP(RisultatiAggiuntivi[0]);
    ZAN_DUMP(RisultatiAggiuntivi[1]);
    ZAN_DUMP(PrezzoBatteria);
    ZAN_DUMP(PesoBatteria);
    ZAN_DUMP(Collin);
    ZAN_DUMP(Collout);
    ZAN_DUMP(TgoutRec);
    ZAN_DUMP(UmgoutRec);
    ZAN_DUMP(DpAirStdRec);
    ZAN_DUMP(DpLiqRec);
    ZAN_DUMP(ValoreARec);
    ZAN_DUMP(ValoreBRec);
    ZAN_DUMP(SpessoreRec);
    ZAN_DUMP(VolumeRec);
    ZAN_DUMP(PortataLiqRec);
    ZAN_DUMP(VelliqRec);
    ZAN_DUMP(CondensaRec);
    ZAN_DUMP(CollinRec);
    ZAN_DUMP(ColloutRec);
    ZAN_DUMP(PortataRec);
    ZAN_DUMP(TginRec);
    ZAN_DUMP(UmginRec);
    ZAN_DUMP(TipoBattRec);
    ZAN_DUMP(TipoTuboRec);
    ZAN_DUMP(MATTELAIO);
    ZAN_DUMP(telaioRec);
    ZAN_DUMP(PercGlicole);
    ZAN_DUMP(CIRCUITIDPMAX);
#undef ZAN_DUMP
    return righe.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The stacked demo unit with pair sections, the English texts and the
// scripted component.
class PairCalc : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        zan::text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = false;
        QString error;
        ASSERT_TRUE(BuildDemoUnitSovrapposta(offer_, 1, &error)) << error.toStdString();
        auto c = std::make_unique<ComponenteCoppia>();
        comp_ = c.get();
        prima_ = coilcalc::SetCoilComponent(std::move(c));
    }
    void TearDown() override {
        // The program's component back (unless a test put it back already).
        if (prima_) coilcalc::SetCoilComponent(std::move(prima_));
        sostituito_.reset();
        theTextTable.Close();
        thePrintTextTable.Close();
        zan::text::SetArchiveFolder(QString());
        ModelFixture::TearDown();
    }
    // The stand-in library in place of the scripted component.
    void standIn() {
        sostituito_ = coilcalc::SetCoilComponent(std::move(prima_));
        comp_ = nullptr;
    }
    CBatteriaRecuperoSect* aggiungi(int indice) {
        auto* s = dynamic_cast<CBatteriaRecuperoSect*>(offer_.AddSezione(SezBatteriaRecupero, indice));
        EXPECT_TRUE(s);
        if (!s) return nullptr;
        offer_.UpdatePosizioniSezioni(false);
        s->SetMacchina(offer_.IDMacchina);
        return s;
    }
    // A pair coil of the role at 2.5 m/s or so: 6000 m3/h on 1000 x 640 mm.
    static void Coil(CBatteriaRecuperoSect& s, int ruolo) {
        s.Valida = 1;
        s.TipoRecupero = ruolo;
        s.marca = 1, s.FlagCatalogo = 1, s.EFFMIN = 68;
        s.NCMANDATA = s.NCRIPRESA = 0;
        s.VelocitaForzata = 0, s.Fuoritutto = 0;
        s.PortataAria = 6000, s.Base1 = 1000, s.Alt1 = 640;
        s.Tgin = ruolo == 0 ? -5 : 20, s.Umgin = ruolo == 0 ? 80 : 50;
        s.PortataRec = 5500, s.BaseRec = 1000, s.AltezzaRec = 600;
        s.TginRec = ruolo == 0 ? 20 : -5, s.UmginRec = ruolo == 0 ? 50 : 80;
        s.Ranghi = s.RanghiRec = 8;
        s.TipoBatt = s.TipoBattRec = 94;
        s.PassoAlette = s.PassoAletteRec = 2.5;
        s.TipoTubo = s.TipoTuboRec = 1;
        s.TIPOSELEZIONE = 0;
        s.Tlin = 5;
        s.TipoGlic = 0, s.PercGlicole = 25;
        s.CIRCUITIDPMAX = 80;
        s.VERIFICA = 1;
        s.TginEstate = 32, s.UmginEstate = 40, s.TginRecEstate = 26, s.UmginRecEstate = 50;
    }
    // One section (role) or two (H at the end, C first).
    void unaSezione(int ruolo) {
        h_ = aggiungi(offer_.GetNumSezioni());
        ASSERT_TRUE(h_);
        Coil(*h_, ruolo);
    }
    void dueSezioni() {
        h_ = aggiungi(offer_.GetNumSezioni());
        c_ = aggiungi(0);
        ASSERT_TRUE(h_ && c_);
        Coil(*h_, 0);
        Coil(*c_, 1);
        c_->PortataAria = 5500, c_->Alt1 = 600;
    }

public:
    COffer offer_;
    ComponenteCoppia* comp_ = nullptr;
    std::unique_ptr<coilcalc::ICoilComponent> prima_, sostituito_;
    CBatteriaRecuperoSect* h_ = nullptr;
    CBatteriaRecuperoSect* c_ = nullptr;
};

} // namespace

// ---- Write-back ---------------------------------------------------------------------------

TEST_F(PairCalc, TheWriteBackOfOneAndTwoSectionsOfBothRolesMatchesItsGolden) {
    QString out;
    // One section, each role.
    for (int ruolo : {0, 1}) {
        SCOPED_TRACE(ruolo);
        unaSezione(ruolo);
        VistaRegistro v;
        ASSERT_EQ(CalcolaCoppia(*h_, &v), EsitoCalcoloRecupero::Calcolata);
        EXPECT_EQ(v.risultati, 1);
        EXPECT_EQ(v.ricalcoli, 1) << "the unit's length follows the pair's";
        out += QStringLiteral("[one section, role %1]\n").arg(ruolo) + DumpCalcolo(*h_);
        offer_.RemoveSezione(h_->Posizione - 1);
        offer_.UpdatePosizioniSezioni(false);
    }
    // Two sections: the C coil hands its coil over, the H coil calculates
    // on hint 1097 and tells the C coil with 1095.
    dueSezioni();
    VistaRegistro vc, vh;
    EXPECT_EQ(CalcolaCoppia(*c_, &vc), EsitoCalcoloRecupero::PassataAlPartner);
    EXPECT_TRUE(comp_->richieste.empty() || comp_->richieste.size() == 2u);
    const size_t prima = comp_->richieste.size();
    EXPECT_EQ(vc.hint_, std::vector<long>{kHintCoppiaDaCalcolare});
    EXPECT_EQ(c_->CalcoloValido, 0);
    EXPECT_EQ(h_->PortataRec, 5500);
    EXPECT_FALSE(RiceviHintDaCalcolare(*c_, 1, &vc));
    const std::optional<EsitoCalcoloRecupero> e = RiceviHintDaCalcolare(*h_, 0, &vh);
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, EsitoCalcoloRecupero::Calcolata);
    EXPECT_EQ(comp_->richieste.size(), prima + 1);
    EXPECT_EQ(vh.hint_, std::vector<long>{kHintCoppiaCalcolata});
    EXPECT_EQ(vc.ricalcoli, 0) << "the return coil only hands its coil over";
    EXPECT_EQ(vh.ricalcoli, 1);
    EXPECT_TRUE(RiceviHintCalcolata(*c_, 1));
    EXPECT_FALSE(RiceviHintCalcolata(*h_, 0));
    EXPECT_EQ(c_->CalcoloValido, 1);
    out += QStringLiteral("[two sections, outdoor coil]\n") + DumpCalcolo(*h_);
    out += QStringLiteral("[two sections, return coil]\n") + DumpCalcolo(*c_);
    EXPECT_TRUE(zantest::matchesGolden(out.toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/recupero-calcolo.txt")));
    // Not while the unit recalculates itself.
    OpzioniCalcoloRecupero massivo;
    massivo.ricalcoloMassivo = true;
    VistaRegistro m;
    ASSERT_EQ(CalcolaCoppia(*h_, &m, massivo), EsitoCalcoloRecupero::Calcolata);
    EXPECT_EQ(m.ricalcoli, 0);
}

TEST_F(PairCalc, AReturnCoilOfOneSectionTakesCoilBAndTheOutdoorEfficiency) {
    unaSezione(1);
    ASSERT_EQ(CalcolaCoppia(*h_), EsitoCalcoloRecupero::Calcolata);
    // The request put the outdoor (second) coil first.
    ASSERT_EQ(comp_->richieste.size(), 1u);
    EXPECT_EQ(comp_->richieste[0][coilcalc::ricCoppia::TempAriaA], -5);
    EXPECT_EQ(h_->Sigla, QStringLiteral("BF 8R-14C P40 C 1 1/4-94"));
    EXPECT_EQ(h_->SiglaRec, QStringLiteral("BC 8R-12C P40 C 1 1/2-94"));
    // Coil A's efficiency and coil B's outlet, both scaled alike by the
    // unit's Eurovent factor.
    const double fattore = h_->Efficienza / 0.552;
    EXPECT_NEAR(h_->PotenzaRecupero / (30.1 * 860), fattore, 1e-9);
    EXPECT_NEAR((h_->Tgout - h_->Tgin) / (7.15 - h_->Tgin), fattore, 1e-9);
    // Its own summer outlet is coil B's.
    EXPECT_DOUBLE_EQ(h_->RisultatiEstivi[2], 29);
    EXPECT_DOUBLE_EQ(h_->RisultatiEstivi[0], 27.46);
}

TEST_F(PairCalc, AOneSectionPairOfEitherRoleReportsTheOutdoorAirsEfficiency) {
    // Unbalanced flows: coil A's (outdoor) air and coil B's differ. Either
    // role reports coil A's, scaled as the section's own capacity is.
    const struct {
        int ruolo;
        double potenza; // the own coil's capacity in the block, kW
    } casi[] = {{0, 30.5}, {1, 30.1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.ruolo);
        unaSezione(c.ruolo);
        ASSERT_EQ(CalcolaCoppia(*h_), EsitoCalcoloRecupero::Calcolata);
        const double fattore = h_->PotenzaRecupero / (c.potenza * 860);
        EXPECT_NEAR(h_->Efficienza, 0.552 * fattore, 1e-9);
        EXPECT_NEAR(h_->EfficienzaPartner, 0.552 * fattore, 1e-9);
        offer_.RemoveSezione(h_->Posizione - 1);
        offer_.UpdatePosizioniSezioni(false);
    }
}

TEST_F(PairCalc, AConnectionTextMissingFromTheResultComesFromTheModelCode) {
    unaSezione(0);
    const struct {
        const char* sigla;
        const char* attacco;
    } casi[] = {
        {"BC 8R-12C P40 C 1 1/2-94", "1 1/2"},
        {"BC 8R P40 C2\"-X", "2\""},
        {"BC 8R P40 NO HYPHEN", ""},
        {"BX 8R-12", ""}, // the hyphen before no C
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sigla);
        comp_->blocco[16] = Valore::DiTesto(QString::fromUtf8(c.sigla));
        ASSERT_EQ(CalcolaCoppia(*h_), EsitoCalcoloRecupero::Calcolata);
        EXPECT_EQ(h_->Collin, QString::fromUtf8(c.attacco));
        EXPECT_EQ(h_->Collout, h_->Collin);
    }
}

// ---- Refusals -----------------------------------------------------------------------------

TEST_F(PairCalc, RefusedInputsLeaveBothSectionsAsTheyWere) {
    const auto messaggio = [](int codice) {
        return coilcalc::MessaggioDelCodice(codice, coilcalc::RegoleCoppia(1, 1)).testo;
    };
    struct Caso {
        const char* nome;
        std::function<void(PairCalc&)> cambia;
        EsitoCalcoloRecupero esito;
        int box;          // text id of the box; 0 none
        QString testoBox; // or its text
        int stato;        // text id of the status text; 0 empty
        bool chiamata;    // call 6 was made
    } casi[] = {
        {"partner of the same role",
         [](PairCalc& t) { t.c_->TipoRecupero = 0; },
         EsitoCalcoloRecupero::CoppiaNonValida,
         0,
         {},
         166980,
         false},
        {"partner not valid for the unit",
         [](PairCalc& t) { t.c_->Valida = 0; },
         EsitoCalcoloRecupero::CoppiaNonValida,
         0,
         {},
         166980,
         false},
        {"inlets 5 K apart",
         [](PairCalc& t) { t.c_->Tgin = 0; },
         EsitoCalcoloRecupero::CoppiaNonValida,
         0,
         {},
         166980,
         false},
        {"face velocity 0.5 m/s",
         [](PairCalc& t) { t.h_->PortataAria = 1152; },
         EsitoCalcoloRecupero::VelocitaBassa,
         1000003,
         {},
         0,
         false},
        {"partner's face velocity below 0.5 m/s",
         [](PairCalc& t) { t.c_->PortataAria = 500; },
         EsitoCalcoloRecupero::VelocitaBassa,
         1000003,
         {},
         0,
         false},
        {"no face", [](PairCalc& t) { t.h_->Base1 = 0; }, EsitoCalcoloRecupero::FacciaNulla, 0, {}, 0, false},
        {"call 6 below 0",
         [](PairCalc& t) { t.comp_->codice = -1; },
         EsitoCalcoloRecupero::ErroreComponente,
         47400,
         {},
         0,
         true},
        {"call 6 with an unknown code", [](PairCalc& t) { t.comp_->codice = 12345; },
         EsitoCalcoloRecupero::ErroreComponente, 0, messaggio(12345), 0, true},
        {"call 6 with code 150", [](PairCalc& t) { t.comp_->codice = 150; },
         EsitoCalcoloRecupero::ErroreComponente, 0, messaggio(15000), 0, true},
        {"call 6 with code 11490",
         [](PairCalc& t) { t.comp_->codice = 11490; },
         EsitoCalcoloRecupero::ErroreComponente,
         1141290,
         {},
         0,
         true},
        {"call 7 gives nothing",
         [](PairCalc& t) { t.comp_->risultati = false; },
         EsitoCalcoloRecupero::SenzaRisultati,
         0,
         {},
         0,
         true},
        {"no geometry",
         [](PairCalc& t) { t.h_->TipoBatt = -1; },
         EsitoCalcoloRecupero::ControlliFalliti,
         1100000,
         {},
         0,
         false},
        {"P30 from the catalogue",
         [](PairCalc& t) { t.h_->TipoBatt = 13, t.h_->Alt1 = 630; },
         EsitoCalcoloRecupero::ControlliFalliti,
         1000001,
         {},
         0,
         false},
        {"no liquid drop limit",
         [](PairCalc& t) { t.h_->CIRCUITIDPMAX = 0; },
         EsitoCalcoloRecupero::ControlliFalliti,
         47560,
         {},
         0,
         false},
        {"no air flow",
         [](PairCalc& t) { t.h_->PortataAria = 0; },
         EsitoCalcoloRecupero::ControlliFalliti,
         47620,
         {},
         0,
         false},
        {"loop above 260 C",
         [](PairCalc& t) { t.h_->Tlin = 261; },
         EsitoCalcoloRecupero::ControlliFalliti,
         47490,
         {},
         0,
         false},
        {"circuits by hand missing",
         [](PairCalc& t) { t.h_->marca = 99, t.h_->EFFMIN = 0; },
         EsitoCalcoloRecupero::ControlliFalliti,
         47565,
         {},
         0,
         false},
        {"height of no whole tubes",
         [](PairCalc& t) { t.h_->Alt1 = 1190; },
         EsitoCalcoloRecupero::ControlliFalliti,
         1141080,
         {},
         0,
         false},
        {"height above 2400 mm",
         [](PairCalc& t) { t.h_->Alt1 = 2440; },
         EsitoCalcoloRecupero::ControlliFalliti,
         1000002,
         {},
         0,
         false},
        {"more circuits than half the tubes",
         [](PairCalc& t) { t.h_->NCMANDATA = 65; },
         EsitoCalcoloRecupero::ControlliFalliti,
         102916,
         {},
         0,
         false},
    };
    dueSezioni();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Coil(*h_, 0);
        Coil(*c_, 1);
        c_->PortataAria = 5500, c_->Alt1 = 600;
        h_->CalcoloValido = c_->CalcoloValido = 0;
        *comp_ = ComponenteCoppia();
        c.cambia(*this);
        const QString primaH = DumpCalcolo(*h_), primaC = DumpCalcolo(*c_);
        VistaRegistro v;
        ScopedRecordingNotifier note;
        EXPECT_EQ(CalcolaCoppia(*h_, &v), c.esito);
        EXPECT_EQ(h_->CalcoloValido, 0);
        EXPECT_EQ(DumpCalcolo(*h_).toStdString(), primaH.toStdString());
        EXPECT_EQ(DumpCalcolo(*c_).toStdString(), primaC.toStdString());
        EXPECT_EQ(comp_->richieste.size(), c.chiamata ? 1u : 0u);
        const QString box = c.box ? theTextTable.Text(c.box) : c.testoBox;
        if (box.isEmpty())
            EXPECT_TRUE((*note).texts().isEmpty()) << (*note).texts().join(QLatin1Char('|')).toStdString();
        else
            EXPECT_EQ((*note).texts(), QStringList{box});
        EXPECT_EQ(v.stato, c.stato ? theTextTable.Text(c.stato) : QString());
        EXPECT_TRUE(v.hint_.empty());
        EXPECT_EQ(v.risultati, 0);
        EXPECT_EQ(v.ricalcoli, 0);
    }
}

TEST_F(PairCalc, AcceptedCodesOfCallSixStoreTheResults) {
    const struct {
        int codice;
        int box;
    } casi[] = {{0, 0}, {2101, 0}, {41100, 0}, {41110, 0}, {41120, 0}, {2008, 47430}};
    unaSezione(0);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        comp_->codice = c.codice;
        ScopedRecordingNotifier note;
        EXPECT_EQ(CalcolaCoppia(*h_), EsitoCalcoloRecupero::Calcolata);
        EXPECT_EQ(h_->CalcoloValido, 1);
        EXPECT_EQ((*note).texts(), c.box ? QStringList{theTextTable.Text(c.box)} : QStringList{});
    }
}

TEST_F(PairCalc, ASummerCheckWithoutItsOutletSwitchesTheCheckOff) {
    const struct {
        const char* nome;
        std::function<void(ComponenteCoppia&)> cambia;
    } casi[] = {
        {"summer outlet null", [](ComponenteCoppia& c) { c.bloccoEstivo[9].tag = coilcalc::Tag::Nullo; }},
        {"summer outlet missing", [](ComponenteCoppia& c) { c.bloccoEstivo[9] = Valore::Mancante(); }},
        {"call 11 fails", [](ComponenteCoppia& c) { c.estiva = false; }},
    };
    dueSezioni();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Coil(*h_, 0);
        Coil(*c_, 1);
        c_->PortataAria = 5500, c_->Alt1 = 600;
        c_->RisultatiEstivi = {1, 2, 3, 4};
        *comp_ = ComponenteCoppia();
        c.cambia(*comp_);
        ASSERT_EQ(CalcolaCoppia(*h_), EsitoCalcoloRecupero::Calcolata);
        EXPECT_EQ(h_->VERIFICA, 0);
        EXPECT_EQ(c_->VERIFICA, 0);
        EXPECT_EQ(h_->RisultatiEstivi, (std::array<double, 4>{}));
        EXPECT_EQ(c_->RisultatiEstivi, (std::array<double, 4>{}));
        EXPECT_EQ(h_->EfficienzaVerifica, 0);
        EXPECT_EQ(c_->EfficienzaEstiva, 0);
    }
    // A summer check left off is not asked for.
    *comp_ = ComponenteCoppia();
    h_->VERIFICA = 0;
    ASSERT_EQ(CalcolaCoppia(*h_), EsitoCalcoloRecupero::Calcolata);
    EXPECT_EQ(comp_->chiamateEstive, 0);
    EXPECT_EQ(comp_->richieste.back()[coilcalc::ricCoppia::VerificaEstiva], 0);
}

TEST_F(PairCalc, AnInletLimitWarnsAndTheForcedVelocityWarningIsAppended) {
    // The shipped limits: the pair's entering air from -30 to 45 C.
    QString error;
    ASSERT_TRUE(zantest::buildDatabase(path(QStringLiteral("macchine-limiti.mdb")),
                                       {"data/db/macchine.schema.sql", "data/db/macchine-avvio18.seed.sql"},
                                       &error))
        << error.toStdString();
    DatabasiAvvio d;
    ASSERT_TRUE(d.macchine.open(path(QStringLiteral("macchine-limiti.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.macchineJov.open(path(QStringLiteral("macchine-limiti.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.prezzi.open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.prezziJov.open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
    {
        ScopedRecordingNotifier notes;
        ASSERT_TRUE(theTabelleAvvio().Carica(d, 1));
    }
    unaSezione(0);
    h_->Tgin = -31;
    h_->VelocitaForzata = 1;
    h_->VelocitaMax = 2;
    VistaRegistro v;
    EXPECT_EQ(CalcolaCoppia(*h_, &v), EsitoCalcoloRecupero::Calcolata);
    theTabelleAvvio().Svuota();
    QString attesoLimite = theTextTable.Text(102900);
    attesoLimite.replace(QStringLiteral("(V1)"), QStringLiteral("-30.00"));
    QString attesoVelocita = theTextTable.Text(148090);
    attesoVelocita.replace(QStringLiteral("(V1)"), QStringLiteral("2"));
    EXPECT_EQ(h_->Messaggi, attesoLimite + QStringLiteral(" \n\n") + attesoVelocita);
    EXPECT_EQ(v.messaggi, h_->Messaggi);
    EXPECT_TRUE(v.grassetto);
    // Without the forced-velocity switch nothing is appended.
    h_->VelocitaForzata = 0;
    EXPECT_TRUE(AvvisoVelocita(*h_, false).isEmpty());
}

// ---- Corrections ---------------------------------------------------------------------------

TEST_F(PairCalc, TheGlycolShareIsKeptWithinTheBrandLimit) {
    const struct {
        std::optional<double> limite;
        double percentuale, attesa;
    } casi[] = {{std::nullopt, 120, 100}, {std::nullopt, -5, 0}, {40, 60, 40}, {40, 35, 35}, {0, 101, 100}};
    unaSezione(0);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.percentuale);
        NumeroConfigurazione n(QStringLiteral("PERC_MAX_GLICOLE"), c.limite);
        h_->PercGlicole = c.percentuale;
        EXPECT_EQ(LimitaGlicole(*h_), c.percentuale != c.attesa);
        EXPECT_EQ(h_->PercGlicole, c.attesa);
    }
    // The command sends the corrected share.
    NumeroConfigurazione n(QStringLiteral("PERC_MAX_GLICOLE"), 40.0);
    h_->TipoGlic = 1, h_->PercGlicole = 60;
    ASSERT_EQ(CalcolaCoppia(*h_), EsitoCalcoloRecupero::Calcolata);
    EXPECT_EQ(comp_->richieste.back()[coilcalc::ricCoppia::Glicole13], 40);
}

TEST_F(PairCalc, TheMinimumEfficiencyFollowsTheSettingAndTheTier) {
    unaSezione(0);
    struct Caso {
        const char* nome;
        bool eco;
        int marca;
        bool tier2016; // before the later tier applies
        double digitata;
        double attesa;
    } casi[] = {
        {"0 typed", true, 1, false, 0, 68},
        {"120 typed", true, 1, false, 120, 100},
        {"75 kept", true, 1, false, 75, 75},
        {"100 kept", true, 1, false, 100, 100},
        {"setting off", false, 1, false, 75, 0},
        {"2016 tier, 0 typed", true, 1, true, 0, 63},
        {"2016 tier, 65 kept", true, 1, true, 65, 65},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ScopedFixedClock orologio(c.tier2016 ? QDateTime(QDate(2017, 1, 1), QTime(0, 0))
                                             : QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
        offer_.ECO = c.eco;
        h_->marca = c.marca;
        CorreggiEfficienzaMinima(*h_, c.digitata);
        EXPECT_EQ(h_->EFFMIN, c.attesa);
    }
    // The label and the tier's value; another maker or no setting hide it.
    const struct {
        bool eco;
        int marca;
        bool tier2016;
        bool mostrata;
        double effmin;
    } aggiorna[] = {{true, 1, false, true, 68},
                    {true, 1, true, true, 63},
                    {true, 2, false, false, 0},
                    {false, 1, false, false, 0}};
    for (const auto& a : aggiorna) {
        ScopedFixedClock orologio(a.tier2016 ? QDateTime(QDate(2017, 1, 1), QTime(0, 0))
                                             : QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
        offer_.ECO = a.eco;
        h_->marca = a.marca;
        h_->CalcoloValido = 1;
        const EfficienzaMinimaCoppia e = AggiornaEfficienzaMinima(*h_);
        EXPECT_EQ(e.mostrata, a.mostrata);
        EXPECT_EQ(h_->EFFMIN, a.effmin);
        EXPECT_EQ(h_->CalcoloValido, 0);
        EXPECT_EQ(e.testo.contains(FormatNumber(a.effmin, 0)), a.mostrata);
    }
    // The command sends a minimum out of range as the rule corrects it.
    offer_.ECO = 1;
    h_->marca = 1;
    h_->EFFMIN = 120;
    ASSERT_EQ(CalcolaCoppia(*h_), EsitoCalcoloRecupero::Calcolata);
    EXPECT_EQ(comp_->richieste.back()[coilcalc::ricCoppia::EfficienzaMinima], 100);
}

// ---- Hints ---------------------------------------------------------------------------------

TEST_F(PairCalc, TheGeometryHintKeepsThePartnerInStep) {
    dueSezioni();
    h_->TipoBatt = 2, h_->PassoAlette = 3.0, h_->SELBATTABELLA = 17, h_->Ranghi = 6;
    // The partner not valid: rows go with it and row 2 follows row 1.
    const CBattRecHint h = HintGeometria(*h_, false);
    EXPECT_EQ(h.posizione, c_->Posizione);
    EXPECT_EQ(h.riga, 1);
    EXPECT_EQ(h.ranghi, 6);
    EXPECT_EQ(h_->TipoBattRec, 2);
    EXPECT_EQ(h_->RanghiRec, 8);
    // A rows change sends the same, and row 2 takes the rows, not the geometry.
    h_->TipoBattRec = 94;
    const CBattRecHint r = HintGeometria(*h_, false, true);
    EXPECT_EQ(r.ranghi, 6);
    EXPECT_EQ(r.geometria, 2);
    EXPECT_EQ(h_->RanghiRec, 6);
    EXPECT_EQ(h_->TipoBattRec, 94);
    struct Caso {
        const char* nome;
        std::function<void(CBattRecHint&)> cambia;
        int ruolo;
        EsitoHintGeometria esito;
    } casi[] = {
        {"another section", [](CBattRecHint& x) { x.posizione = 99; }, 1, EsitoHintGeometria::Ignorato},
        {"rows not given, row 2", [](CBattRecHint& x) { x.ranghi = -1; }, 1, EsitoHintGeometria::Riga2},
        {"rows not given, row 1", [](CBattRecHint& x) { x.ranghi = -1, x.riga = 0; }, 1,
         EsitoHintGeometria::Riga1},
        {"a section not valid takes both rows", [](CBattRecHint&) {}, 1, EsitoHintGeometria::Adottato},
        {"no role becomes the return coil", [](CBattRecHint&) {}, 2, EsitoHintGeometria::Adottato},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Coil(*c_, 1);
        c_->TipoRecupero = c.ruolo;
        CBattRecHint x = h;
        c.cambia(x);
        bool ruoloCambiato = false;
        EXPECT_EQ(RiceviHintGeometria(*c_, x, c.ruolo, &ruoloCambiato), c.esito);
        EXPECT_EQ(ruoloCambiato, c.ruolo == 2);
        switch (c.esito) {
        case EsitoHintGeometria::Ignorato:
            EXPECT_EQ(c_->TipoBatt, 94);
            EXPECT_EQ(c_->TipoBattRec, 94);
            break;
        case EsitoHintGeometria::Riga2:
            EXPECT_EQ(c_->TipoBattRec, 2);
            EXPECT_EQ(c_->SELBATTABELLAREC, 17);
            EXPECT_EQ(c_->PassoAletteRec, 3.0);
            EXPECT_EQ(c_->RanghiRec, 8);
            EXPECT_EQ(c_->TipoBatt, 94);
            break;
        case EsitoHintGeometria::Riga1:
            EXPECT_EQ(c_->TipoBatt, 2);
            EXPECT_EQ(c_->SELBATTABELLA, 17);
            EXPECT_EQ(c_->TipoBattRec, 94);
            break;
        case EsitoHintGeometria::Adottato:
            EXPECT_EQ(c_->TipoBatt, 2);
            EXPECT_EQ(c_->TipoBattRec, 2);
            EXPECT_EQ(c_->Ranghi, 6);
            EXPECT_EQ(c_->RanghiRec, 6);
            EXPECT_EQ(c_->TipoRecupero, 1);
            break;
        }
    }
    // Row 2 takes the sender's fin pitch when the list the page shows the
    // receiver's maker for the geometry has it.
    const struct {
        int marca, geometria;
        double passo, preso;
    } passi[] = {
        {1, 94, 8.0, 8.0}, {1, 94, 12.0, 12.0}, {1, 94, 1.6, 2.5}, {1, 2, 6.0, 6.0},
        {1, 2, 8.0, 2.5},  {1, 1, 7.0, 7.0},    {99, 2, 1.8, 1.8}, {99, 1, 6.0, 2.5},
    };
    for (const auto& c : passi) {
        SCOPED_TRACE(testing::Message()
                     << "maker " << c.marca << ", geometry " << c.geometria << ", " << c.passo << " mm");
        Coil(*c_, 1);
        c_->marca = c.marca;
        CBattRecHint x = h;
        x.ranghi = -1;
        x.geometria = short(c.geometria);
        x.passo = c.passo;
        EXPECT_EQ(RiceviHintGeometria(*c_, x, 1), EsitoHintGeometria::Riga2);
        EXPECT_EQ(c_->PassoAletteRec, c.preso);
    }
    c_->marca = 1;
    // The options hint carries both flags.
    h_->Fuoritutto = 1, h_->NOEUROVENT = 1;
    RiceviHintOpzioni(*c_, HintOpzioni(*h_));
    EXPECT_EQ(c_->Fuoritutto, 1);
    EXPECT_EQ(c_->NOEUROVENT, 1);
}

TEST_F(PairCalc, TheReturnCoilHandsItsCoilOnlyToAnOutdoorPartner) {
    dueSezioni();
    c_->PortataAria = 5100, c_->Ranghi = 6, c_->NCMANDATA = 7, c_->CollMandata = 3, c_->MATTELAIO = 2;
    h_->TipoRecupero = 2;
    CopiaInPartner(*c_, 1);
    EXPECT_EQ(h_->PortataRec, 5500);
    h_->TipoRecupero = 0;
    CopiaInPartner(*c_, 2);
    EXPECT_EQ(h_->PortataRec, 5500);
    CopiaInPartner(*c_, 1);
    EXPECT_EQ(h_->PortataRec, 5100);
    EXPECT_EQ(h_->TginRec, 20);
    EXPECT_EQ(h_->RanghiRec, 6);
    EXPECT_EQ(h_->NCRIPRESA, 7);
    EXPECT_EQ(h_->CollRipresa, 3);
    EXPECT_EQ(h_->telaioRec, 2);
    // In a batch run the return coil changes nothing and counts as calculated.
    OpzioniCalcoloRecupero o;
    o.ricalcoloMassivo = true;
    c_->PortataAria = 4900;
    EXPECT_EQ(CalcolaCoppia(*c_, nullptr, o), EsitoCalcoloRecupero::PassataAlPartner);
    EXPECT_EQ(h_->PortataRec, 5100);
    EXPECT_EQ(c_->CalcoloValido, 1);
    EXPECT_TRUE(comp_->richieste.empty());
}

TEST_F(PairCalc, TheStandardGeometryFollowsTheFaceHeight) {
    unaSezione(0);
    const struct {
        short alt1;
        double altezzaRec;
        short geometria, geometriaRec;
        double passo;
    } casi[] = {{640, 630, 94, 2, 2.0}, {630, 640, 2, 94, 2.0}};
    for (const auto& c : casi) {
        h_->Alt1 = c.alt1, h_->AltezzaRec = c.altezzaRec;
        h_->TipoTubo = 3, h_->MATTELAIO = 2, h_->TipoTuboRec = 3, h_->telaioRec = 2;
        // Items of a steel tube and a thick fin chosen before.
        h_->SELTUBO = h_->SELTUBOREC = 2u << 16 | 1000u;
        h_->TipoAl = 3, h_->SelAletta = 200, h_->SELALETTAREC = 3u << 16 | 200u;
        ImpostaGeometriaStandard(*h_);
        EXPECT_EQ(h_->TipoBatt, c.geometria);
        EXPECT_EQ(h_->TipoBattRec, c.geometriaRec);
        EXPECT_EQ(h_->PassoAlette, c.passo);
        EXPECT_EQ(h_->TipoTubo, 1);
        EXPECT_EQ(h_->TipoTuboRec, 1);
        EXPECT_EQ(h_->MATTELAIO, 0);
        EXPECT_EQ(h_->telaioRec, 0);
        // The items are those of the first entries, as a page reads them:
        // the copper tube and the thin aluminium fin.
        EXPECT_EQ(h_->SELTUBO, VociTuboRecupero(1, c.geometria).front());
        EXPECT_EQ(h_->SELTUBOREC, VociTuboRecupero(1, c.geometriaRec).front());
        EXPECT_EQ(h_->TipoAl, 1);
        EXPECT_EQ(h_->SelAletta, 110);
        EXPECT_EQ(h_->SELALETTAREC, 1u << 16 | 110u);
    }
    // The pitch is the first of the page's list for the maker: 2.0 mm
    // without the catalogue too (the list has no 1.6 mm), 1.6 mm for
    // maker 99.
    const struct {
        int marca, flagCatalogo;
        double passo;
    } prime[] = {{1, 0, 2.0}, {2, 1, 2.0}, {99, 1, 1.6}};
    for (const auto& c : prime) {
        SCOPED_TRACE(testing::Message() << "maker " << c.marca << ", catalogue " << c.flagCatalogo);
        h_->marca = c.marca;
        h_->FlagCatalogo = c.flagCatalogo;
        h_->Alt1 = 630;
        h_->PassoAlette = h_->PassoAletteRec = 5.0;
        ImpostaGeometriaStandard(*h_);
        EXPECT_EQ(h_->PassoAlette, c.passo);
        EXPECT_EQ(h_->PassoAletteRec, c.passo);
    }
}

TEST_F(PairCalc, TheStandardGeometryRebuildsTheListsOfEveryRowItSet) {
    // Without partner both coils take the standard geometry: both rows'
    // lists follow it (row 2 first); with a partner only row 1's.
    unaSezione(0);
    h_->TIPOSELEZIONE = 1;
    h_->AltezzaRec = 630;
    VistaRegistro uno;
    EXPECT_EQ(CalcolaCoppia(*h_, &uno), EsitoCalcoloRecupero::Calcolata);
    EXPECT_EQ(h_->TipoBattRec, 2);
    EXPECT_EQ(uno.geometrie, (std::vector<bool>{true, false}));

    c_ = aggiungi(0);
    ASSERT_TRUE(c_);
    Coil(*h_, 0);
    Coil(*c_, 1);
    c_->PortataAria = 5500, c_->Alt1 = 600;
    for (CBatteriaRecuperoSect* s : {h_, c_}) {
        s->TIPOSELEZIONE = 1;
        VistaRegistro due;
        CalcolaCoppia(*s, &due);
        EXPECT_EQ(due.geometrie, (std::vector<bool>{false})) << s->TipoRecupero;
    }
}

// ---- Without views, on the stand-in ----------------------------------------------------------

TEST_F(PairCalc, AUnitWithoutViewsCalculatesItsPairOnceFromTheOutdoorCoil) {
    dueSezioni();
    EXPECT_TRUE(CalcolaCoppieDellUnita(offer_));
    EXPECT_EQ(comp_->richieste.size(), 1u);
    EXPECT_EQ(comp_->richieste[0][coilcalc::ricCoppia::TempAriaA], -5);
    EXPECT_EQ(h_->CalcoloValido, 1);
    EXPECT_EQ(c_->CalcoloValido, 1);
    EXPECT_EQ(c_->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::Calcolato);
    // A refused pair leaves both coils not calculated, with the reason.
    comp_->codice = -1;
    QStringList motivi;
    EXPECT_FALSE(CalcolaCoppieDellUnita(offer_, &motivi));
    EXPECT_EQ(motivi.size(), 1);
    EXPECT_EQ(h_->CalcoloValido, 0);
    EXPECT_EQ(c_->CalcoloValido, 0);
    EXPECT_EQ(c_->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::NonCalcolato);
}

TEST_F(PairCalc, TheStandInPairBalancesItsLoopAndItsEfficiencies) {
    standIn();
    dueSezioni();
    offer_.ECO = 0; // rows given
    h_->VERIFICA = c_->VERIFICA = 1;
    c_->PortataAria = 6000, c_->Alt1 = 640;
    c_->Umgin = h_->UmginRec = 20; // dry exhaust: no latent heat on either side
    QStringList motivi;
    ASSERT_TRUE(CalcolaCoppieDellUnita(offer_, &motivi)) << motivi.join(QLatin1Char('\n')).toStdString();
    // The heat the loop takes from the return air is the heat it gives the
    // outdoor air, within the component's 0.5 %.
    EXPECT_NEAR(h_->PotenzaRecupero / c_->PotenzaRecupero, 1, 0.005);
    // The loop: out of the return coil warm, into the outdoor coil, back.
    EXPECT_NEAR(h_->Tlin, c_->Tlout, 0.01);
    EXPECT_NEAR(c_->Tlin, h_->Tlout, 0.01);
    EXPECT_GT(h_->Tlin, h_->Tlout);
    // Balanced flows: both sides recover the same share of the difference.
    EXPECT_NEAR(h_->Efficienza, (h_->Tgout - h_->Tgin) / (c_->Tgin - h_->Tgin), 0.01);
    EXPECT_NEAR(h_->Efficienza, c_->Efficienza, 0.02);
    EXPECT_GT(h_->Efficienza, 0.3);
    EXPECT_LT(h_->Efficienza, 0.8);
    EXPECT_GT(h_->DpAir, 0);
    EXPECT_GT(c_->DpAir, 0);
    EXPECT_GT(h_->DpLiq, 0);
    EXPECT_GT(h_->PrezzoBatteria, 0);
    EXPECT_GT(c_->PesoBatteria, 0);
    EXPECT_FALSE(h_->Sigla.isEmpty());
    EXPECT_EQ(c_->SiglaRec, h_->Sigla);
    // The summer check carries heat the other way.
    EXPECT_EQ(h_->VERIFICA, 1);
    EXPECT_GT(h_->EfficienzaVerifica, 0);
    EXPECT_GT(h_->EfficienzaEstiva, 0);
    EXPECT_LT(h_->RisultatiEstivi[2], h_->TginEstate);
}

TEST_F(PairCalc, TheDemoUnitsPairIsCalculatedOnceAndPrintedAsAPair) {
    standIn();
    COffer unita;
    unita.SetDatabases(&offerte_, nullptr, nullptr);
    unita.TestMode = true;
    QString error;
    ASSERT_TRUE(BuildDemoUnitRecupero(unita, 1, &error)) << error.toStdString();
    QString out;
    QTextStream stream(&out);
    PrintBatterieUnita(unita, stream);
    stream.flush();
    // Two coils, one per line, both calculated from the one call.
    EXPECT_EQ(out.count(QStringLiteral("recovery efficiency")), 2);
    EXPECT_FALSE(out.contains(QStringLiteral("not calculated")));
    EXPECT_TRUE(zantest::matchesGolden(out.toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/recupero-demo.txt")));
}

TEST_F(PairCalc, ALoadedOrEditedUnitCalculatesItsPairOnce) {
    dueSezioni();
    // Loaded: every pair calculated again, once.
    RicalcolaBatterieCaricate(offer_);
    EXPECT_EQ(comp_->richieste.size(), 1u);
    EXPECT_EQ(c_->CalcoloValido, 1);
    // Before a price run: a calculated pair is left, an edited one calculated once.
    CalcolaBatterieDellUnita(offer_);
    EXPECT_EQ(comp_->richieste.size(), 1u);
    c_->CalcoloValido = 0;
    CalcolaBatterieDellUnita(offer_);
    EXPECT_EQ(comp_->richieste.size(), 2u);
    EXPECT_EQ(c_->CalcoloValido, 1);
    // A pair whose coils have no role yet waits for its page.
    h_->TipoRecupero = c_->TipoRecupero = 2;
    h_->CalcoloValido = c_->CalcoloValido = 0;
    CalcolaBatterieDellUnita(offer_);
    EXPECT_EQ(comp_->richieste.size(), 2u);
}
