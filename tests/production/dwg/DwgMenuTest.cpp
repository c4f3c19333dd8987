// The popup of the production drawing without its window: the enabling
// rule of each command on the offer's selection, the lines and their
// caption for what was picked, no popup on an empty place, and the caption
// of a panel picked at its centre on a demo unit's drawn views.
#include "casing/ModuleRecords.h"
#include "casing/PanelRecords.h"
#include "offer/DemoUnit.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <gtest/gtest.h>

namespace {

using namespace dwgprova;
using Voce = CDisegnoProduzione::VoceMenuDisegno;
using Passo = CDisegnoProduzione::PassoComposizione;

// One module whose face 1 holds a closed panel, an empty one and a door;
// its face 4 has no panels.
struct Menu : Disegno {
    Menu() {
        infoPannelliSezione m;
        m.BaseModulo = 1100;
        m.AltezzaModulo = 1300;
        m.LunghezzaInterna = 2000;
        svilPann chiuso, vuoto, porta;
        chiuso.x = 610.6, chiuso.y = 1180, chiuso.posx = 0, chiuso.posy = 0;
        vuoto.x = 500, vuoto.y = 1180, vuoto.posx = 640, vuoto.bEmpty = true;
        porta.x = 700, porta.y = 1180, porta.posx = 1160, porta.bDoor = 1;
        m.GetParete(1)->Sviluppi = {chiuso, vuoto, porta};
        offerta.Moduli.push_back(m);
        d.m_nVista = 1;
    }
    std::vector<Voce> Voci(const svilPann* scelto = nullptr) {
        auto v = d.VociMenuContestuale(scelto);
        return v ? *v : std::vector<Voce>{};
    }
    static const Voce* Trova(const std::vector<Voce>& v, int comando) {
        for (const Voce& x : v)
            if (x.comando == comando) return &x;
        return nullptr;
    }
};

// 'E' enabled, 'D' disabled, 'U' left as it is.
char Stato(const COffer& o, int faccia, int comando) {
    const auto s = CDisegnoProduzione::StatoComandoMenu(o, faccia, comando);
    return !s ? 'U' : *s ? 'E' : 'D';
}

TEST(DwgMenu, EnablingRulesOfTheCommands) {
    struct Caso {
        const char* nome;
        int modulo, pannello, faccia;
        const char* attesi; // 32869 32872 32871 32873 32876 32877 32881
    };
    const Caso casi[] = {
        {"closed panel", 0, 0, 1, "EEEEEDE"},
        {"empty panel", 0, 1, 1, "DDDDDED"},
        {"door", 0, 2, 1, "EEEEEDE"},
        {"start of the unit", 0, -2, 1, "DDDDDEE"},
        {"end of the unit", 0, -3, 1, "DDDDDEE"},
        {"nothing selected", 0, -1, 1, "DDDDDUU"},
        {"other negative index", 0, -7, 1, "DDDDDUU"},
        {"negative module", -1, 0, 1, "DDDDUUU"},
        {"negative module at an end", -1, -2, 1, "DDDDDEE"},
        {"index beyond the face", 0, 3, 1, "UUUUUUU"},
        {"face without panels", 0, 0, 4, "UUUUUUU"},
        {"module beyond the count", 1, 0, 1, "UUUUUUU"},
        {"module beyond the count at an end", 1, -3, 1, "UUUUDEE"},
    };
    const int comandi[] = {32869, 32872, 32871, 32873, 32876, 32877, 32881};
    Menu f;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        f.offerta.ModuloScelto = c.modulo;
        f.offerta.PannelloSelezionato = c.pannello;
        std::string stati;
        for (int id : comandi)
            stati += Stato(f.offerta, c.faccia, id);
        EXPECT_EQ(stati, c.attesi);
        // The caption and the omega round have nothing behind them.
        EXPECT_EQ(Stato(f.offerta, c.faccia, 32878), 'D');
        EXPECT_EQ(Stato(f.offerta, c.faccia, 40013), 'D');
    }
}

TEST(DwgMenu, LinesInOrderWithTheCaptionOfWhatWasPicked) {
    Menu f;
    f.offerta.ModuloScelto = 0;
    f.offerta.PannelloSelezionato = 1;
    const svilPann& vuoto = f.offerta.Moduli[0].GetParete(1)->Sviluppi[1];
    const auto v = f.Voci(&vuoto);
    std::vector<int> comandi;
    for (const Voce& x : v)
        comandi.push_back(x.comando);
    EXPECT_EQ(comandi, (std::vector<int>{32878, 0, 40013, 32869, 32872, 0, 32871, 32873, 0, 32876, 32877,
                                         32881, 0, 32899}));
    ASSERT_EQ(v.size(), comandi.size());
    EXPECT_EQ(v[0].testo, QStringLiteral("Empty panel 500 x 1180 at 640, 0"));
    EXPECT_FALSE(v[0].attivo);
    EXPECT_FALSE(v[2].attivo);
    EXPECT_EQ(v[2].testo, QStringLiteral("Aggiunge giro di Omega"));
    EXPECT_EQ(v[11].testo, QStringLiteral("Panel machinings"));
    EXPECT_EQ(v[13].testo, QStringLiteral("/"));
    EXPECT_TRUE(v[13].attivo);
    // On the empty place only putting the panel back is offered.
    for (const Voce& x : v)
        if (x.comando >= 32869 && x.comando <= 32881) {
            EXPECT_EQ(x.attivo, x.comando == 32877) << x.comando;
        }

    // A door and a closed panel take their own caption.
    const svilPann& porta = f.offerta.Moduli[0].GetParete(1)->Sviluppi[2];
    f.offerta.PannelloSelezionato = 2;
    EXPECT_EQ(f.Voci(&porta)[0].testo, QStringLiteral("Door 700 x 1180 at 1160, 0"));
    const svilPann& chiuso = f.offerta.Moduli[0].GetParete(1)->Sviluppi[0];
    f.offerta.PannelloSelezionato = 0;
    const auto w = f.Voci(&chiuso);
    EXPECT_EQ(w[0].testo, QStringLiteral("Panel 611 x 1180 at 0, 0"));
    EXPECT_FALSE(Menu::Trova(w, 32877)->attivo);
    EXPECT_TRUE(Menu::Trova(w, 32876)->attivo);
}

TEST(DwgMenu, NoPopupOnAnEmptyPlaceUnlessSomethingIsSelected) {
    Menu f;
    f.offerta.PannelloSelezionato = -1;
    EXPECT_FALSE(f.d.VociMenuContestuale(nullptr));
    // Nothing picked, a selection left (an end of the unit): the selected
    // module's width and height.
    f.offerta.ModuloScelto = 0;
    f.offerta.PannelloSelezionato = -2;
    const auto v = f.Voci();
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[0].testo, QStringLiteral("Empty panel 1100 x 1300 at 0, 0"));
    // Without a valid module the size is 0 (no crash on a stale index).
    f.offerta.ModuloScelto = 5;
    EXPECT_EQ(f.Voci()[0].testo, QStringLiteral("Empty panel 0 x 0 at 0, 0"));
    // Without an offer there is nothing to show.
    CDisegnoProduzione senza{ContestoDisegno{}};
    EXPECT_FALSE(senza.VociMenuContestuale(nullptr));
}

TEST(DwgMenu, CaptionFormatsTakeFourNumbersSafely) {
    struct Caso {
        const char* formato;
        const char* atteso;
    };
    const Caso casi[] = {
        {"%.0f x %.0f (%.0f; %.0f)", "1200 x 800 (35; -4)"},
        {"%g/%g %d %s", "1200.4/800 35 -4.25"},
        {"%6.1f|%-5d|", "1200.4|800  |"},
        {"only %.0f", "only 1200"},
        {"%f %f %f %f %f %n %%", "1200.400000 800.000000 35.000000 -4.250000  %n %"},
        {"no numbers", "no numbers"},
        {"trailing %", "trailing %"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(
            CDisegnoProduzione::FormatoQuattroNumeri(QString::fromUtf8(c.formato), 1200.4, 800, 35, -4.25),
            QString::fromUtf8(c.atteso))
            << c.formato;
}

// A demo unit's modules drawn in the elevation: the centre of a drawn panel,
// through the bound view's window, gives the popup with that panel's size
// and place; an empty place right of the unit gives none.
class DwgMenuDemo : public zantest::DrawingFixture {};

class Schermo : public CadViewTarget {
public:
    QSize DeviceSize() const override { return {800, 600}; }
    void Repaint() override {}
};

TEST_F(DwgMenuDemo, CentreOfADrawnPanelGivesItsCaption) {
    Disegno f(QStringLiteral("25.0"),
              {QStringLiteral("int"), QStringLiteral("Struttura"), QStringLiteral("profili"),
               QStringLiteral("QUOTEPANNELLI"), QStringLiteral("OMEGA")});
    f.offerta.TestMode = true;
    QString perche;
    ASSERT_TRUE(BuildDemoUnit(f.offerta, 1, 7, &perche)) << perche.toStdString();
    ASSERT_TRUE(ContestoDisegno::PreparazioneUnita()(f.offerta));
    ASSERT_FALSE(f.offerta.Moduli.empty());
    std::vector<Passo> telai;
    f.d.m_osservaComposizione = [&](const Passo& p) {
        if (p.cosa == 'F') telai.push_back(p);
    };
    const int k = 1;
    f.d.m_nVista = k;
    f.d.DrawUnitView(k, 0, false, 0, 0, 0);
    Schermo schermo;
    f.d.m_pView = *f.d.m_pDoc->Views().Add(&schermo);
    ASSERT_TRUE(f.d.m_pView->ZoomExtents().ok());
    const double t = f.offerta.GetProfiloSerie(-1);
    int provati = 0;
    for (const Passo& telaio : telai) {
        const infoPannelliSezione& m = f.offerta.Moduli[size_t(telaio.modulo)];
        const auto& pannelli = m.GetParete(k)->Sviluppi;
        for (size_t h = 0; h < pannelli.size(); ++h) {
            const svilPann& s = pannelli[h];
            SCOPED_TRACE(testing::Message() << "module " << telaio.modulo << " panel " << h);
            const QPointF centro(telaio.a + t + s.posx + s.lucex / 2, telaio.y + t + s.posy + s.lucey / 2);
            const auto v = f.d.MenuContestuale(f.d.m_pView->DrawingToDevice(centro));
            ASSERT_TRUE(v);
            EXPECT_EQ(f.offerta.ModuloScelto, telaio.modulo);
            EXPECT_EQ(f.offerta.PannelloSelezionato, int(h));
            const char* forma = s.bEmpty ? "Empty panel" : s.bDoor ? "Door" : "Panel";
            EXPECT_EQ((*v)[0].testo,
                      QString::asprintf("%s %.0f x %.0f at %.0f, %.0f", forma, s.x, s.y, s.posx, s.posy));
            ++provati;
        }
    }
    EXPECT_GT(provati, 0);
    // The selection the last pick left, with nothing under the point: the
    // picked module's width and height.
    const infoPannelliSezione& ultimo = f.offerta.Moduli[size_t(f.offerta.ModuloScelto)];
    const auto modulo = f.d.VociMenuContestuale(nullptr);
    ASSERT_TRUE(modulo);
    EXPECT_EQ((*modulo)[0].testo,
              QString::asprintf("Empty panel %.0f x %.0f at 0, 0", ultimo.BaseModulo, ultimo.AltezzaModulo));
    EXPECT_FALSE(f.d.MenuContestuale(f.d.m_pView->DrawingToDevice(QPointF(1e6, 300))));
    EXPECT_EQ(f.offerta.ModuloScelto, -1);
}

} // namespace
