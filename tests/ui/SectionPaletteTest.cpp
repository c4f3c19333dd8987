// The section palette: its rows by product line and brand options, the
// layout rule, the insert and wizard messages and the two refusals.
#include "tests/ui/FrameFixture.h"

#include "foundation/text/Language.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/Splash.h"

#include <QDir>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zantest {
namespace {

using namespace zan;

std::set<int> visibleControls(int line) {
    std::set<int> out;
    for (const PaletteRow& r : PaletteRows())
        if (PaletteRowVisible(r, line)) out.insert(r.control);
    return out;
}

// What the palette sends by code, answered before the frame sees it.
struct Sent {
    std::vector<std::pair<WParam, LParam>> inserts;
    int wizard = 0;
    Connection a = messageBus().listen(msg::InsertSection, [this](unsigned, WParam w, LParam l) {
        inserts.emplace_back(w, l);
        return LResult(0);
    });
    Connection b = messageBus().listen(msg::SizeSelection, [this](unsigned, WParam, LParam) {
        ++wizard;
        return LResult(0);
    });
};

TEST(PaletteRows, VisibilityByProductLineAndBrandOptions) {
    ::theConfigNumbers.clear();
    const std::set<int> always{1089, 1153, 1090, 1092, 1093, 1083, 1081, 1147, 1085, 1148,
                               1080, 1088, 1152, 1097, 1159, 1155, 1094, 1096, 1095};
    std::set<int> line1 = always, line2 = always;
    line1.insert({1084, 1146, 1145, 1086, 1151, 1098});
    line2.insert({1100, 1103, 1099});
    EXPECT_EQ(visibleControls(1), line1);
    EXPECT_EQ(visibleControls(2), line2);
    EXPECT_EQ(visibleControls(3), line1) << "line 3 counts as line 1";

    ::theConfigNumbers[QStringLiteral("CHECKFILTROROTATIVO")] = 1;
    ::theConfigNumbers[QStringLiteral("CHECKUMIDIFICAZIONEUGELLI")] = 1;
    line1.erase(1145);
    line1.erase(1151);
    EXPECT_EQ(visibleControls(1), line1);
    EXPECT_EQ(visibleControls(2), line2);
    ::theConfigNumbers[QStringLiteral("CHECKFILTROROTATIVO")] = 0;
    EXPECT_TRUE(visibleControls(1).count(1145));
    ::theConfigNumbers.clear();
    EXPECT_FALSE(visibleControls(1).count(1091)) << "the multizone button is never shown";
}

TEST(PaletteLayout, GroupsStackByTheirRowsAndAnEmptyGroupTakesNoRoom) {
    ::theConfigNumbers.clear();
    auto on = [](int line) { return [line](int c) { return visibleControls(line).count(c) == 1; }; };
    const auto l1 = PalettePlaces(1, 1.0, on(1));
    // Mixing boxes: one row of three; filters: six buttons in two rows.
    EXPECT_EQ(l1.places.at(1116), QPoint(2, 3));
    EXPECT_EQ(l1.places.at(1089), QPoint(3, 21));
    EXPECT_EQ(l1.places.at(1153), QPoint(66, 21));
    EXPECT_EQ(l1.places.at(1090), QPoint(129, 21));
    EXPECT_EQ(l1.places.at(1113), QPoint(2, 87));
    EXPECT_EQ(l1.places.at(1092), QPoint(3, 108));
    EXPECT_EQ(l1.places.at(1084), QPoint(3, 171));
    EXPECT_EQ(l1.places.at(1145), QPoint(129, 171));
    EXPECT_EQ(l1.places.at(1114), QPoint(2, 87 + 82 + 67));
    EXPECT_FALSE(l1.places.count(1091));
    EXPECT_EQ(l1.places.at(1184).x(), 3);

    // Line 2: the regenerative recovery sits in the coils' last place, the
    // recovery coil among the heat recoveries.
    const auto l2 = PalettePlaces(2, 1.0, on(2));
    const int coils = l2.places.at(1114).y(), recovery = l2.places.at(1118).y(),
              others = l2.places.at(1117).y();
    EXPECT_GT(l2.places.at(1103).y(), coils);
    EXPECT_LT(l2.places.at(1103).y(), recovery);
    EXPECT_GT(l2.places.at(1080).y(), recovery);
    EXPECT_LT(l2.places.at(1080).y(), others);

    // No humidifier: its title goes and the next group moves up by all but a pixel.
    auto noHumidifiers = [&](int c) { return c != 1088 && c != 1151 && c != 1152 && on(1)(c); };
    const auto h = PalettePlaces(1, 1.0, noHumidifiers);
    EXPECT_FALSE(h.places.count(1115));
    EXPECT_EQ(h.places.at(1118).y(), l1.places.at(1115).y() + 1);
    EXPECT_LT(h.bottom, l1.bottom);

    // Scaled: every place by the factor.
    const auto big = PalettePlaces(1, 1.5, on(1));
    EXPECT_EQ(big.places.at(1113), QPoint(3, 130));
}

class Palette : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        // The section symbols the button pictures are drawn from.
        theCartellaDisegni() = program.programFolder() + QStringLiteral("/disegni/");
        if (CSelSectionView* v = view()) v->OnInitialUpdate();
    }
    CSelSectionView* view() const { return frame->m_wndWorkspace1->findChild<CSelSectionView*>(); }
    int count(int tipo) const {
        int n = 0;
        for (CBaseSect* s : offer().ListaSezioni)
            n += s->IdSezione == tipo;
        return n;
    }
};

TEST_F(Palette, SitsInThePalettePaneWithItsTextsAndDemoOptions) {
    CSelSectionView* v = view();
    ASSERT_NE(v, nullptr);
    EXPECT_NE(qobject_cast<QScrollArea*>(frame->m_wndWorkspace1->widget()), nullptr);
    // The demo brand hides the roll filter and the nozzle humidifier.
    EXPECT_TRUE(v->Button(1145)->isHidden());
    EXPECT_TRUE(v->Button(1151)->isHidden());
    EXPECT_FALSE(v->Button(1084)->isHidden());
    EXPECT_TRUE(v->Button(1099)->isHidden());
    EXPECT_EQ(v->Button(1089)->toolTip(), theTextTable.Text(10250));
    EXPECT_EQ(v->Title(1113)->text(), theTextTable.Text(10010));
    EXPECT_EQ(v->WizardButton()->text(), theTextTable.Text(26280));
    EXPECT_FALSE(v->Button(1089)->icon().isNull());
    EXPECT_EQ(v->Title(1116)->palette().color(QPalette::Window), QColor(128, 128, 128));

    v->resize(210, v->minimumHeight());
    EXPECT_TRUE(v->grab().save(screenshotFolder() + QStringLiteral("/palette-line1.png")));
    EXPECT_TRUE(unscriptedDialogs.isEmpty()) << unscriptedDialogs.join(u',').toStdString();
}

TEST_F(Palette, EveryVisibleButtonAsksToAppendItsTypeAndTheWizardButtonAsksForTheWizard) {
    for (int line : {1, 2}) {
        CSelSectionView v(line, [this] { return &offer(); });
        Sent sent;
        std::vector<int> expected;
        for (const PaletteRow& r : PaletteRows()) {
            if (v.Button(r.control)->isHidden()) continue;
            v.Button(r.control)->click();
            expected.push_back(r.type);
        }
        ASSERT_EQ(sent.inserts.size(), expected.size()) << "line " << line;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(int(sent.inserts[i].first & 0xFFFF), expected[i]);
            EXPECT_EQ(std::uint32_t(sent.inserts[i].first) >> 16, 0xFFFFu);
            EXPECT_EQ(sent.inserts[i].second, 65000);
        }
        EXPECT_FALSE(v.OnSectionButton(1184)) << "an id without a row sends nothing";
        EXPECT_EQ(sent.inserts.size(), expected.size());
        v.WizardButton()->click();
        EXPECT_EQ(sent.wizard, 1);
    }
}

TEST_F(Palette, KeyboardMovesThroughTheButtonsAndEnterPressesOne) {
    CSelSectionView v(1, [this] { return &offer(); });
    Sent sent;
    // A splash left by an earlier frame would take the first key.
    if (CSplashWindow* splash = CSplashWindow::Current()) splash->HideSplashScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(CSplashWindow::Current(), nullptr);
    QToolButton* b = v.Button(1093);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &enter);
    ASSERT_EQ(sent.inserts.size(), 1u);
    EXPECT_EQ(int(sent.inserts[0].first & 0xFFFF), int(SezFiltroTasca));
    EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(v.Button(1089)->nextInFocusChain(), v.Button(1153));
    // The wizard button answers Enter too.
    QCoreApplication::sendEvent(v.WizardButton(), &enter);
    EXPECT_EQ(sent.wizard, 1);
}

// Tab walks the shown buttons in reading order (title by title, left to
// right), then the wizard button; on line 2 the two exchanged buttons are
// reached where they stand.
TEST_F(Palette, TabFollowsTheButtonsWhereTheyStand) {
    for (int line : {1, 2}) {
        CSelSectionView v(line, [this] { return &offer(); });
        const auto places = PalettePlaces(line, 1.0, [&](int c) { return !v.Button(c)->isHidden(); });
        std::vector<std::pair<QPoint, int>> shown;
        for (const PaletteRow& r : PaletteRows())
            if (!v.Button(r.control)->isHidden()) shown.emplace_back(places.places.at(r.control), r.control);
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return std::make_pair(a.first.y(), a.first.x()) < std::make_pair(b.first.y(), b.first.x());
        });
        std::vector<int> expected, walked;
        for (const auto& s : shown)
            expected.push_back(s.second);
        QWidget* w = v.Button(expected.front());
        while (w && w != v.WizardButton() && walked.size() < 40) {
            if (auto* b = qobject_cast<QToolButton*>(w); b && !b->isHidden())
                walked.push_back(b->property("control").toInt());
            w = w->nextInFocusChain();
        }
        EXPECT_EQ(walked, expected) << "line " << line;
        EXPECT_EQ(w, v.WizardButton()) << "line " << line;
    }
}

// The button that Tab reached shows the hot picture until the focus leaves;
// a click's focus does not.
TEST_F(Palette, TheKeyboardFocusShowsTheHotPicture) {
    CSelSectionView v(1, [this] { return &offer(); });
    v.resize(210, v.minimumHeight());
    v.show();
    v.activateWindow();
    QApplication::processEvents();
    QToolButton* b = v.Button(1093);
    const QImage plain = b->grab().toImage();
    auto differs = [&] {
        const QImage now = b->grab().toImage();
        int n = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                n += now.pixel(x, y) != plain.pixel(x, y);
        return n;
    };
    v.Button(1092)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(v.Button(1092), Qt::Key_Tab);
    ASSERT_TRUE(b->hasFocus());
    EXPECT_GT(differs(), b->width() * b->height() / 2);
    QTest::keyClick(b, Qt::Key_Tab);
    EXPECT_FALSE(b->hasFocus());
    EXPECT_EQ(differs(), 0);
    b->setFocus(Qt::MouseFocusReason);
    EXPECT_LT(differs(), b->width() * b->height() / 10) << "at most the style's own focus mark";
}

// Each shown button, clicked on an empty unit, gives the unit a section of
// its kind through the main frame (the controls button opens the controls,
// which the demo unit has no template for). The demo brand starts line 1
// only: line 2's palette stands beside it and sends to the same frame.
TEST_F(Palette, TheFrameInsertsEveryShownKind) {
    for (int line : {1, 2}) {
        CSelSectionView line2(2, [this] { return &offer(); });
        CSelSectionView* v = line == 1 ? view() : &line2;
        ASSERT_NE(v, nullptr);
        int shown = 0;
        for (const PaletteRow& r : PaletteRows()) {
            if (v->Button(r.control)->isHidden()) continue;
            ++shown;
            while (offer().GetNumSezioni() > 0)
                ASSERT_EQ(frame->OnDeleteSection(0, 0), 1);
            program.messages->clear();
            v->Button(r.control)->click();
            if (r.type == 99) {
                EXPECT_EQ(offer().GetNumSezioni(), 0);
                EXPECT_EQ(program.messages->texts(), QStringList{theTextTable.Text(29908)});
                continue;
            }
            // The indirect adiabatic exchanger is a plate exchanger section.
            const int id = r.type == SezRecuperatoreAdiabatico ? int(SezRecuperatoreStatico) : r.type;
            EXPECT_EQ(count(id), 1) << "line " << line << ", button " << r.control << ", type " << r.type;
            EXPECT_TRUE(program.messages->texts().isEmpty())
                << r.control << ": " << program.messages->texts().join(u'|').toStdString();
        }
        EXPECT_EQ(shown, line == 2 ? 22 : 23) << "line " << line;
    }
    EXPECT_TRUE(unscriptedDialogs.isEmpty()) << unscriptedDialogs.join(u',').toStdString();
}

TEST_F(Palette, TheFrameAppendsTheClickedSectionsAndRefusesASecondReturnSplit) {
    CSelSectionView* v = view();
    ASSERT_NE(v, nullptr);
    const int before = offer().GetNumSezioni();
    v->Button(1092)->click(); // panel filter
    v->Button(1081)->click(); // heating coil
    EXPECT_EQ(count(SezFiltroCella), 1);
    EXPECT_EQ(count(SezBatteriaCalda), 1);
    EXPECT_GE(offer().GetNumSezioni(), before + 2);

    v->Button(1097)->click(); // plate heat exchanger: the unit's return split
    ASSERT_EQ(count(SezRecuperatoreStatico), 1);
    program.messages->clear();
    const int withSplit = offer().GetNumSezioni();
    for (int control : {1159, 1090, 1097}) {
        EXPECT_FALSE(v->OnSectionButton(control)) << control;
        EXPECT_EQ(program.messages->texts().value(0), theTextTable.Text(156150)) << control;
        program.messages->clear();
    }
    EXPECT_EQ(offer().GetNumSezioni(), withSplit);
}

TEST_F(Palette, LineTwoRefusesTheRegenerativeRecoveryOnTheSmallSizes) {
    CSelSectionView v(2, [this] { return &offer(); });
    Sent sent;
    for (int id : {137, 139, 141}) {
        offer().IDMacchina = id;
        program.messages->clear();
        EXPECT_FALSE(v.OnSectionButton(1103)) << id;
        EXPECT_EQ(program.messages->texts(), QStringList{theTextTable.Text(30168)});
    }
    EXPECT_TRUE(sent.inserts.empty());
    for (int id : {136, 142}) {
        offer().IDMacchina = id;
        EXPECT_TRUE(v.OnSectionButton(1103)) << id;
    }
    EXPECT_EQ(sent.inserts.size(), 2u);
    // Line 1 has no such rule.
    CSelSectionView v1(1, [this] { return &offer(); });
    offer().IDMacchina = 138;
    EXPECT_TRUE(v1.OnSectionButton(1103));

    v.resize(210, v.minimumHeight());
    EXPECT_TRUE(v.grab().save(screenshotFolder() + QStringLiteral("/palette-line2.png")));
}

} // namespace
} // namespace zantest
