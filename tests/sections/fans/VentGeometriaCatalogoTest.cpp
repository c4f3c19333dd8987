// The fan's rules that read the demo catalogue: the outlet damper of
// [SERRANDA PREMENTE VENTILATORI] and the fan wall of [FANWALL], with the
// room a fan wall needs.
#include "offer/Offer.h"
#include "sections/fans/VentGeometria.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/StartupTables.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

class VentCatalogo : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        DatabasiAvvio d;
        ASSERT_TRUE(d.macchine.open(path("macchine.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(d.macchineJov.open(path("macchine.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(d.prezzi.open(path("prezzi.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(d.prezziJov.open(path("prezzi.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(theTabelleAvvio().Carica(d, 1));
        o_.TestMode = true;
        // The 20000 m3/h demo size: net passage 1840 x 1210 mm.
        o_.Base1 = 1840;
        o_.Alt1 = 1210;
        o_.Base = 1890;
        o_.Altezza = 1260;
        o_.Serie = 1;
        o_.LunghezzaMaxModulo = 6000;
        auto f = std::make_unique<CVentMandata>();
        f_ = f.get();
        f_->Offerta = &o_;
        f_->Valida = 1;
        f_->rigaselezionata = 1;
        f_->motore.IdMotore = 1;
        f_->prezzoVentilatore = COleCurrency(1000, 0);
        f_->Accessori[opzvent::Gemellare].valore = opzvent::UnVentilatore;
        ASSERT_TRUE(o_.InsertSezione(0, std::move(f)));
        for (int i = 0; i < 2; ++i)
            o_.AddSezione(SezPlenumVuoto, -1);
        o_.UpdatePosizioniSezioni(false);
        notes_->clear();
    }
    void TearDown() override {
        theTabelleAvvio().Svuota();
        ModelFixture::TearDown();
    }
    void Plug(int ditta, int serie, int diametro) {
        f_->Accessori[opzvent::GenereVentilatore].valore = opzvent::PlugFan;
        f_->ditta = short(ditta);
        f_->SERIEVENTILATORE = short(serie);
        f_->diametro = short(diametro);
        f_->datiFunzionamento.SetDiametro(diametro);
    }
    COffer o_;
    CVentMandata* f_ = nullptr;
};

} // namespace

TEST_F(VentCatalogo, OutletDamperByMakerSeriesKindAndDiameter) {
    struct Caso {
        const char* nome;
        bool plug;
        int ditta, serie, pmblue, numDoppio;
        double diametro;
        bool trovato;
        int numero;
        double b, h;
    } casi[] = {
        {"housed 400", false, 0, 0, 0, 0, 400, true, 1, 550, 550},
        {"housed 400, twins: two dampers", false, 0, 0, 0, 2, 400, true, 2, 550, 550},
        {"housed 400, two fans", false, 0, 0, 0, 1, 400, true, 2, 550, 550},
        {"COMEFRI plug 560", true, 0, 0, 0, 0, 560, true, 1, 600, 600},
        {"EC plug 450", true, 3, 2, 0, 0, 450, true, 1, 500, 500},
        {"PMBlue plug 450 reads series 0", true, 3, 2, 1, 0, 450, true, 1, 500, 500},
        {"a diameter outside the table", false, 0, 0, 0, 0, 999, false, 0, 0, 0},
        {"a diameter that rounds to a row", false, 0, 0, 0, 0, 399.6, true, 1, 550, 550},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        f_->Accessori[opzvent::GenereVentilatore].valore = c.plug ? opzvent::PlugFan : 146;
        f_->ditta = short(c.ditta);
        f_->SERIEVENTILATORE = short(c.serie);
        f_->PMBLUE = c.pmblue;
        f_->numDoppio = c.numDoppio;
        f_->serrandaPremente = infoSerranda();
        o_.TestMode = false;
        notes_->clear();
        EXPECT_EQ(f_->LoadSerrandaPremente(c.diametro), c.trovato);
        EXPECT_EQ(f_->serrandaPremente.NSERR, c.numero);
        if (c.trovato) {
            EXPECT_DOUBLE_EQ(f_->serrandaPremente.B, c.b);
            EXPECT_DOUBLE_EQ(f_->serrandaPremente.H, c.h);
            EXPECT_TRUE(notes_->texts().isEmpty());
        } else {
            ASSERT_EQ(notes_->texts().size(), 1) << "one message";
            EXPECT_TRUE(notes_->texts().front().endsWith(QStringLiteral(" [SERRANDA PREMENTE VENTILATORI]")));
        }
    }
    // In test mode the missing row is not shown.
    o_.TestMode = true;
    notes_->clear();
    f_->numDoppio = 0;
    EXPECT_FALSE(f_->LoadSerrandaPremente(999));
    EXPECT_TRUE(notes_->texts().isEmpty());
}

// The demo wall of four EC plug fans of 450 in the 20000 m3/h size: the
// available 2000 x 1530 mm take the 2 x 2 layout (cells closest to square),
// spaced 1.7 diameters.
TEST_F(VentCatalogo, FanWallLayoutAndTheRoomItNeeds) {
    Plug(3, 2, 450);
    f_->ZWALL = 4;
    infoFunzionamento r;
    const auto w = f_->CalcolaFanWall(4, 450, r);
    EXPECT_EQ(w.righe, 2);
    EXPECT_EQ(w.colonne, 2);
    EXPECT_DOUBLE_EQ(w.agMin, 1.4);
    EXPECT_DOUBLE_EQ(w.agMax, 2.5);
    EXPECT_DOUBLE_EQ(w.offsetX, 500);
    EXPECT_DOUBLE_EQ(w.offsetY, 382.5);
    // N = 450 x 1.4 x 2 = 1260 in height and width.
    EXPECT_EQ(f_->GetPercentualeExtra(), std::max(ventgeom::ArrotondaDecina(1260 - o_.GetAltezza(1)), 1));
    EXPECT_EQ(f_->GetAttributoMaxBatterie(), std::max(ventgeom::ArrotondaDecina(1260 - o_.GetBase(1)), 1));
    std::vector<double> centri;
    f_->GetQuoteFanWall(centri, false);
    ASSERT_EQ(centri.size(), 2u);
    EXPECT_DOUBLE_EQ(centri[1] - centri[0], o_.GetBaseDouble(1) / 2);
    // The dimension chain round the two columns.
    CArrayCad cad;
    infoOggettiCad modello;
    modello.vista = 4;
    f_->AddLineeFanWall(cad, modello, 200, centri, 0, o_.GetBaseDouble(1));
    ASSERT_EQ(cad.size(), 5u);
    EXPECT_EQ(cad[0].tipo, 6);
    EXPECT_DOUBLE_EQ(cad[0].Y1, 0);
    EXPECT_DOUBLE_EQ(cad[0].Y2, centri[0] - 200);
    EXPECT_DOUBLE_EQ(cad[4].Y2, o_.GetBaseDouble(1));
    // A diameter too large for the spacing range: no layout, no room.
    const auto grande = f_->CalcolaFanWall(4, 900, r);
    EXPECT_EQ(grande.righe, 0);
    Plug(3, 2, 900);
    EXPECT_EQ(f_->GetPercentualeExtra(), 0);
    EXPECT_EQ(f_->GetAttributoMaxBatterie(), 0);
}

// A Ziehl-Abegg fan wall keeps the maker's gap between its fans: the
// catalogue row is the one of the fan's model designation (the key of every
// maker look-up), not of its display name, and the gap halves the cell
// offsets and is kept in the working data.
TEST_F(VentCatalogo, FanWallGapOfTheCatalogueRowOfTheModelDesignation) {
    // The demo catalogue's row of ZP45-3E-EC keeps 40 mm between its fans.
    theTabelleAvvio().Svuota();
    DatabasiAvvio d;
    ASSERT_TRUE(d.macchine.open(path("macchine.mdb"), db::Access::ReadOnly));
    ASSERT_TRUE(d.macchineJov.open(path("macchine.mdb"), db::Access::ReadOnly));
    ASSERT_TRUE(d.prezzi.open(path("prezzi.mdb"), db::Access::ReadOnly));
    ASSERT_TRUE(d.prezziJov.open(path("prezzi.mdb"), db::Access::ReadOnly));
    ASSERT_TRUE(theTabelleAvvio().Carica(d, 1));
    Plug(3, 2, 450);
    f_->ZWALL = 4;
    infoFunzionamento r;
    r.SetDesignazione(QStringLiteral("ZP45-3E-EC"));
    r.SetNomVent(QStringLiteral("ZP 450.E"));
    const auto w = f_->CalcolaFanWall(4, 450, r);
    EXPECT_EQ(w.righe, 2);
    EXPECT_DOUBLE_EQ(w.offsetX, 500 - 20);
    EXPECT_DOUBLE_EQ(w.offsetY, 382.5 - 20);
    EXPECT_DOUBLE_EQ(r.DistanzaFanWall(), 40);
}
