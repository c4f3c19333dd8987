// The treatment chain's check of a cooling coil: its request, the passes
// of the flow cut and the check fields stored; the coil's answer to the
// unit's treatment data (heating coil recalculated, cooling coil checked);
// and the check page's model:
// its request, the outcomes of a rating with and without a target, the
// velocity rule and the states of the page's updates.
#include "sections/coils/BatteriaVerifica.h"

#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "tests/sections/coils/CalcoloFixture.h"
#include "tests/sections/coils/VerificaFixture.h"

#include <QStringList>
#include <cmath>

using namespace zan;
using namespace zan::coilcalc;

namespace zantest {
namespace {

QString Campi(const CBatteriaSect& b) {
    return QString::asprintf(
        "TGINVER %.4f UMGINVER %.4f TGOUTVER %.4f UMGOUTVER %.4f TLINVER %.4f TLOUTVER %.4f "
        "POTENZAVER %.4f ValoreVer %.4f PressioneA %.4f PressioneB %.4f VERIFICA %d",
        b.TGINVER, b.UMGINVER, b.TGOUTVER, b.UMGOUTVER, b.TLINVER, b.TLOUTVER, b.POTENZAVER, b.ValoreVer,
        b.PressioneA, b.PressioneB, b.VERIFICA);
}

const char* NomeEsito(EsitoVerificaCoil e) {
    switch (e) {
    case EsitoVerificaCoil::Memorizzata:
        return "stored";
    case EsitoVerificaCoil::ObiettivoNonRaggiunto:
        return "target not reached";
    case EsitoVerificaCoil::ErroreComponente:
        return "component error";
    case EsitoVerificaCoil::RisultatoMancante:
        return "no figures";
    }
    return "?";
}

// ---- The treatment chain's check --------------------------------------------------------

// Each fin, tube and size choice goes to its positions; a P40 coil with
// fins it cannot take that thin gets 0.25 mm; above 2400 mm the coil is two.
TEST_F(VerificaFixture, CheckRequestsOfTheTreatmentChain) {
    struct Caso {
        const char* nome;
        int geometria;
        double passo;
        unsigned aletta;
        int tubo;
        short alt1;
        double glicole;
        short tipoGlicole;
    };
    const Caso casi[] = {
        {"P40 aluminium 0.12, tube 0", 94, 2.5, (1u << 16) | 120, 0, 800, 0, 0},
        {"P40 aluminium, 8 mm pitch", 94, 8, (1u << 16) | 120, 1, 800, 0, 0},
        {"P40 pre-painted 0.2", 94, 2.5, (2u << 16) | 200, 2, 800, 0, 0},
        {"P40 pre-painted, 4.5 mm pitch", 94, 4.5, (2u << 16) | 150, 3, 800, 0, 0},
        {"P3012 tube 1", 2, 2.1, (1u << 16) | 105, 1, 800, 0, 0},
        {"P3012 tube 2", 2, 2.1, (1u << 16) | 105, 2, 800, 0, 0},
        {"P3012 tube 4", 2, 2.1, (1u << 16) | 105, 4, 800, 0, 0},
        {"P25 tube 1", 113, 2.1, (3u << 16) | 100, 1, 800, 0, 0},
        {"P40 tube 4", 94, 2.5, (1u << 16) | 120, 4, 800, 0, 0},
        {"2401 mm: two coils", 94, 2.5, (1u << 16) | 120, 0, 2401, 0, 0},
        {"ethylene 30 % by mass", 94, 2.5, (1u << 16) | 120, 0, 800, 30, 0},
        {"propylene 25 % by volume", 94, 2.5, (1u << 16) | 120, 0, 800, 25, 3},
    };
    QByteArray out;
    for (const Caso& c : casi) {
        b_.TipoBatt = short(c.geometria);
        b_.PassoAlette = c.passo;
        b_.Alt1 = c.alt1;
        b_.PercGlicole = c.glicole;
        b_.TipoGlic = c.tipoGlicole;
        const Richiesta r = RichiestaVerificaCoil(b_, {c.aletta, c.tubo});
        out += QStringLiteral("%1 (NBatt %2)\n  %3\n")
                   .arg(QLatin1String(c.nome))
                   .arg(b_.NBatt)
                   .arg(DumpRichiesta(r))
                   .toUtf8();
    }
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/coils/golden/verifica_richieste.txt")));
}

// The passes of the flow cut against a hot fluid whose outlet air follows
// the flow; the bands close at exactly 5 and 1 K; a chilled fluid, whose
// outlet warms as the flow falls, and a target beyond the pass bound are
// reported and leave the check fields as they were.
TEST_F(VerificaFixture, FlowCutPassesAndStoredCheckFields) {
    struct Caso {
        const char* nome;
        double obiettivo;
        std::function<double(double)> uscita; // outlet air by fluid flow
    };
    const Caso casi[] = {
        {"hot fluid, target 20 C", 20, [](double q) { return 10 + q / 500; }},
        {"exactly 5 K above", 23, [](double q) { return q >= 9000 ? 28.0 : 10 + q / 500; }},
        {"exactly 1 K above", 27, [](double q) { return q >= 9000 ? 28.0 : 10 + q / 500; }},
        {"already below the target", 40, [](double q) { return 10 + q / 500; }},
        {"chilled fluid", 0, [](double q) { return 25 - q / 1000; }},
        {"beyond the pass bound", 20, [](double q) { return 27.9 + q / 1e7; }},
    };
    QByteArray out;
    for (const Caso& c : casi) {
        b_.TGINVER = b_.TGOUTVER = b_.TLOUTVER = b_.POTENZAVER = -1;
        b_.VERIFICA = 7;
        comp_->richieste.clear();
        o_.TEMPUSCITAFREDDAVER = c.obiettivo;
        const auto uscita = c.uscita;
        comp_->regola = [uscita](const Richiesta& r, Risultati& ris) {
            const double t = uscita(r[ric::PortataFluido]);
            return Rating(ris, {{ris::Potenza, (t - 10) * 1000},
                                {ris::TempUscitaAria, t},
                                {ris::UmiditaUscita, 40},
                                {ris::TempUscitaFluido, 12}});
        };
        const RisultatoVerificaCoil e = CalcolaVerificaCoil(b_, {(1u << 16) | 120, 0}, false);
        out += QStringLiteral("%1: %2, %3 passes\n")
                   .arg(QLatin1String(c.nome), QLatin1String(NomeEsito(e.esito)))
                   .arg(e.passi.size())
                   .toUtf8();
        for (size_t i = 0; i < e.passi.size() && i < 8; ++i)
            out += QString::asprintf("  flow %.4f -> outlet %.4f\n", e.passi[i].portataFluido,
                                     e.passi[i].tempUscitaAria)
                       .toUtf8();
        out += ("  " + Campi(b_) + "\n").toUtf8();
        EXPECT_EQ(b_.Tgin, 30);
        EXPECT_EQ(b_.Tlin, 7);
        EXPECT_LE(int(e.passi.size()), kPassiVerificaMax);
    }
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/coils/golden/verifica_passi.txt")));
}

// Keep-flow and a heating coil rate once; the inlet state the check saves
// is the design one and comes back whatever the check does.
TEST_F(VerificaFixture, OnePassWithoutTheFlowCutAndTheInletStateKept) {
    comp_->regola = [](const Richiesta&, Risultati& ris) {
        return Rating(ris, {{ris::Potenza, 30000},
                            {ris::TempUscitaAria, 18},
                            {ris::UmiditaUscita, 80},
                            {ris::TempUscitaFluido, 12.5}});
    };
    o_.TEMPUSCITAFREDDAVER = 0;
    RisultatoVerificaCoil e = CalcolaVerificaCoil(b_, {}, true);
    EXPECT_EQ(e.esito, EsitoVerificaCoil::Memorizzata);
    EXPECT_EQ(e.passi.size(), 1u);
    EXPECT_EQ(b_.TginSalvata, 30);
    EXPECT_EQ(b_.TlinSalvata, 7);
    EXPECT_EQ(b_.TGINVER, 30);
    EXPECT_EQ(b_.TLOUTVER, 12.5);
    EXPECT_EQ(e.tempUscitaAria, 18);
    EXPECT_EQ(e.umiditaUscita, 80);
    b_.SetTipoBatteria(4);
    e = CalcolaVerificaCoil(b_, {}, false);
    EXPECT_EQ(e.passi.size(), 1u);
    EXPECT_EQ(b_.VERIFICA, 1);
}

// A failure shown by its code stores nothing; the codes passed over (0,
// 2101, 2008 with its box) store only figures the call gave. Code 150 is
// shown as category 15, not by its row of the code table.
TEST_F(VerificaFixture, FailedCallsOfTheTreatmentChain) {
    struct Caso {
        int codice;
        bool conFigure;
        EsitoVerificaCoil esito;
        int scatole;
        const char* testo = ""; // part of the box's text
    };
    const Caso casi[] = {
        {150, false, EsitoVerificaCoil::ErroreComponente, 1, "capacity or outlet temperature within 12 rows"},
        {10200, false, EsitoVerificaCoil::ErroreComponente, 1},
        {0, false, EsitoVerificaCoil::RisultatoMancante, 0},
        {2101, false, EsitoVerificaCoil::RisultatoMancante, 0},
        {2008, false, EsitoVerificaCoil::RisultatoMancante, 1},
        {2008, true, EsitoVerificaCoil::Memorizzata, 1},
    };
    o_.TestMode = false;
    o_.TEMPUSCITAFREDDAVER = 40;
    for (const Caso& c : casi) {
        ScopedRecordingNotifier rec;
        b_.POTENZAVER = -1;
        b_.VERIFICA = 0;
        comp_->regola = [c](const Richiesta&, Risultati& ris) {
            if (c.conFigure)
                Rating(ris, {{ris::Potenza, 1},
                             {ris::TempUscitaAria, 2},
                             {ris::UmiditaUscita, 3},
                             {ris::TempUscitaFluido, 4}});
            return Fallita(ris, c.codice);
        };
        const RisultatoVerificaCoil e = CalcolaVerificaCoil(b_, {}, false);
        EXPECT_EQ(e.esito, c.esito) << c.codice;
        EXPECT_EQ(e.codice, c.codice);
        EXPECT_EQ(int(rec->messages().size()), c.scatole) << c.codice;
        if (c.scatole) {
            EXPECT_TRUE(rec->texts()[0].contains(QLatin1String(c.testo))) << rec->texts()[0].toStdString();
        }
        EXPECT_EQ(b_.VERIFICA, c.esito == EsitoVerificaCoil::Memorizzata ? 1 : 0) << c.codice;
        EXPECT_EQ(b_.POTENZAVER, c.esito == EsitoVerificaCoil::Memorizzata ? 1 : -1) << c.codice;
    }
    // The target that cannot be reached is told in its own words.
    ScopedRecordingNotifier rec;
    o_.TEMPUSCITAFREDDAVER = 0;
    comp_->regola = [](const Richiesta& r, Risultati& ris) {
        return Rating(ris, {{ris::Potenza, 1},
                            {ris::TempUscitaAria, 25 - r[ric::PortataFluido] / 1000},
                            {ris::UmiditaUscita, 3},
                            {ris::TempUscitaFluido, 4}});
    };
    EXPECT_EQ(CalcolaVerificaCoil(b_, {}, false).esito, EsitoVerificaCoil::ObiettivoNonRaggiunto);
    ASSERT_EQ(rec->texts().size(), 1);
    EXPECT_TRUE(rec->texts()[0].contains(QLatin1String("0.00"))) << rec->texts()[0].toStdString();
    EXPECT_FALSE(rec->texts()[0].contains(QLatin1String("(V1)")));
}

// ---- The unit's treatment data ---------------------------------------------------------

// A cooling coil with the unit's cooling check on is checked and its outlet
// is the unit's winter leaving air (the summer one when the flow is kept);
// with the check off it holds no check.
TEST_F(VerificaFixture, TreatmentDataChecksTheCoolingCoil) {
    comp_->regola = [](const Richiesta&, Risultati& ris) {
        return Rating(ris, {{ris::Potenza, 30000},
                            {ris::TempUscitaAria, 18.25},
                            {ris::UmiditaUscita, 61.5},
                            {ris::TempUscitaFluido, 12.5}});
    };
    o_.TEMPUSCITAFREDDAVER = 20;
    o_.VERIFICAFREDDA = 1;
    SelezioniBatteria sel = SelezioniDaSezione(b_);
    RisultatoDatiTrattamento e = DatiTrattamento(b_, sel);
    EXPECT_EQ(e.esito, EsitoDatiTrattamento::Verificata);
    EXPECT_EQ(e.verifica.esito, EsitoVerificaCoil::Memorizzata);
    EXPECT_EQ(b_.VERIFICA, 1);
    EXPECT_EQ(o_.TEMPINVUSCITA, 18.25);
    EXPECT_EQ(o_.UMINVUSCITA, 61.5);
    EXPECT_EQ(o_.TEMPESTUSCITA, 0);
    ASSERT_EQ(comp_->richieste.size(), 1u);
    EXPECT_EQ(comp_->richieste[0][ric::SpessoreAlette], 0.12) << "the fin the coil holds";

    EXPECT_EQ(CalcolaVerificaCoil(b_, {}, true).esito, EsitoVerificaCoil::Memorizzata);
    EXPECT_EQ(o_.TEMPESTUSCITA, 18.25);
    EXPECT_EQ(o_.UMESTUSCITA, 61.5);

    o_.VERIFICAFREDDA = 0;
    comp_->richieste.clear();
    e = DatiTrattamento(b_, sel);
    EXPECT_EQ(e.esito, EsitoDatiTrattamento::VerificaSpenta);
    EXPECT_EQ(b_.VERIFICA, 0);
    EXPECT_TRUE(comp_->richieste.empty());
}

// A heating coil takes the chain's target again (the requested value the
// user had typed is cleared) and its outlet becomes the unit's winter
// leaving air; a coil after a post-heater, or a post-heater the unit does
// not size, is left alone; a calculation that stores nothing leaves the
// leaving air as it was.
TEST_F(CalcoloFixture, TreatmentDataRecalculatesTheHeatingCoil) {
    struct Caso {
        const char* nome;
        std::vector<int> prima; // coil types put just before the coil
        int calcoloPost;
        bool fallisce;
        EsitoDatiTrattamento esito;
        double richiesto;        // ValoreRichiesto after the hint
        int trattamenti = 1;     // the chain's switch
        double tempCalda = 30;   // the chain's heating target
        double tempIngresso = 5; // the air inlet sent
    };
    const Caso casi[] = {
        {"heating coil", {}, 0, false, EsitoDatiTrattamento::Calcolata, 30},
        {"calculation fails", {}, 0, true, EsitoDatiTrattamento::NonCalcolata, 30},
        // No target to take: the coil keeps the one it had.
        {"chain switched off", {}, 0, false, EsitoDatiTrattamento::Calcolata, 45, 0, 30, 30},
        {"no target in the chain", {}, 0, false, EsitoDatiTrattamento::Calcolata, 45, 1, 0, 5},
        {"post-heater sized", {SezBatteriaFredda}, 1, false, EsitoDatiTrattamento::Calcolata, 22},
        {"post-heater not sized", {SezBatteriaFredda}, 0, false, EsitoDatiTrattamento::Esclusa, 45},
        {"after a post-heater",
         {SezBatteriaFredda, SezBatteriaCalda},
         1,
         false,
         EsitoDatiTrattamento::Esclusa,
         45},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The sections before the coil (the cases without come first).
        int indice = kIndice - int(c.prima.size());
        for (int t : c.prima) {
            CBatteriaSect* b = mettiBatteria(t, indice++);
            b->Valida = 1;
            b->CheckPostRiscaldamento();
        }
        coil_ = mettiBatteria(SezBatteriaCalda, kIndice);
        Predefinita();
        coil_->Tlin = 80;
        coil_->Tlout = 70;
        coil_->ValoreRichiesto = 45;
        offer_.CALCOLATRATTAMENTI = c.trattamenti;
        offer_.CALCOLOPOST = c.calcoloPost;
        offer_.TEMPINVMISCELA = 5;
        offer_.UMINVMISCELA = 60;
        offer_.TEMPCALDA = c.tempCalda;
        offer_.POTCALDA = 0;
        offer_.TEMPPOST = 22;
        offer_.POTPOST = 0;
        offer_.TEMPINVUSCITA = offer_.UMINVUSCITA = -1;
        comp_->richieste.clear();
        const bool fallisce = c.fallisce;
        comp_->regola = [fallisce](const Richiesta&) -> std::optional<Risultati> {
            if (fallisce) return Fallimento(2101);
            FigureRisultato f;
            f.tgout = 31.4;
            f.umgout = 18.5;
            f.tlout = 70;
            return Risultato(f);
        };
        SelezioniBatteria sel = SelezioniDaSezione(*coil_);
        const RisultatoDatiTrattamento e = DatiTrattamento(*coil_, sel);
        EXPECT_EQ(e.esito, c.esito);
        EXPECT_EQ(coil_->ValoreRichiesto, c.richiesto);
        if (c.esito == EsitoDatiTrattamento::Calcolata) {
            EXPECT_GT(coil_->Ranghi, 0);
            EXPECT_EQ(coil_->Tgout, 31.4);
            EXPECT_EQ(offer_.TEMPINVUSCITA, 31.4);
            EXPECT_EQ(offer_.UMINVUSCITA, 18.5);
            ASSERT_FALSE(comp_->richieste.empty());
            EXPECT_EQ(comp_->richieste.back()[ric::TempAria], c.tempIngresso);
            EXPECT_EQ(comp_->richieste.back()[ric::TempUscitaAria], c.richiesto);
        } else {
            EXPECT_EQ(offer_.TEMPINVUSCITA, -1);
            EXPECT_EQ(comp_->richieste.empty(), c.esito == EsitoDatiTrattamento::Esclusa);
        }
    }
}

// ---- The check page's model -------------------------------------------------------------

class PaginaVerificaModello : public VerificaFixture {
protected:
    void SetUp() override {
        VerificaFixture::SetUp();
        b_.TGINVER = 5;
        b_.UMGINVER = 80;
        b_.TLINVER = 45;
        b_.PortataVerKg = 1;
        b_.PORTATALIQVER = 3000;
        b_.TEMPUSCITAFREDDAVER = kNessunObiettivo;
        m_.SetBatteria(&b_);
        m_.limiti = &limiti_;
        m_.usoInterno = 10;
        // A heater of 12 kW, 2 K of fluid drop per 1000 kg/h.
        comp_->regola = [this](const Richiesta& r, Risultati& ris) {
            return Rating(ris, {{ris::Potenza, potenza_},
                                {ris::TempUscitaAria, 18.5},
                                {ris::UmiditaUscita, 33.3},
                                {ris::TempUscitaFluido, r[ric::TempIngressoFluido] - 3.44},
                                {ris::PortataFluido, 3000},
                                {ris::PortataMassaFluido, 3000},
                                {ris::DpAria, 44.44},
                                {ris::DpFluido, 12.34},
                                {ris::VelocitaFluido, velocita_}});
        };
    }
    CVerificaBatteria m_;
    std::vector<infoCfgLimiteCoil> limiti_;
    double potenza_ = 12 * 860, velocita_ = 1.2;
};

TEST_F(PaginaVerificaModello, RequestOfTheCheckPage) {
    QByteArray out;
    for (short tubo = 1; tubo <= 11; ++tubo) {
        b_.TipoTubo = tubo;
        b_.MATTELAIO = 0;
        const Richiesta r = m_.Richiesta();
        out += QStringLiteral("TipoTubo %1 (MATTELAIO %2)\n  %3\n")
                   .arg(tubo)
                   .arg(b_.MATTELAIO)
                   .arg(DumpRichiesta(r))
                   .toUtf8();
    }
    b_.TipoTubo = 2;
    const struct {
        const char* nome;
        short geometria, tipoAl, selAletta;
        double passo;
        short kind;
        double glicole;
        short tipoGlicole;
    } casi[] = {
        {"P40 aluminium, 8 mm pitch, outlet given", 94, 1, 120, 8, 0, 0, 0},
        {"P40 pre-painted 0.2, glycol kind 1", 94, 2, 200, 2.5, 1, 20, 1},
        {"P3012 glycol kind 2", 2, 1, 105, 2.1, 1, 35, 2},
        {"P25", 113, 3, 100, 2.1, 1, 0, 0},
    };
    for (const auto& c : casi) {
        b_.TipoBatt = c.geometria;
        b_.TipoAl = c.tipoAl;
        b_.SelAletta = c.selAletta;
        b_.PassoAlette = c.passo;
        b_.PortataVerKg = c.kind;
        b_.PercGlicole = c.glicole;
        b_.TipoGlic = c.tipoGlicole;
        out +=
            QStringLiteral("%1\n  %2\n").arg(QLatin1String(c.nome), DumpRichiesta(m_.Richiesta())).toUtf8();
    }
    EXPECT_TRUE(
        matchesGolden(out, QStringLiteral("tests/sections/coils/golden/verifica_pagina_richieste.txt")));
}

// Whether the check runs by the fluid temperature and the tubes.
TEST_F(PaginaVerificaModello, HotFluidAndAirNotColder) {
    const struct {
        double tgin, tlin;
        short tubo;
        EsitoPagina esito;
    } casi[] = {
        {20, 20, 1, EsitoPagina::NonCalcolata}, {25, 20, 1, EsitoPagina::NonCalcolata},
        {5, 90, 1, EsitoPagina::Valida},        {5, 120, 1, EsitoPagina::FluidoOltreLimite},
        {5, 120, 2, EsitoPagina::Valida},       {5, 160, 2, EsitoPagina::FluidoOltreLimite},
        {5, 160, 4, EsitoPagina::Valida},       {5, 185, 4, EsitoPagina::FluidoOltreLimite},
    };
    for (const auto& c : casi) {
        comp_->richieste.clear();
        b_.TGINVER = c.tgin;
        b_.TLINVER = c.tlin;
        b_.TipoTubo = c.tubo;
        b_.POTENZAVER = 5;
        EXPECT_EQ(m_.CalcolaVerifica(), c.esito) << c.tgin << " " << c.tlin << " " << c.tubo;
        EXPECT_EQ(comp_->richieste.size(), c.esito == EsitoPagina::Valida ? 1u : 0u);
        if (c.esito != EsitoPagina::Valida) {
            EXPECT_EQ(b_.VERIFICA, 0);
            EXPECT_EQ(m_.velocitaFluido, 0);
            EXPECT_FALSE(m_.ApplicaRegolaVelocita());
        }
    }
}

// Component failures: category texts with the check's prefix, 150 as
// category 15, 2101 silent; 1036 after the codes passed over only.
TEST_F(PaginaVerificaModello, ComponentFailures) {
    int refresh = 0;
    auto ascolto = messageBus().listen(msg::RefreshUnitView, [&refresh](unsigned, WParam, LParam) {
        ++refresh;
        return LResult(0);
    });
    o_.TestMode = false;
    const struct {
        int codice;
        int scatole, refresh;
        const char* testo;
    } casi[] = {
        {150, 1, 0, "within 12 rows"}, {2101, 0, 1, ""}, {0, 0, 1, ""}, {2008, 1, 1, ""}, {10200, 1, 0, ""},
    };
    for (const auto& c : casi) {
        ScopedRecordingNotifier rec;
        refresh = 0;
        comp_->regola = [c](const Richiesta&, Risultati& ris) { return Fallita(ris, c.codice); };
        EXPECT_EQ(m_.CalcolaVerifica(), EsitoPagina::ErroreComponente);
        EXPECT_EQ(int(rec->messages().size()), c.scatole) << c.codice;
        EXPECT_EQ(refresh, c.refresh) << c.codice;
        EXPECT_EQ(b_.VERIFICA, 0);
        EXPECT_EQ(b_.POTENZAVER, 0);
        if (c.scatole) {
            EXPECT_TRUE(rec->texts()[0].startsWith(QLatin1String("Coil check calculation error : ")))
                << rec->texts()[0].toStdString();
            EXPECT_TRUE(rec->texts()[0].contains(QLatin1String(c.testo)));
        }
    }
}

// The outcomes of a rating: without a target, each kind of target reached,
// missed, a flow above the design flow, an air outlet target below the inlet,
// the velocity rule.
TEST_F(PaginaVerificaModello, Outcomes) {
    struct Caso {
        const char* nome;
        short kind; // list 1029
        double obiettivo;
        short fluido; // list 1018
        double velocita = 1.2;
        double portataProgetto = 9000;
        double umidita = 80;
    };
    const Caso casi[] = {
        {"no target", 2, kNessunObiettivo, 1},
        {"air outlet target 3 C below the inlet", 2, 3, 1},
        {"10 kW on a 12 kW coil, flow given", 1, 10, 1},
        {"10 kW on a 12 kW coil, outlet given", 1, 10, 0},
        {"9000 kcal/h, flow given", 0, 9000, 1},
        {"air outlet 15 C, flow given", 2, 15, 1},
        {"air outlet 15 C, dry air", 2, 15, 1, 1.2, 9000, 0},
        {"10 kW, dry air", 1, 10, 1, 1.2, 9000, 0},
        {"13 kW missed", 1, 13, 1},
        {"air outlet 20 C missed", 2, 20, 1},
        {"10 kW, flow above design", 1, 10, 0, 1.2, 2000},
        {"fluid velocity 0.4 m/s", 2, kNessunObiettivo, 1, 0.4},
        {"fluid velocity 2.1 m/s", 2, kNessunObiettivo, 1, 2.1},
    };
    QByteArray out;
    for (const Caso& c : casi) {
        b_.TIPOPOTENZAVER = c.kind;
        b_.TEMPUSCITAFREDDAVER = c.obiettivo;
        b_.PortataVerKg = c.fluido;
        b_.PORTATALIQVER = c.fluido == 1 ? 3000 : 41.56;
        b_.PortataLiq = c.portataProgetto;
        b_.UMGINVER = c.umidita;
        velocita_ = c.velocita;
        EsitoPagina e = EsitoPagina::NonCalcolata;
        ASSERT_TRUE(m_.OnCalcola(&e));
        const bool mostra = m_.ApplicaRegolaVelocita();
        out += QStringLiteral("%1: %2, %3, note %4\n")
                   .arg(QLatin1String(c.nome), QLatin1String(NomeEsitoPagina(e)),
                        QLatin1String(mostra ? "shown" : "zeros"))
                   .arg(m_.notaTesto)
                   .toUtf8();
        out += ("  " + Campi(b_) + "\n").toUtf8();
        out += QString::asprintf(
                   "  coil: velocity %.2f, fluid out %.2f, air out %.2f, capacity %.1f, flow %.1f\n",
                   m_.velocitaFluido, m_.tempUscitaFluido, m_.tempUscitaAria, m_.potenza, m_.portataFluido)
                   .toUtf8();
    }
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/coils/golden/verifica_pagina_esiti.txt")));

    // The edge case as the page shows it: 10 kW asked of a 12 kW coil.
    b_.TIPOPOTENZAVER = 1;
    b_.TEMPUSCITAFREDDAVER = 10;
    b_.PortataVerKg = 1;
    b_.UMGINVER = 80;
    velocita_ = 1.2;
    EXPECT_EQ(m_.CalcolaVerifica(), EsitoPagina::ObiettivoRaggiunto);
    EXPECT_EQ(b_.POTENZAVER, 8600);
    EXPECT_EQ(m_.potenza, 12 * 860);
    EXPECT_EQ(b_.VERIFICA, 1);
    EXPECT_GT(b_.TGOUTVER, b_.TGINVER);
    EXPECT_LT(b_.TGOUTVER, 18.5);
    // 10/12 of the rating's 3.44 K fluid drop.
    EXPECT_NEAR(b_.TLOUTVER, 45 - 3.44 * 10 / 12, 1e-9);
}

// The check the refill runs (not through button 1045) with an air outlet
// target below the inlet: no heater reaches a cooling target, so nothing
// is calculated and the outputs are 0, as the button does.
TEST_F(PaginaVerificaModello, RefillWithACoolingTarget) {
    b_.TIPOPOTENZAVER = 2;
    b_.TEMPUSCITAFREDDAVER = 3;
    b_.TGOUTVER = b_.POTENZAVER = b_.TLOUTVER = b_.ValoreVer = 9;
    EXPECT_EQ(m_.CalcolaVerifica(), EsitoPagina::ObiettivoRaffreddamento);
    EXPECT_TRUE(comp_->richieste.empty());
    EXPECT_EQ(b_.VERIFICA, 0);
    EXPECT_EQ(b_.TGOUTVER, 0);
    EXPECT_EQ(b_.POTENZAVER, 0);
    EXPECT_EQ(b_.TLOUTVER, 0);
    EXPECT_EQ(b_.ValoreVer, 0);
    // A capacity target is no cooling target: the check runs.
    b_.TIPOPOTENZAVER = 0;
    b_.TEMPUSCITAFREDDAVER = 3;
    EXPECT_EQ(m_.CalcolaVerifica(), EsitoPagina::ObiettivoRaggiunto);
}

// The design limits of the heating rows ([LIMITI_BATTERIE] SEZIONE 4).
TEST_F(PaginaVerificaModello, DesignLimitLines) {
    infoCfgLimiteCoil fredda;
    fredda.SEZIONE = 3;
    fredda.TAMIN = 50;
    infoCfgLimiteCoil calda;
    calda.SEZIONE = 4;
    calda.TAMIN = 10;
    calda.TFINMAX = 40;
    limiti_ = {fredda, calda};
    m_.CalcolaVerifica();
    EXPECT_TRUE(m_.limitiEvidenziati);
    // One line for each failed test of the heating row, its bound in it.
    const QStringList righe = b_.MessaggioLimiti2.split(QStringLiteral(" \n\n"));
    ASSERT_EQ(righe.size(), 2) << b_.MessaggioLimiti2.toStdString();
    EXPECT_TRUE(righe[0].contains(QLatin1String("10.00")));
    EXPECT_TRUE(righe[1].contains(QLatin1String("40.00")));
    EXPECT_FALSE(b_.MessaggioLimiti2.contains(QLatin1String("(V1)")));
    limiti_.clear();
    m_.CalcolaVerifica();
    EXPECT_TRUE(b_.MessaggioLimiti2.isEmpty());
}

// Button 1045 makes the check's inlet air the unit's winter mixed air, the
// state the treatment chain gives the check back; an invalid coil leaves it.
TEST_F(PaginaVerificaModello, CheckInletBecomesTheUnitsWinterMixedAir) {
    const struct {
        const char* nome;
        int valida;
        double obiettivo;
        bool scritta;
    } casi[] = {
        {"plain rating", 1, kNessunObiettivo, true},
        {"air outlet target below the inlet", 1, 3, true},
        {"invalid coil", 0, kNessunObiettivo, false},
    };
    for (const auto& c : casi) {
        o_.TEMPINVMISCELA = -7;
        o_.UMINVMISCELA = 66;
        b_.Valida = c.valida;
        b_.TIPOPOTENZAVER = 2;
        b_.TEMPUSCITAFREDDAVER = c.obiettivo;
        b_.TGINVER = 4.5;
        b_.UMGINVER = 72;
        m_.OnCalcola();
        EXPECT_EQ(o_.TEMPINVMISCELA, c.scritta ? 4.5 : -7) << c.nome;
        EXPECT_EQ(o_.UMINVMISCELA, c.scritta ? 72 : 66) << c.nome;
    }
}

// Activation and the unit's updates: a check without a fluid value takes
// the design flow; outside loading a user who is not internal loses the
// target; STAMPAVERIFICA runs the check, only for a valid coil.
TEST_F(PaginaVerificaModello, ActivationAndUnitUpdates) {
    b_.PORTATALIQVER = 0;
    b_.PortataVerKg = 0;
    b_.PortataLiq = 4321.6;
    m_.OnAttivazione();
    EXPECT_EQ(b_.PORTATALIQVER, 4322);
    EXPECT_EQ(b_.PortataVerKg, 1);

    m_.usoInterno = 0;
    b_.TEMPUSCITAFREDDAVER = 15;
    b_.STAMPAVERIFICA = 0;
    m_.OnAggiornaUnita(true);
    EXPECT_EQ(b_.TEMPUSCITAFREDDAVER, 15);
    EXPECT_TRUE(comp_->richieste.empty());
    m_.OnAggiornaUnita(false);
    EXPECT_EQ(b_.TEMPUSCITAFREDDAVER, kNessunObiettivo);
    b_.STAMPAVERIFICA = 1;
    m_.OnAggiornaUnita(false);
    EXPECT_EQ(comp_->richieste.size(), 1u);
    EXPECT_EQ(m_.notaTesto, 0);
    b_.Valida = 0;
    m_.OnAggiornaUnita(false);
    EXPECT_EQ(comp_->richieste.size(), 1u);
    EXPECT_FALSE(m_.OnCalcola());
}

// A new coil holds no fluid value and the kind of a fluid outlet
// temperature (PortataVerKg 0): the unit's update gives it the design flow
// as a flow, which the check then sends as one.
TEST_F(PaginaVerificaModello, TheDesignFlowOfAnUpdateIsAFlow) {
    b_.PORTATALIQVER = 0;
    b_.PortataVerKg = 0;
    b_.PortataLiq = 6594.3;
    b_.STAMPAVERIFICA = 1;
    m_.OnAggiornaUnita(false);
    EXPECT_EQ(b_.PORTATALIQVER, 6594);
    EXPECT_EQ(b_.PortataVerKg, 1);
    ASSERT_EQ(comp_->richieste.size(), 1u);
    EXPECT_EQ(comp_->richieste[0][ric::PortataFluido], 6594);
    EXPECT_EQ(comp_->richieste[0][ric::TempUscitaFluido], 0);
    // A fluid outlet temperature the user gave keeps its kind.
    b_.PORTATALIQVER = 35;
    b_.PortataVerKg = 0;
    m_.OnAggiornaUnita(false);
    EXPECT_EQ(b_.PortataVerKg, 0);
    EXPECT_EQ(comp_->richieste.back()[ric::TempUscitaFluido], 35);
}

} // namespace
} // namespace zantest
