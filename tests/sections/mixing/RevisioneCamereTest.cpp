// Second reading of the damper boxes: the placing of the two- and
// three-damper boxes' dampers, their doors and the answers the casing asks,
// case by case against the rules.
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/mixing/CamereSimbolo.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/sections/mixing/CamereFixture.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace zan;

namespace {

// The demo unit with known sizes: profile 40 mm, inner height 1800 (outer
// 1770), inner width 2000, the largest panel 3000.
class RevisioneCamere : public zantest::CamereFixture {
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
        ASSERT_EQ(offer_.GetProfiloSerie(-1), 40);
    }
    static void serranda(CCamereMiscela* c, double H, double W, int N, double q1 = 0) {
        c->Serranda.H = H;
        c->Serranda.B = W;
        c->Serranda.NSERR = N;
        c->Serranda.POSX.assign(size_t(std::max(N, 1)), 0.0);
        c->Serranda.POSX[0] = q1;
        c->Valida = 1;
    }
};

} // namespace

TEST_F(RevisioneCamere, TheTwoDamperBoxPlacesItsOwnAndItsReturnDamper) {
    CCamereMiscela* b7 = aggiungi(offer_, 7, 4);
    ASSERT_TRUE(b7 && b7->Camera2);
    const double AE = offer_.GetAltezzaEsterna(b7->Posizione);
    CCamereMiscela* c2 = b7->Camera2.get();
    ASSERT_TRUE(b7->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Sopra));
    ASSERT_TRUE(c2->SetValoreAccessorio(opzcam::PosizioneL, opzcam::LatoL));
    serranda(b7, 500, 1200, 1);
    serranda(c2, 400, 1200, 1);
    b7->Lunghezza = 1000;
    b7->AdattaGeometria(0, 0, false);
    // Own roof damper in a unit narrower than 2400 and wider than the damper: 50 in.
    EXPECT_EQ(b7->Serranda.POSX[0], 50);
    EXPECT_EQ(b7->Serranda.DIMX[0], 500 + 190 + 50);
    // Camera2 on the side of a low unit, shorter than the largest panel: 50 in.
    const double fine = b7->IsFineModulo() ? 1000 : 400 + 190;
    EXPECT_EQ(c2->Serranda.POSX[0], 50);
    EXPECT_EQ(c2->Serranda.DIMX[0], fine + 50);
    EXPECT_EQ(c2->Serranda.POSY[0], (AE - 1200) / 2);
    EXPECT_EQ(c2->Serranda.TIPOY, 1);
    // An internal own damper moves the return damper 190 in.
    ASSERT_TRUE(b7->SetValoreAccessorio(opzcam::ModelloSerranda, opzcam::Interna));
    b7->AdattaGeometria(0, 0, false);
    EXPECT_EQ(c2->Serranda.POSX[0], 190);
    EXPECT_EQ(c2->Serranda.DIMX[0], fine + 190);
    // Camera2 at the front: the wall's height, centred across it.
    ASSERT_TRUE(c2->SetValoreAccessorio(opzcam::PosizioneL, opzcam::FronteL));
    b7->AdattaGeometria(0, 0, false);
    EXPECT_EQ(c2->Serranda.DIMX[0], AE);
    EXPECT_EQ(c2->Serranda.POSX[0], (AE - 400) / 2);
}

TEST_F(RevisioneCamere, TheThreeDamperBoxPlacesItsDampersInARow) {
    CCamereMiscela* b8 = aggiungi(offer_, 8, 4);
    ASSERT_TRUE(b8 && b8->Camera3);
    ASSERT_FALSE(offer_.Verticale);
    CCamereMiscela* c3 = b8->Camera3.get();
    const double AE = offer_.GetAltezzaEsterna(b8->Posizione);
    ASSERT_TRUE(b8->SetValoreAccessorio(opzcam::PosizioneL, opzcam::SopraL));
    ASSERT_TRUE(c3->SetValoreAccessorio(opzcam::PosizioneL, opzcam::SopraL));
    serranda(b8, 500, 1200, 1);
    serranda(c3, 400, 1200, 1);
    b8->Lunghezza = 1500;
    b8->AdattaGeometria(0, 0, false);
    EXPECT_EQ(b8->Serranda.POSX[0], 50);
    EXPECT_EQ(b8->Serranda.DIMX[0], 500 + 50 + 190);
    EXPECT_EQ(c3->Serranda.DIMX[0], 400 + 190 + 50);
    EXPECT_EQ(c3->Serranda.POSX[0], 50);
    b8->Lunghezza = 2500;
    b8->AdattaGeometria(0, 0, false);
    EXPECT_EQ(c3->Serranda.POSX[0], 190) << "a box longer than 2400";
    // Side dampers: 50 in, and a profile more after a section that is no junction.
    ASSERT_TRUE(b8->SetValoreAccessorio(opzcam::PosizioneL, opzcam::LatoL));
    ASSERT_TRUE(c3->SetValoreAccessorio(opzcam::PosizioneL, opzcam::LatoL));
    b8->Lunghezza = 1500;
    b8->AdattaGeometria(0, 0, false);
    CBaseSect* prima = offer_.GetSezionePrecedente(b8->Posizione, 1);
    ASSERT_TRUE(prima);
    const double d = 50 + (!COffer::IsGiunzione(prima) && prima->HasDivisionePannelli(2) == 0 ? 40 : 0);
    EXPECT_EQ(b8->Serranda.POSX[0], d);
    EXPECT_EQ(b8->Serranda.DIMX[0], 500 + 190 + d);
    EXPECT_EQ(b8->Serranda.POSY[0], (AE - 1200) / 2);
    EXPECT_EQ(c3->Serranda.POSX[0], 50);
    EXPECT_EQ(c3->Serranda.DIMX[0], 400 + 190 + 50);
    EXPECT_EQ(c3->Serranda.POSY[0], (AE - 1200) / 2);
}

TEST_F(RevisioneCamere, TheDeckLengthsOfTheBoxes) {
    CCamereMiscela* b8 = aggiungi(offer_, 8, 4);
    ASSERT_TRUE(b8 && b8->Camera3);
    ASSERT_TRUE(b8->SetValoreAccessorio(opzcam::PosizioneL, opzcam::SopraL));
    serranda(b8, 500, 1200, 1);
    b8->Lunghezza = 1500;
    EXPECT_EQ(b8->GetLunghezzaPianoA(), 500 + 190 + 50);
    EXPECT_EQ(b8->GetLunghezzaPianoB(), 1500 - 740 - 80);
    ASSERT_TRUE(b8->SetValoreAccessorio(opzcam::PosizioneL, opzcam::LatoL));
    EXPECT_EQ(b8->GetLunghezzaPianoA(), 500 + 190 + 50);
    CCamereMiscela* b6 = aggiungi(offer_, 6, 4);
    ASSERT_TRUE(b6);
    ASSERT_TRUE(b6->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::LatoOpposto));
    b6->Lunghezza = 3001;
    EXPECT_EQ(b6->GetLunghezzaPianoA(), 1500);
    EXPECT_EQ(b6->GetLunghezzaPianoB(), 1500);
    ASSERT_TRUE(b6->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Sopra));
    EXPECT_EQ(b6->GetLunghezzaPianoA(), 3001);
    EXPECT_EQ(b6->GetLunghezzaPianoB(), 0);
}

namespace {

// A module record of six walls of one panel each, the box in it.
infoPannelliSezione Modulo(CBaseSect& s, int parte) {
    infoPannelliSezione m;
    m.Sezioni = {&s};
    m.TipoModulo = parte;
    m.LunghezzaInterna = 0;
    for (int w = 0; w < 6; ++w) {
        svilPann p;
        p.lucex = 2100;
        p.lucey = 1700;
        m.Pareti[size_t(w)].Sviluppi = {p};
    }
    return m;
}

// The uprights (vertical profiles) of wall 1 standing within half a
// millimetre of x.
std::vector<double> Montanti(const infoPannelliSezione& m, double x) {
    std::vector<double> out;
    const auto& omega = m.Pareti[1].Omega;
    for (int k = 0; k < omega.GetSize(); ++k)
        if (!omega[k].ORIZZONTALE && std::fabs(omega[k].POSXOMEGA - x) <= 0.5)
            out.push_back(omega[k].POSXOMEGA);
    return out;
}

} // namespace

// The uprights at half the box's length before a panel filter: the two- and
// three-damper boxes halve their integer length and profile as integers (an
// odd length stands the upright on the whole millimetre), and the
// three-damper box asks for one only when that half exceeds 1040.
TEST_F(RevisioneCamere, TheTwoDamperBoxsHalfLengthUprightStandsOnAWholeMillimetre) {
    offer_.LunghezzeCustom = true;

    CCamereMiscela* b7 = aggiungi(offer_, 7, 2);
    ASSERT_TRUE(b7 && b7->Camera2);
    ASSERT_EQ(offer_.GetSezioneSuccessiva(b7->Posizione, 1)->IdSezione, SezFiltroCella);
    ASSERT_TRUE(b7->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Fronte));
    ASSERT_TRUE(b7->Camera2->SetValoreAccessorio(opzcam::PosizioneL, opzcam::SopraL));
    serranda(b7, 500, 1200, 1);
    serranda(b7->Camera2.get(), 500, 1200, 1);
    b7->LunghezzaCustom = 2081;
    b7->Lunghezza = 2081;
    {
        infoPannelliSezione m = Modulo(*b7, 0);
        b7->BuildComponentiStruttura(&m);
        ASSERT_EQ(m.Valido, 1);
        const std::vector<double> u = Montanti(m, 2081 / 2 - 40 / 2);
        ASSERT_EQ(u.size(), 1u);
        EXPECT_EQ(u[0], 1020) << "2081 / 2 - 40 / 2 in whole millimetres";
    }
}

TEST_F(RevisioneCamere, TheThreeDamperBoxsHalfLengthUprightNeedsAHalfAbove1040) {
    offer_.LunghezzeCustom = true;
    const int P = 40;
    CCamereMiscela* b8 = aggiungi(offer_, 8, 2);
    ASSERT_TRUE(b8 && b8->Camera3);
    ASSERT_FALSE(offer_.Verticale);
    ASSERT_EQ(offer_.GetSezioneSuccessiva(b8->Posizione, 1)->IdSezione, SezFiltroCella);
    ASSERT_TRUE(b8->SetValoreAccessorio(opzcam::PosizioneL, opzcam::SopraL));
    ASSERT_TRUE(b8->Camera3->SetValoreAccessorio(opzcam::PosizioneL, opzcam::SopraL));
    serranda(b8, 500, 1200, 1);
    serranda(b8->Camera3.get(), 500, 1200, 1);
    for (int L : {2081, 2083}) {
        SCOPED_TRACE(L);
        b8->LunghezzaCustom = L;
        b8->Lunghezza = L;
        infoPannelliSezione m = Modulo(*b8, 0);
        b8->BuildComponentiStruttura(&m);
        ASSERT_EQ(m.Valido, 1);
        const std::vector<double> u = Montanti(m, L / 2 - P / 2);
        if (L / 2 > 1040) {
            ASSERT_EQ(u.size(), 1u);
            EXPECT_EQ(u[0], L / 2 - 20);
        } else {
            EXPECT_TRUE(u.empty()) << "half of 2081 is 1040, not above it";
        }
    }
}

// A deck end of the symbol rules counts the return part's last positions
// when the unit has a return line, unless a rule leaves them out: a
// two-damper box there is drawn as a deck end, not as a front damper
// inside its run.
TEST(RevisioneCamereSimbolo, ATwoDamperBoxAtAReturnPartEndIsADeckEnd) {
    camsimbolo::PostoCamera p;
    p.tipo = SezCameraMiscela2;
    p.posizione = 4;
    p.numero = 8;
    p.v26 = opzcam::Fronte;
    p.k21 = 51;
    p.fineDeck = p.chiusura = false;
    p.fineDeckR = p.chiusuraR = true; // the last lower-deck return position
    p.ultimaSottoRipresa = true;
    const camsimbolo::Simbolo s = camsimbolo::Scegli(p);
    EXPECT_EQ(s.nome.toStdString(), "2Serr.emf");
    EXPECT_FALSE(s.fronte);
    EXPECT_TRUE(s.chiusura) << "a deck end that opens no door closes it";
    EXPECT_FALSE(s.apertura);
}

class RevisioneDisegno : public zantest::DrawingFixture {};

// A unit of four lower and two upper sections whose fourth is the box, with
// a return line (the return split set on a section of no split kind): the
// box stands at the return part's last lower position, a deck end of the
// symbol rules only through the return part.
CCamereMiscela* BoxAllaFineRipresa(COffer& o, int tipo, std::vector<std::pair<int, int>> opzioni) {
    o.TestMode = true;
    zantest::SizeDamperUnit(o);
    CCamereMiscela* box = nullptr;
    for (int i = 0; i < 6; ++i) {
        if (i == 3)
            box = dynamic_cast<CCamereMiscela*>(zantest::AggiungiSezione(o, tipo, opzioni, false));
        else
            zantest::AggiungiSezione(o, SezPlenumVuoto, {{850, 852}}, i >= 4);
    }
    zantest::FinisciUnita(o, false);
    o.PosRipresa = 0;
    return box;
}

// A front damper at a deck end draws its end-wall accessories (damper,
// hood, joint) beside the symbol; the return part's ends are deck ends.
TEST_F(RevisioneDisegno, AFrontDamperAtAReturnPartEndDrawsItsEndWallAccessories) {
    struct Caso {
        const char* nome;
        int tipo;
        std::vector<std::pair<int, int>> opzioni, opzioni2;
    };
    const Caso casi[] = {
        {"own front damper of a single-damper box",
         SezCameraMiscela,
         {{26, 63}, {21, 51}, {22, 54}, {23, 55}},
         {}},
        {"front return damper of a two-damper box",
         SezCameraMiscela2,
         {{26, 61}, {21, 51}},
         {{41, 229}, {39, 89}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CCamereMiscela* box = BoxAllaFineRipresa(o, c.tipo, c.opzioni);
        ASSERT_TRUE(box);
        for (const auto& [opt, val] : c.opzioni2)
            ASSERT_TRUE(box->Camera2 && box->Camera2->SetValoreAccessorio(opt, val));
        ASSERT_TRUE(o.HasRipresa());
        const camsimbolo::PostoCamera p = camsimbolo::PostoDi(*box);
        ASSERT_TRUE(p.fineDeckR && !p.fineDeck) << "a deck end only as the return part's end";
        QImage img(1200, 400, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        CDC dc(&painter, DcKind::Image, 96);
        box->DrawSimbolo(&dc, 500, 100, 0, 300, false);
        const QRect solo = box->RettSimbolo;
        box->DrawSimbolo(&dc, 500, 100, 0, 300, true);
        // The box stands inside the unit: its outer end is the left one.
        EXPECT_LT(box->RettSimbolo.left(), solo.left()) << "the accessories stand before the symbol";
    }
}

// A side return damper of a two-damper box with the overlay mark stands at
// the box's closing side when the box closes its deck; the return part's
// last positions close it too. The two side pictures (near and far side)
// differ only where the picture lies: within the left 0.6 of the symbol.
TEST_F(RevisioneDisegno, ASideReturnDamperAtAReturnPartEndStandsAtTheClosingSide) {
    QImage img[2];
    QRect simbolo;
    const int lati[2] = {94, 474};
    for (int k = 0; k < 2; ++k) {
        COffer o;
        CCamereMiscela* box = BoxAllaFineRipresa(o, SezCameraMiscela2, {{26, 63}, {21, 544}});
        ASSERT_TRUE(box && box->Camera2);
        ASSERT_TRUE(box->Camera2->SetValoreAccessorio(41, lati[k]));
        const camsimbolo::PostoCamera p = camsimbolo::PostoDi(*box);
        ASSERT_TRUE(p.chiusuraR && !p.chiusura) << "a closing end only as the return part's end";
        ASSERT_TRUE(camsimbolo::Scegli(p).sovrapposizione);
        img[k] = QImage(1200, 400, QImage::Format_ARGB32);
        img[k].fill(Qt::white);
        QPainter painter(&img[k]);
        CDC dc(&painter, DcKind::Image, 96);
        box->DrawSimbolo(&dc, 500, 100, 0, 300, false);
        simbolo = box->RettSimbolo;
        box->DrawSimbolo(&dc, 500, 100, 0, 300, true);
    }
    int primo = -1, ultimo = -1;
    for (int x = 0; x < img[0].width(); ++x)
        for (int y = 0; y < img[0].height(); ++y)
            if (img[0].pixel(x, y) != img[1].pixel(x, y)) {
                if (primo < 0) primo = x;
                ultimo = x;
            }
    ASSERT_GE(primo, 0) << "the side pictures differ";
    EXPECT_GE(primo, simbolo.left() - 1);
    EXPECT_LE(ultimo, simbolo.left() + int(0.6 * simbolo.width()) + 1);
}
