// The panel machining dialog without widgets: the opening fit, the openings
// added, deleted and edited through the grid, the panel kind and hinge on
// OK with the section behind the panel, cancel, the internal-use level.
#include "production/Lavorazioni.h"
#include "casing/ModuleRecords.h"
#include "casing/PanelRecords.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
namespace demo = zantest::demo;

namespace {

TEST(SquarcioNelPannello, TheOpeningFitTable) {
    const struct {
        int forma;
        double x, y, dx, dy;
        bool entra;
    } casi[] = {
        {kSquarcioCircolare, 100, 100, 200, 200, true},     // touches every edge from its centre
        {kSquarcioCircolare, 99, 100, 200, 200, false},     // one millimetre past the left edge
        {kSquarcioCircolare, 300, 300, 200, 200, true},     // touches the far edges
        {kSquarcioCircolare, 301, 300, 200, 200, false},    // past the right edge
        {kSquarcioCircolare, 200, 200, 401, 100, false},    // too large
        {kSquarcioRettangolare, 200, 200, 200, 200, true},  // exactly up to the corner
        {kSquarcioRettangolare, 201, 200, 200, 200, false}, // one past the right edge
        {kSquarcioRettangolare, 200, 201, 200, 200, false}, // one past the top edge
        {kSquarcioRettangolare, 0, 0, 400, 400, true},      // the whole panel
        {kSquarcioRettangolare, 0, 0, 500, 100, false},     // too large
        {kSquarcioRettangolare, -1, 0, 100, 100, false},    // negative place
        {kSquarcioRettangolare, 0, -1, 100, 100, false},
        {kSquarcioRettangolare, 10, 10, 0, 100, false},  // no size
        {kSquarcioRettangolare, 10, 10, 100, -5, false}, // negative size
        {kSquarcioCircolare, 100, 100, -200, 200, false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(SquarcioNelPannello(c.forma, c.x, c.y, c.dx, c.dy, 400, 400), c.entra)
            << c.forma << " " << c.x << "," << c.y << " " << c.dx << "x" << c.dy;
}

// The level is the program's one internal-use switch, Options "Uso Interno"
// (the key name the configuration keeps under USOINTERNO), as every other
// window reads it.
TEST(LivelloUsoInterno, ReadsTheProgramsInternalUseSwitchWithDefaultZero) {
    EXPECT_EQ(LivelloUsoInterno(nullptr), 0);
    QTemporaryDir dir;
    Profile p(dir.path() + QStringLiteral("/p.ini"));
    EXPECT_EQ(LivelloUsoInterno(&p), 0);
    ASSERT_TRUE(p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 11));
    EXPECT_EQ(LivelloUsoInterno(&p), 11);
    ASSERT_TRUE(p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 10));
    EXPECT_EQ(LivelloUsoInterno(&p), 10);
}

// A 400 x 400 panel on the unit's first module, the offer a priced demo unit
// of six sections laid out in two modules by hand.
class Lavorazioni : public zantest::ModelFixture {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
        QString e;
        ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio050, 6, &e)) << e.toStdString();
        offer_.Moduli.assign(2, infoPannelliSezione());
        for (int i = 0; i < offer_.GetNumSezioni(); ++i)
            offer_.Moduli[i < 3 ? 0 : 1].Sezioni.push_back(offer_.GetSezione(i));
        pannello_.lucex = pannello_.lucey = 400;
        pannello_.posx = 0;
    }
    CLavorazioniModel& Apri(int parete = 1, int usoInterno = 0) {
        dlg_ = std::make_unique<CLavorazioniModel>(pannello_, offer_.Moduli[0], parete, usoInterno);
        dlg_->OnInitDialog();
        return *dlg_;
    }
    void Aggiungi(bool circolare, double x, double y, double dx, double dy) {
        dlg_->m_bCircolare = circolare;
        dlg_->m_dPosX = x;
        dlg_->m_dPosY = y;
        dlg_->m_dDimX = dx;
        dlg_->m_dDimY = dy;
        ASSERT_TRUE(dlg_->OnCommand(CLavorazioniModel::kAggiungi));
    }
    ScopedRecordingNotifier note_;
    COffer offer_;
    svilPann pannello_;
    std::unique_ptr<CLavorazioniModel> dlg_;
};

TEST_F(Lavorazioni, StartUpShowsThePanelAndItsOpenings) {
    pannello_.lucex = 1200;
    pannello_.lucey = 800;
    pannello_.bDoor = 2;
    pannello_.lavorazioni.push_back({kSquarcioCircolare, 1, 150.5, 200, 0, 100, 100});
    pannello_.lavorazioni.push_back({kSquarcioRettangolare, 1, 10, 20, 0, 30, 40});
    CLavorazioniModel& d = Apri();
    EXPECT_EQ(d.Titolo(), QStringLiteral("Lavorazioni pannello - Pannello 1200x800 mm"));
    EXPECT_EQ(d.m_nTipoPannello, 2);
    EXPECT_TRUE(d.m_bCircolare);
    EXPECT_EQ(d.m_bAggiungi, 1);
    EXPECT_TRUE(d.abilitaSquarcio);
    EXPECT_FALSE(d.abilitaCerniera) << "the hinge is for a door only";
    const grid::GridParam& g = d.griglia().griglia;
    EXPECT_EQ(d.griglia().numero, 2);
    ASSERT_EQ(g.rowCount(), 2);
    ASSERT_EQ(g.colCount(), 5);
    EXPECT_EQ(g.colWidth(0), 20);
    EXPECT_EQ(g.colWidth(1), 60);
    EXPECT_EQ(g.composedStyle(1, 1).control.value_or(0), grid::kControlCheckBox);
    const QStringList intestazioni{QStringLiteral("Circolare"), QStringLiteral("Pos X"),
                                   QStringLiteral("Pos Y"), QStringLiteral("Dim X"), QStringLiteral("Dim Y")};
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(g.value(0, c), intestazioni[c - 1]);
    const QStringList r1{QStringLiteral("1"), QStringLiteral("150.50"), QStringLiteral("200"),
                         QStringLiteral("100"), QStringLiteral("100")};
    const QStringList r2{QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("20"),
                         QStringLiteral("30"), QStringLiteral("40")};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(g.value(1, c), r1[c - 1]) << c;
        EXPECT_EQ(g.value(2, c), r2[c - 1]) << c;
    }
    // The add-opening check box enables the shape and the four edits.
    d.m_bAggiungi = 0;
    d.OnCommand(CLavorazioniModel::kCheckAggiungi);
    EXPECT_FALSE(d.abilitaSquarcio);
    d.OnCommand(CLavorazioniModel::kPortina);
    EXPECT_TRUE(d.abilitaCerniera);
    d.OnCommand(CLavorazioniModel::kPannello);
    EXPECT_FALSE(d.abilitaCerniera);
}

TEST_F(Lavorazioni, AddKeepsOnlyOpeningsThatFitInWholeMillimetres) {
    CLavorazioniModel& d = Apri();
    Aggiungi(true, 100, 100, 200, 200);
    Aggiungi(true, 99, 100, 200, 200); // refused
    Aggiungi(false, 200, 200, 200, 200);
    Aggiungi(false, 201, 200, 200, 200); // refused
    Aggiungi(false, 10, 10, 150.9, 150.9);
    Aggiungi(false, 10, 10, -1, 100); // refused
    ASSERT_EQ(pannello_.lavorazioni.size(), 3u);
    EXPECT_EQ(pannello_.lavorazioni[0].tipo, kSquarcioCircolare);
    EXPECT_EQ(pannello_.lavorazioni[1].tipo, kSquarcioRettangolare);
    EXPECT_EQ(pannello_.lavorazioni[1].x, 200);
    EXPECT_EQ(pannello_.lavorazioni[2].sx, 150);
    EXPECT_EQ(pannello_.lavorazioni[2].sy, 150);
    EXPECT_EQ(d.griglia().griglia.rowCount(), 3);
    EXPECT_TRUE(note_->messages().empty()) << "a misfit is refused without a message";
    // Without the add-opening flag nothing is added.
    d.m_bAggiungi = 0;
    Aggiungi(false, 0, 0, 10, 10);
    EXPECT_EQ(pannello_.lavorazioni.size(), 3u);
}

TEST_F(Lavorazioni, DeleteRemovesTheCurrentRowOnly) {
    CLavorazioniModel& d = Apri();
    Aggiungi(false, 0, 0, 10, 10);
    Aggiungi(false, 20, 0, 10, 10);
    Aggiungi(false, 40, 0, 10, 10);
    d.griglia().rigaCorrente = 0;
    d.OnCommand(CLavorazioniModel::kElimina);
    EXPECT_EQ(pannello_.lavorazioni.size(), 3u) << "no row selected";
    d.griglia().rigaCorrente = 2;
    d.OnCommand(CLavorazioniModel::kElimina);
    ASSERT_EQ(pannello_.lavorazioni.size(), 2u);
    EXPECT_EQ(pannello_.lavorazioni[0].x, 0);
    EXPECT_EQ(pannello_.lavorazioni[1].x, 40);
    EXPECT_EQ(d.griglia().griglia.rowCount(), 2);
    EXPECT_EQ(d.griglia().rigaCorrente, 2) << "the last row becomes current";
    d.OnCommand(CLavorazioniModel::kElimina);
    d.OnCommand(CLavorazioniModel::kElimina);
    EXPECT_TRUE(pannello_.lavorazioni.empty());
    EXPECT_EQ(d.griglia().rigaCorrente, 0);
    d.OnCommand(CLavorazioniModel::kElimina);
    EXPECT_EQ(d.griglia().griglia.rowCount(), 0);
}

TEST_F(Lavorazioni, GridEditsAreReadBackIntoTheOpening) {
    CLavorazioniModel& d = Apri();
    Aggiungi(true, 100, 100, 50, 50);
    CLavorazioniModel::CMyGridLavWnd& g = d.griglia();
    // A click in another column is handled by the grid and reports nothing.
    EXPECT_TRUE(g.OnLButtonClickedRowCol(1, 3));
    EXPECT_TRUE(g.cliccata);
    EXPECT_FALSE(g.rilettura);
    // The check box of column 1 cleared: the opening becomes straight-sided.
    g.griglia.SetValue(1, 1, QStringLiteral("0"));
    g.OnCellaModificata(1, 1);
    EXPECT_EQ(pannello_.lavorazioni[0].tipo, kSquarcioRettangolare);
    EXPECT_FALSE(g.rilettura) << "the dialog cleared the read-back flag";
    // Sizes and place, cut to whole millimetres.
    g.griglia.SetValue(1, 2, QStringLiteral("12.5"));
    g.griglia.SetValue(1, 4, QStringLiteral("150.9"));
    g.OnCellaModificata(1, 4);
    EXPECT_EQ(pannello_.lavorazioni[0].x, 12.5);
    EXPECT_EQ(pannello_.lavorazioni[0].sx, 150);
    // A non-number: the opening keeps its values and the cell shows them again.
    g.griglia.SetValue(1, 5, QStringLiteral("abc"));
    g.OnCellaModificata(1, 5);
    EXPECT_EQ(pannello_.lavorazioni[0].sy, 50);
    EXPECT_EQ(g.griglia.value(1, 5), QStringLiteral("50"));
    // Message 1054 of another grid, or without the read-back flag, is ignored.
    g.griglia.SetValue(1, 3, QStringLiteral("7"));
    EXPECT_EQ(d.OnGridMessage((3 << 16) | 1, 2), 0);
    g.rilettura = true;
    EXPECT_EQ(d.OnGridMessage((3 << 16) | 1, 1), 0);
    EXPECT_EQ(pannello_.lavorazioni[0].y, 100);
    // A click in column 1 reports the row and leaves the click to the grid.
    g.rilettura = false;
    EXPECT_FALSE(g.OnLButtonClickedRowCol(1, 1));
    EXPECT_TRUE(g.rilettura);
    EXPECT_EQ(d.OnGridMessage((1 << 16) | 1, 2), 1);
    EXPECT_EQ(pannello_.lavorazioni[0].y, 7);
}

// The door kinds on a side wall (the kind changes at every internal-use level).
TEST_F(Lavorazioni, DoorKindsAndHingeOnOk) {
    const struct {
        short prima, incPrima;
        int tipo;
        bool inverti;
        short incDopo;
    } casi[] = {
        {0, -1, 1, false, -1}, // a new door takes the section's hinge side (-1 here)
        {1, -1, 1, true, 0},   // toggling a door with no hinge side gives 0
        {1, 0, 1, true, 1},    {1, 1, 1, true, 0},
        {1, 1, 1, false, 1},   {1, 1, 2, true, -1}, // a removable door has no hinge side
        {1, 0, 0, false, -1},                       // back to a plain panel
    };
    for (const auto& c : casi) {
        pannello_.bDoor = c.prima;
        pannello_.inc = c.incPrima;
        CLavorazioniModel& d = Apri(1);
        ASSERT_NE(d.Sezione(), nullptr);
        d.Sezione()->ValorePorta = -1;
        d.m_nTipoPannello = c.tipo;
        d.m_bInvertiCerniera = c.inverti;
        EXPECT_EQ(d.OnOK(), IDOK);
        EXPECT_EQ(pannello_.bDoor, c.tipo) << c.prima << "->" << c.tipo;
        EXPECT_EQ(pannello_.inc, c.incDopo) << c.prima << "->" << c.tipo << " " << c.incPrima;
        EXPECT_EQ(d.Sezione()->PortaSecondaria, c.tipo == 2 ? 1 : 0);
    }
}

TEST_F(Lavorazioni, ANewDoorPassesItsSizeToTheSection) {
    pannello_.posx = 10;
    pannello_.lucex = 600;
    pannello_.lucey = 1500;
    offer_.Moduli[0].ProfiloIniziale = 40;
    CLavorazioniModel& d = Apri(1);
    CBaseSect* s = d.Sezione();
    ASSERT_EQ(s, offer_.Moduli[0].Sezioni[0]);
    s->ValorePorta = 1;
    d.m_nTipoPannello = 1;
    d.OnOK();
    EXPECT_EQ(s->LarghezzaPorta, 600);
    EXPECT_EQ(s->AltezzaPorta, 1500);
    EXPECT_EQ(s->InizioIspezione, 50);
    EXPECT_EQ(s->LatoPortina, 1) << "wall 1 is the right side";
    EXPECT_EQ(pannello_.inc, 1) << "the hinge side comes from the section";
    EXPECT_EQ(s->DisegnaPorta, 1);
    EXPECT_EQ(s->PortaExtra, 1) << "the unit's door option is on";
    EXPECT_EQ(pannello_.oblo, s->HasPannelloSpeciale(false) ? 1 : 0);

    // Back to a plain panel on the left side: the section loses its door.
    CLavorazioniModel& e = Apri(3);
    e.m_nTipoPannello = 0;
    e.OnOK();
    EXPECT_EQ(pannello_.bDoor, 0);
    EXPECT_EQ(pannello_.inc, -1);
    EXPECT_EQ(pannello_.oblo, 0);
    EXPECT_EQ(s->LarghezzaPorta, 0);
    EXPECT_EQ(s->AltezzaPorta, 0);
    EXPECT_EQ(s->InizioIspezione, 0);
    EXPECT_EQ(s->ValorePorta, -1);
    EXPECT_EQ(s->DisegnaPorta, 0);
    EXPECT_EQ(s->PortaExtra, 0);
}

// With the unit's door option off the section's door switches stay as they were.
TEST_F(Lavorazioni, TheDoorSwitchesStayWithTheDoorOptionOff) {
    offer_.OpzionePorte = 0;
    CBaseSect* s = offer_.Moduli[0].Sezioni[0];
    s->DisegnaPorta = 0;
    s->PortaExtra = 0;
    Apri(1).m_nTipoPannello = 1;
    dlg_->OnOK();
    EXPECT_EQ(pannello_.bDoor, 1);
    EXPECT_EQ(s->LarghezzaPorta, 400) << "the door size still goes to the section";
    EXPECT_EQ(s->DisegnaPorta, 0);
    EXPECT_EQ(s->PortaExtra, 0);
    s->DisegnaPorta = s->PortaExtra = 1;
    Apri(1).m_nTipoPannello = 0;
    dlg_->OnOK();
    EXPECT_EQ(s->LarghezzaPorta, 0);
    EXPECT_EQ(s->DisegnaPorta, 1);
    EXPECT_EQ(s->PortaExtra, 1);
}

TEST_F(Lavorazioni, ThePortholeFollowsTheSectionForADoor) {
    // Every section of the module behind a door: the porthole is the section's special panel.
    double inizio = 0;
    for (CBaseSect* s : offer_.Moduli[0].Sezioni) {
        pannello_.posx = inizio;
        pannello_.bDoor = 1;
        pannello_.oblo = 7;
        CLavorazioniModel& d = Apri(1);
        ASSERT_EQ(d.Sezione(), s);
        d.OnOK();
        EXPECT_EQ(pannello_.oblo, s->HasPannelloSpeciale(false) ? 1 : 0);
        inizio += s->GetLunghezza();
    }
}

TEST_F(Lavorazioni, TheKindStaysOnFrontRearRoofAndBottomWithoutInternalUse) {
    for (int parete : {0, 2, 4, 5}) {
        pannello_.bDoor = 0;
        pannello_.inc = -1;
        pannello_.lavorazioni.clear();
        CLavorazioniModel& d = Apri(parete, 10);
        Aggiungi(false, 0, 0, 100, 100);
        const double larghezza = d.Sezione()->LarghezzaPorta;
        d.m_nTipoPannello = 1;
        EXPECT_EQ(d.OnOK(), IDOK);
        EXPECT_EQ(pannello_.bDoor, 0) << parete;
        EXPECT_EQ(pannello_.lavorazioni.size(), 1u) << "the openings added stay";
        EXPECT_EQ(d.Sezione()->LarghezzaPorta, larghezza);
        // Above 10 the kind changes on every wall.
        CLavorazioniModel& e = Apri(parete, 11);
        e.m_nTipoPannello = 1;
        e.OnOK();
        EXPECT_EQ(pannello_.bDoor, 1) << parete;
        EXPECT_EQ(e.Sezione()->LatoPortina, 0) << "only wall 1 is the right side";
    }
}

TEST_F(Lavorazioni, TheSectionIsTheOneThePanelStartsIn) {
    std::vector<double> fine;
    double somma = 0;
    for (CBaseSect* s : offer_.Moduli[0].Sezioni)
        fine.push_back(somma += s->GetLunghezza());
    ASSERT_EQ(fine.size(), 3u);
    const struct {
        double posx;
        int sezione;
    } casi[] = {{0, 0}, {fine[0] - 1, 0}, {fine[0], 1}, {fine[1] + 1, 2}, {fine[2] + 1000, 2}};
    for (const auto& c : casi) {
        pannello_.posx = c.posx;
        CBaseSect* trovata = nullptr;
        EXPECT_EQ(DlgLavorazioni(pannello_, offer_.Moduli[0], 1, trovata), IDOK);
        EXPECT_EQ(trovata, offer_.Moduli[0].Sezioni[size_t(c.sezione)]) << c.posx;
    }
    // A module without sections: none found, the dialog still works.
    infoPannelliSezione vuoto;
    CBaseSect* trovata = offer_.Moduli[0].Sezioni[0];
    pannello_.bDoor = 0;
    EXPECT_EQ(DlgLavorazioni(pannello_, vuoto, 1, trovata, 0,
                             [](CLavorazioniModel& d) {
                                 d.m_nTipoPannello = 1;
                                 return IDOK;
                             }),
              IDOK);
    EXPECT_EQ(trovata, nullptr);
    EXPECT_EQ(pannello_.bDoor, 1);
    EXPECT_EQ(pannello_.oblo, 0);
}

TEST_F(Lavorazioni, CancelKeepsTheOpeningsAndTheKind) {
    pannello_.bDoor = 0;
    CBaseSect* trovata = nullptr;
    const double larghezza = offer_.Moduli[0].Sezioni[0]->LarghezzaPorta;
    EXPECT_EQ(DlgLavorazioni(pannello_, offer_.Moduli[0], 1, trovata, 0,
                             [](CLavorazioniModel& d) {
                                 for (double x : {0.0, 200.0}) {
                                     d.m_bCircolare = false;
                                     d.m_dPosX = x;
                                     d.m_dDimX = d.m_dDimY = 100;
                                     d.OnCommand(CLavorazioniModel::kAggiungi);
                                 }
                                 d.m_nTipoPannello = 1;
                                 d.OnCommand(CLavorazioniModel::kAnnulla);
                                 return d.risultato();
                             }),
              IDCANCEL);
    EXPECT_EQ(pannello_.lavorazioni.size(), 2u) << "the openings act on the panel at once";
    EXPECT_EQ(pannello_.bDoor, 0);
    EXPECT_EQ(offer_.Moduli[0].Sezioni[0]->LarghezzaPorta, larghezza);
}

} // namespace
