// The module drawings rebuilt from their sections: what every valid module
// holds again afterwards and what it gets back, the junction, the running
// x of a unit built in one piece, the vertical shift of a section and where
// that shift is applied; and on the demo unit in production mode, the
// drawings the split made come back as they were.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include "FixedSections.h"
#include "ShippedConfiguration.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace zan;
using zantest::Fissa;

namespace {

// What a section saw when it was asked for its drawing.
struct Chiamata {
    double x;
    int tipoModulo;
    int lato;
    unsigned char flag;
    double altezzaModulo;
};

// A section that adds one CAD object and one drawing entry in an elevation
// (view 1) and in the plan (view 4), records what it saw, and changes the
// module's slot kind and deck as a careless section could.
class Disegnante : public Fissa {
public:
    using Fissa::Fissa;
    bool BuildDisegnoModulo(infoPannelliSezione* m) override {
        chiamate.push_back({m->LunghezzaInterna, m->TipoModulo, Offerta->latoispezione,
                            Offerta->QuoteModuliInCalcolo, m->AltezzaModulo});
        for (short v : {short(1), short(4)}) {
            infoOggettiCad o;
            o.vista = v;
            o.tipo = 6;
            o.X1 = o.X2 = m->LunghezzaInterna;
            o.Y1 = 100;
            o.Y2 = 200;
            o.proprietario = short(Posizione);
            m->OggettiCad.Add(o);
            infoDwg e;
            e.vista = v;
            e.offsetX = m->LunghezzaInterna;
            e.offsetY = 50;
            e.proprietario = Posizione;
            m->Disegni.push_back(e);
        }
        m->TipoModulo = 7;
        m->OnTopModulo = 5;
        return true;
    }
    double GetLunghezzaReale() override { return reale >= 0 ? reale : GetLunghezza(); }
    short GetTipoBasamento() override { return basamento; }
    std::vector<Chiamata> chiamate;
    double reale = -1;
    short basamento = 0;
};

// A unit of the sections (as the split tests' units: 1000 x 1000, profile
// 40); a negative type is an upper-deck section.
void Componi(COffer& o, const std::vector<zantest::Tipo>& tipi) {
    o.TestMode = true;
    o.Base = 1000;
    o.Altezza = 1000;
    o.AltezzaRip = 900;
    for (const zantest::Tipo& t : tipi) {
        auto s = std::make_unique<Disegnante>(t.tipo < 0 ? -t.tipo : t.tipo, t.lunghezza);
        s->Offerta = &o;
        s->OnTop = t.tipo < 0 ? 1 : 0;
        ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
    }
    o.IDMacchina = 5;
    o.Baserip = 1000;
    o.AggiornaSezioniSopra();
}

Disegnante* S(COffer& o, int i) {
    return dynamic_cast<Disegnante*>(o.GetSezione(i));
}

// A module of the sections at the indices, on a deck, with a length and height.
infoPannelliSezione Modulo(COffer& o, std::initializer_list<int> indici, bool sopra = false) {
    infoPannelliSezione m;
    for (int i : indici)
        m.Sezioni.push_back(o.GetSezione(i));
    m.OnTopModulo = sopra ? 1 : 0;
    m.LunghezzaInterna = 1234;
    m.AltezzaModulo = 987;
    m.TipoModulo = 0;
    return m;
}

std::vector<double> Xviste(COffer& o, int i) {
    std::vector<double> v;
    for (const Chiamata& c : S(o, i)->chiamate)
        v.push_back(c.x);
    return v;
}

class QuoteModuli : public ::testing::Test {
protected:
    void SetUp() override { SetLineaProdotto(1); }
};

} // namespace

TEST_F(QuoteModuli, EveryValidModuleHoldsItsSectionsDrawingsAgainAndGetsItsSizesBack) {
    COffer o;
    Componi(o, {{SezPlenum, 500}, {SezFiltroCella, 300}, {SezVentilatore, 1000}});
    o.latoispezione = 2;
    o.Moduli = {Modulo(o, {0, 1}), Modulo(o, {2})};
    infoOggettiCad vecchio;
    vecchio.proprietario = 77;
    infoDwg vecchia;
    vecchia.proprietario = 77;
    for (infoPannelliSezione& m : o.Moduli) {
        m.OggettiCad.Add(vecchio);
        m.Disegni.push_back(vecchia);
    }
    o.Moduli[1].Valido = 0;

    EXPECT_EQ(o.CalcolaQuoteModuli(), 0);
    EXPECT_EQ(o.QuoteModuliInCalcolo, 0);

    const infoPannelliSezione& m = o.Moduli[0];
    ASSERT_EQ(m.OggettiCad.size(), 4u);
    ASSERT_EQ(m.Disegni.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(m.OggettiCad[k].proprietario, k < 2 ? 1 : 2) << k;
        EXPECT_EQ(m.Disegni[k].proprietario, k < 2 ? 1 : 2) << k;
        // Outside production mode nothing is moved.
        EXPECT_EQ(m.OggettiCad[k].Y1, 100);
        EXPECT_EQ(m.Disegni[k].offsetY, 50);
    }
    // Each section starts where the one before it ends; the module's own
    // values are back, the slot kind and deck the section changed too.
    EXPECT_EQ(Xviste(o, 0), std::vector<double>{0});
    EXPECT_EQ(Xviste(o, 1), std::vector<double>{500});
    EXPECT_EQ(m.LunghezzaInterna, 1234);
    EXPECT_EQ(m.AltezzaModulo, 987);
    EXPECT_EQ(m.TipoModulo, 0);
    EXPECT_EQ(m.OnTopModulo, 0);
    for (int i : {0, 1}) {
        ASSERT_EQ(S(o, i)->chiamate.size(), 1u);
        EXPECT_EQ(S(o, i)->chiamate[0].flag, 1) << "the flag is set while the drawings are rebuilt";
        EXPECT_EQ(S(o, i)->chiamate[0].altezzaModulo, 987);
        EXPECT_EQ(S(o, i)->chiamate[0].tipoModulo, 0);
    }
    // A module that is not valid keeps what it had.
    EXPECT_TRUE(S(o, 2)->chiamate.empty());
    ASSERT_EQ(o.Moduli[1].OggettiCad.size(), 1u);
    EXPECT_EQ(o.Moduli[1].OggettiCad[0].proprietario, 77);
    EXPECT_EQ(o.latoispezione, 2);
}

TEST_F(QuoteModuli, AUnitWithoutModulesIsLeftAsItWas) {
    COffer o;
    Componi(o, {{SezPlenum, 500}});
    EXPECT_EQ(o.CalcolaQuoteModuli(), 0);
    EXPECT_TRUE(o.Moduli.empty());
    EXPECT_EQ(o.QuoteModuliInCalcolo, 0);
    EXPECT_TRUE(S(o, 0)->chiamate.empty());
}

TEST_F(QuoteModuli, AJunctionAddsNothingButItsLength) {
    COffer o;
    Componi(o, {{SezPlenum, 500}, {SezGiunzione, 100}, {SezFiltroCella, 300}});
    o.Moduli = {Modulo(o, {0, 1, 2})};
    o.CalcolaQuoteModuli();
    EXPECT_TRUE(S(o, 1)->chiamate.empty());
    EXPECT_EQ(Xviste(o, 2), std::vector<double>{600});
    EXPECT_EQ(o.Moduli[0].OggettiCad.size(), 4u);
    for (const infoDwg& e : o.Moduli[0].Disegni)
        EXPECT_NE(e.proprietario, 2);
}

TEST_F(QuoteModuli, SectionsOfTheOtherDeckAreTakenOnlyWhereTheUnitJoinsTheDecks) {
    // An upper plenum in a lower module: skipped in a plain unit, taken in a
    // stacked one; a heat exchanger of the other deck is always taken.
    for (bool verticale : {false, true}) {
        COffer o;
        Componi(o, {{SezPlenum, 500}, {-SezPlenum, 400}, {-SezRecuperatoreStatico, 800}});
        o.Verticale = verticale;
        o.PosRipresa = -1;
        o.Moduli = {Modulo(o, {0, 1, 2})};
        o.CalcolaQuoteModuli();
        EXPECT_EQ(S(o, 1)->chiamate.size(), verticale ? 1u : 0u) << verticale;
        ASSERT_EQ(S(o, 2)->chiamate.size(), 1u) << verticale;
        // The other deck counts its x from 0.
        EXPECT_EQ(S(o, 2)->chiamate[0].x, verticale ? 400 : 0) << verticale;
    }
}

TEST_F(QuoteModuli, AUnitBuiltInOnePieceRunsTheReturnAndSupplyLinesApart) {
    for (bool affiancata : {false, true}) {
        COffer o;
        // Return line on top, the split box, the supply line.
        Componi(o, {{-SezPlenum, 300},
                    {-SezFiltroCella, 1000},
                    {SezCameraMiscela3, 900},
                    {SezFiltroTasca, 600},
                    {SezVentilatore, 1000}});
        o.TipoCostruzione = 1;
        o.RipresaAffiancata = affiancata;
        o.PosRipresa = 2;
        o.latoispezione = 2;
        o.Moduli = {Modulo(o, {0, 1, 2, 3, 4})};
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(o.GetSezione(i)->Posizione, i + 1);
        o.CalcolaQuoteModuli();
        // f runs on the return line, g on the supply line; right after the
        // split both take the larger.
        EXPECT_EQ(Xviste(o, 0), std::vector<double>{0});
        EXPECT_EQ(Xviste(o, 1), std::vector<double>{300});
        EXPECT_EQ(Xviste(o, 2), std::vector<double>{0});
        EXPECT_EQ(Xviste(o, 3), std::vector<double>{1300});
        EXPECT_EQ(Xviste(o, 4), std::vector<double>{1900});
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(S(o, i)->chiamate[0].altezzaModulo, 0) << "the height is 0 for the walk";
            // Beside the supply line the inspection side is 0 above, 1 below.
            EXPECT_EQ(S(o, i)->chiamate[0].lato, affiancata ? (i < 2 ? 0 : 1) : 2) << i;
        }
        EXPECT_EQ(o.Moduli[0].AltezzaModulo, 987);
        EXPECT_EQ(o.Moduli[0].LunghezzaInterna, 1234);
        EXPECT_EQ(o.latoispezione, 2);
    }
}

TEST_F(QuoteModuli, AHeatExchangerOfAnExchangerModuleAddsItsRealLengthLessAProfile) {
    COffer o;
    Componi(o, {{SezRecuperatoreRotativo, 800}, {SezFiltroCella, 300}});
    S(o, 0)->reale = 500;
    o.Moduli = {Modulo(o, {0, 1})};
    o.Moduli[0].TipoOrigine = 2;
    o.CalcolaQuoteModuli();
    EXPECT_EQ(Xviste(o, 1), std::vector<double>{double(800 - 500 - o.GetProfiloSerie(-1))});
    o.Moduli[0].TipoOrigine = 1;
    S(o, 1)->chiamate.clear();
    o.CalcolaQuoteModuli();
    EXPECT_EQ(Xviste(o, 1), std::vector<double>{800});
}

TEST_F(QuoteModuli, TheVerticalShiftOfASection) {
    COffer o;
    Componi(o, {{-SezPlenum, 300}, {SezCameraMiscela3, 900}, {SezFiltroTasca, 600}});
    o.PosRipresa = 1;
    const double P = o.GetProfiloSerie(-1);
    const double sopra = P + o.GetAltezzaEsterna(99);
    const double interna = o.GetAltezzaInternaModulo();
    ASSERT_NE(interna, sopra + 25);
    infoPannelliSezione basso = Modulo(o, {0, 1, 2}), alto = Modulo(o, {0}, true);
    struct Caso {
        const char* nome;
        int costruzione, sezione;
        bool moduloAlto, verticale, affiancata;
        int modoPareti;
        double atteso, base; // base -1: not written
    };
    const Caso casi[] = {
        {"same deck, not in one piece", 0, 2, false, false, false, 0, 0, -1},
        {"upper in a lower module", 0, 0, false, false, false, 0, interna, sopra},
        {"upper in a lower module, walls from outer sizes", 0, 0, false, false, false, 1, sopra, sopra},
        {"one piece, upper in its own module", 1, 0, true, false, false, 0, sopra + 25, sopra},
        {"one piece, a lower section", 1, 2, false, false, false, 0, 0, -1},
        {"one piece, stacked, lower at the split", 1, 1, false, true, false, 0, sopra + 25, sopra},
        {"one piece, stacked, lower after the split", 1, 2, false, true, false, 0, 0, -1},
        {"beside, upper", 1, 0, false, false, true, 0, o.GetBaseEsterna(1) + P, o.GetBaseEsterna(1) + P},
    };
    for (const Caso& c : casi) {
        o.TipoCostruzione = c.costruzione;
        o.Verticale = c.verticale;
        o.RipresaAffiancata = c.affiancata;
        o.ModoDimensioniPareti = short(c.modoPareti);
        double base = -1;
        EXPECT_EQ(o.GetOffsetVerticaleSezione(o.GetSezione(c.sezione), &base, c.moduloAlto ? alto : basso),
                  c.atteso)
            << c.nome;
        EXPECT_EQ(base, c.base) << c.nome;
        EXPECT_EQ(o.GetOffsetVerticaleSezione(o.GetSezione(c.sezione), nullptr, c.moduloAlto ? alto : basso),
                  c.atteso)
            << c.nome;
    }
    EXPECT_EQ(o.GetOffsetVerticaleSezione(nullptr, nullptr, basso), 0);
}

namespace {

// A module with one CAD object and one drawing entry from before (index
// 0) and then, as a section just added them, views 1 and 4, a kind-5
// dimension in view 1 and an entry placed relative to the one before.
infoPannelliSezione ModuloConDisegni() {
    infoPannelliSezione m;
    auto cad = [&](short vista, int tipo) {
        infoOggettiCad c;
        c.vista = vista;
        c.tipo = tipo;
        c.Y1 = 10;
        c.Y2 = 20;
        c.X2 = 30;
        c.parametro = 40;
        m.OggettiCad.Add(c);
    };
    auto dwg = [&](short vista, short riferimento) {
        infoDwg e;
        e.vista = vista;
        e.offsetY = 5;
        e.riferimentoY = riferimento;
        m.Disegni.push_back(e);
    };
    cad(1, 6);
    dwg(1, 0);
    cad(1, 6);
    cad(4, 6);
    cad(1, 5);
    dwg(1, 0);
    dwg(4, 0);
    dwg(1, 1);
    return m;
}

// Moved (+), hidden (h) or left (.) for each of the new records.
std::string Esito(const infoPannelliSezione& m) {
    std::string s;
    for (size_t k = 1; k < m.OggettiCad.size(); ++k) {
        const infoOggettiCad& c = m.OggettiCad[k];
        s += c.Y1 != 10 ? '+' : (c.flagRiserva && c.valoreRiserva == -999 ? 'h' : '.');
    }
    s += '|';
    for (size_t k = 1; k < m.Disegni.size(); ++k) {
        const infoDwg& e = m.Disegni[k];
        s += e.offsetY != 5 ? '+' : (e.flag[1] && e.valoreRiserva == -999 ? 'h' : '.');
    }
    return s;
}

} // namespace

TEST_F(QuoteModuli, TheShiftIsAppliedOnlyInProductionModeToWhatTheSectionAdded) {
    COffer o;
    Componi(o, {{-SezPlenum, 300}, {SezCameraMiscela3, 900}, {SezFiltroTasca, 600}, {SezVentilatore, 1000}});
    o.PosRipresa = 1;
    o.TipoCostruzione = 1;
    struct Caso {
        const char* nome;
        bool esecutivo;
        double shift;
        int sezione;
        bool moduloAlto, verticale, affiancata;
        std::string atteso;
    };
    const Caso casi[] = {
        {"not in production mode", false, 100, 0, false, false, false, "...|..."},
        {"no shift", true, 0, 0, false, false, false, "...|..."},
        {"a negative shift", true, -100, 0, false, false, false, "...|..."},
        {"upper on top: elevations move, the plan goes", true, 100, 0, false, false, false, "+h+|+h."},
        {"upper beside: the plan moves, the elevations go", true, 100, 0, false, false, true, "h+h|h+h"},
        {"lower on top: elevations move", true, 100, 3, false, false, false, "+.+|+.."},
        {"right after the split: nothing", true, 100, 2, false, false, false, "...|..."},
        {"stacked, lower at the split in its own deck: nothing", true, 100, 1, false, true, false, "...|..."},
        {"stacked, lower at the split in an upper module", true, 100, 1, true, true, false, "+h+|+h."},
    };
    for (const Caso& c : casi) {
        o.ModoEsecutivo = c.esecutivo;
        o.Verticale = c.verticale;
        o.RipresaAffiancata = c.affiancata;
        infoPannelliSezione m = ModuloConDisegni();
        m.OnTopModulo = c.moduloAlto ? 1 : 0;
        o.SpostaQuoteSezione(o.GetSezione(c.sezione), m, c.shift, 1, 1);
        EXPECT_EQ(Esito(m), c.atteso) << c.nome;
        // What was there before is never touched.
        EXPECT_EQ(m.OggettiCad[0].Y1, 10) << c.nome;
        EXPECT_EQ(m.Disegni[0].offsetY, 5) << c.nome;
    }
    // A move takes every height of the object: a kind-5 dimension's four.
    o.ModoEsecutivo = true;
    o.Verticale = false;
    o.RipresaAffiancata = 0;
    infoPannelliSezione m = ModuloConDisegni();
    o.SpostaQuoteSezione(o.GetSezione(0), m, 100, 1, 1);
    const infoOggettiCad& q = m.OggettiCad[3];
    EXPECT_EQ(std::make_tuple(q.Y1, q.Y2, q.X2, q.parametro), std::make_tuple(110.0, 120.0, 130.0, 140.0));
    const infoOggettiCad& r = m.OggettiCad[1];
    EXPECT_EQ(std::make_tuple(r.Y1, r.Y2, r.X2, r.parametro), std::make_tuple(110.0, 120.0, 30.0, 40.0));
    // Not in one piece, a section of the module's own deck stays.
    o.TipoCostruzione = 0;
    m = ModuloConDisegni();
    m.OnTopModulo = 1;
    o.SpostaQuoteSezione(o.GetSezione(0), m, 100, 1, 1);
    EXPECT_EQ(Esito(m), "...|...");
}

TEST_F(QuoteModuli, UpperSectionsOfAOnePieceUnitStandOnTheSupplyLineInProductionMode) {
    COffer o;
    Componi(o, {{-SezPlenum, 300}, {SezCameraMiscela3, 900}, {SezFiltroTasca, 600}});
    o.TipoCostruzione = 1;
    o.PosRipresa = 1;
    o.ModoEsecutivo = true;
    o.Moduli = {Modulo(o, {0, 1, 2})};
    o.CalcolaQuoteModuli();
    const infoPannelliSezione& m = o.Moduli[0];
    ASSERT_EQ(m.OggettiCad.size(), 6u);
    const double su = o.GetAltezzaInternaModulo();
    // The upper plenum: its elevation raised, its plan hidden; the others stay.
    EXPECT_EQ(m.OggettiCad[0].Y1, 100 + su);
    EXPECT_EQ(m.OggettiCad[1].valoreRiserva, -999);
    EXPECT_EQ(m.Disegni[0].offsetY, 50 + su);
    for (size_t k = 2; k < 6; ++k) {
        EXPECT_EQ(m.OggettiCad[k].Y1, 100) << k;
        EXPECT_EQ(m.Disegni[k].offsetY, 50) << k;
    }
}

namespace {

class QuoteModuliDemo : public zantest::ModelFixture {
protected:
    zantest::ShippedConfiguration config_;
    COffer offer_;
};

using Firma = std::tuple<int, short, double, double, QString>;
std::vector<std::vector<Firma>> Firme(const COffer& o) {
    std::vector<std::vector<Firma>> v;
    for (const infoPannelliSezione& m : o.Moduli) {
        v.emplace_back();
        for (const infoOggettiCad& c : m.OggettiCad)
            v.back().emplace_back(c.proprietario, c.vista, c.X1, c.Y1, c.layer);
        for (const infoDwg& e : m.Disegni)
            v.back().emplace_back(e.proprietario, e.vista, e.offsetX, e.offsetY, e.blocco);
    }
    return v;
}

} // namespace

TEST_F(QuoteModuliDemo, TheDemoUnitsModulesGetTheDrawingsOfTheSplitBack) {
    ASSERT_TRUE(config_.ok);
    offer_.TestMode = true;
    QString errore;
    ASSERT_TRUE(BuildDemoUnit(offer_, zantest::demo::kTaglio050, 4, &errore)) << errore.toStdString();
    offer_.ModoEsecutivo = true;
    ASSERT_TRUE(offer_.DividiInModuli()) << offer_.GetErroreModuli().toStdString();
    ASSERT_FALSE(offer_.Moduli.empty());
    const auto prima = Firme(offer_);
    size_t entita = 0;
    for (const auto& f : prima)
        entita += f.size();
    ASSERT_GT(entita, 0u) << "the demo unit's sections draw something";
    std::vector<std::pair<double, double>> misure;
    for (infoPannelliSezione& m : offer_.Moduli) {
        misure.emplace_back(m.LunghezzaInterna, m.AltezzaModulo);
        m.OggettiCad.clear();
        m.Disegni.clear();
    }
    offer_.latoispezione = 1;
    EXPECT_EQ(offer_.CalcolaQuoteModuli(), 0);
    EXPECT_EQ(Firme(offer_), prima);
    for (size_t i = 0; i < offer_.Moduli.size(); ++i)
        EXPECT_EQ(std::make_pair(offer_.Moduli[i].LunghezzaInterna, offer_.Moduli[i].AltezzaModulo),
                  misure[i])
            << i;
    EXPECT_EQ(offer_.latoispezione, 1);
    EXPECT_EQ(offer_.QuoteModuliInCalcolo, 0);
}
