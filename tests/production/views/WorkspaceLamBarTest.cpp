// The sheet-metal parts pane, offscreen: the refill of its two trees on
// message 1035, the items' texts, data and expansion, the selection and the
// right click handed to the widgetless functions, the export commands; the
// pane over the priced demo unit with the real trees, drawing and popups.
#include "production/views/WorkspaceLamBar.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "production/ModuleDrawingRecords.h"
#include "production/views/ProduzioneDwgView.h"
#include "sections/framework/StartupTables.h"
#include "tests/production/DemoUnitFixture.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidgetItemIterator>

#include <functional>

#include <gtest/gtest.h>

using namespace zan;

namespace {

// Builds one tree entry with its children. The icon numbers 20 and 21 are positions in the picture
// strip of Striscia, which is why that strip needs at least 22 pictures.
VoceLamiera V(const char* testo, long dati, std::vector<VoceLamiera> figli = {}) {
    VoceLamiera v;
    v.testo = QString::fromUtf8(testo);
    v.dati = dati;
    v.icona = 20;
    v.iconaSelezionata = 21;
    v.figli = std::move(figli);
    return v;
}

// The trees as the filling gives them: a section with two parts and the
// drip tray; a panel with a face and a skin, a module.
AlberoLamiere Albero(int modo) {
    AlberoLamiere a;
    a.modo = modo;
    // Mode 1 gives the tree of the parts, any other mode that of the panels. The numbers in
    // conteggio are the entries of the tree, roots included: 3 under the drip tray and 6 under the
    // parts make 9; 4 under the panels and 2 under the modules make 6.
    if (modo == 1) {
        a.radici.push_back(
            V("N°1 Bacinella", 2222, {V("N°2 1250 x 600 mm", 0, {V("1210.0 x 640.0", 20000)})}));
        // In this sample a part's number is its section's index x 65536 plus its own index: the
        // second part of the first section is 1, the first part of the second section is 65536.
        // Small numbers repeat in the tree (a section carries 0 as well), so an entry can be told
        // apart only together with its ancestors.
        a.radici.push_back(
            V("Parti", 3333,
              {V("Sezione 1", 0, {V("N°2 L101 800x600x1 mm", 0), V("N°1 L102 400x600x1 mm", 1)}),
               V("Sezione 2", 1, {V("N°4 L201 900x700x1 mm", 65536 * 1 + 0)})}));
        a.conteggio = 9;
    } else {
        a.radici.push_back(V("Pannelli N°3", 1111,
                             {V("N°3 800 x 600 x 50 mm A- Zinc Zinc", 0,
                                {V("1A N°3", 9988), V("860.0 x 660.0 - 10/10", 10000)})}));
        a.radici.push_back(V("Moduli", 5555, {V("Modulo 1", 0)}));
        a.conteggio = 6;
    }
    return a;
}

// The shared strip: image i a square of its own colour.
QColor Colore(int i) {
    // Gives a colour of its own to each picture number. With the 25 pictures used here the parts
    // stay within 0 to 255: number 24 gives 240, 15 and 168.
    return QColor::fromRgb(10 * i, 255 - 10 * i, 7 * i);
}
QList<QIcon> Striscia() {
    QList<QIcon> l;
    for (int i = 0; i < 25; ++i) {
        QPixmap px(16, 16);
        px.fill(Colore(i));
        l << QIcon(px);
    }
    return l;
}

QTreeWidgetItem* Trova(QTreeWidget* t, const QString& testo) {
    // Searches the whole depth of the tree for the exact text. Among several matches the first is
    // taken; none gives null.
    const auto l = t->findItems(testo, Qt::MatchExactly | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.first();
}

// What one selection handed over, copied as plain numbers so that it stays readable after the
// tree's entries are gone. The -1 marks a value that was not filled in.
struct Selezione {
    int scheda = -1;
    long dati = -1;
    std::vector<long> antenati;
};

class PannelloLamiere : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The text table is global, so it is opened once for the suite, in English as the captions
        // in the tests expect, and closed again afterwards so that other suites don't find it
        // open.
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        theTextTable.Open(QStringLiteral("English"), 0);
    }
    static void TearDownTestSuite() {
        theTextTable.Close();
        text::SetArchiveFolder(QString());
    }
    void SetUp() override {
        ContestoDisegno cd;
        // The flag is read at every call, so a test can take the offer away after the pane has
        // been built.
        cd.offerta = [this] { return conOfferta_ ? &offer_ : nullptr; };
        view_ = new CProduzioneDwgView(std::move(cd), &main_);
        // The main window takes ownership of its central widget, which is why view_ is a plain
        // pointer and never deleted here.
        main_.setCentralWidget(view_);
        // QMainWindow creates its status bar on the first call; the bar therefore exists before
        // the pane asks for it.
        main_.statusBar();
    }
    ContestoLamBar Contesto() {
        ContestoLamBar c;
        c.offerta = [this] { return conOfferta_ ? &offer_ : nullptr; };
        c.vista = [this] { return view_; };
        c.comando = [this](int id) { comandi_.push_back(id); };
        c.barraStato = [this] { return main_.statusBar(); };
        c.aggiornaViste = [this] { ++aggiornamenti_; };
        // Replaces the real filling: it notes the mode asked for and returns the sample tree, so
        // the modi_ list shows which trees were refilled and in what order.
        c.riempi = [this](COffer&, int modo) {
            modi_.push_back(modo);
            return Albero(modo);
        };
        c.seleziona = [this](COffer&, CDisegnoProduzione&, int scheda, const VoceLamiera& v,
                             const std::vector<const VoceLamiera*>& antenati) {
            Selezione s{scheda, v.dati, {}};
            // The ancestors are kept in the order given, and a null one is noted as -1 instead of
            // being followed.
            for (const VoceLamiera* a : antenati)
                s.antenati.push_back(a ? a->dati : -1);
            selezioni_.push_back(s);
            return true;
        };
        return c;
    }
    CWorkspaceLamBar& Pane(ContestoLamBar c) {
        pane_ = std::make_unique<CWorkspaceLamBar>(QStringLiteral("Lamiere"), std::move(c), QSize(300, 400),
                                                   &main_);
        main_.addDockWidget(Qt::LeftDockWidgetArea, pane_.get());
        // Gives the picture strip, two tab pictures and no toolbar pictures; the toolbar then has
        // to show pictures of its own.
        pane_->ImpostaImmagini(Striscia(), {Striscia().value(3), Striscia().value(4)}, {});
        return *pane_;
    }
    CWorkspaceLamBar& Pane() { return Pane(Contesto()); }

    COffer offer_;
    bool conOfferta_ = true;
    QMainWindow main_;
    CProduzioneDwgView* view_ = nullptr;
    // Declared after main_ and so destroyed before it. The pane is also a child of the main
    // window, and this order keeps it from being deleted twice.
    std::unique_ptr<CWorkspaceLamBar> pane_;
    std::vector<int> modi_, comandi_;
    std::vector<Selezione> selezioni_;
    int aggiornamenti_ = 0;
};

TEST_F(PannelloLamiere, TabsTreesAndToolbar) {
    CWorkspaceLamBar& p = Pane();
    ASSERT_EQ(p.Schede()->count(), 2);
    EXPECT_EQ(p.Schede()->tabText(0), QStringLiteral("Sheet parts"));
    EXPECT_EQ(p.Schede()->tabText(1), QStringLiteral("Panels"));
    EXPECT_EQ(p.Schede()->widget(0), p.AlberoParti());
    EXPECT_EQ(p.Schede()->widget(1), p.AlberoPannelli());
    EXPECT_EQ(p.AlberoParti()->property("controlId").toInt(), 2);
    EXPECT_EQ(p.AlberoPannelli()->property("controlId").toInt(), 3);
    EXPECT_EQ(p.AlberoParti()->dragDropMode(), QAbstractItemView::NoDragDrop);
    EXPECT_EQ(p.property("initialWidth").toInt(), 300);
    QList<int> ids;
    // The command id travels as the action's data, and the list collected here checks both the ids
    // and their order in the toolbar.
    for (QAction* a : p.BarraStrumenti()->actions()) {
        ids << a->data().toInt();
        EXPECT_FALSE(a->toolTip().trimmed().isEmpty()) << a->data().toInt();
        EXPECT_FALSE(a->icon().isNull()) << a->data().toInt();
    }
    EXPECT_EQ(ids, (QList<int>{32861, 32862, 32863}));
    // The tabs' images are those given; the toolbar without pictures keeps the program's own.
    EXPECT_EQ(p.Schede()->tabIcon(1).pixmap(16, 16).toImage().pixel(8, 8), Colore(4).rgb());
    // A single toolbar picture is given: the first action must take it, and the second must still
    // have one although the list has ended.
    p.ImpostaImmagini({}, {}, {Striscia().value(5)});
    EXPECT_EQ(p.BarraStrumenti()->actions().at(0)->icon().pixmap(16, 16).toImage().pixel(8, 8),
              Colore(5).rgb());
    EXPECT_FALSE(p.BarraStrumenti()->actions().at(1)->icon().isNull());
    EXPECT_EQ(p.BarraStrumenti()->actions().at(0)->toolTip(),
              QStringLiteral("Export one DXF per sheet part"));
}

TEST_F(PannelloLamiere, MessageFillViewRefillsByItsArguments) {
    CWorkspaceLamBar& p = Pane();
    struct Caso {
        WParam w;
        LParam l;
        std::vector<int> modi;
    };
    // Just the first argument 1 with a second argument other than 1 refills the panels alone, as
    // in (1, 0) and (1, 5). The other pairs here refill both trees, the parts before the panels.
    for (const Caso& c :
         {Caso{0, 0, {1, 2}}, Caso{1, 0, {2}}, Caso{1, 1, {1, 2}}, Caso{0, 1, {1, 2}}, Caso{1, 5, {2}}}) {
        modi_.clear();
        // Sent through the message target base, the way the rest of the program reaches the pane,
        // and answered with -1. The message further down that the pane leaves alone is answered
        // with 0.
        EXPECT_EQ(SendMessage(static_cast<CMessageTarget*>(&p), msg::FillView, c.w, c.l), -1);
        EXPECT_EQ(modi_, c.modi) << c.w << "," << c.l;
    }
    modi_.clear();
    EXPECT_EQ(p.OnMessage(msg::ViewHidden, 0, 0), 0);
    EXPECT_TRUE(modi_.empty());
}

TEST_F(PannelloLamiere, ItemsCarryTextDataAndAreExpanded) {
    CWorkspaceLamBar& p = Pane();
    p.OnMessage(msg::FillView, 0, 0);
    CFoldersTree* t = p.AlberoParti();
    EXPECT_EQ(t->topLevelItemCount(), 2);
    EXPECT_EQ(t->Conteggio(), 9);
    EXPECT_EQ(p.AlberoPannelli()->Conteggio(), 6);
    QTreeWidgetItem* parte = Trova(t, QStringLiteral("N°4 L201 900x700x1 mm"));
    ASSERT_NE(parte, nullptr);
    // The numbers are checked up the tree: 65536 for the first part of the second section, 1 for
    // that section, 3333 for the root.
    EXPECT_EQ(parte->data(0, CFoldersTree::RuoloDati).toLongLong(), 65536);
    EXPECT_EQ(parte->parent()->data(0, CFoldersTree::RuoloDati).toLongLong(), 1);
    EXPECT_EQ(parte->parent()->parent()->data(0, CFoldersTree::RuoloDati).toLongLong(), 3333);
    // The icons of the entry, by index in the shared strip: normal and selected.
    EXPECT_EQ(parte->icon(0).pixmap(16, 16, QIcon::Normal).toImage().pixel(8, 8), Colore(20).rgb());
    // The selected state has its own picture in the same icon, and Qt picks it by the mode asked
    // for.
    EXPECT_EQ(parte->icon(0).pixmap(16, 16, QIcon::Selected).toImage().pixel(8, 8), Colore(21).rgb());
    // Every item with children is expanded.
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->childCount()) {
            EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();
        }
    // A refill replaces the items; the entry of an item is the tree's own.
    p.OnMessage(msg::FillView, 0, 0);
    // Two roots again and not four: the second filling has cleared the tree first.
    EXPECT_EQ(t->topLevelItemCount(), 2);
    // Looked up after the refill, because the items found earlier have been replaced by then.
    QTreeWidgetItem* pelle = Trova(p.AlberoPannelli(), QStringLiteral("860.0 x 660.0 - 10/10"));
    ASSERT_NE(pelle, nullptr);
    ASSERT_NE(p.AlberoPannelli()->Voce(pelle), nullptr);
    EXPECT_EQ(p.AlberoPannelli()->Voce(pelle)->dati, 10000);
    // An item is resolved only by the tree it belongs to; a foreign one gives null and not some
    // entry at the same position.
    EXPECT_EQ(t->Voce(pelle), nullptr) << "an item of the other tree";
}

TEST_F(PannelloLamiere, NoOfferNothingHappens) {
    CWorkspaceLamBar& p = Pane();
    // Filled once with the offer present, so that there are items which could be lost when the
    // offer goes.
    p.OnMessage(msg::FillView, 0, 0);
    conOfferta_ = false;
    modi_.clear();
    EXPECT_EQ(p.OnMessage(msg::FillView, 0, 0), -1);
    EXPECT_TRUE(modi_.empty());
    EXPECT_EQ(p.AlberoParti()->topLevelItemCount(), 2) << "the trees stay as they were";
    // The export command still counts as handled without an offer. The right click below gives no
    // popup, even on an item that exists.
    EXPECT_TRUE(p.OnCommand(32861));
    EXPECT_EQ(p.MenuPer(Trova(p.AlberoParti(), QStringLiteral("Sezione 1"))), nullptr);
}

TEST_F(PannelloLamiere, SelectionOfTheActiveTabReachesTheSelectionWithItsAncestors) {
    CWorkspaceLamBar& p = Pane();
    p.OnMessage(msg::FillView, 0, 0);
    EXPECT_TRUE(selezioni_.empty()) << "a refill selects nothing";
    // Setting the current item is what a click in the tree does to the selection, so the pane's
    // handler runs from here.
    p.AlberoParti()->setCurrentItem(Trova(p.AlberoParti(), QStringLiteral("N°1 L102 400x600x1 mm")));
    ASSERT_EQ(selezioni_.size(), 1u);
    EXPECT_EQ(selezioni_[0].scheda, 0);
    EXPECT_EQ(selezioni_[0].dati, 1);
    // The ancestors come from the nearest upwards: the section with 0 first, then the root with
    // 3333.
    EXPECT_EQ(selezioni_[0].antenati, (std::vector<long>{0, 3333}));
    // The tree of the other tab is not handled.
    p.AlberoPannelli()->setCurrentItem(Trova(p.AlberoPannelli(), QStringLiteral("860.0 x 660.0 - 10/10")));
    EXPECT_EQ(selezioni_.size(), 1u);
    // Changing the tab by itself must not report a selection, since the count below is 2 and not
    // 3.
    p.Schede()->setCurrentIndex(1);
    // Another item than before is needed: the skin is already the current item of this tree, and
    // setting it again would change nothing.
    p.AlberoPannelli()->setCurrentItem(Trova(p.AlberoPannelli(), QStringLiteral("1A N°3")));
    ASSERT_EQ(selezioni_.size(), 2u);
    EXPECT_EQ(selezioni_[1].scheda, 1);
    EXPECT_EQ(selezioni_[1].dati, 9988);
    EXPECT_EQ(selezioni_[1].antenati, (std::vector<long>{0, 1111}));
}

TEST_F(PannelloLamiere, RightClickShowsTheCommandsOfTheItemAndRoutesThem) {
    ContestoLamBar c = Contesto();
    std::vector<long> visti;
    bool singolo = false;
    // Takes the place of the real popup function and notes which entries it was asked about. A
    // root has no ancestors and gets no menu; for the rest it answers two commands.
    c.menu = [&](COffer&, const VoceLamiera& v, const std::vector<const VoceLamiera*>& antenati,
                 bool moduloSingolo) -> std::optional<MenuVoceLamiera> {
        visti.push_back(v.dati);
        singolo = moduloSingolo;
        if (antenati.empty()) return std::nullopt;
        return MenuVoceLamiera{
            10125, {{32887, QStringLiteral("Edit module")}, {40007, QStringLiteral("Whole unit")}}};
    };
    CWorkspaceLamBar& p = Pane(std::move(c));
    p.OnMessage(msg::FillView, 0, 0);
    p.Schede()->setCurrentIndex(1);
    // With a module selected in the drawing the pane must pass true for moduloSingolo, which is
    // checked through singolo below.
    view_->Disegno().m_nModuloSelezionato = 0;
    std::unique_ptr<QMenu> menu = p.MenuPer(Trova(p.AlberoPannelli(), QStringLiteral("Modulo 1")));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(singolo);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Edit module"));
    EXPECT_EQ(menu->actions().at(1)->data().toInt(), 40007);
    // Triggering the action must send its data, the command id, to the context's comando callback,
    // where it lands in comandi_.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(comandi_, (std::vector<int>{40007}));
    // A root: no popup. No item: no popup, and no machining stays selected.
    EXPECT_EQ(p.MenuPer(Trova(p.AlberoPannelli(), QStringLiteral("Moduli"))), nullptr);
    // Both get values other than -1 first; otherwise the reset by a right click on empty ground
    // could not be seen.
    offer_.LavorazioneSelezionata = 3;
    offer_.PannelloLavorazioneSelezionato = 2;
    EXPECT_EQ(p.MenuPer(nullptr), nullptr);
    EXPECT_EQ(offer_.LavorazioneSelezionata, -1);
    EXPECT_EQ(offer_.PannelloLavorazioneSelezionato, -1);
    // The function was asked twice, about the module (0) and about the root (5555). For the click
    // without an item the pane decides by itself and never calls it.
    EXPECT_EQ(visti, (std::vector<long>{0, 5555}));
}

TEST_F(PannelloLamiere, ExportCommandsLeaveNoProgressBar) {
    CWorkspaceLamBar& p = Pane();
    p.OnMessage(msg::FillView, 0, 0);
    // Checked after every command: the progress bar is gone from the status bar and the wait
    // cursor is taken back, so that one export leaves nothing behind for the next.
    for (int id : {32861, 32862, 32863}) {
        EXPECT_TRUE(p.OnCommand(id)) << id;
        EXPECT_EQ(main_.statusBar()->findChild<QProgressBar*>(QStringLiteral("LamBarProgress")), nullptr)
            << id;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << id;
    }
    // The number right after the three export commands is not the pane's own, and the false answer
    // leaves it to others.
    EXPECT_FALSE(p.OnCommand(32864));
}

TEST_F(PannelloLamiere, PicturesOfBothTabs) {
    CWorkspaceLamBar& p = Pane();
    p.OnMessage(msg::FillView, 0, 0);
    main_.resize(700, 500);
    main_.show();
    QDir().mkpath(QStringLiteral("/tmp/pane56"));
    for (int tab : {0, 1}) {
        p.Schede()->setCurrentIndex(tab);
        // Only the width of the picture is checked; the files are written for looking at and their
        // saving does not decide the test.
        const QImage img = p.grab().toImage();
        EXPECT_GT(img.width(), 100);
        img.save(QStringLiteral("/tmp/pane56/tab%1.png").arg(tab));
    }
}

} // namespace

// ---- the pane over the priced demo unit ----

namespace {

class PannelloLamiereDemo : public zantest::DemoUnitFixture {
protected:
    PannelloLamiereDemo()
        : DemoUnitFixture({.lamiere = true, .altriTesti = {"data/db/language-pane56p.seed.sql"}}) {}
    void SetUp() override {
        // A fatal failure inside a called function ends just that function. The wrapper ends SetUp
        // as well, so that the steps below don't run on a unit that isn't ready.
        ASSERT_NO_FATAL_FAILURE(zantest::DemoUnitFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(DemoPronta(o_));
        // Priced, the unit has the drip tray of its coil.
        o_.GetPrice(false, {}, true);
        // The test below counts on this: the drip tray is the first of the two roots it expects in
        // the parts tree.
        ASSERT_GT(o_.LunghezzaBacinelle, 0);

        ContestoDisegno cd;
        cd.offerta = [this] { return &o_; };
        view_ = new CProduzioneDwgView(std::move(cd), &main_);
        main_.setCentralWidget(view_);
        CDisegnoProduzione& d = view_->Disegno();
        ServerInMemoria(d, QStringLiteral("lamiere"));

        ContestoLamBar c;
        // No filling, selection or popup function is given here, unlike in the fixture above, so
        // the pane works with its own.
        c.offerta = [this] { return &o_; };
        c.vista = [this] { return view_; };
        c.comando = [](int) {};
        pane_ = std::make_unique<CWorkspaceLamBar>(QStringLiteral("Lamiere"), std::move(c), QSize(300, 400),
                                                   &main_);
        main_.addDockWidget(Qt::LeftDockWidgetArea, pane_.get());
    }
    void TearDown() override {
        // The pane goes before the base fixture is taken down, while the offer and the tables it
        // works with are still there.
        pane_.reset();
        zantest::DemoUnitFixture::TearDown();
    }
    // Counts an item and, through the recursion, everything below it; the overload for a tree adds
    // up its roots. An item without children gives 1.
    static int Voci(const QTreeWidgetItem* i) {
        int n = 1;
        for (int k = 0; k < i->childCount(); ++k)
            n += Voci(i->child(k));
        return n;
    }
    static int Voci(const QTreeWidget* t) {
        int n = 0;
        for (int k = 0; k < t->topLevelItemCount(); ++k)
            n += Voci(t->topLevelItem(k));
        return n;
    }
    // Walks the tree from top to bottom, parents before their children, and returns the first item
    // the condition accepts, or null.
    static QTreeWidgetItem* ConDati(QTreeWidget* t, const std::function<bool(QTreeWidgetItem*)>& p) {
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            if (p(*it)) return *it;
        return nullptr;
    }
    static long DatiDi(const QTreeWidgetItem* i) {
        return long(i->data(0, CFoldersTree::RuoloDati).toLongLong());
    }
    ScopedRecordingNotifier note_;
    COffer o_;
    QMainWindow main_;
    CProduzioneDwgView* view_ = nullptr;
    std::unique_ptr<CWorkspaceLamBar> pane_;
};

TEST_F(PannelloLamiereDemo, FillSelectAndRightClickOverTheDemoUnit) {
    EXPECT_EQ(pane_->OnMessage(msg::FillView, 0, 0), -1);
    CFoldersTree* parti = pane_->AlberoParti();
    CFoldersTree* pannelli = pane_->AlberoPannelli();
    ASSERT_EQ(parti->topLevelItemCount(), 2);
    EXPECT_EQ(DatiDi(parti->topLevelItem(0)), 2222);
    EXPECT_EQ(DatiDi(parti->topLevelItem(1)), 3333);
    // One child per section and, further down, one per panel: the numbers come from the offer, so
    // a change of the demo unit does not break the test.
    EXPECT_EQ(parti->topLevelItem(1)->childCount(), o_.GetNumSezioni());
    ASSERT_GE(pannelli->topLevelItemCount(), 2);
    EXPECT_EQ(DatiDi(pannelli->topLevelItem(0)), 1111);
    EXPECT_EQ(pannelli->topLevelItem(0)->childCount(), int(o_.Pannelli.size()));
    // The modules are looked for at the last root and not at a fixed place, since the panels tree
    // may have more than two roots.
    EXPECT_EQ(DatiDi(pannelli->topLevelItem(pannelli->topLevelItemCount() - 1)), 5555);
    // The count reported by the tree must equal the number of items really in it, at every level.
    for (CFoldersTree* t : {parti, pannelli})
        EXPECT_EQ(t->Conteggio(), Voci(t));

    // A folded part of a section drawn in the production view.
    QTreeWidgetItem* parte = ConDati(parti, [](QTreeWidgetItem* i) {
        // Accepts an item exactly two levels below the root 3333, so a part and not its section.
        // The parents are tested for null first, because roots and sections lack them.
        return i->parent() && i->parent()->parent() && DatiDi(i->parent()->parent()) == 3333;
    });
    ASSERT_NE(parte, nullptr);
    // The parts tab is the active one at the start, so this selection is handled and draws the
    // part.
    parti->setCurrentItem(parte);
    CDisegnoProduzione& d = view_->Disegno();
    int sviluppo = 0;
    // Goes through the drawing's entities and adds 1 for those on the layer of the unfolded part;
    // exactly one is expected after the selection.
    for (int i = 0; i < d.m_pGraphics->Count(); ++i)
        sviluppo += (*d.m_pGraphics->Item(i))->Layer() == CDisegnoProduzione::kLayerSviluppo;
    EXPECT_EQ(sviluppo, 1) << parte->text(0).toStdString();

    // A right click over a module: the module's popup, the module selected.
    pane_->Schede()->setCurrentIndex(1);
    QTreeWidgetItem* modulo = pannelli->topLevelItem(pannelli->topLevelItemCount() - 1)->child(0);
    ASSERT_NE(modulo, nullptr);
    // Set to -1 first, so that the 0 found at the end must come from the right click on the first
    // module.
    o_.ModuloScelto = -1;
    std::unique_ptr<QMenu> menu = pane_->MenuPer(modulo);
    ASSERT_NE(menu, nullptr);
    // The menu's number is part of its object name, which tells this popup from others even when
    // their commands overlap.
    EXPECT_EQ(menu->objectName(), QStringLiteral("LamBarMenu10125"));
    std::vector<int> comandi;
    for (QAction* a : menu->actions())
        comandi.push_back(a->data().toInt());
    EXPECT_EQ(comandi, (std::vector<int>{32887, 32906, 40007}));
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Dimensioni modulo"));
    EXPECT_EQ(o_.ModuloScelto, 0);
}

} // namespace
