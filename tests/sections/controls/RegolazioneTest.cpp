// The controls companion and the unit's extra controls accessories on the
// demo catalogue with its controls rows: the companion the factory makes
// with its host, the cable runs of a table of cases and of the twelve-section
// demo unit (golden), a headless unit's controls priced, the extra
// accessories' old-value conversion and printed controls rows.
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "sections/controls/AccessoriExtraRegolazione.h"
#include "sections/controls/RegolazioneSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include "../../casing/ShippedConfiguration.h"
#include "../ModelFixture.h"

#include <QTextStream>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

constexpr int kTipoRegolazione = 99;

// The demo catalogue with the controls rows of the catalogue scripts.
class Regolazione : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(config_.ok);
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-regol45.seed.sql"));
    }
    static void OpzioneUnita(COffer& o, int id, int valore) {
        opzioniRegolazione r;
        r.idComboSelezione = id;
        r.valCombinazione = valore;
        o.OpzioniRegolazione.push_back(r);
    }
    ShippedConfiguration config_;
};

CRegolazioneSect* Compagna(CBaseSect* s) {
    return s ? dynamic_cast<CRegolazioneSect*>(s->Gemella.get()) : nullptr;
}

// The unit's fans take the first fan's motor drive: a unit with controls
// and a return line is priced only with one drive.
void UnMotore(COffer& o) {
    constexpr int kOpzioneMotore = 51;
    int motore = -1;
    for (CBaseSect* s : o.ListaSezioni) {
        if (s->IdSezione != SezVentilatore) continue;
        if (motore == -1)
            motore = s->GetValoreAccessorio(kOpzioneMotore);
        else
            s->SetValoreAccessorio(kOpzioneMotore, motore);
    }
}

TEST_F(Regolazione, TheFactoryMakesTheCompanionWithItsHostAndTheResetTheExtraAccessories) {
    COffer o;
    o.InitMacchina(false);
    EXPECT_STREQ(o.RegolazioneExtra->GetRuntimeClass(), "CAccessoriExtraRegolazione");
    EXPECT_EQ(o.RegolazioneExtra->Offerta, &o);
    EXPECT_EQ(o.RegolazioneExtra->IdSezione, kTipoRegolazione);
    struct Caso {
        TipoSezione tipo;
        bool compagna;
    };
    for (const Caso& c :
         {Caso{SezBatteriaFredda, true}, Caso{SezBatteriaCalda, true}, Caso{SezFiltroTasca, true},
          Caso{SezVentilatore, true}, Caso{SezFiltroCella, false}, Caso{SezPlenum, false}}) {
        SCOPED_TRACE(int(c.tipo));
        CBaseSect* s = o.AddSezione(unsigned(c.tipo), -1);
        ASSERT_NE(s, nullptr);
        CRegolazioneSect* g = Compagna(s);
        ASSERT_EQ(g != nullptr, c.compagna);
        if (!g) continue;
        EXPECT_EQ(g->Ospite, s);
        EXPECT_EQ(g->GetProprietario(), s);
        EXPECT_EQ(g->IdSezione, kTipoRegolazione);
        EXPECT_EQ(g->Offerta, &o);
        EXPECT_EQ(g->GetTipoOspite(true), int(c.tipo));
        EXPECT_EQ(g->GetTipoOspite(false), kTipoRegolazione);
        EXPECT_EQ(g->GetPosizioneOspite(), s->Posizione);
        QString filtro;
        g->GetFiltroSql(filtro);
        EXPECT_EQ(filtro, QStringLiteral("IDSEZIONE = 99"));
    }
}

// The control points a chosen value brings, from the catalogue, and the
// unit's count over its companions and its extra accessories (product line 2).
TEST_F(Regolazione, TheControlPointsOfTheChosenValues) {
    COffer o;
    o.InitMacchina(false);
    CBaseSect* fan = o.AddSezione(SezVentilatore, -1);
    CBaseSect* ospite = o.AddSezione(SezFiltroTasca, -1);
    ASSERT_NE(Compagna(fan), nullptr);
    ASSERT_NE(Compagna(ospite), nullptr);
    const CRegolazioneSect& g = *Compagna(fan);
    struct Caso {
        int opzione, valore, tipo, punti;
    };
    for (const Caso& c :
         {Caso{242, 736, 2, 1}, Caso{242, 737, 2, 1}, Caso{242, 736, 1, 0}, Caso{245, 746, 1, 1},
          Caso{245, 745, 1, 0}, Caso{245, 746, 6, 0}, Caso{999, 1, 1, 0}})
        EXPECT_EQ(g.GetPuntiValore(c.opzione, c.valore, c.tipo), c.punti)
            << c.opzione << '/' << c.valore << " kind " << c.tipo;
    Compagna(ospite)->SetValoreAccessorio(245, 746);
    o.RegolazioneExtra->CaricaAccessoriCatalogo();
    SetLineaProdotto(2);
    EXPECT_EQ(o.GetPuntiRegolazione(2), 3) << "option 242 of both companions and of the extra accessories";
    EXPECT_EQ(o.GetPuntiRegolazione(1), 1) << "the filter's companion's value 746";
    SetLineaProdotto(1);
    EXPECT_EQ(o.GetPuntiRegolazione(2), 0) << "product line 1 counts none";
}

// The runs of one wiring option of a fan in a one-line unit, for
// a table of options and unit settings: y 250 and x 100 in a module 1000
// wide from the fan's start 200 mm inside it, start offset 300, extra 500.
TEST_F(Regolazione, CableRunsOfATableOfCases) {
    COffer o;
    QString why;
    ASSERT_TRUE(BuildDemoUnit(o, int(demo::kTaglioUnitaDemo), 7, &why)) << why.toStdString();
    CBaseSect* ospite = nullptr;
    for (CBaseSect* s : o.ListaSezioni)
        if (s->IdSezione == SezVentilatore) ospite = s;
    ASSERT_NE(Compagna(ospite), nullptr);
    CRegolazioneSect& g = *Compagna(ospite);
    ospite->InizioNelModulo = 200.7; // whole mm on product line 2 only
    infoPannelliSezione M;
    M.BaseModulo = 1000;
    const double Lu = o.CalcLunghezzaMacchina();
    ASSERT_GT(Lu, 0);

    struct Caso {
        const char* nome;
        QString condizione;
        double e;
        int regopt6, regopt7; // -1: no such controls option
        int valore245;        // the companion's option 245
        int runs;
        double metri;
        const char* codice;
        int linea = 1; // the product line
    };
    const double dritto = (400 + 450 + 500 - 300) / 1000.0;
    const Caso casi[] = {
        {"plain run", {}, 500, -1, -1, 745, 1, dritto, "CAVOREG"},
        {"from the other side",
         {},
         500,
         1,
         -1,
         745,
         1,
         RoundTo((400 + Lu - 450 + 500 - 300) / 1000, 2),
         "CAVOREG"},
        {"an extra length of 2 m", {}, 500, -1, 2, 745, 1, dritto + 2, "CAVOREG"},
        {"condition met", QStringLiteral("@ACCRG245@=746"), 500, -1, -1, 746, 1, dritto, "CAVOREG"},
        {"condition not met", QStringLiteral("@ACCRG245@=746"), 500, -1, -1, 745, 0, 0, ""},
        {"condition that does not evaluate", QStringLiteral("@ACCRG245"), 500, -1, -1, 745, 0, 0, ""},
        {"a run beyond every band", {}, 40000, -1, -1, 745, 1, (400 + 450 + 40000 - 300) / 1000.0, "-1"},
        // 30000.7 mm: past the band's 30000 on product line 1, within it
        // on product line 2, where the start in the module is whole mm.
        {"the section's start kept whole", {}, 29450, -1, -1, 745, 1, 30.0, "-1"},
        {"the section's start in whole mm", {}, 29450, -1, -1, 745, 1, 30.0, "CAVOREG", 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        o.REGOLAZIONE = 1;
        o.OpzioniRegolazione.clear();
        if (c.regopt6 != -1) OpzioneUnita(o, 6, c.regopt6);
        if (c.regopt7 != -1) OpzioneUnita(o, 7, c.regopt7);
        g.SetValoreAccessorio(245, c.valore245);
        opzioniCablaggioSez w;
        w.tipoCavo = 1;
        w.a = 300;
        w.y = 250;
        w.x = 100;
        w.e = c.e;
        w.condizione = c.condizione;
        w.descrizione1 = QStringLiteral("Valve actuator");
        g.Cablaggi = {w};
        std::vector<opzioniQuadroCavi> lista;
        SetLineaProdotto(c.linea);
        EXPECT_EQ(g.CalcoloCavi(*ospite, M, lista), c.runs);
        SetLineaProdotto(1);
        ASSERT_EQ(int(lista.size()), c.runs);
        if (!c.runs) continue;
        EXPECT_DOUBLE_EQ(lista[0].quantita, c.metri);
        EXPECT_EQ(lista[0].codice, QLatin1String(c.codice));
        EXPECT_EQ(lista[0].abilita.isEmpty(), QLatin1String(c.codice) == QLatin1String("-1"))
            << "a run without its band is not priced";
        EXPECT_EQ(lista[0].posizioneOspite, ospite->Posizione);
        EXPECT_EQ(lista[0].tipoOspite, int(SezVentilatore));
        EXPECT_EQ(lista[0].descrizione1, QStringLiteral("Valve actuator"));
    }

    // Without controls, or without a controls type, no run at all.
    std::vector<opzioniQuadroCavi> lista;
    o.REGOLAZIONE = 0;
    EXPECT_EQ(g.CalcoloCavi(*ospite, M, lista), 0);
    o.REGOLAZIONE = 1;
    g.IdSezione = -1;
    EXPECT_EQ(g.CalcoloCavi(*ospite, M, lista), 0);
    EXPECT_TRUE(lista.empty());
}

// A return split whose section on the upper deck passes the technical
// compartment the unit lacks: the run is taken along the casing, the
// compartment's start and width 0.
TEST_F(Regolazione, ARunPastAMissingCompartmentModuleRunsAlongTheCasing) {
    COffer o;
    QString why;
    ASSERT_TRUE(BuildDemoUnit(o, int(demo::kTaglioUnitaDemo), 7, &why)) << why.toStdString();
    o.REGOLAZIONE = 1;
    CBaseSect* fan = nullptr;
    for (CBaseSect* s : o.ListaSezioni)
        if (s->IdSezione == SezVentilatore) fan = s;
    ASSERT_NE(Compagna(fan), nullptr);
    CRegolazioneSect& g = *Compagna(fan);
    opzioniCablaggioSez w;
    w.tipoCavo = 1;
    w.x = 100;
    w.y = 0;
    g.Cablaggi = {w};
    fan->InizioNelModulo = 0;
    infoPannelliSezione sopra;
    sopra.OnTopModulo = 1;
    sopra.BaseModulo = 1000;
    for (infoPannelliSezione& m : o.Moduli)
        m.IsVanoTecnico = 0;
    o.PosRipresa = 1;
    o.Verticale = true;
    std::vector<opzioniQuadroCavi> lista;
    ASSERT_EQ(g.CalcoloCavi(*fan, sopra, lista), 1);
    EXPECT_DOUBLE_EQ(lista[0].quantita, 0.4) << "|100 - 500| + 0 + no compartment width";
    EXPECT_TRUE(std::isfinite(lista[0].quantita));
}

// A host that answers one unit variable with a value of its own (a
// fractional extra length), every other name as a section does.
class OspiteConVariabile : public CBaseSectGrid {
public:
    OspiteConVariabile(QString nome, double valore)
        : CBaseSectGrid(SezFiltroCella), nome_(std::move(nome)), valore_(valore) {}
    double GetVariabile(const QString& name) override {
        return name == nome_ ? valore_ : CBaseSectGrid::GetVariabile(name);
    }

private:
    QString nome_;
    double valore_;
};

// The runs by where the section stands, on the twelve-section recovery
// unit (the plate exchanger at the return split): the return line on the
// upper deck of a unit that is not stacked (with and without a section on
// that deck before the host), a technical-compartment module (beyond and
// within half the unit's height), and a stacked unit's recomputed runs on
// each deck and in its compartment module. One wiring option: y 2000,
// x 100, no start offset or extra length; the host 200 mm inside a module
// 1000 wide; the compartment module from 4000, 600 wide.
TEST_F(Regolazione, CableRunsByWhereTheSectionStands) {
    COffer o;
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
    o.REGOLAZIONE = 1;
    ASSERT_EQ(o.ListaSezioni[3]->IdSezione, SezRecuperatoreStatico);
    CBaseSect* plenum = o.ListaSezioni[0];
    CBaseSect* filtro = o.ListaSezioni[1];
    CBaseSect* fan = o.ListaSezioni[2];
    ASSERT_EQ(fan->IdSezione, SezVentilatore);
    ASSERT_NE(Compagna(fan), nullptr);
    CRegolazioneSect& g = *Compagna(fan);
    opzioniCablaggioSez w;
    w.tipoCavo = 1;
    w.y = 2000;
    w.x = 100;
    g.Cablaggi = {w};
    infoPannelliSezione vano;
    vano.IsVanoTecnico = 1;
    vano.PosX = 4000;
    vano.BaseModulo = 600;
    for (infoPannelliSezione& m : o.Moduli)
        m.IsVanoTecnico = 0;
    o.Moduli.push_back(vano);

    // The unit's layout: stacked, or the return line on the upper deck with
    // the plenum left on the lower deck.
    auto disponi = [&](bool verticale) {
        o.Verticale = verticale;
        plenum->OnTop = 0;
        filtro->OnTop = fan->OnTop = verticale ? 0 : 1;
        o.UpdatePosizioniSezioni(false);
        o.CalcLunghezzaMacchina();
        o.CalcAltezzaMacchina();
    };
    struct Caso {
        const char* nome;
        bool verticale;
        CBaseSect* ospite;
        bool sopra, vanoTecnico;
        double x;
        // The run in mm from the unit's figures: P, the lower and upper deck
        // lengths before the split, the lower deck's after it, half the
        // unit's height and the run along the unit (Lr).
        std::function<double(double P, double sottoPrima, double sopraPrima, double D)> mm;
    };
    const double y = 2000, xs = 200, Mw = 1000;
    const Caso casi[] = {
        {"upper deck, the section before it on the upper deck", false, fan, true, false, 100,
         [&](double P, double sottoPrima, double sopraPrima, double) {
             const double G0 = std::max(sottoPrima, sopraPrima);
             const double G = y + xs - (4000 + 2 * P + G0);
             return std::abs(100 - Mw / 2) + G + (4000 + 2 * P) + 600 / 2 + sottoPrima;
         }},
        {"upper deck, first on its deck", false, filtro, true, false, 100,
         [&](double P, double sottoPrima, double sopraPrima, double) {
             const double G0 = std::max(sottoPrima, sopraPrima);
             const double G = G0 - (y + xs);
             return std::abs(100 - Mw / 2) + G + (4000 + 2 * P) + 600 / 2 + sottoPrima;
         }},
        {"compartment module, beyond half the height", false, fan, false, true, -1,
         [&](double P, double sottoPrima, double, double D) {
             const double x0p = 2 * P, E = D / 2, x = D + 100;
             return std::abs(y - x0p / 2) + x0p / 2 + D + sottoPrima + (E < x - D ? x - E : E - (x - D));
         }},
        {"compartment module, within half the height", false, fan, false, true, 100,
         [&](double, double, double, double D) { return std::abs(100 - D / 2) + y + xs; }},
        {"stacked, upper deck", true, fan, true, false, 100,
         [&](double, double, double, double) { return std::abs(100 - Mw / 2) + y + xs + 600 / 2; }},
        {"stacked, lower deck", true, fan, false, false, 100,
         [&](double, double, double, double) { return std::abs(100 - Mw / 2) + y + xs; }},
        {"stacked, the compartment module recomputed too", true, fan, false, true, 100,
         [&](double, double, double, double) { return std::abs(100 - Mw / 2) + y + xs; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        disponi(c.verticale);
        ASSERT_NE(o.PosRipresa, -1);
        const double P = o.GetProfiloSerie(-1), D = o.AltezzaMacchina / 2.0;
        ASSERT_GT(D, 0);
        c.ospite->InizioNelModulo = xs;
        infoPannelliSezione M;
        M.OnTopModulo = c.sopra ? 1 : 0;
        M.IsVanoTecnico = c.vanoTecnico ? 1 : 0;
        M.BaseModulo = Mw;
        g.Cablaggi[0].x = c.x < 0 ? D + 100 : c.x;
        std::vector<opzioniQuadroCavi> lista;
        ASSERT_EQ(g.CalcoloCavi(*c.ospite, M, lista), 1);
        const double atteso = c.mm(P, o.GetLunghezzaParte(2), o.GetLunghezzaParte(0), D);
        EXPECT_GT(atteso, 0);
        EXPECT_DOUBLE_EQ(lista[0].quantita, RoundTo(atteso / 1000, 2));
    }

    // REGOPT7 = 1.5 adds 1500 mm to the run; a unit without the option adds nothing.
    disponi(true);
    infoPannelliSezione M;
    M.BaseModulo = Mw;
    std::vector<opzioniQuadroCavi> senza, con;
    ASSERT_EQ(g.CalcoloCavi(*fan, M, senza), 1);
    OspiteConVariabile ospite(QStringLiteral("REGOPT7"), 1.5);
    ospite.Offerta = &o;
    g.Ospite = &ospite;
    ASSERT_EQ(g.CalcoloCavi(*fan, M, con), 1);
    g.Ospite = fan;
    EXPECT_DOUBLE_EQ(con[0].quantita - senza[0].quantita, 1.5);
}

// The twelve-section demo unit with controls, priced headless: its
// companions' wiring from the catalogue, the cable runs (golden), the
// cables priced by the metre into the control panel's items, and a price
// above the one without controls.
TEST_F(Regolazione, AHeadlessUnitPricesItsControlsAndCableRuns) {
    COffer o;
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
    ASSERT_TRUE(o.LoadComponentiStruttura());
    const COleCurrency senza = o.GetPrice(false, {}, true);
    ASSERT_TRUE(o.MotivoPrezzo.isEmpty()) << o.MotivoPrezzo.toStdString();
    EXPECT_TRUE(o.OpzioniQuadroCavi.empty());

    o.REGOLAZIONE = 1;
    UnMotore(o);
    const COleCurrency con = o.GetPrice(false, {}, true);
    ASSERT_TRUE(o.MotivoPrezzo.isEmpty()) << o.MotivoPrezzo.toStdString();
    EXPECT_GT(con, senza);
    ASSERT_FALSE(o.OpzioniQuadroCavi.empty());

    // The runs the pipeline left are those of CalcCaviRegolazione.
    const std::vector<opzioniQuadroCavi> prezzati = o.OpzioniQuadroCavi;
    EXPECT_EQ(o.CalcCaviRegolazione(), int(prezzati.size()));
    QByteArray dump;
    QTextStream out(&dump);
    out << "position type cable metres code text\n";
    for (const opzioniQuadroCavi& q : o.OpzioniQuadroCavi)
        out << q.posizioneOspite << ' ' << q.tipoOspite << ' ' << q.tipoCavo << ' '
            << QString::number(q.quantita, 'f', 2) << ' ' << q.codice << ' ' << q.descrizione1 << " / "
            << q.descrizione2 << '\n';
    out.flush();
    EXPECT_TRUE(
        matchesGolden(dump, QStringLiteral("tests/sections/controls/golden/cavi_dodici_sezioni.txt")));
    for (size_t i = 0; i < prezzati.size(); ++i)
        EXPECT_EQ(prezzati[i].quantita, o.OpzioniQuadroCavi[i].quantita);

    // Each priced cable is an item of the control panel's list, its run's
    // length its quantity in metres.
    double metri = 0;
    for (const opzioniQuadroCavi& q : o.OpzioniQuadroCavi)
        if (!q.abilita.isEmpty()) metri += q.quantita;
    double voci = 0;
    for (const CQuotaLamiera& p : o.LamieratiQuadroRegolazione)
        if (p.codice.startsWith(QLatin1String("CAVO"))) {
            EXPECT_EQ(p.unitaMisura, QStringLiteral("ML"));
            voci += p.Quantita();
        }
    EXPECT_NEAR(voci, metri, 1e-9);
    EXPECT_GT(metri, 0);
}

TEST_F(Regolazione, TheCompanionIsInertWithoutTheUnitsControls) {
    COffer o;
    QString why;
    ASSERT_TRUE(BuildDemoUnit(o, int(demo::kTaglioUnitaDemo), 7, &why)) << why.toStdString();
    CBaseSect* ospite = nullptr;
    for (CBaseSect* s : o.ListaSezioni)
        if (s->IdSezione == SezVentilatore) ospite = s;
    ASSERT_NE(Compagna(ospite), nullptr);
    CRegolazioneSect& g = *Compagna(ospite);
    priceInfo voce;
    voce.quantita = 2;
    voce.pesoUnitario = 0.75;
    g.PrezziOpzioni = {voce};
    o.REGOLAZIONE = 0;
    EXPECT_EQ(g.GetPeso(), 0);
    EXPECT_EQ(g.DrawSimbolo(nullptr, 0, 0, 100, 100, false), 0);
    g.BuildPrezziPorte();
    EXPECT_EQ(g.PrezziOpzioni.size(), 1u) << "no prices built";
    o.REGOLAZIONE = 1;
    EXPECT_DOUBLE_EQ(g.GetPeso(), 1.5);

    // ACCRG<id> is the companion's option; any other name the host's.
    g.SetValoreAccessorio(245, 746);
    EXPECT_EQ(g.GetVariabile(QStringLiteral("ACCRG245")), 746);
    EXPECT_EQ(g.GetVariabile(QStringLiteral("SECT")), int(SezVentilatore));
    g.Ospite = nullptr;
    EXPECT_EQ(g.GetVariabile(QStringLiteral("SECT")), 0);
    EXPECT_EQ(g.GetCodiceVariabile(QStringLiteral("X")), QString());
}

// The wiring options of the catalogue: by machine number and host type.
TEST_F(Regolazione, TheWiringOptionsAreThoseOfTheMachineAndTheHostType) {
    COffer o;
    o.NumeroMacchina = 9;
    CBaseSect* fan = o.AddSezione(SezVentilatore, -1);
    ASSERT_NE(Compagna(fan), nullptr);
    CRegolazioneSect& g = *Compagna(fan);
    ASSERT_TRUE(g.LoadCablaggi(fan, -1, true));
    ASSERT_EQ(g.Cablaggi.size(), 3u);
    EXPECT_EQ(g.Cablaggi[2].tipoCavo, 2);
    EXPECT_EQ(g.Cablaggi[2].condizione, QStringLiteral("@ACCRG242@=737"));
    EXPECT_EQ(g.Cablaggi[0].a, 500);
    EXPECT_TRUE(g.LoadCablaggi(fan, SezBatteriaCalda, false));
    EXPECT_EQ(g.Cablaggi.size(), 5u) << "appended without the clear flag";
    o.NumeroMacchina = 4;
    EXPECT_TRUE(g.LoadCablaggi(fan, -1, true));
    EXPECT_TRUE(g.Cablaggi.empty()) << "no wiring for an unknown size";
}

// A unit saves and loads its companions' and its extra accessories'
// options equal, with its controls on or off (a unit whose controls are
// switched off keeps the accessories chosen for them), through the unit
// load and the window's load; the loaded companions have their wiring.
TEST_F(Regolazione, AUnitSavesAndLoadsItsControlsOptionsEqualWithOrWithoutControls) {
    struct Caso {
        const char* nome;
        int regolazione;
        bool finestra; // loaded as the window loads it (CaricaSezioniUnita)
    };
    for (const Caso& c :
         {Caso{"controls on", 1, false}, Caso{"controls off", 0, false},
          Caso{"controls on, window load", 1, true}, Caso{"controls off, window load", 0, true}}) {
        SCOPED_TRACE(c.nome);
        COffer o;
        o.SetDatabases(&offerte_, nullptr, nullptr);
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o, int(demo::kTaglioUnitaDemo), 7, &why)) << why.toStdString();
        o.REGOLAZIONE = 1;
        OpzioneUnita(o, 1, 1);                   // a unit with controls keeps its controls options
        std::vector<std::pair<int, int>> attese; // (position, value of option 242)
        for (CBaseSect* s : o.ListaSezioni)
            if (CRegolazioneSect* g = Compagna(s)) {
                const int v = s->IdSezione == SezVentilatore ? 737 : 736;
                ASSERT_TRUE(g->SetValoreAccessorio(242, v));
                attese.push_back({s->Posizione, v});
            }
        ASSERT_EQ(attese.size(), 3u) << "the bag filter's, the cooling coil's and the fan's";
        ASSERT_TRUE(o.RegolazioneExtra->CaricaAccessoriCatalogo());
        ASSERT_TRUE(o.RegolazioneExtra->SetValoreAccessorio(245, 746, 2));
        o.REGOLAZIONE = c.regolazione;
        ASSERT_TRUE(o.SaveOfferta());

        COffer l;
        l.SetDatabases(&offerte_, nullptr, nullptr);
        l.TestMode = true;
        ASSERT_TRUE(l.LoadOfferta(o.IDOffer, -1, true));
        if (c.finestra)
            ASSERT_TRUE(l.CaricaSezioniUnita(offerte_));
        else
            ASSERT_TRUE(l.LoadSezioniRiga());
        EXPECT_EQ(l.REGOLAZIONE, c.regolazione);
        std::vector<std::pair<int, int>> lette;
        for (CBaseSect* s : l.ListaSezioni)
            if (CRegolazioneSect* g = Compagna(s)) {
                lette.push_back({s->Posizione, g->GetValoreAccessorio(242)});
                EXPECT_EQ(g->Ospite, s);
                EXPECT_FALSE(g->Cablaggi.empty()) << "the wiring options are loaded with the options";
            }
        EXPECT_EQ(lette, attese);
        EXPECT_EQ(l.RegolazioneExtra->GetValoreAccessorio(245), 746);
        EXPECT_EQ(l.RegolazioneExtra->Accessori[245].quantita, 2.0);
    }
}

TEST_F(Regolazione, TheExtraAccessoriesConvertTheOldValueOnLoad) {
    CAccessoriExtraRegolazione extra;
    for (const auto& [opzione, valori] :
         {std::pair{254, std::vector<int>{784, 785}}, std::pair{256, std::vector<int>{788, 789}}}) {
        CAccessorioInfo a;
        a.valore = a.valoreDefault = valori[0];
        extra.Accessori.insert(opzione, a);
        for (int v : valori) {
            CValAccessorioInfo val;
            val.idValore = v;
            val.idAccessorio = opzione;
            val.prezzo = QStringLiteral("P%1").arg(v);
            val.val1 = v * 10;
            extra.ValoriAccessori.insert(v, val);
        }
    }
    struct Caso {
        int valore256;
        double quantita;
        int atteso256, atteso254;
        double quantita256, quantita254;
    };
    for (const Caso& c : {Caso{789, 3, 788, 785, 0, 3}, Caso{788, 2, 788, 784, 2, 1}}) {
        SCOPED_TRACE(c.valore256);
        db::Recordset rs =
            db::Recordset::fromRows({"IDAccessorio", "IDValAccessorio", "IDSezOfferta", "QtyAccessorio"},
                                    {{qint64(256), qint64(c.valore256), qint64(40), c.quantita}});
        EXPECT_TRUE(extra.LoadSezione(rs, 0, 40));
        EXPECT_EQ(extra.GetValoreAccessorio(256), c.atteso256);
        EXPECT_EQ(extra.GetValoreAccessorio(254), c.atteso254);
        EXPECT_EQ(extra.Accessori[256].quantita, c.quantita256);
        EXPECT_EQ(extra.Accessori[254].quantita, c.quantita254);
        EXPECT_EQ(extra.Accessori[256].prezzo, QStringLiteral("P%1").arg(c.atteso256));
        EXPECT_EQ(extra.Accessori[254].valoreExtra, c.atteso254 * 10);
    }
    // A stored row that does not fit is skipped and fails the load, so that
    // the unit is reported as not fully loaded; the option keeps its default.
    db::Recordset rs =
        db::Recordset::fromRows({"IDAccessorio", "IDValAccessorio", "IDSezOfferta", "QtyAccessorio"},
                                {{qint64(256), qint64(99999999999), qint64(40), 1.0}});
    EXPECT_FALSE(extra.LoadSezione(rs, 0, 40));
    EXPECT_EQ(extra.GetValoreAccessorio(256), 788);
    EXPECT_TRUE(extra.IsValida());
    QString testo;
    extra.GetDescrizioneTecnica(70000, QString(), testo);
    EXPECT_EQ(testo, QStringLiteral(" "));
}

// The report rows: the printed controls rows of each print kind, and the
// chosen values' rows with their quantities.
class RegolazioneStampa : public Regolazione {
protected:
    void SetUp() override {
        Regolazione::SetUp();
        if (HasFatalFailure()) return;
        text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
        cartellaReport_ = theCartellaReport();
        theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
    }
    void TearDown() override {
        theCartellaReport() = cartellaReport_;
        thePrintTextTable.Close();
        text::SetArchiveFolder(QString());
        Regolazione::TearDown();
    }
    static QStringList Righe(const CBaseSect& s, int da) {
        QStringList r;
        for (int i = da + 1; s.Griglia && i <= s.Griglia->GetRowCount(); ++i)
            r << s.Griglia->GetValueRowCol(i, 1);
        return r;
    }
    QString cartellaReport_;
};

TEST_F(RegolazioneStampa, ThePrintedControlsRowsFollowTheirConditions) {
    COffer o;
    o.InitMacchina(false);
    auto* extra = dynamic_cast<CAccessoriExtraRegolazione*>(o.RegolazioneExtra.get());
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->AddRigheStampa(0), 0) << "nothing without the unit's controls";
    o.REGOLAZIONE = 1;
    struct Caso {
        int tipo, regopt7;
        QStringList righe;
    };
    const Caso casi[] = {
        {0,
         -1,
         {"Controls: accessories", "Programmable controller with operator terminal in the control panel"}},
        {0,
         2,
         {"Controls: accessories", "Programmable controller with operator terminal in the control panel",
          "Wiring up to the remote control panel"}},
        {1,
         -1,
         {"Controls: control panel and wiring", "Wiring of sensors and actuators to the control panel"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo * 10 + c.regopt7);
        o.OpzioniRegolazione.clear();
        if (c.regopt7 != -1) OpzioneUnita(o, 7, c.regopt7);
        ASSERT_TRUE(extra->LoadGriglia(false, c.tipo));
        EXPECT_EQ(extra->NomeFileGriglia, c.tipo ? QStringLiteral("AccessorixRegolazioneL.ogl")
                                                 : QStringLiteral("AccessorixRegolazioneC.ogl"));
        const int prima = extra->Griglia->GetRowCount();
        EXPECT_EQ(extra->AddRigheStampa(c.tipo), int(c.righe.size())) << "the row without text adds nothing";
        EXPECT_EQ(Righe(*extra, prima), c.righe);
    }

    // A chosen value's row carries its quantity; a value without a print
    // text adds none.
    ASSERT_TRUE(extra->LoadGriglia(false, 0));
    const int prima = extra->Griglia->GetRowCount();
    GrigliaAccessoriSezione griglia(*extra);
    CAccessorioInfo opzione;
    opzione.quantita = 3;
    CValAccessorioInfo valore;
    valore.idAccessorio = 245;
    valore.idValore = 746;
    valore.val1 = 29933;
    extra->Accessori[245] = opzione;
    extra->ValoriAccessori[746] = valore;
    EXPECT_EQ(extra->CheckAccessorio(&griglia, opzione, valore), 1);
    valore.val1 = 0;
    EXPECT_EQ(extra->CheckAccessorio(&griglia, opzione, valore), 0);
    EXPECT_EQ(Righe(*extra, prima), QStringList{QStringLiteral("N° 3 Frost thermostat")});
}

} // namespace
