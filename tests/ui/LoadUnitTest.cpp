// Loading a saved unit into the frame (sections, order, decks, options and
// views in step) and switching between the machines of an offer.
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/views/BatteriaCondView.h"
#include "sections/coils/views/BatteriaEvapView.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/TabFormView.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/StoredUnitFixture.h"
#include "ui/views/WorkspaceBar.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <stdexcept>

namespace zantest {
namespace {

using namespace zan;

// The machine combo of the frame's mode; a toolbar combo of its own while
// the frame has none.
QComboBox* machineCombo(CMainFrame& f) {
    if (QComboBox* c = f.MachineCombo()) return c;
    f.m_pToolbarCombo = new QComboBox(&f);
    return f.m_pToolbarCombo;
}

struct Wait : IWaitProgress {
    QStringList texts;
    std::vector<int> percents;
    void SetMessageText(const QString& first, const QString& second) override {
        texts << first + u'|' + second;
    }
    void SetPercentComplete(int percent) override { percents.push_back(percent); }
};

struct Hints : CHintObserver {
    std::vector<long> seen;
    Connection c = updateHints().attach(this);
    void OnUpdate(CHintObserver*, long hint, CHintObj*) override { seen.push_back(hint); }
    bool has(long h) const { return std::find(seen.begin(), seen.end(), h) != seen.end(); }
};

struct Stored {
    int type;
    bool onTop;
    bool sopra; // on the upper deck
};

class LoadUnit : public StoredUnitFixture {
public:
    void SetUp() override {
        StoredUnitFixture::SetUp();
        if (HasFatalFailure()) return;
        if (!frameBuildsSections())
            GTEST_SKIP() << "the document or the section pane does not make sections yet";
    }

    // Whether the document adds sections and the frame makes their views
    // (tried on a frame and document of their own).
    bool frameBuildsSections() {
        CZanDoc doc2;
        doc2.OnNewDocument(program.app->OfferSettings());
        CMainFrame frame2(*program.app, doc2);
        if (!frame2.LoadFrame()) return false;
        CBaseSect* s = doc2.AddSezione(SezFiltroCella, -1);
        return s && frame2.CreateSectionView(s->IdSezione, s, -1) && frame2.m_arViews.size() == 1;
    }

    CDBOfferte& db() { return program.app->m_dbOfferte; }

    std::vector<Stored> layout() const {
        std::vector<Stored> out;
        for (CBaseSect* s : offer().ListaSezioni)
            out.push_back({s->IdSezione, s->OnTop != 0, s->Sopra});
        return out;
    }

    // Loads the unit row back through the offer and the frame.
    bool reload(int idOffer, int idRiga, IWaitProgress* wait = nullptr) {
        EXPECT_TRUE(offer().LoadOfferta(idOffer, idRiga, true));
        return frame->LoadInfoSezioni(wait);
    }

    void expectInStep() {
        ASSERT_EQ(frame->m_arViews.size(), size_t(offer().GetNumSezioni()));
        for (int i = 0; i < offer().GetNumSezioni(); ++i)
            EXPECT_EQ(frame->m_arViews[size_t(i)]->section, offer().GetSezione(i)) << "view " << i;
        EXPECT_FALSE(offer().InCaricamento);
        EXPECT_TRUE(frame->m_bUnitReady) << "the frame stays usable";
    }
};

TEST_F(LoadUnit, ASavedUnitComesBackWithItsSectionsDecksOptionsAndViews) {
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
    ASSERT_EQ(offer().GetNumSezioni(), 12);
    // A changed option on a return-line and on a supply-line section.
    int cella = -1, tasca = -1;
    for (int i = 0; i < 12; ++i) {
        const int t = offer().GetSezione(i)->IdSezione;
        if (t == SezFiltroCella && cella == -1) cella = i;
        if (t == SezFiltroTasca) tasca = i;
    }
    ASSERT_NE(cella, -1);
    ASSERT_NE(tasca, -1);
    ASSERT_TRUE(
        offer().GetSezione(cella)->SetValoreAccessorio(demo::kOptTelaioFiltri, demo::kValTelaioFiltriInox));
    ASSERT_TRUE(
        offer().GetSezione(tasca)->SetValoreAccessorio(demo::kOptEfficienzaTasche, demo::kValTascheF9));
    const std::vector<Stored> before = layout();
    const int split = offer().PosRipresa;
    ASSERT_TRUE(offer().SaveOfferta());
    const int idOffer = offer().IDOffer, idRiga = offer().IDOfferRighe;

    Hints hints;
    Wait wait;
    ASSERT_TRUE(reload(idOffer, idRiga, &wait)) << program.messages->texts().join(u'\n').toStdString();
    const std::vector<Stored> after = layout();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].type, before[i].type) << "section " << i;
        EXPECT_EQ(after[i].onTop, before[i].onTop) << "section " << i;
    }
    EXPECT_EQ(offer().PosRipresa, split);
    EXPECT_FALSE(offer().LineaRipresa) << "a vertical unit has no section on an upper deck";
    EXPECT_TRUE(offer().SezioniCaricate);
    EXPECT_EQ(offer().GetSezione(cella)->GetValoreAccessorio(demo::kOptTelaioFiltri),
              demo::kValTelaioFiltriInox);
    EXPECT_EQ(offer().GetSezione(tasca)->GetValoreAccessorio(demo::kOptEfficienzaTasche), demo::kValTascheF9);
    for (int i = 0; i < 12; ++i) {
        EXPECT_GT(offer().GetSezione(i)->IdSezOfferta, 0);
        EXPECT_EQ(offer().GetSezione(i)->IsSezRipresa, i < split ? 1 : 0) << "section " << i;
    }
    expectInStep();
    EXPECT_TRUE(hints.has(hint::SectionsLoaded));
    EXPECT_TRUE(hints.has(hint::SideRefreshAfterLoad));
    EXPECT_TRUE(hints.has(hint::SupplyFanPlacement)) << "a plate exchanger at the split";
    ASSERT_FALSE(wait.percents.empty());
    EXPECT_EQ(wait.percents.back(), 100);
    EXPECT_TRUE(wait.texts.front().startsWith(theTextTable.Text(25040)));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(unscriptedDialogs.isEmpty());

    // The return part's sections take the return machine of the unit row,
    // the others the supply machine.
    ASSERT_TRUE(
        db().ExecuteSql(QStringLiteral("UPDATE OFFERTE_RIGHE SET IDAhuRip = ? WHERE IDOFFERRIGHE = ?"),
                        {demo::kMacchina100, idRiga}));
    ASSERT_TRUE(reload(idOffer, idRiga)) << program.messages->texts().join(u'\n').toStdString();
    ASSERT_EQ(offer().IDAhuRip, demo::kMacchina100);
    for (int i = 0; i < offer().GetNumSezioni(); ++i)
        EXPECT_EQ(offer().GetSezione(i)->IdMacchinaDati, i < split ? demo::kMacchina100 : offer().IDMacchina)
            << "section " << i;
    EXPECT_NE(offer().IDMacchina, demo::kMacchina100);

    // A unit whose return line lies on the upper deck, and a stacked unit:
    // the sections come back on their decks (the built units have theirs).
    for (const auto build : {&BuildDemoUnitRipresaSopra, &BuildDemoUnitSovrapposta}) {
        ASSERT_TRUE(build(offer(), demo::kTaglio050, &why)) << why.toStdString();
        const std::vector<Stored> stacked = layout();
        ASSERT_TRUE(std::any_of(stacked.begin(), stacked.end(), [](const Stored& x) { return x.sopra; }));
        const bool onTop =
            std::any_of(stacked.begin(), stacked.end(), [](const Stored& x) { return x.onTop; });
        ASSERT_TRUE(offer().SaveOfferta());
        ASSERT_TRUE(reload(offer().IDOffer, offer().IDOfferRighe));
        ASSERT_EQ(layout().size(), stacked.size());
        for (size_t i = 0; i < stacked.size(); ++i) {
            EXPECT_EQ(layout()[i].onTop, stacked[i].onTop) << "section " << i;
            EXPECT_EQ(layout()[i].sopra, stacked[i].sopra) << "section " << i;
        }
        EXPECT_EQ(offer().LineaRipresa, onTop);
        expectInStep();
    }
}

TEST_F(LoadUnit, RowsComeInPositionOrderAndLinkedOrRefusedRowsMakeNoSection) {
    ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 5));
    ASSERT_TRUE(offer()
                    .GetSezione(demo::kPosFiltroTasca)
                    ->SetValoreAccessorio(demo::kOptEfficienzaTasche, demo::kValTascheF9));
    ASSERT_TRUE(offer().SaveOfferta());
    const int idOffer = offer().IDOffer, idRiga = offer().IDOfferRighe;
    const std::vector<Stored> before = layout();
    // The panel filter's row (with options of its own) becomes a type the
    // factory refuses; a linked row sits before the first section.
    const int filtro = offer().GetSezione(demo::kPosFiltroCella)->IdSezOfferta;
    ASSERT_TRUE(db().ExecuteSql(
        QStringLiteral("INSERT INTO SEZIONE_ACCESSORI (IDOfferRighe, IDSezOfferta, "
                       "IDAccessorio, IDValAccessorio, QtyAccessorio) VALUES (?, ?, ?, ?, 1)"),
        {idRiga, filtro, demo::kOptEfficienzaTasche, demo::kValTascheF7}));
    ASSERT_TRUE(db().ExecuteSql(
        QStringLiteral("UPDATE OFFERTA_SEZIONI SET IDSezione = 77 WHERE IDSezOfferta = ?"), {filtro}));
    ASSERT_TRUE(
        db().ExecuteSql(QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione, "
                                       "Crea) VALUES (?, ?, 0, 1)"),
                        {idRiga, int(SezFiltroTasca)}));

    EXPECT_TRUE(reload(idOffer, idRiga));
    std::vector<int> expected;
    for (size_t i = 0; i < before.size(); ++i)
        if (int(i) != demo::kPosFiltroCella) expected.push_back(before[i].type);
    std::vector<int> got;
    for (const Stored& s : layout())
        got.push_back(s.type);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(program.messages->texts().contains(QStringLiteral("Impossibile aggiungere nuova sezione")));
    // The bag filter reads its own options, not those of the refused row.
    EXPECT_EQ(offer().GetSezione(demo::kPosFiltroTasca - 1)->GetValoreAccessorio(demo::kOptEfficienzaTasche),
              demo::kValTascheF9);
    expectInStep();

    // Stored positions, not insertion order, decide; within a position Crea.
    // (Rows of kinds that keep only option rows: a fan row without its fan
    // data does not load.)
    ASSERT_TRUE(
        db().ExecuteSql(QStringLiteral("DELETE FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?"), {idRiga}));
    for (auto [type, pos, crea] :
         {std::tuple{int(SezSilenziatore), 2, 0}, std::tuple{int(SezFiltroCella), 1, 1},
          std::tuple{int(SezPlenumVuoto), 1, 0}, std::tuple{int(SezFiltroTasca), 0, 0}})
        ASSERT_TRUE(db().ExecuteSql(QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, "
                                                   "Posizione, Crea) VALUES (?, ?, ?, ?)"),
                                    {idRiga, type, pos, crea}));
    EXPECT_TRUE(reload(idOffer, idRiga));
    got.clear();
    for (const Stored& s : layout())
        got.push_back(s.type);
    EXPECT_EQ(got, (std::vector<int>{SezFiltroTasca, SezPlenumVuoto, SezSilenziatore}));
    expectInStep();
}

TEST_F(LoadUnit, TheStatusProgressNamesEachSectionAndTheSectionPaneKeepsAnActiveView) {
    ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 5));
    ASSERT_TRUE(offer().SaveOfferta());
    // Each section made by the load gets a name as soon as it joins the unit.
    struct Namer : CHintObserver {
        COffer* o;
        Connection c = updateHints().attach(this);
        explicit Namer(COffer* offer) : o(offer) {}
        void OnUpdate(CHintObserver*, long h, CHintObj*) override {
            if (h == hint::SectionListChanged && o->GetNumSezioni() > 0) {
                CBaseSect* s = o->ListaSezioni.back();
                s->IdDescrizione = -1; // the name is the section's own text
                s->NomeSezione = QStringLiteral("Loaded %1").arg(o->GetNumSezioni());
            }
        }
    } namer(&offer());
    QStringList shown;
    QObject::connect(frame->statusBar(), &QStatusBar::messageChanged,
                     [&](const QString& text) { shown << text; });
    frame->m_pActiveView = nullptr;
    // Without a wait dialog (the machine switch) the status bar tells the progress.
    ASSERT_TRUE(reload(offer().IDOffer, offer().IDOfferRighe));
    ASSERT_EQ(offer().GetNumSezioni(), 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(shown.contains(QStringLiteral("Loaded %1").arg(i)))
            << i << ": " << shown.join(u'|').toStdString();
    ASSERT_NE(frame->m_wndWorkspace->CurrentView(), nullptr);
    EXPECT_EQ(frame->GetActiveView(), frame->m_wndWorkspace->CurrentView());
    expectInStep();
}

TEST_F(LoadUnit, AnEmptyUnitLoadsEmptyAndAUnitWithoutFanSendsNoFanHints) {
    ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 5));
    ASSERT_TRUE(offer().SaveOfferta());
    const int idOffer = offer().IDOffer, idRiga = offer().IDOfferRighe;
    {
        Hints hints;
        EXPECT_TRUE(reload(idOffer, idRiga)) << "five sections, none a fan";
        EXPECT_EQ(offer().GetNumSezioni(), 5);
        EXPECT_FALSE(hints.has(hint::RecalcFan));
        EXPECT_FALSE(hints.has(hint::FanSectionsChanged));
    }
    ASSERT_TRUE(
        db().ExecuteSql(QStringLiteral("UPDATE OFFERTA_SEZIONI SET Crea = 1 WHERE IDOfferRighe = ? AND "
                                       "Posizione = 0"),
                        {idRiga}));
    ASSERT_TRUE(db().ExecuteSql(QStringLiteral("DELETE FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND "
                                               "Posizione > 0"),
                                {idRiga}));
    EXPECT_TRUE(reload(idOffer, idRiga)) << "a linked row alone makes no section";
    EXPECT_EQ(offer().GetNumSezioni(), 0);
    ASSERT_TRUE(
        db().ExecuteSql(QStringLiteral("DELETE FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?"), {idRiga}));
    EXPECT_TRUE(reload(idOffer, idRiga)) << "a unit without sections is an empty unit";
    EXPECT_EQ(offer().GetNumSezioni(), 0);
    EXPECT_TRUE(offer().SezioniCaricate);
    expectInStep();
}

TEST_F(LoadUnit, TheUnitsControlsRowLoadsTheExtraControlsSectionAfterTheSections) {
    ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 5));
    ASSERT_TRUE(offer()
                    .GetSezione(demo::kPosFiltroTasca)
                    ->SetValoreAccessorio(demo::kOptEfficienzaTasche, demo::kValTascheF9));
    offer().REGOLAZIONE = 1;
    offer().OpzioniRegolazione.push_back({3, 4, 5, QString()});
    CAccessorioInfo option;
    option.valoreDefault = 10;
    option.valore = 11;
    option.quantita = 3;
    offer().RegolazioneExtra->Accessori[demo::kOptIgnota] = option;
    ASSERT_TRUE(offer().SaveOfferta());
    ASSERT_TRUE(offer().LoadOfferta(offer().IDOffer, offer().IDOfferRighe, true));
    option.valore = 10;
    offer().RegolazioneExtra->Accessori[demo::kOptIgnota] = option; // what its catalogue gives
    ASSERT_TRUE(frame->LoadInfoSezioni(nullptr));
    EXPECT_EQ(offer().GetNumSezioni(), 5) << "the controls row makes no section of the list";
    EXPECT_EQ(offer().RegolazioneExtra->Accessori[demo::kOptIgnota].valore, 11);
    EXPECT_EQ(offer().RegolazioneExtra->Accessori[demo::kOptIgnota].quantita, 3.0);
    EXPECT_EQ(offer().GetSezione(demo::kPosFiltroTasca)->GetValoreAccessorio(demo::kOptEfficienzaTasche),
              demo::kValTascheF9);
    expectInStep();
}

TEST_F(LoadUnit, AFailedLoadIsReportedAndLeavesTheFrameUsable) {
    ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 6));
    ASSERT_TRUE(offer().SaveOfferta());
    const int idOffer = offer().IDOffer, idRiga = offer().IDOfferRighe;
    // A position that does not fit its 16-bit field.
    ASSERT_TRUE(
        db().ExecuteSql(QStringLiteral("UPDATE OFFERTA_SEZIONI SET Posizione = 70000 WHERE IDOfferRighe = ? "
                                       "AND Posizione = 5"),
                        {idRiga}));
    program.messages->clear();
    EXPECT_FALSE(reload(idOffer, idRiga));
    EXPECT_EQ(offer().GetNumSezioni(), 5) << "the readable rows are loaded";
    EXPECT_FALSE(program.messages->texts().isEmpty());
    expectInStep();

    // A failure in the unit's derived data after the sections: reported as
    // one, and the frame and the fan refresh are usable again.
    {
        struct Throws : CHintObserver {
            Connection c = updateHints().attach(this);
            void OnUpdate(CHintObserver*, long h, CHintObj*) override {
                if (h == hint::SectionsLoaded) throw std::runtime_error("refused");
            }
        } throws;
        ASSERT_TRUE(
            db().ExecuteSql(QStringLiteral("UPDATE OFFERTA_SEZIONI SET Posizione = 5 WHERE IDOfferRighe = ? "
                                           "AND Posizione = 70000"),
                            {idRiga}));
        program.messages->clear();
        EXPECT_FALSE(reload(idOffer, idRiga));
        EXPECT_TRUE(program.messages->texts().contains(QStringLiteral("ERRORE")));
        EXPECT_EQ(offer().GetNumSezioni(), 6);
        EXPECT_TRUE(theFanRefresh);
        expectInStep();
    }

    // A section whose view cannot be made ends the load there: the sections
    // before it stay, each with its view.
    frame->m_makePage = [](int type) -> CPaginaSezione* {
        return type == SezFiltroTasca ? nullptr : new CBaseGrid;
    };
    program.messages->clear();
    EXPECT_FALSE(reload(idOffer, idRiga));
    frame->m_makePage = nullptr;
    EXPECT_EQ(offer().GetNumSezioni(), demo::kPosFiltroTasca);
    EXPECT_FALSE(program.messages->texts().isEmpty());
    expectInStep();

    // The query cannot be opened: the test database is not open.
    offer().DatabaseTest = true;
    program.messages->clear();
    EXPECT_FALSE(frame->LoadInfoSezioni(nullptr));
    EXPECT_TRUE(program.messages->texts().contains(QStringLiteral("Can't open selected offer")));
    EXPECT_FALSE(offer().LineaRipresa);
    offer().DatabaseTest = false;
}

TEST_F(LoadUnit, TheMachineComboSwitchesUnitsAndGoesBackOnNoOrCancel) {
    QComboBox* combo = machineCombo(*frame);
    ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 5));
    ASSERT_TRUE(offer().SaveOfferta());
    const int first = offer().IDOfferRighe, idOffer = offer().IDOffer;
    offer().NuovaRiga = true;
    offer().RemoveSezione(offer().GetNumSezioni() - 1);
    ASSERT_TRUE(offer().SaveOfferta());
    const int second = offer().IDOfferRighe;
    ASSERT_NE(first, second);
    ASSERT_TRUE(reload(idOffer, first));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentData().toInt(), first);
    const QString firstText = combo->currentText();
    EXPECT_EQ(offer().TestoRigaCorrente, firstText);

    auto pick = [&](int answer) {
        combo->setCurrentIndex(combo->findData(second));
        program.messages->scriptAnswer(answer);
        frame->OnSelchangeRigaOfferta();
    };
    pick(IDNO);
    EXPECT_EQ(offer().IDOfferRighe, first);
    EXPECT_EQ(combo->currentData().toInt(), first) << "No puts the combo back";
    EXPECT_EQ(offer().GetNumSezioni(), 5);

    // Cancel of the save question (a modified unit, the sheet not scripted).
    doc->SetModifiedFlag(true);
    program.messages->scriptAnswer(IDCANCEL);
    combo->setCurrentIndex(combo->findData(second));
    frame->OnSelchangeRigaOfferta();
    EXPECT_EQ(offer().IDOfferRighe, first);
    EXPECT_EQ(offer().GetNumSezioni(), 5);
    EXPECT_EQ(combo->currentData().toInt(), first) << "Cancel puts the combo back";
    doc->SetModifiedFlag(false);
    program.messages->clear();

    pick(IDYES);
    EXPECT_EQ(offer().IDOfferRighe, second);
    EXPECT_EQ(offer().GetNumSezioni(), 4);
    EXPECT_EQ(combo->currentData().toInt(), second);
    EXPECT_EQ(offer().TestoRigaCorrente, combo->currentText());
    expectInStep();
    const QStringList asked = program.messages->texts();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.last().startsWith(theTextTable.Text(25120) + u'\n'));
    EXPECT_TRUE(asked.last().endsWith(QStringLiteral(" ?")));

    // A row that is gone by the time it is chosen: the unit loaded before comes back.
    ASSERT_TRUE(program.app->m_dbOfferte.ExecuteSql(
        QStringLiteral("DELETE FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {first}));
    combo->setCurrentIndex(combo->findData(first));
    program.messages->scriptAnswer(IDYES);
    frame->OnSelchangeRigaOfferta();
    EXPECT_EQ(offer().IDOfferRighe, second);
    EXPECT_EQ(offer().GetNumSezioni(), 4);
    EXPECT_EQ(combo->currentData().toInt(), second);
    expectInStep();
}

// A unit with a return split loaded into a shown frame, as its user sees it:
// the summary in the dialog bar, the machine combo and the status panes
// filled by the frame itself. The progress repaints the window while the
// rows are read, and a load that stops before the split's section leaves a
// unit that can be drawn.
TEST_F(LoadUnit, AShownFrameLoadsAUnitWithAReturnSplit) {
    // The section pictures of the staged program.
    const QString drawings = theCartellaDisegni();
    theCartellaDisegni() = program.programFolder() + QStringLiteral("/disegni/");
    struct Restore {
        QString folder;
        ~Restore() { theCartellaDisegni() = folder; }
    } restore{drawings};
    frame->OnToolbarReset(128);
    frame->resize(1280, 800);
    frame->show();
    QApplication::processEvents();
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050));
    const int split = offer().PosRipresa;
    ASSERT_GT(split, 1);
    ASSERT_TRUE(offer().SaveOfferta());
    const int idOffer = offer().IDOffer, idRiga = offer().IDOfferRighe;
    ASSERT_TRUE(reload(idOffer, idRiga));
    EXPECT_EQ(offer().PosRipresa, split);
    messageBus().send(msg::ShowSectionView, 3);
    QApplication::processEvents();
    EXPECT_FALSE(frame->PaneText(3).isEmpty());
    EXPECT_FALSE(frame->PaneText(1).isEmpty());
    // Pane 0 shows the offer, not the idle message the progress left.
    EXPECT_EQ(frame->PaneText(0), CMainFrame::TestoStatoOfferta(offer()));
    EXPECT_TRUE(frame->statusBar()->currentMessage().isEmpty())
        << frame->statusBar()->currentMessage().toStdString();
    QDir().mkpath(QStringLiteral("screenshots/load"));
    QImage image(frame->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    frame->render(&image);
    EXPECT_TRUE(image.save(QStringLiteral("screenshots/load/loaded-12-sections.png")));

    // The first kind of the return part whose view cannot be made.
    int stop = -1;
    for (int i = 1; i < split && stop == -1; ++i) {
        const int t = offer().GetSezione(i)->IdSezione;
        bool before = false;
        for (int j = 0; j < i; ++j)
            before = before || offer().GetSezione(j)->IdSezione == t;
        if (!before) stop = i;
    }
    ASSERT_NE(stop, -1);
    const int refused = offer().GetSezione(stop)->IdSezione;
    frame->m_makePage = [refused](int type) -> CPaginaSezione* {
        return type == refused ? nullptr : new CBaseGrid;
    };
    EXPECT_FALSE(reload(idOffer, idRiga));
    frame->m_makePage = nullptr;
    EXPECT_EQ(offer().GetNumSezioni(), stop);
    EXPECT_LT(offer().PosRipresa, offer().GetNumSezioni());
    QApplication::processEvents();
    image.fill(Qt::white);
    frame->render(&image);
    expectInStep();
}

} // namespace
} // namespace zantest

namespace zantest {
namespace {

// A reopened unit's pages show its coils as the unit calculated them while
// it loaded: the steam and DX coils' codes on their pages, not the stored
// row's empty code.
TEST_F(LoadUnit, TheCoilPagesOfAReopenedUnitShowTheirCoils) {
    QString why;
    ASSERT_TRUE(BuildDemoUnitBatterie(offer(), demo::kTaglio050, &why)) << why.toStdString();
    QStringList sigle;
    for (CBaseSect* s : offer().ListaSezioni)
        if (s->IdSezione == SezBatteriaCond || s->IdSezione == SezBatteriaEvap)
            sigle << static_cast<CBatteriaSect*>(s)->Sigla;
    ASSERT_EQ(sigle.size(), 2);
    ASSERT_FALSE(sigle[0].isEmpty());
    ASSERT_TRUE(offer().SaveOfferta());
    const int idOffer = offer().IDOffer, idRiga = offer().IDOfferRighe;
    ASSERT_TRUE(reload(idOffer, idRiga)) << program.messages->texts().join(u'\n').toStdString();
    QStringList mostrate;
    for (int i = 0; i < offer().GetNumSezioni(); ++i) {
        const int t = offer().GetSezione(i)->IdSezione;
        if (t != SezBatteriaCond && t != SezBatteriaEvap) continue;
        CTabFormView* v = frame->m_arViews[size_t(i)];
        ASSERT_NE(v, nullptr);
        QWidget* c = nullptr;
        if (auto* p = dynamic_cast<CBatteriaCondView*>(v->GetVista(0))) c = p->Control(1046);
        if (auto* p = dynamic_cast<CBatteriaEvapView*>(v->GetVista(0))) c = p->Control(1046);
        auto* l = qobject_cast<QLabel*>(c);
        ASSERT_NE(l, nullptr) << t;
        mostrate << l->text();
    }
    EXPECT_EQ(mostrate, sigle);
}

} // namespace
} // namespace zantest
