// The fan section's geometry: its length by kind and arrangement, the room
// it needs beyond the passage, the twin casing width, the module split, the
// plug fan's inlet space, the doors, the move code, the side flag and the
// connection side, and what the framework's connector and length rules read
// of a fan.
#include "sections/fans/VentGeometria.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionTypes.h"
#include "tests/casing/FixedSections.h"
#include "tests/sections/framework/DamperUnit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace zan;
using namespace zantest;

namespace {

// A chosen fan (a row, a motor and a price) with the sizes the test sets.
CVentMandata* AggiungiVentilatore(COffer& o, int indice = -1) {
    auto v = std::make_unique<CVentMandata>();
    CVentMandata* f = v.get();
    f->Offerta = &o;
    f->Valida = 1;
    f->rigaselezionata = 1;
    f->motore.IdMotore = 1;
    f->prezzoVentilatore = COleCurrency(1000, 0);
    f->Accessori[opzvent::Disposizione].valore = 148;
    f->Accessori[opzvent::Gemellare].valore = opzvent::UnVentilatore;
    f->Accessori[opzvent::MotoriPerVentilatore].valore = opzvent::UnMotore;
    f->Accessori[opzvent::SerrandaMandata].valore = opzvent::NessunaSerranda;
    EXPECT_TRUE(o.InsertSezione(indice < 0 ? o.GetNumSezioni() : indice, std::move(v)));
    o.UpdatePosizioniSezioni(false);
    return f;
}

void Unita(COffer& o) {
    o.TestMode = true;
    SizeDamperUnit(o);
    o.Serie = 1; // profile 40
    o.LunghezzaMaxModulo = 6000;
}

void Plug(CVentMandata& f, int ditta, int serie, int diametro) {
    f.Accessori[opzvent::GenereVentilatore].valore = opzvent::PlugFan;
    f.ditta = short(ditta);
    f.SERIEVENTILATORE = short(serie);
    f.diametro = short(diametro);
    f.datiFunzionamento.SetDiametro(diametro);
}

} // namespace

TEST(VentGeometria, RoundUpToTenRaisesEvenAnExactMultiple) {
    const struct {
        double x;
        int atteso;
    } casi[] = {{0, 10}, {800, 810}, {801, 810}, {809.9, 810}, {990, 1000}, {-5, 10}};
    for (const auto& c : casi)
        EXPECT_EQ(ventgeom::ArrotondaDecina(c.x), c.atteso) << c.x;
    EXPECT_EQ(ventgeom::ArrotondaDecina(std::nan("")), 0);
    EXPECT_EQ(ventgeom::ArrotondaDecina(HUGE_VAL), 0);
}

// A fan alone in its unit has no profile allowance at either end, so the
// length is the kind's own rule.
TEST(VentGeometria, LengthByKindArrangementAndFanWall) {
    struct Caso {
        const char* nome;
        bool plug;
        int ditta, serie, pmblue, diametro, quotaPiastra;
        int ingombro, lunghezzaMotore, quotaBoccaAlta, quotaBocca, slitta;
        int disposizione, zwall, opzione204;
        int atteso;
        double extra;
        bool sposta;
    } casi[] = {
        // 800 raised to 810, + 300 = 1110, raised again to 1120
        {"COMEFRI plug 500 with inlet space", true, 0, 0, 0, 500, 300, 300, 200, 300, 0, 0, 148, 1, 0, 1120,
         0, false},
        // the motor figure wins over the diameter table: 900 + 250 - 200 + 700
        {"COMEFRI plug, motor longer than the table", true, 0, 0, 0, 500, 0, 900, 200, 700, 0, 0, 148, 1, 0,
         1660, 0, false},
        {"EC plug 355 starts at 480", true, 3, 2, 0, 355, 0, 0, 0, 0, 0, 0, 148, 1, 0, 490, 0, false},
        {"EC plug 560 starts at 680", true, 3, 2, 0, 560, 0, 0, 0, 0, 0, 0, 148, 1, 0, 690, 0, false},
        {"EC plug 630 starts at 780", true, 3, 2, 0, 630, 0, 0, 0, 0, 0, 0, 148, 1, 0, 790, 0, false},
        // a diameter outside the table: only the motor figure (0 + 250)
        {"COMEFRI plug of an unknown diameter", true, 0, 0, 0, 777, 0, 0, 0, 0, 0, 0, 148, 1, 0, 260, 0,
         false},
        // 800 -> 810, + p + 500
        {"plug fan wall of 6", true, 0, 0, 0, 500, 0, 0, 0, 0, 0, 0, 148, 6, 0, 1350, 0, false},
        // 600 + 50 + 140 + 400 = 1190 -> 1200
        {"housed 148", false, 0, 0, 0, 500, 0, 0, 0, 900, 600, 400, 148, 1, 0, 1200, 0, false},
        // 400 + 130 + 700 = 1230 -> 1240
        {"housed 149", false, 0, 0, 0, 500, 0, 0, 0, 700, 600, 400, 149, 1, 0, 1240, 0, false},
        {"housed of an unknown arrangement", false, 0, 0, 0, 500, 0, 0, 0, 700, 600, 400, 99999, 1, 0, 10, 0,
         false},
        // 2590 > 2400 - 80: off-centre, 250 + 2000 + 140 + 10 = 2400 > 2320 -> 2360 -> 2370
        {"housed off the centre line", false, 0, 0, 0, 500, 0, 0, 0, 900, 2000, 400, 148, 1, 0, 2370, 0,
         true},
        // 450 + 50 + 140 + 350 = 990 -> 1000, then the shortest section
        {"option 204 raises 1000 to 1120", false, 0, 0, 0, 500, 0, 0, 0, 900, 450, 350, 148, 1, 673, 1120,
         120, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        Unita(o);
        CVentMandata* f = AggiungiVentilatore(o);
        if (c.plug) Plug(*f, c.ditta, c.serie, c.diametro);
        f->ditta = short(c.ditta);
        f->datiFunzionamento.SetDiametro(c.diametro);
        f->PMBLUE = c.pmblue;
        f->quotaPiastra = c.quotaPiastra;
        f->motore.ingombroMotore = short(c.ingombro);
        f->motore.lunghezzaMotore = c.lunghezzaMotore;
        f->quotaBoccaAlta = c.quotaBoccaAlta;
        f->quotaBocca = c.quotaBocca;
        f->quotaSerranda = 140;
        f->motore.larghezzaSlitta = c.slitta;
        f->Accessori[opzvent::Disposizione].valore = c.disposizione;
        f->ZWALL = short(c.zwall);
        f->Accessori[204].valore = c.opzione204;
        EXPECT_EQ(f->GetLunghezza(), c.atteso);
        EXPECT_EQ(f->Lunghezza, c.atteso) << "the length is kept";
        EXPECT_DOUBLE_EQ(f->lunghezzaExtra, c.extra);
        EXPECT_EQ(f->spostaLaterale, c.sposta);
    }
}

TEST(VentGeometria, LengthStopsAtTheModuleSizeAndAnswersMinusOneUnchosen) {
    COffer o;
    Unita(o);
    CVentMandata* f = AggiungiVentilatore(o);
    Plug(*f, 0, 0, 1600);
    o.LunghezzaMaxModulo = 1500;
    EXPECT_EQ(f->GetLunghezza(), 1500);
    f->rigaselezionata = -1;
    EXPECT_EQ(f->GetLunghezza(), -1) << "no fan chosen";
    o.LunghezzeCustom = true;
    f->LunghezzaCustom = 1234.7;
    EXPECT_EQ(f->GetLunghezza(), 1234) << "custom lengths come first";
}

// Zero and missing figures give finite lengths, never a NaN turned into an int.
TEST(VentGeometria, ZeroFiguresGiveFiniteLengths) {
    for (bool plug : {false, true}) {
        for (int disposizione : {148, 149, 150, 176}) {
            COffer o;
            Unita(o);
            CVentMandata* f = AggiungiVentilatore(o);
            if (plug) Plug(*f, 0, 0, 0);
            f->Accessori[opzvent::Disposizione].valore = disposizione;
            f->quotaSerranda = std::nan("");
            const int L = f->GetLunghezza();
            EXPECT_GE(L, 10) << plug << " " << disposizione;
            EXPECT_LE(L, 6000);
            EXPECT_GE(f->GetPercentualeExtra(), 0);
            EXPECT_GE(f->GetAttributoMaxBatterie(), 0);
        }
    }
}

// The twin casing width: plug and housed, the variant of option 186, the
// rise to a multiple of 10; the excessive-width test answers false whatever
// the casing width says.
TEST(VentGeometria, TwinCasingWidthAndTheWidthTestThatAnswersFalse) {
    struct Caso {
        bool plug;
        int variante, diametro, bocca;
        int massimo;
        double atteso;
        bool oltre;
    } casi[] = {
        {true, 509, 500, 0, 6000, 40 + 1800, false},       // p + 3.6 D
        {true, 508, 500, 0, 6000, 160 + 1800 - 40, false}, // 4p + 3.6 D less p
        {true, 508, 505, 0, 6000, 1940, false},            // 1938 raised to 1940
        {false, 509, 500, 638, 6000, 2690, false},         // 2686 rises to 2690
        {false, 508, 500, 638, 6000, 2900, false},         // 2896 rises to 2900
        {false, 508, 500, 638, 2000, 2940, true},          // over the maximum: no p taken off
    };
    for (const Caso& c : casi) {
        COffer o;
        Unita(o);
        o.LunghezzaMaxModulo = c.massimo;
        CVentMandata* f = AggiungiVentilatore(o);
        if (c.plug) Plug(*f, 0, 0, c.diametro);
        f->datiFunzionamento.SetDiametro(c.diametro);
        f->larghezzaBocca = c.bocca;
        f->Accessori[opzvent::VarianteDoppio].valore = c.variante;
        double w = -7;
        EXPECT_FALSE(f->GetQuotaVentilatore(&w)) << "one fan: nothing";
        EXPECT_EQ(w, -7);
        f->numDoppio = 2;
        EXPECT_EQ(f->GetQuotaVentilatore(&w), c.oltre);
        EXPECT_DOUBLE_EQ(w, std::max(c.atteso, double(o.GetBase(f->Posizione) + o.GetSpessorePareti(-1))));
        EXPECT_FALSE(f->IsLarghezzaDoppioEccessiva());
    }
}

TEST(VentGeometria, NeededHeightAndWidthOfHousedAndPlugFans) {
    COffer o;
    Unita(o); // net passage 1200 x 800
    CVentMandata* f = AggiungiVentilatore(o);
    AggiungiVentilatore(o); // a unit of more than two sections
    AggiungiVentilatore(o);
    f->datiFunzionamento.SetDiametro(400);
    f->quotaBoccaAlta = 700;
    f->quotaBocca = 500;
    f->quotaSerranda = 140;
    f->altezzaAntivibranti = 50;
    f->altezzaBasamento = 100;
    f->larghezzaBocca = 500;
    // N = max(710, 590) + 253 + 50 = 1013 < 800 + 320: r = raised(1013 - 800) = 220
    EXPECT_EQ(f->GetPercentualeExtra(), 220);
    // W = 1.5 D + 500 = 1100 below the inner width: no extra width
    EXPECT_EQ(f->GetAttributoMaxBatterie(), 0);
    f->quotaBoccaAlta = 1200;
    EXPECT_EQ(f->GetPercentualeExtra(), 0) << "N above the passage + 320: the fan does not fit";
    Plug(*f, 0, 0, 400);
    // N = 720 < 1120: raised(720 - inner height) at least 1
    EXPECT_EQ(f->GetPercentualeExtra(), std::max(ventgeom::ArrotondaDecina(720 - o.GetAltezza(1)), 1));
    EXPECT_EQ(f->GetAttributoMaxBatterie(), std::max(ventgeom::ArrotondaDecina(720 - o.GetBase(1)), 1));
    o.DimensioniFisse = true;
    EXPECT_EQ(f->GetPercentualeExtra(), 0);
    EXPECT_EQ(f->GetAttributoMaxBatterie(), 0);
}

// A fan wall without a [FANWALL] row has no layout: rows and columns 0,
// no needed height or width.
TEST(VentGeometria, FanWallWithoutARowHasNoLayout) {
    COffer o;
    Unita(o);
    CVentMandata* f = AggiungiVentilatore(o);
    Plug(*f, 3, 7, 450);
    f->ZWALL = 4;
    infoFunzionamento r;
    const auto w = f->CalcolaFanWall(4, 450, r);
    EXPECT_EQ(w.righe, 0);
    EXPECT_EQ(w.colonne, 0);
    EXPECT_EQ(f->GetPercentualeExtra(), 0);
    EXPECT_EQ(f->GetAttributoMaxBatterie(), 0);
    int righe = -1, colonne = -1;
    EXPECT_TRUE(f->GetRigheColonneWall(righe, colonne));
    EXPECT_EQ(righe, 0);
    f->ZWALL = 1;
    const auto uno = f->CalcolaFanWall(1, 450, r);
    EXPECT_EQ(uno.righe, 1);
    EXPECT_EQ(uno.colonne, 1);
    EXPECT_FALSE(f->GetRigheColonneWall(righe, colonne));
}

TEST(VentGeometria, ModuleSplitAfterTheFan) {
    struct Caso {
        const char* nome;
        int tipo, lunghezza;
        bool dopo; // a second section after it
        double x;
        int motivo;
        bool atteso;
    } casi[] = {
        {"humidifier, reason 10, over the maximum", SezUmidifVapore, 600, false, 7000, 10, true},
        {"humidifier, reason 10, within", SezUmidifVapore, 600, false, 5000, 10, false},
        {"humidifier, other reason", SezUmidifVapore, 600, false, 7000, 4, false},
        {"junction", SezGiunzione, 0, false, 7000, 10, false},
        {"zero length, another after it, reason 4", SezFiltroCella, 0, true, 7000, 4, true},
        {"zero length, reason 3", SezFiltroCella, 0, true, 7000, 3, false},
        {"zero length, nothing after", SezFiltroCella, 0, false, 7000, 4, false},
        {"plenum too long together", SezPlenumVuoto, 5500, false, 0, 0, true},
        {"plenum short enough", SezPlenumVuoto, 400, false, 0, 0, false},
        {"another kind", SezFiltroCella, 5500, false, 0, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        Unita(o);
        CVentMandata* f = AggiungiVentilatore(o);
        f->Lunghezza = 1000;
        auto n = std::make_unique<Fissa>(c.tipo, c.lunghezza);
        n->Offerta = &o;
        ASSERT_TRUE(o.InsertSezione(1, std::move(n)));
        if (c.dopo) {
            auto d = std::make_unique<Fissa>(SezPlenumVuoto, 300);
            d->Offerta = &o;
            ASSERT_TRUE(o.InsertSezione(2, std::move(d)));
        }
        o.UpdatePosizioniSezioni(false);
        EXPECT_EQ(f->CanSplitModulo(c.x, c.motivo), c.atteso);
    }
}

TEST(VentGeometria, PlugFanInletSpace) {
    struct Caso {
        const char* nome;
        bool plug;
        int gemellare, posizione; // 1-based place among three sections
        bool verticale, lato;
        double atteso;
    } casi[] = {
        {"inside its run", true, 583, 2, false, false, 300},
        {"first of the run, side flag clear", true, 583, 1, false, false, 0},
        {"first of the run, side flag set", true, 583, 1, false, true, 300},
        {"last of the run, side flag set", true, 583, 3, false, true, 0},
        {"last of the run, side flag clear", true, 583, 3, false, false, 300},
        {"twins", true, 581, 2, false, false, 0},
        {"housed", false, 583, 2, false, false, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        Unita(o);
        o.Verticale = c.verticale;
        for (int i = 1; i <= 3; ++i) {
            if (i == c.posizione) continue;
            auto s = std::make_unique<Fissa>(SezPlenumVuoto, 500);
            s->Offerta = &o;
            ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        }
        CVentMandata* f = AggiungiVentilatore(o, c.posizione - 1);
        if (c.plug) Plug(*f, 0, 0, 500);
        f->datiFunzionamento.SetDiametro(500);
        f->Accessori[opzvent::Gemellare].valore = c.gemellare;
        f->FlussoInverso = c.lato;
        EXPECT_DOUBLE_EQ(f->GetQuotaPiastra(), c.atteso);
        f->rigaselezionata = -1;
        EXPECT_DOUBLE_EQ(f->GetQuotaPiastra(), 0) << "not valid";
    }
}

TEST(VentGeometria, SimpleAnswers) {
    COffer o;
    Unita(o);
    CVentMandata* f = AggiungiVentilatore(o);
    EXPECT_EQ(f->GetPerditaCarico(0), 0);
    EXPECT_EQ(f->GetTipoExtra(), 16);
    EXPECT_EQ(f->GetValoreExtra(5), 0);
    EXPECT_TRUE(f->IsPortaSempre());
    EXPECT_TRUE(f->IsPortaRichiesta(false));
    EXPECT_FALSE(f->IsPortaRichiesta(true));
    EXPECT_EQ(f->GetValoreFlag(1), 1);
    f->INV = 1;
    EXPECT_EQ(f->GetValoreFlag(1), 0) << "INV inverts its argument";
    EXPECT_EQ(f->GetValoreFlag(0), 1);
    EXPECT_FALSE(f->HasPannelloSpeciale(false));
    f->Accessori[119].valore = 311;
    EXPECT_TRUE(f->HasPannelloSpeciale(false));
    EXPECT_FALSE(f->IsVentilatoreSpeciale(false));
    f->numDoppio = 2;
    EXPECT_TRUE(f->IsVentilatoreSpeciale(false));
    Plug(*f, 0, 0, 500);
    EXPECT_FALSE(f->IsPortaRichiesta(false)) << "a plug fan asks no door";
    EXPECT_EQ(f->GetNomeFileGriglia(), QStringLiteral("ventilatorePF.ogl"));
    f->tipoVentSel = opzvent::PlugFan;
    EXPECT_EQ(f->GetQuotaSerrandaStd(), 140);
    f->ditta = 3;
    EXPECT_EQ(f->GetQuotaSerrandaStd(), 150);
}

TEST(VentGeometria, PlugFanWallDoorIs500) {
    COffer o;
    Unita(o);
    CVentMandata* f = AggiungiVentilatore(o);
    Plug(*f, 0, 0, 500);
    f->ZWALL = 6;
    infoPannelliSezione m;
    EXPECT_EQ(f->GetLunghezzaPorta(&m), 500);
    // The door of a fan wall stands 500 mm before the section's end: p + (L - p - 500).
    EXPECT_EQ(f->GetQuotaPorta(&m), f->GetLunghezza() - 500);
}

TEST(VentGeometria, MoveCodeByMakerAndPlace) {
    struct Caso {
        int ditta;
        bool plug, penultimo;
        int tipoVentSel, atteso;
    } casi[] = {
        {0, false, false, 146, 1},
        {0, false, true, 146, 0},
        {0, true, true, 478, 0},
        // the kind code 3 the rule names does not occur among the result rows' kinds
        {0, false, true, ventgeom::kGenereVentSelSpeciale, 1},
        {1, false, true, 146, 1},
        {3, true, false, 478, 0},
        {3, false, false, 146, 1},
        {2, false, false, 146, 0},
    };
    for (const auto& c : casi) {
        COffer o;
        Unita(o);
        CVentMandata* f = AggiungiVentilatore(o);
        auto s = std::make_unique<Fissa>(SezPlenumVuoto, 500);
        s->Offerta = &o;
        o.InsertSezione(1, std::move(s));
        if (!c.penultimo) {
            auto t = std::make_unique<Fissa>(SezPlenumVuoto, 500);
            t->Offerta = &o;
            o.InsertSezione(2, std::move(t));
        }
        o.UpdatePosizioniSezioni(false);
        if (c.plug) Plug(*f, c.ditta, 0, 500);
        f->ditta = short(c.ditta);
        f->tipoVentSel = c.tipoVentSel;
        EXPECT_EQ(f->GetCodicePosizione(), c.atteso) << c.ditta << " " << c.plug << " " << c.penultimo;
        EXPECT_EQ(static_cast<CBaseSect*>(f)->GetMoveTest(), c.atteso) << "the unit view's move test";
    }
}

// The connection side of the fan: 4 and 5 for the vertical outlets, the end
// face for a plug fan that ends its run, the start face for an inverted one.
TEST(VentGeometria, ConnectionSide) {
    struct Caso {
        int disposizione;
        bool plug, inv;
        int atteso;
    } casi[] = {
        {149, false, false, 4}, {150, true, true, 5},   {148, true, false, 2},
        {148, true, true, 0},   {148, false, false, 0}, {148, false, true, 2},
    };
    for (const auto& c : casi) {
        COffer o;
        Unita(o);
        auto s = std::make_unique<Fissa>(SezFiltroCella, 500);
        s->Offerta = &o;
        o.InsertSezione(0, std::move(s));
        CVentMandata* f = AggiungiVentilatore(o); // last of its run
        if (c.plug) Plug(*f, 0, 0, 500);
        f->INV = c.inv;
        f->Accessori[opzvent::Disposizione].valore = c.disposizione;
        EXPECT_EQ(f->GetLatoConnessione(), c.atteso) << c.disposizione << " " << c.plug << " " << c.inv;
    }
}

// A fan on a split-panel unit keeps its BIM connector only when its own
// connection wall differs from the face's wall (face 3 is wall 2): an
// inverted housed fan at the end of its run faces wall 2 and has none.
TEST(VentGeometria, SplitPanelConnectorComparesTheFansConnectionWall) {
    for (bool inv : {false, true}) {
        COffer o;
        Unita(o);
        o.TipoCostruzione = 1;
        auto s = std::make_unique<Fissa>(SezFiltroCella, 500);
        s->Offerta = &o;
        o.InsertSezione(0, std::move(s));
        CVentMandata* f = AggiungiVentilatore(o);
        auto alto = std::make_unique<Fissa>(SezPlenumVuoto, 500);
        alto->Offerta = &o;
        alto->OnTop = 1;
        o.InsertSezione(2, std::move(alto));
        o.UpdatePosizioniSezioni(false);
        ASSERT_TRUE(o.HasSezioniSopra());
        ASSERT_TRUE(f->IsUltimaSezione());
        f->PannelloDiviso = 1;
        f->INV = inv;
        infoPannelliSezione m;
        f->LoadProprietaBim(&m);
        EXPECT_EQ(f->Connettori.size(), inv ? 0u : 1u) << "inverted " << inv;
        if (!f->Connettori.empty()) {
            EXPECT_EQ(f->Connettori[0].faccia, 3);
        }
    }
}

// The plenum ending the run after a fan keeps its connector only when
// exactly one of its upper-deck flag and the fan's orientation flag, which
// is the fan's inverted flag, is set.
TEST(VentGeometria, PlenumAfterAFanReadsTheInvertedFlagAsOrientation) {
    for (bool inv : {false, true}) {
        COffer o;
        Unita(o);
        CVentMandata* f = AggiungiVentilatore(o);
        auto pl = std::make_unique<Fissa>(SezPlenumVuoto, 500);
        Fissa* plenum = pl.get();
        pl->Offerta = &o;
        o.InsertSezione(1, std::move(pl));
        o.UpdatePosizioniSezioni(false);
        f->INV = inv;
        f->AggiornaLato();
        EXPECT_EQ(f->Orientamento, inv ? 1 : 0);
        EXPECT_NE(f->TipoVentilatore, ventgeom::kGenereVentSelSpeciale);
        infoPannelliSezione m;
        plenum->LoadProprietaBim(&m);
        EXPECT_EQ(plenum->Connettori.size(), inv ? 1u : 0u) << "inverted " << inv;
    }
}

// A fan last but one ends its run, so the length takes the downstream
// profile exactly when the panels divide there: the split keeps it with the
// final plenum in one module, which the base's module end does not change
// for the fan's length.
TEST(VentGeometria, FanLastButOneEndsItsRunWhateverTheModuleEndSays) {
    for (bool lato : {false, true}) {
        COffer o;
        Unita(o);
        auto a = std::make_unique<Fissa>(SezFiltroCella, 500);
        a->Offerta = &o;
        o.InsertSezione(0, std::move(a));
        CVentMandata* f = AggiungiVentilatore(o);
        auto pl = std::make_unique<Fissa>(SezPlenumVuoto, 300);
        pl->Offerta = &o;
        o.InsertSezione(2, std::move(pl));
        o.UpdatePosizioniSezioni(false);
        ASSERT_TRUE(f->IsUltimaSezione());
        ASSERT_TRUE(f->IsFineModulo());
        f->quotaBocca = 600;
        f->quotaSerranda = 140;
        f->motore.larghezzaSlitta = 400;
        f->FlussoInverso = lato;
        const int p = o.GetProfiloSerie(-1);
        const int atteso = 1200 + (f->HasDivisionePannelli(2) ? p : 0);
        EXPECT_EQ(f->GetLunghezza(), atteso) << "side flag " << lato;
    }
}

// The jet breaker's plate: four pieces in the side view and four in the plan
// (a second plate for two fans), none when the outlet carries a damper.
TEST(VentGeometria, JetBreakerPlateInTheSideAndPlanViews) {
    struct Caso {
        int serranda, numDoppio;
        size_t lati, piante;
    } casi[] = {{opzvent::NessunaSerranda, 0, 4, 4}, {opzvent::NessunaSerranda, 1, 4, 8}, {161, 0, 0, 0}};
    for (const Caso& c : casi) {
        COffer o;
        Unita(o);
        auto a = std::make_unique<Fissa>(SezFiltroCella, 500);
        a->Offerta = &o;
        o.InsertSezione(0, std::move(a));
        CVentMandata* f = AggiungiVentilatore(o);
        auto pl = std::make_unique<Fissa>(SezPlenumVuoto, 600);
        pl->Offerta = &o;
        o.InsertSezione(2, std::move(pl));
        auto b = std::make_unique<Fissa>(SezFiltroCella, 500);
        b->Offerta = &o;
        o.InsertSezione(3, std::move(b));
        o.UpdatePosizioniSezioni(false);
        f->Accessori[opzvent::SerrandaMandata].valore = c.serranda;
        f->Accessori[opzvent::GiuntoMandata].valore = 158;
        f->numDoppio = c.numDoppio;
        f->altezzaBocca = 500;
        f->larghezzaBocca = 400;
        f->datiFunzionamento.SetDiametro(500);
        infoPannelliSezione m;
        f->AddEntitaRompigetto(1000, &m);
        size_t lati = 0, piante = 0;
        for (const infoOggettiCad& x : m.OggettiCad) {
            EXPECT_TRUE(std::isfinite(x.X1) && std::isfinite(x.X2) && std::isfinite(x.Y1) &&
                        std::isfinite(x.Y2));
            EXPECT_DOUBLE_EQ(x.X1, 1000);
            EXPECT_DOUBLE_EQ(x.X2, 0.7 * 500) << "the plate spans 0.7 of the outlet height";
            EXPECT_EQ(x.proprietario, f->Posizione);
            (x.vista == 1 ? lati : piante) += 1;
        }
        EXPECT_EQ(lati, c.lati) << c.serranda << " " << c.numDoppio;
        EXPECT_EQ(piante, c.piante);
    }
}

// A fan not chosen yet has no length: its door is the base's, never a length
// made from -1.
TEST(VentGeometria, AnUnchosenFanKeepsTheBaseDoor) {
    COffer o;
    Unita(o);
    CVentMandata* f = AggiungiVentilatore(o);
    f->rigaselezionata = -1;
    f->LarghezzaPorta = 700;
    infoPannelliSezione m;
    m.InizioSezione = 600;
    EXPECT_EQ(f->GetLunghezzaPorta(&m), 700);
    EXPECT_EQ(f->GetQuotaPorta(&m), f->CBaseSect::GetQuotaPorta(&m));
    f->rigaselezionata = 1;
    EXPECT_NE(f->GetLunghezzaPorta(&m), 700) << "a chosen fan computes its door";
}
