// The damper box's geometry: its length by type and damper position, the
// placing of its dampers, its door, widths and the small answers the casing
// asks; and a full damper calculation of every box on the demo unit.
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/mixing/CamereMiscela.h"
#include "tests/sections/mixing/CamereFixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// The demo unit with known sizes: profile 40 mm (series 1), walls 50 mm,
// inner height 1800 (outer 1770), inner width Bu, the largest panel 3000.
class CamereGeometria : public zantest::CamereFixture {
protected:
    void SetUp() override {
        CamereFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.Serie = 1;
        offer_.SpessorePannelli = 1;
        offer_.Altezza = 1800;
        offer_.Base = 2000;
        offer_.LimitiPannelliPropri = false;
        offer_.LunghezzaMaxPannello = 3000;
        filtro_ = camera(offer_, 6); // position 2, the panel filter after it
        ASSERT_TRUE(filtro_);
        mezzo_ = aggiungi(offer_, 6, 4); // between the bag filter and the cooling coil
        ASSERT_TRUE(mezzo_);
        ASSERT_EQ(offer_.GetProfiloSerie(-1), 40);
        ASSERT_EQ(offer_.GetAltezzaEsterna(mezzo_->Posizione), 1770);
    }
    // The damper record of a box set by hand, as the sizing would leave it.
    static void serranda(CCamereMiscela* c, double H, double W, int N, double q1 = 0) {
        c->Serranda.H = H;
        c->Serranda.B = W;
        c->Serranda.NSERR = N;
        c->Serranda.POSX.assign(size_t(std::max(N, 1)), 0.0);
        c->Serranda.POSX[0] = q1;
        c->Valida = 1;
    }
    // The profiles the panel divisions add to the box's length.
    int divisioni(CCamereMiscela* c) {
        return (c->HasDivisionePannelli(1) ? 40 : 0) + (c->HasDivisionePannelli(2) ? 40 : 0);
    }
    CCamereMiscela* filtro_ = nullptr; // followed by a panel filter
    CCamereMiscela* mezzo_ = nullptr;  // in the middle of the deck, no filter after it
};

} // namespace

TEST_F(CamereGeometria, TheSingleDamperBoxIsAsLongAsItsDampersNeed) {
    struct Caso {
        const char* nome;
        bool conFiltro;
        int v26, v21;
        double H, W;
        int N;
        double Q1;
        int base;
        int atteso; // without the panel divisions
    };
    const Caso casi[] = {
        // (500 + 190) x 2 + 50: a low unit's side damper narrower than the wall
        {"side, two dampers", false, 62, 51, 500, 1200, 2, 0, 2000, 1430},
        {"side, internal damper", false, 62, 544, 500, 1200, 2, 0, 2000, 1530},
        {"side opposite, five dampers: a profile past the panel limit", false, 473, 51, 500, 1200, 5, 0, 2000,
         3490},
        {"side damper wider than the wall: no margin", false, 62, 51, 500, 1800, 1, 0, 2000, 690},
        {"roof, narrower than the unit", false, 61, 51, 500, 1200, 1, 0, 2000, 740},
        {"roof, unit 2400 wide", false, 61, 51, 500, 1200, 1, 0, 2400, 690},
        {"front in the middle of a deck", false, 63, 51, 500, 1200, 1, 0, 2000, 200},
        {"side before a panel filter", true, 62, 51, 500, 1200, 1, 0, 2000, 850},
        {"side before a panel filter, damper set in", true, 62, 51, 500, 1200, 1, 100, 2000, 990},
        {"roof before a panel filter", true, 61, 51, 50, 1200, 1, 0, 2000, 300},
        {"front before a panel filter: no minimum", true, 63, 51, 500, 1200, 1, 0, 2000, 200},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CCamereMiscela* box = c.conFiltro ? filtro_ : mezzo_;
        offer_.Base = short(c.base);
        ASSERT_TRUE(box->SetValoreAccessorio(opzcam::PosizioneSerranda, c.v26));
        ASSERT_TRUE(box->SetValoreAccessorio(opzcam::ModelloSerranda, c.v21));
        serranda(box, c.H, c.W, c.N, c.Q1);
        EXPECT_EQ(box->GetLunghezza(), c.atteso + divisioni(box));
        EXPECT_EQ(box->Lunghezza, box->GetLunghezza()) << "the length is stored";
    }
}

TEST_F(CamereGeometria, AFrontDamperAtTheUnitsEndTakesNoLength) {
    CCamereMiscela* fine = aggiungi(offer_, 6, offer_.GetNumSezioni());
    ASSERT_TRUE(fine && fine->IsUltimaSezione());
    ASSERT_TRUE(fine->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Fronte));
    serranda(fine, 500, 1200, 1);
    EXPECT_EQ(fine->GetLunghezza(), divisioni(fine));
    ASSERT_TRUE(fine->SetValoreAccessorio(opzcam::ModelloSerranda, opzcam::Interna));
    EXPECT_EQ(fine->GetLunghezza(), 200 + divisioni(fine)) << "an internal damper needs its space";
}

TEST_F(CamereGeometria, InvalidBoxesAndCustomSizesAnswerWithoutTheRules) {
    serranda(mezzo_, 500, 1200, 1);
    mezzo_->Valida = 0;
    EXPECT_EQ(mezzo_->GetLunghezza(), -1);
    mezzo_->Valida = 1;
    offer_.LunghezzeCustom = true;
    mezzo_->LunghezzaCustom = 1234;
    EXPECT_EQ(mezzo_->GetLunghezza(), 1234);
}

TEST_F(CamereGeometria, TwoAndThreeDamperBoxes) {
    CCamereMiscela* b7 = aggiungi(offer_, 7, 4);
    ASSERT_TRUE(b7 && b7->Camera2);
    // Own damper at the front, the return damper on the roof: Camera2's space alone.
    ASSERT_TRUE(b7->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Fronte));
    ASSERT_TRUE(b7->Camera2->SetValoreAccessorio(opzcam::PosizioneL, opzcam::SopraL));
    serranda(b7, 500, 1200, 1);
    serranda(b7->Camera2.get(), 400, 1200, 1);
    offer_.Base = 2000;
    EXPECT_EQ(b7->GetLunghezza(), 400 + 190 + 50 + divisioni(b7)) << "a narrow unit adds 50";
    offer_.Base = 2400;
    EXPECT_EQ(b7->GetLunghezza(), 400 + 190 + divisioni(b7)) << "never the 300 minimum";
    // Own damper on the roof, Camera2 on the side: the larger candidate, at least 300.
    ASSERT_TRUE(b7->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Sopra));
    ASSERT_TRUE(b7->Camera2->SetValoreAccessorio(opzcam::PosizioneL, opzcam::LatoL));
    serranda(b7, 100, 1200, 1);
    serranda(b7->Camera2.get(), 80, 1200, 1);
    EXPECT_EQ(b7->GetLunghezza(), 80 + 190 + 50 + divisioni(b7)) << "the larger candidate";

    CCamereMiscela* b8 = aggiungi(offer_, 8, 5);
    ASSERT_TRUE(b8 && b8->Camera3);
    offer_.Base = 2500;
    ASSERT_TRUE(b8->SetValoreAccessorio(opzcam::PosizioneL, opzcam::SopraL));
    ASSERT_TRUE(b8->Camera3->SetValoreAccessorio(opzcam::PosizioneL, opzcam::SopraL));
    serranda(b8, 1200, 1200, 1);
    serranda(b8->Camera3.get(), 1200, 1200, 1);
    ASSERT_FALSE(offer_.Verticale);
    EXPECT_EQ(b8->GetLunghezza(), 1390 + 1390 + 40 + 40 + divisioni(b8)) << "past 2400: a second profile";
    serranda(b8, 500, 1200, 1);
    serranda(b8->Camera3.get(), 500, 1200, 1);
    EXPECT_EQ(b8->GetLunghezza(), 690 + 690 + 40 + divisioni(b8));
    EXPECT_EQ(b8->GetSpessoreExtra(), 10) << "a roof damper";
}

TEST_F(CamereGeometria, PlacingTheDampersOfASingleDamperBox) {
    ASSERT_TRUE(mezzo_->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Lato));
    serranda(mezzo_, 500, 1200, 2);
    mezzo_->Lunghezza = 1430;
    mezzo_->AdattaGeometria(0, 0, false);
    const infoSerranda& r = mezzo_->Serranda;
    ASSERT_GE(r.POSX.size(), 2u);
    EXPECT_EQ(r.POSX[0], 50) << "a margin in a low unit";
    EXPECT_EQ(r.POSX[1], 690 + 40 + 50);
    EXPECT_EQ(r.DIMX[0], 690 + 50);
    EXPECT_EQ(r.DIMX[1], 690 + 780);
    EXPECT_EQ(r.POSY[0], (1770 - 1200) / 2);
    EXPECT_EQ(r.DIMY[1], 1770);
    EXPECT_EQ(r.TIPOY, 1);

    // Kept offsets: the starts stay, the ends follow.
    mezzo_->Serranda.POSX = {7, 8};
    mezzo_->AdattaGeometria(0, 0, true);
    EXPECT_EQ(mezzo_->Serranda.POSX, (std::vector<double>{7, 8}));
    EXPECT_EQ(mezzo_->Serranda.DIMX[0], 690 + 7);

    // No damper: the lists are left as they are.
    serranda(mezzo_, 500, 1200, 0);
    mezzo_->Serranda.POSX = {11};
    mezzo_->Serranda.DIMX = {12};
    mezzo_->AdattaGeometria(0, 0, false);
    EXPECT_EQ(mezzo_->Serranda.POSX, std::vector<double>{11});
    EXPECT_EQ(mezzo_->Serranda.DIMX, std::vector<double>{12});

    // A side damper wider than the wall keeps no negative offset.
    serranda(mezzo_, 500, 2000, 1);
    mezzo_->AdattaGeometria(0, 0, false);
    EXPECT_EQ(mezzo_->Serranda.POSY[0], 0);
}

TEST_F(CamereGeometria, DoorsWidthsAndTheCasingsQuestions) {
    // A roof damper without a filter after the box: no door.
    ASSERT_TRUE(mezzo_->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Sopra));
    serranda(mezzo_, 500, 1200, 1);
    mezzo_->LarghezzaPorta = 700;
    EXPECT_FALSE(mezzo_->IsPortaRichiesta(true));
    EXPECT_EQ(mezzo_->LarghezzaPorta, 0);
    // A front damper: no door.
    ASSERT_TRUE(filtro_->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Fronte));
    EXPECT_FALSE(filtro_->IsPortaRichiesta(true));
    // A side damper before the panel filter: a door as long as the box.
    ASSERT_TRUE(filtro_->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Sopra));
    serranda(filtro_, 500, 1200, 1);
    const int L = filtro_->GetLunghezza();
    EXPECT_TRUE(filtro_->IsPortaRichiesta(true));
    EXPECT_GT(filtro_->LarghezzaPorta, 0);
    EXPECT_LE(filtro_->LarghezzaPorta, L);
    EXPECT_TRUE(filtro_->IsPortaSempre());

    // The width a front or roof damper needs beyond the unit's.
    ASSERT_TRUE(mezzo_->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Fronte));
    offer_.Base = 2000;
    serranda(mezzo_, 500, 1955, 1);
    EXPECT_EQ(mezzo_->GetAttributoMaxBatterie(), 60) << "(2055 - 2000) to the next 10, plus 10";
    serranda(mezzo_, 500, 1200, 1);
    EXPECT_EQ(mezzo_->GetAttributoMaxBatterie(), 0);

    // The extra share of the passage: none for a long side-damper box.
    ASSERT_TRUE(mezzo_->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Lato));
    mezzo_->Lunghezza = 3500;
    EXPECT_EQ(mezzo_->GetPercentualeExtra(), 0);
    mezzo_->Lunghezza = 1000;
    EXPECT_EQ(mezzo_->GetPercentualeExtra(), 100);

    // The share of the supply flow of a two-damper box; a type-8 box at the return flow.
    CCamereMiscela* b7 = aggiungi(offer_, 7, 1);
    ASSERT_TRUE(b7);
    b7->Portata = offer_.GetPortata(99) / 4.0;
    EXPECT_DOUBLE_EQ(b7->GetLarghezzaSpeciale(), 0.25);
    ASSERT_TRUE(b7->Camera2->SetValoreAccessorio(opzcam::ModelloSerrandaL, opzcam::AperturaL));
    EXPECT_EQ(b7->GetLarghezzaSpeciale(), 0);
    EXPECT_EQ(mezzo_->GetLarghezzaSpeciale(), -1);
}

TEST_F(CamereGeometria, EveryBoxOfTheDemoUnitIsSizedWithFiniteFigures) {
    offer_.Portatarip = 4000; // the return line the three-damper box splits
    CCamereMiscela* b7 = aggiungi(offer_, 7, 1);
    CCamereMiscela* b8 = aggiungi(offer_, 8, 5);
    ASSERT_TRUE(b7 && b8);
    EXPECT_EQ(b8->Portata, 4000);
    const int posizioni26[] = {opzcam::Sopra, opzcam::Lato, opzcam::Fronte, opzcam::LatoOpposto};
    const int posizioni41[] = {opzcam::SopraL, opzcam::LatoL, opzcam::FronteL, opzcam::LatoOppostoL};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        for (CCamereMiscela* c : camere(offer_)) {
            if (c->IdSezione == 8)
                c->SetValoreAccessorio(opzcam::PosizioneL, posizioni41[i]);
            else
                c->SetValoreAccessorio(opzcam::PosizioneSerranda, posizioni26[i]);
            for (CCamereMiscela* l : {c->Camera2.get(), c->Camera3.get()})
                if (l && l->IdSezione == 8) l->SetValoreAccessorio(opzcam::PosizioneL, posizioni41[3 - i]);
        }
        for (CCamereMiscela* c : camere(offer_)) {
            SCOPED_TRACE(c->IdSezione);
            EXPECT_TRUE(c->CalcManiglie(false));
            const int L = c->GetLunghezza();
            EXPECT_GE(L, 0);
            for (CCamereMiscela* d : {c, c->Camera2.get(), c->Camera3.get()}) {
                if (!d) continue;
                const infoSerranda& r = d->Serranda;
                EXPECT_TRUE(std::isfinite(r.B) && std::isfinite(r.H));
                const std::pair<const char*, const std::vector<double>*> liste[] = {
                    {"start", &r.POSX}, {"across", &r.POSY}, {"end", &r.DIMX}, {"wall", &r.DIMY}};
                for (const auto& [nome, v] : liste)
                    for (double x : *v)
                        EXPECT_TRUE(std::isfinite(x) && x >= 0)
                            << nome << " " << x << " of type " << d->IdSezione;
            }
        }
    }
    EXPECT_GT(b8->Serranda.NSERR, 0) << "the exhaust damper is sized";
    EXPECT_GT(b8->Camera2->Serranda.NSERR, 0) << "the recirculation damper is sized";
}

// The demo units whose return line meets the supply line at a three-damper
// box: stacked, and on an upper deck side by side.
TEST_F(CamereGeometria, TheThreeDamperBoxOfTheStackedDemoUnits) {
    struct Forma {
        const char* nome;
        bool (*build)(COffer&, int, QString*);
    };
    const Forma forme[] = {{"stacked", &BuildDemoUnitSovrapposta},
                           {"return on top", &BuildDemoUnitRipresaSopra}};
    for (const Forma& f : forme) {
        SCOPED_TRACE(f.nome);
        COffer o;
        o.SetDatabases(&offerte_, &offerte_, nullptr);
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(f.build(o, zantest::demo::kTaglio050, &why)) << why.toStdString();
        CCamereMiscela* b8 = camera(o, 8);
        ASSERT_TRUE(b8 && b8->Camera2 && b8->Camera3);
        EXPECT_TRUE(b8->CalcManiglie(false));
        const int L = b8->GetLunghezza();
        EXPECT_GT(L, 0);
        if (o.Verticale) {
            EXPECT_EQ(b8->GetAltezza(), 2 * o.GetSpessorePareti(-1) + o.GetAltezza(-1) + o.GetAltezza(99))
                << "both decks";
            EXPECT_EQ(b8->GetLunghezzaPianoA(), L);
            EXPECT_EQ(b8->GetLunghezzaPianoB(), L);
        } else {
            EXPECT_EQ(b8->GetLunghezzaPianoB(), L - b8->GetLunghezzaPianoA() - 2 * o.GetProfiloSerie(-1));
        }
        for (CCamereMiscela* d : {b8, b8->Camera2.get(), b8->Camera3.get()}) {
            EXPECT_GT(d->Serranda.NSERR, 0) << d->IdSezione;
            EXPECT_GT(d->Serranda.B, 0);
            EXPECT_GT(d->Serranda.H, 0);
        }
        EXPECT_TRUE(std::isfinite(b8->GetLunghezzaReale()));
        EXPECT_TRUE(std::isfinite(b8->GetAltezzaSpeciale()));
        const short basamento = b8->GetTipoBasamento();
        EXPECT_TRUE(basamento == 0 || basamento == 1 || basamento == 2);
    }
}

// Sizes the user fixed (the damper sheet keeps them and freezes the box):
// the recalculation only places the dampers, record and length stay.
TEST_F(CamereGeometria, AFrozenDamperKeepsItsSizesThroughARecalculation) {
    ASSERT_TRUE(mezzo_->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Lato));
    ASSERT_TRUE(mezzo_->CalcManiglie(false));
    ASSERT_GT(mezzo_->Serranda.NSERR, 0);
    mezzo_->Serranda.B = 700;
    mezzo_->Serranda.H = 300;
    mezzo_->Serranda.NSERR = 1;
    mezzo_->SerrandaBloccata = 1;
    const int L = mezzo_->GetLunghezza();
    EXPECT_TRUE(mezzo_->CalcManiglie(false));
    EXPECT_EQ(mezzo_->Serranda.B, 700);
    EXPECT_EQ(mezzo_->Serranda.H, 300);
    EXPECT_EQ(mezzo_->Serranda.NSERR, 1);
    EXPECT_EQ(mezzo_->GetLunghezza(), L);
    mezzo_->SerrandaBloccata = 0;
    EXPECT_TRUE(mezzo_->CalcManiglie(false));
    EXPECT_NE(mezzo_->Serranda.H, 300) << "sized again from the flow";
}

TEST_F(CamereGeometria, LineTwoLengthsAreTheTypeRowsOnes) {
    SetLineaProdotto(2);
    ASSERT_TRUE(mezzo_->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Lato));
    serranda(mezzo_, 500, 1200, 5); // the line-1 rules would make it 3490 long
    CBaseSectGrid base(SezCameraMiscela);
    base.Offerta = &offer_;
    base.Posizione = mezzo_->Posizione;
    base.Valida = 1;
    base.Lunghezza = theCatalogoSezioni().GetCfgSezione(SezCameraMiscela)->LEN;
    EXPECT_EQ(mezzo_->GetLunghezza(), base.GetLunghezza());
    SetLineaProdotto(1);
}
