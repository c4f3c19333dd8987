// The base-frame outline of the unit views: which views draw it, where the
// pieces lie, and the split around a recovery section.
#include "casing/ModuleRecords.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace dwgprova;

// One outline piece as drawn: its top line's ends and height, and its legs.
struct Pezzo {
    double sinistra, destra, cima;
    int gambe;
    bool operator==(const Pezzo&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Pezzo& p) {
    return os << "[" << p.sinistra << ", " << p.destra << "] at " << p.cima << " legs " << p.gambe;
}

struct Contorno : ::testing::Test {
    Disegno p{QStringLiteral("25.0"), {QStringLiteral("profili")}};
    int linea = GetLineaProdotto();

    void SetUp() override {
        SetLineaProdotto(1);
        p.offerta.Costruzione = 1;
        p.offerta.AltezzaMacchina = 1800;
        p.offerta.Altezza = 1500;
        p.offerta.Base = 1200;
    }
    // The unit length from the sections, with the two end profiles.
    double Lunghezza() {
        p.offerta.IDMacchina = 1;
        return p.offerta.CalcLunghezzaMacchina();
    }
    void TearDown() override { SetLineaProdotto(linea); }

    // The pieces drawn: a horizontal line opens a piece, vertical ones are its legs.
    std::vector<Pezzo> Pezzi() {
        std::vector<Pezzo> v;
        for (int i = 0; i < p.G().Count(); ++i) {
            const CadGraphic* g = *p.G().Item(i);
            const auto& pt = g->Vertices();
            if (pt.at(0).y == pt.at(1).y)
                v.push_back({std::min(pt[0].x, pt[1].x), std::max(pt[0].x, pt[1].x), pt[0].y, 0});
            else if (!v.empty())
                ++v.back().gambe;
        }
        return v;
    }
    void Svuota() {
        while (p.G().Count() > 0)
            ASSERT_TRUE(p.G().Remove(p.G().Count() - 1));
    }
};

TEST_F(Contorno, ViewRulesByModeTurnedDrawingAndSelectedModule) {
    p.Sezione(3920);
    ASSERT_EQ(Lunghezza(), 4000);
    p.offerta.Moduli.resize(2);
    p.offerta.Moduli[1].PosX = 1500;
    p.offerta.Moduli[1].LunghezzaInterna = 1000;
    const double larghezza = p.offerta.GetBaseConPareti(99), altezza = p.offerta.GetAltezzaConPareti(99);
    const double w = 50;
    const Pezzo testa{-w, larghezza + w, altezza + w, 2}, lungo{-w, 4000 + w, altezza + w, 2};
    const Pezzo modulo{1500 - w, 1500 + 1080 + w, altezza + w, 2};
    const Pezzo semplice{-w, larghezza + w, 1800 + w, 2}, sempliceLungo{-w, 4000 + w, 1800 + w, 2};
    struct Caso {
        int vista, girato, modo, selezionato;
        bool parteSingola;
        std::vector<Pezzo> attesi;
    } casi[] = {
        {0, 0, 0, -1, false, {testa}},
        {2, 0, 0, -1, false, {testa}},
        {1, 0, 0, -1, false, {lungo}},
        {3, 0, 0, -1, false, {lungo}},
        {4, 0, 0, -1, false, {}},
        {5, 0, 0, -1, false, {}},
        // A turned drawing shows the outline in its plan only.
        {1, 1, 0, -1, false, {}},
        {0, 1, 0, -1, false, {}},
        {4, 1, 0, -1, false, {lungo}},
        {5, 1, 0, -1, false, {}},
        // The simple outline at the unit's overall height, views 0 to 3 only.
        {0, 0, 1, -1, false, {semplice}},
        {3, 0, 1, -1, false, {sempliceLungo}},
        {4, 1, 1, -1, false, {}},
        {1, 0, 1, 1, false, {sempliceLungo}},
        // One module drawn: the piece over that module with its two profiles.
        {1, 0, 0, 1, false, {modulo}},
        {4, 1, 0, 1, false, {modulo}},
        {0, 0, 0, 1, false, {testa}},
        // Nothing while a single sheet-metal part is drawn.
        {1, 0, 0, -1, true, {}},
        {0, 0, 1, -1, true, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "view " << c.vista << " turned " << c.girato << " mode " << c.modo
                                        << " module " << c.selezionato << " part " << c.parteSingola);
        Svuota();
        p.offerta.VisteScambiate = c.girato;
        p.offerta.ModoContorno = c.modo;
        p.offerta.DisegnoParteSingola = c.parteSingola;
        p.d.m_nModuloSelezionato = short(c.selezionato);
        p.d.DrawProfiliBasamento(c.vista, 0);
        EXPECT_EQ(Pezzi(), c.attesi);
    }
}

TEST_F(Contorno, ProductLineTwoAndConstructionWithoutProfilesHaveNoOutline) {
    EXPECT_TRUE(p.d.HasProfiliBasamento());
    p.offerta.Costruzione = 0;
    EXPECT_FALSE(p.d.HasProfiliBasamento());
    p.offerta.Costruzione = 20;
    SetLineaProdotto(2);
    EXPECT_FALSE(p.d.HasProfiliBasamento());
}

TEST_F(Contorno, EndViewsOfAReturnLineStandOnBothHeights) {
    // A rotary wheel at the split: the first position is supply, yet the end
    // views carry the supply and the return height.
    p.Sezione(800);
    p.Sezione(600, SezRecuperatoreRotativo);
    p.Sezione(900);
    p.offerta.PosRipresa = 1;
    p.offerta.AltezzaRip = 1100;
    p.offerta.Verticale = false;
    const double atteso = p.offerta.GetAltezzaConPareti(99) + p.offerta.GetAltezzaConPareti(-1);
    ASSERT_NE(p.offerta.GetAltezzaConPareti(-1), p.offerta.GetAltezzaConPareti(99));
    p.d.DrawProfiliBasamento(0, 0);
    const auto pezzi = Pezzi();
    ASSERT_EQ(pezzi.size(), 1u);
    EXPECT_EQ(pezzi[0].cima, atteso + 50);
}

TEST_F(Contorno, ARecoverySectionAtTheSplitIsLeftUncovered) {
    // Return sections before the split, the recuperator, supply sections after.
    p.Sezione(700);
    p.Sezione(500);
    p.Sezione(900, SezRecuperatoreStatico);
    p.Sezione(1000);
    p.offerta.PosRipresa = 2;
    p.offerta.Verticale = false;
    ASSERT_EQ(Lunghezza(), 3180);
    infoPannelliSezione sopra;
    sopra.LatoRipresa = 1;
    sopra.PosZ = 1700;
    sopra.LunghezzaInterna = 1120;
    infoPannelliSezione sotto;
    sotto.LunghezzaInterna = 1900;
    p.offerta.Moduli = {sopra, sotto};
    const double altezza = p.offerta.GetAltezzaConPareti(99);
    for (int vista : {1, 3}) {
        SCOPED_TRACE(vista);
        Svuota();
        p.d.DrawProfiliBasamento(vista, 0);
        const std::vector<Pezzo> attesi{{-50, 1200 + 50, 1700 + 50, 2},
                                        {2100 - 50, 3100 + 50, altezza + 50, 2}};
        EXPECT_EQ(Pezzi(), attesi);
    }
    // A double-deck recuperator leaves out its vertical size.
    Svuota();
    struct Doppio : zantest::Fissa {
        using Fissa::Fissa;
        bool IsDoppio() const override { return true; }
    };
    p.offerta.RemoveSezione(2);
    p.offerta.InsertSezione(2, std::make_unique<Doppio>(SezRecuperatoreRotativo, 900, 1300));
    p.d.DrawProfiliBasamento(1, 0);
    const auto pezzi = Pezzi();
    ASSERT_EQ(pezzi.size(), 2u);
    EXPECT_EQ(pezzi[1].sinistra, 1200 + 1300 - 50);
    // A mixing box at the split counts only in a stacked unit: unstacked, the
    // upper deck and the rest of the unit as for any return line.
    Svuota();
    p.offerta.RemoveSezione(2);
    p.offerta.InsertSezione(2, std::make_unique<zantest::Fissa>(SezCameraMiscela, 900));
    p.d.DrawProfiliBasamento(1, 0);
    const std::vector<Pezzo> ripresa{{-50, 1200 + 50, 1700 + 50, 2}, {1200, 3180 + 50, altezza + 50, 1}};
    EXPECT_EQ(Pezzi(), ripresa);
    Svuota();
    p.offerta.Verticale = true;
    p.d.DrawProfiliBasamento(1, 0);
    ASSERT_EQ(Pezzi().size(), 2u);
    EXPECT_EQ(Pezzi()[1].sinistra, 1200 + 900 - 50);
    // The technical compartment on the return side raises the upper piece by its height.
    Svuota();
    p.offerta.Verticale = false;
    p.offerta.RemoveSezione(2);
    p.offerta.InsertSezione(2, std::make_unique<zantest::Fissa>(SezRecuperatoreStatico, 900));
    p.offerta.VanoTecnico = 1;
    p.offerta.latoattacchi = 1;
    p.offerta.NumModuliVanoTecnico = 1;
    infoPannelliSezione vano;
    vano.AltezzaModulo = 400;
    vano.LatoRipresa = 1;
    p.offerta.Moduli.push_back(vano);
    p.d.DrawProfiliBasamento(1, 0);
    const std::vector<Pezzo> vanoAlto{{-50, 1200 + 50, 1700 + 400 + 50, 2}, {2050, 3150, altezza + 50, 2}};
    EXPECT_EQ(Pezzi(), vanoAlto);
}

} // namespace
