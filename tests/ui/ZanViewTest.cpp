// The unit view on a started program: margins, selection, drag and drop,
// context menu, keys, delete and deck moves as the frame sees them through
// its messages, the picture files and screenshots.
#include "ui/views/ZanView.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/DemoUnit.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include "tests/ui/FrameFixture.h"

#include "foundation/text/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <utility>
#include <vector>

namespace zantest {
namespace {

using namespace zan;

// The messages the view sends to the frame, recorded by later listeners
// (which answer first).
struct Sent {
    unsigned code;
    WParam w;
    LParam l;
    bool operator==(const Sent&) const = default;
};

// Builds a CZanView of its own on the started frame and document and catches the messages it
// sends. The usual path of a test is demo() to build and paint the unit, then input or a command,
// then a look at sent, at the view's fields and at the unit.
class UnitView : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone; going on would build
        // the view on a program that did not start.
        if (HasFatalFailure()) return;
        // The section pictures of the staged program.
        drawings = theCartellaDisegni();
        // The folder is a global; TearDown puts the saved value back for the tests that follow.
        theCartellaDisegni() = program.programFolder() + QStringLiteral("/disegni/");
        for (unsigned code : {msg::ShowSectionView, msg::DeleteSection, msg::RefreshUnitView,
                              msg::MoveSection, msg::Recalculate, msg::CheckInspections})
            listening.push_back(messageBus().listen(code, [this](unsigned c, WParam w, LParam l) {
                sent.push_back({c, w, l});
                // The recorder answers in the frame's place, so nothing is deleted unless a test
                // supplies onDelete. A key that deletes can thus be checked by the message alone.
                if (c == msg::DeleteSection && onDelete) onDelete(int(w));
                return LResult(1);
            }));
        view = std::make_unique<CZanView>(*frame, *doc);
        view->resize(1000, 320);
        view->m_nDpi = 96;
    }
    void TearDown() override {
        // The view was built on the frame and the document, so it goes before the base TearDown.
        // The listeners capture this fixture and must end with it at the latest.
        view.reset();
        listening.clear();
        FrameFixture::TearDown();
        theCartellaDisegni() = drawings;
    }
    void demo(int sections = 7) {
        QString error;
        ASSERT_TRUE(BuildDemoUnit(offer(), 2, sections, &error)) << error.toStdString();
        // The sections get their boxes while painting, so centre() needs this first paint. The
        // messages recorded up to then are dropped.
        paint();
        sent.clear();
        if (qEnvironmentVariableIsSet("ZAN_DEBUG_VIEW"))
            for (int i = 0; i < offer().GetNumSezioni(); ++i) {
                const QRect r = offer().GetSezione(i)->RettSimbolo;
                qInfo("%d type %d: %d %d %d %d", i, offer().GetSezione(i)->IdSezione, r.left(), r.top(),
                      r.right(), r.bottom());
            }
    }
    // One paint: the sections get their boxes.
    QImage paint() { return view->viewport()->grab().toImage(); }
    // The box is in drawing coordinates, a click in viewport ones, hence the scroll position is
    // subtracted: a box from 160 to 260 with the bar at 50 is clicked at 210 - 50 = 160.
    QPoint centre(int index) const {
        const QRect r = offer().GetSezione(index)->RettSimbolo;
        return QPoint((r.left() + r.right()) / 2 - view->horizontalScrollBar()->value(),
                      (r.top() + r.bottom()) / 2);
    }
    std::vector<unsigned> codes() const {
        std::vector<unsigned> c;
        for (const Sent& s : sent)
            c.push_back(s.code);
        return c;
    }
    bool wasSent(Sent s) const { return std::find(sent.begin(), sent.end(), s) != sent.end(); }
    void click(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(view->viewport(), b, {}, p);
    }
    // Presses and moves but does not release, so a test can look at the view in the middle of a
    // drag; drop() ends it.
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        moveTo(to);
    }
    void moveTo(QPoint to) {
        // Built by hand to state the held buttons: a move has no button of its own, and the left
        // one is given as still down.
        QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &move);
    }
    void drop(QPoint to) { QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to); }
    static QString shots() {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/unitview");
        QDir().mkpath(dir);
        return dir;
    }
    void shot(const QString& name) {
        ASSERT_TRUE(paint().save(shots() + u'/' + name + QStringLiteral(".png")));
    }

    QString drawings;
    std::vector<Connection> listening;
    std::vector<Sent> sent;
    std::function<void(int)> onDelete;
    std::unique_ptr<CZanView> view;
};

TEST_F(UnitView, MarginsFollowTheLayoutAndTheResolution) {
    demo();
    EXPECT_EQ(view->m_nTop, 90);
    EXPECT_EQ(view->m_nRowHeight, 100);
    EXPECT_EQ(view->m_nLeft, 60);
    // 120 / 96 is 1.25: the top 90 becomes 112.5 and is cut to 112, the row 100 becomes 125. The
    // margins are worked out again while painting, which is why each change is followed by
    // paint().
    view->m_nDpi = 120;
    paint();
    EXPECT_EQ(view->m_nTop, 112);
    EXPECT_EQ(view->m_nRowHeight, 125);
    view->m_nDpi = 96;
    offer().LayoutExtra = 1;
    paint();
    EXPECT_EQ(view->m_nTop, 150);
    offer().LayoutExtra = 0;
    offer().Verticale = true;
    const int split = offer().PosRipresa;
    // Without a split a stacked unit gets the row 170; the assert below makes sure that painting
    // has not set the split again.
    offer().PosRipresa = -1;
    paint();
    ASSERT_EQ(offer().PosRipresa, -1);
    EXPECT_EQ(view->m_nTop, 40);
    EXPECT_EQ(view->m_nRowHeight, 170);
    offer().PosRipresa = split;
}

TEST_F(UnitView, AStackedUnitWithAThreeDamperBoxAtTheSplitTakesTheTallerRow) {
    QString error;
    ASSERT_TRUE(BuildDemoUnitSovrapposta(offer(), 2, &error)) << error.toStdString();
    paint();
    // The tall row depends on this section at the split; the stacked unit without a split in the
    // test before has 170 instead of 190.
    ASSERT_EQ(offer().GetSezione(offer().PosRipresa)->IdSezione, SezCameraMiscela3);
    EXPECT_EQ(view->m_nTop, 40);
    EXPECT_EQ(view->m_nRowHeight, 190);
}

// The background is the unit-view colour of the UI settings when all three
// parts are set (each taken modulo 256, as the options sheet shows it), else
// white.
TEST_F(UnitView, TheBackgroundIsTheUnitViewColour) {
    const QStringList keys = {QStringLiteral("SETCOLORVIDEOR"), QStringLiteral("SETCOLORVIDEOG"),
                              QStringLiteral("SETCOLORVIDEOB")};
    const QMap<QString, double> saved = theConfigNumbers;
    struct Caso {
        const char* nome;
        double r, g, b;
        QColor atteso;
    } casi[] = {
        {"unset", -1, -1, -1, Qt::white},
        {"set", 10, 200, 30, QColor(10, 200, 30)},
        {"one part unset", 10, -1, 30, Qt::white},
        {"out of range", 300, 0, 256, QColor(44, 0, 0)},
    };
    demo();
    // A part of -1 is unset, whereas 0 is a set value: 300, 0, 256 gives 300 - 256 = 44, then 0,
    // then 256 - 256 = 0.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        theConfigNumbers[keys[0]] = c.r;
        theConfigNumbers[keys[1]] = c.g;
        theConfigNumbers[keys[2]] = c.b;
        // Point (2, 2) lies in the margin, left of 60 and above 90, where the background shows.
        EXPECT_EQ(paint().pixelColor(2, 2), c.atteso);
    }
    theConfigNumbers = saved;
}

TEST_F(UnitView, AClickSelectsAndShowsTheSectionAClickOutsideClearsTheSelection) {
    demo();
    click(centre(2));
    EXPECT_EQ(offer().PuntoInserimento, 2);
    EXPECT_TRUE(wasSent({msg::ShowSectionView, 2, 0}));
    EXPECT_FALSE(wasSent({msg::MoveSection, 2, 2})) << "a drop on itself moves nothing";
    const QImage img = paint();
    const QRect r = offer().GetSezione(2)->RettSimbolo;
    // One pixel left of the box, at half its height, is where the selection frame is drawn.
    EXPECT_EQ(img.pixelColor(r.left() - 1, (r.top() + r.bottom()) / 2), QColor(255, 0, 0)) << "the red frame";
    sent.clear();
    click(QPoint(5, 5));
    EXPECT_EQ(offer().PuntoInserimento, -1);
    EXPECT_EQ(codes(), std::vector<unsigned>{msg::RefreshUnitView})
        << "without a drag the pane keeps its view";
}

TEST_F(UnitView, ADragShowsTheDropFrameAndTheDropMovesThroughTheFrame) {
    demo();
    drag(centre(1), centre(3));
    EXPECT_TRUE(view->m_bDragging);
    EXPECT_EQ(view->m_nTarget, 3);
    const QImage img = paint();
    const QRect r = offer().GetSezione(3)->RettSimbolo;
    EXPECT_EQ(img.pixelColor(r.left() - 1, (r.top() + r.bottom()) / 2), QColor(0, 0, 255))
        << "the blue frame";
    shot(QStringLiteral("drag-drop-frame"));
    // Moving off every section keeps the last target.
    moveTo(QPoint(5, 5));
    EXPECT_EQ(view->m_nTarget, 3);
    drop(centre(3));
    EXPECT_FALSE(view->m_bDragging);
    EXPECT_EQ(offer().PuntoInserimento, 3);
    // The order matters: the sections move first, then the unit is recalculated, and the page is
    // shown last with the section at its new index 3.
    const std::vector<unsigned> expected{msg::MoveSection, msg::Recalculate, msg::ShowSectionView};
    EXPECT_EQ(codes(), expected);
    // The first parameter is the target and the second the source.
    EXPECT_TRUE(wasSent({msg::MoveSection, 3, 1}));
    EXPECT_TRUE(wasSent({msg::ShowSectionView, 3, 0}));
    EXPECT_TRUE(theFanRefresh) << "fan refresh is restored";
}

TEST_F(UnitView, ADropOutsideEverySectionShowsTheEmptyView) {
    demo();
    drag(centre(1), QPoint(5, 5));
    drop(QPoint(5, 5));
    EXPECT_FALSE(view->m_bDragging);
    EXPECT_EQ(offer().PuntoInserimento, -1);
    // 1000 is sent in place of a section index to ask for the empty view.
    EXPECT_TRUE(wasSent({msg::ShowSectionView, 1000, 0}));
    EXPECT_TRUE(wasSent({msg::RefreshUnitView, 0, 0}));
    EXPECT_FALSE(wasSent({msg::MoveSection, 1, 1}));
}

// A fan whose move test changes with the move is announced to the fan
// views even without a pressure drop.
TEST_F(UnitView, ADroppedFanWhoseMoveTestChangesIsAnnounced) {
    // A fan whose move test can be switched from outside: 1 until *moved is set, 0 afterwards. The
    // flag is held by pointer because the unit takes over the object.
    struct Fan : CBaseSect {
        bool* moved;
        explicit Fan(bool* m) : moved(m) { IdSezione = SezVentilatore; }
        short GetMoveTest() override { return *moved ? 0 : 1; }
    };
    struct Hints : CHintObserver {
        int fan = 0;
        void OnUpdate(CHintObserver*, long h, CHintObj*) override { fan += h == hint::FanSectionsChanged; }
    } hints;
    // The false round is the counterproof: the same move with an unchanged test result must
    // announce nothing.
    for (bool changes : {false, true}) {
        SCOPED_TRACE(changes);
        demo();
        offer().PosRipresa = -1;
        bool moved = false;
        auto fan = std::make_unique<Fan>(&moved);
        fan->Offerta = &offer();
        offer().RemoveSezione(5);
        ASSERT_TRUE(offer().InsertSezione(5, std::move(fan)));
        // A pressure drop above 0 would be a second reason for the announcement and would blur the
        // result.
        ASSERT_LE(offer().GetSezione(5)->GetPerditaCarico(0), 0) << "no pressure drop";
        // Registered after the fixture's listener, it answers first. It flips the flag while the
        // move message is being handled, so a reading of the move test before the move and one
        // after it differ.
        Connection move = messageBus().listen(msg::MoveSection, [&](unsigned, WParam, LParam) {
            moved = changes;
            return LResult(1);
        });
        // Attached after the unit is built, so hints from building do not reach the counter.
        const Connection listening = updateHints().attach(&hints);
        hints.fan = 0;
        view->MoveSection(6, 5);
        EXPECT_EQ(hints.fan, changes ? 1 : 0);
    }
}

TEST_F(UnitView, TheContextMenuOffersDeleteAndTheDeckMoves) {
    demo();
    click(centre(2), Qt::RightButton);
    // mouseClick sends press and release; the context menu event is a separate one and is sent by
    // hand.
    QContextMenuEvent ev(QContextMenuEvent::Mouse, centre(2), view->viewport()->mapToGlobal(centre(2)));
    QCoreApplication::sendEvent(view->viewport(), &ev);
    ASSERT_NE(view->ContextMenu(), nullptr);
    EXPECT_EQ(offer().PuntoInserimento, 2);
    const QList<QAction*> items = view->ContextMenu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->data().toInt(), 32771);
    EXPECT_TRUE(items[0]->text() == QStringLiteral("Delete section") ||
                items[0]->text() == QStringLiteral("Elimina sezione"))
        << items[0]->text().toStdString();
    EXPECT_EQ(items[1]->data().toInt(), 130);
    EXPECT_TRUE(items[1]->isEnabled());
    // The deck moves speak the program's language.
    EXPECT_EQ(items[1]->text(), theTextTable.Text(37500).trimmed());
    EXPECT_EQ(items[2]->text(), theTextTable.Text(37501).trimmed());
    EXPECT_NE(items[1]->text(), QStringLiteral("Move on &top")) << "the Italian program";
    EXPECT_EQ(items[2]->data().toInt(), 32887);
    EXPECT_FALSE(items[2]->isEnabled()) << "a lower-deck section cannot move on bottom";
    view->ContextMenu()->close();
    // A section without a context menu: selected, no menu.
    offer().GetSezione(3)->MenuContestuale = 0;
    EXPECT_FALSE(view->OpenContextMenu(3));
}

TEST_F(UnitView, DeleteTellsTheFrameAndClearsTheSelection) {
    demo();
    // Plays the frame's part: the recorder keeps the message from it, so the section is removed
    // here and the count drops by exactly one.
    onDelete = [this](int index) { offer().RemoveSezione(index); };
    offer().PuntoInserimento = 2;
    const int n = offer().GetNumSezioni();
    ASSERT_TRUE(view->OnCmdMsg(32771));
    EXPECT_EQ(offer().GetNumSezioni(), n - 1);
    EXPECT_EQ(offer().PuntoInserimento, -1);
    // The check of the inspections and the recalculation come after the deletion, so they see the
    // unit without the section.
    const std::vector<unsigned> expected{msg::DeleteSection, msg::CheckInspections, msg::Recalculate,
                                         msg::RefreshUnitView};
    EXPECT_EQ(codes(), expected);
    EXPECT_TRUE(wasSent({msg::DeleteSection, 2, 0}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(theFanRefresh);
}

TEST_F(UnitView, MovingOnTopAndBackFollowsTheUpdateHandlers) {
    demo();
    bool enabled = false, checked = false;
    offer().PuntoInserimento = -1;
    // The return value says whether the command belongs to the view; whether it can be used comes
    // back in enabled.
    ASSERT_TRUE(view->OnUpdateCommand(130, enabled, checked));
    EXPECT_FALSE(enabled) << "nothing selected";
    offer().PuntoInserimento = 2;
    view->OnUpdateCommand(130, enabled, checked);
    EXPECT_TRUE(enabled);
    view->OnUpdateCommand(32887, enabled, checked);
    EXPECT_FALSE(enabled);
    CBaseSect* s = offer().GetSezione(2);
    ASSERT_TRUE(view->OnCmdMsg(130));
    EXPECT_TRUE(s->OnTop);
    EXPECT_TRUE(offer().HasSezioniSopra());
    EXPECT_TRUE(offer().LineaRipresa) << "the unit's return-line flag";
    EXPECT_EQ(offer().PuntoInserimento, -1);
    EXPECT_TRUE(wasSent({msg::CheckInspections, 0, 0}));
    EXPECT_TRUE(wasSent({msg::RefreshUnitView, 0, 0}));
    paint();
    // A deck move clears the selection, so it is set again before the next command.
    offer().PuntoInserimento = 2;
    view->OnUpdateCommand(32887, enabled, checked);
    EXPECT_TRUE(enabled);
    view->OnUpdateCommand(130, enabled, checked);
    EXPECT_FALSE(enabled);
    ASSERT_TRUE(view->OnCmdMsg(32887));
    EXPECT_FALSE(s->OnTop);
    EXPECT_FALSE(offer().HasSezioniSopra()) << "no section left on the upper deck";
    EXPECT_FALSE(offer().LineaRipresa);
    // Stacked units and nozzle humidifiers stay where they are.
    offer().PuntoInserimento = 2;
    offer().Verticale = true;
    view->OnUpdateCommand(130, enabled, checked);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(view->OnUpdateCommand(32778, enabled, checked)) << "not a command of the view";
}

// A fan moved to the other deck takes its own discharge plenum (type 24),
// straight after it or after a junction; a plain plenum stays.
TEST_F(UnitView, AFanTakesOnlyItsOwnPlenumToTheOtherDeck) {
    struct Caso {
        const char* nome;
        int dopo;
        bool segue;
    } casi[] = {{"its own plenum", SezPlenumVuoto, true}, {"a plain plenum", SezPlenum, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        demo();
        const int fan = 5;
        ASSERT_EQ(offer().GetSezione(fan)->IdSezione, SezVentilatore);
        CBaseSect* next = offer().GetSezione(fan + 1);
        // Changing the type in place gives both cases the same unit apart from this one section.
        next->IdSezione = c.dopo;
        offer().PuntoInserimento = fan;
        ASSERT_TRUE(view->OnCmdMsg(130));
        ASSERT_TRUE(offer().GetSezione(fan)->OnTop);
        EXPECT_EQ(next->OnTop != 0, c.segue);
        offer().PuntoInserimento = fan;
        ASSERT_TRUE(view->OnCmdMsg(32887));
        // Holds for both rows: the own plenum has come back with the fan, the plain one has stayed
        // below throughout.
        EXPECT_FALSE(next->OnTop);
    }
}

TEST_F(UnitView, KeysSelectDeleteMoveAndOpenTheMenu) {
    demo();
    view->setFocus();
    QTest::keyClick(view.get(), Qt::Key_Right);
    // With nothing selected, Right starts at section 0; two more presses reach 2 and Left goes
    // back to 1.
    EXPECT_EQ(offer().PuntoInserimento, 0);
    QTest::keyClick(view.get(), Qt::Key_Right);
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(offer().PuntoInserimento, 2);
    QTest::keyClick(view.get(), Qt::Key_Left);
    EXPECT_EQ(offer().PuntoInserimento, 1);
    EXPECT_TRUE(wasSent({msg::ShowSectionView, 1, 0}));
    sent.clear();
    QTest::keyClick(view.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(wasSent({msg::MoveSection, 2, 1})) << "one place along";
    EXPECT_EQ(offer().PuntoInserimento, 2);
    QTest::keyClick(view.get(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_TRUE(offer().GetSezione(2)->OnTop) << "to the upper deck";
    // Selected again, since the move to the other deck has cleared the selection.
    offer().PuntoInserimento = 2;
    QTest::keyClick(view.get(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_FALSE(offer().GetSezione(2)->OnTop) << "back to the lower deck";
    offer().PuntoInserimento = 3;
    QTest::keyClick(view.get(), Qt::Key_Menu);
    ASSERT_NE(view->ContextMenu(), nullptr);
    view->ContextMenu()->close();
    sent.clear();
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_TRUE(wasSent({msg::DeleteSection, 3, 0}));
}

TEST_F(UnitView, TheToolTipNamesTheSectionAndItsDimensions) {
    demo();
    const QString tip = view->ToolTipText(centre(1));
    EXPECT_FALSE(tip.isEmpty());
    EXPECT_LE(tip.size(), 80);
    EXPECT_TRUE(tip.contains(QStringLiteral("mm"))) << tip.toStdString();
    // A name longer than the limit forces the cut: 100 characters plus the dimensions end at
    // exactly 80.
    offer().GetSezione(1)->NomeSezione = QString(100, u'x');
    EXPECT_EQ(view->ToolTipText(centre(1)).size(), 80);
    EXPECT_TRUE(view->ToolTipText(QPoint(2, 2)).isEmpty());
}

TEST_F(UnitView, FitModeScalesTheDrawingIntoTheWindow) {
    demo(12);
    view->resize(400, 320);
    paint();
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0) << "a wide unit scrolls";
    ASSERT_TRUE(view->OnCmdMsg(32772));
    paint();
    EXPECT_TRUE(view->m_bFit);
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    const int last = offer().GetNumSezioni() - 1;
    const QRect r = offer().GetSezione(last)->RettSimbolo;
    const double k = view->FitScale();
    int index = -1;
    // The box stays in unscaled drawing coordinates, so its middle is multiplied by the scale to
    // get the window position: at 0.5 a middle of 900 is hit at 450. The y value is passed as it
    // is.
    view->HitTest(QPoint(int((r.left() + r.right()) / 2 * k), (r.top() + r.bottom()) / 2), &index);
    EXPECT_EQ(index, last);
}

TEST_F(UnitView, ThePrintPictureIsRebuiltInAFolderOfTheRunsOwn) {
    demo();
    const QString file = view->BuildPicture(0);
    ASSERT_FALSE(file.isEmpty());
    const QFileInfo dir(QFileInfo(file).absolutePath());
    // The mask picks the bits for reading by group and others and for writing by others; none may
    // be set on the folder.
    EXPECT_EQ(dir.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(file.endsWith(QStringLiteral("/disegno%1.bmp").arg(offer().IDOfferRighe)));
    QImage img(file);
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(img.width(), 200);
    // Emptied on purpose: a file of 0 bytes under the same name shows whether the second call
    // draws again or just returns the path.
    QFile::resize(file, 0);
    EXPECT_EQ(view->BuildPicture(0), file);
    EXPECT_GT(QFileInfo(file).size(), 0) << "the old file is deleted and drawn again";
    // The template picture is an SVG under the .emf name's folder.
    const QString tpl = view->BuildPicture(1);
    ASSERT_FALSE(tpl.isEmpty());
    EXPECT_TRUE(tpl.endsWith(QStringLiteral(".svg")));
    // Its relative folder is taken from the program's folder, not the current one.
    EXPECT_TRUE(tpl.startsWith(QDir(program.programFolder()).absolutePath() + u'/')) << tpl.toStdString();
    // Written below the staged program's folder, so the test removes it itself.
    QFile::remove(tpl);
}

// Building a picture draws the unit elsewhere; the view's hit test still
// finds the sections where the view shows them.
TEST_F(UnitView, APictureLeavesTheViewsSectionBoxesAlone) {
    demo();
    std::vector<QRect> boxes;
    for (int i = 0; i < offer().GetNumSezioni(); ++i)
        boxes.push_back(offer().GetSezione(i)->RettSimbolo);
    const QPoint at = centre(2);
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        const QString file = view->BuildPicture(kind);
        ASSERT_FALSE(file.isEmpty());
        if (kind == 1) QFile::remove(file);
        for (int i = 0; i < offer().GetNumSezioni(); ++i)
            EXPECT_EQ(offer().GetSezione(i)->RettSimbolo, boxes[size_t(i)]) << i;
        int index = -1;
        view->HitTest(at, &index);
        EXPECT_EQ(index, 2);
    }
}

// Every demo unit's print picture holds its whole drawing: nothing inked on
// the picture's edges (door pictures, an upper deck left of the split and
// the marks above it included).
TEST_F(UnitView, APictureHoldsTheWholeUnit) {
    for (const DemoUnitForma& f : DemoUnitForme()) {
        SCOPED_TRACE(f.nome);
        QString error;
        ASSERT_TRUE(f.build(offer(), 2, &error)) << error.toStdString();
        paint();
        const QString file = view->BuildPicture(0);
        ASSERT_FALSE(file.isEmpty());
        const QImage img(file);
        ASSERT_FALSE(img.isNull());
        if (qEnvironmentVariableIsSet("ZAN_DEBUG_VIEW"))
            img.save(shots() + QStringLiteral("/picture-%1.png").arg(QString::fromLatin1(f.nome)));
        // Grows to the smallest rectangle round all pixels that are not white: ink at (10, 20) and
        // (50, 30) gives left 10, top 20, right 50, bottom 30. It stays null for an empty picture,
        // which the assert below rejects.
        QRect inked;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != QColor(Qt::white)) inked |= QRect(x, y, 1, 1);
        ASSERT_FALSE(inked.isNull());
        EXPECT_GT(inked.left(), 0);
        EXPECT_GT(inked.top(), 0);
        // right() is the last column inside the rectangle, so in a picture 800 wide it must be at
        // most 798, one column short of the last, 799.
        EXPECT_LT(inked.right(), img.width() - 1);
        EXPECT_LT(inked.bottom(), img.height() - 1);
    }
}

// Checks that the units build and that the pictures are saved; their contents are not compared.
TEST_F(UnitView, Screenshots) {
    demo(7);
    offer().PuntoInserimento = 3;
    shot(QStringLiteral("demo-7-selected-96dpi"));
    view->m_nDpi = 144;
    view->resize(1400, 420);
    shot(QStringLiteral("demo-7-selected-144dpi"));
    view->m_nDpi = 96;
    view->resize(1000, 320);
    QString error;
    ASSERT_TRUE(BuildDemoUnitRipresaSopra(offer(), 2, &error)) << error.toStdString();
    // The selection 3 from the demo unit would otherwise still be set for this picture.
    offer().PuntoInserimento = -1;
    shot(QStringLiteral("return-split-two-decks"));
    if (qEnvironmentVariableIsSet("ZAN_DEBUG_VIEW"))
        for (int i = 0; i < offer().GetNumSezioni(); ++i) {
            const CBaseSect* s = offer().GetSezione(i);
            const QRect r = s->RettSimbolo;
            qInfo("%d type %d top %d: %d %d %d %d", i, s->IdSezione, s->OnTop, r.left(), r.top(), r.right(),
                  r.bottom());
        }
    ASSERT_TRUE(BuildDemoUnitSovrapposta(offer(), 2, &error)) << error.toStdString();
    shot(QStringLiteral("stacked"));
}

} // namespace
} // namespace zantest
