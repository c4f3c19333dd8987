// The section pane shows the section the user works on: the one clicked in
// the unit view, and the one just inserted from the palette or the section
// list, also when it went in behind the selected section and took the
// selection.
#include "sections/framework/views/TabFormView.h"
#include "tests/ui/PaletteUnit.h"
#include "ui/views/CommandTable.h"
#include "ui/views/WorkspaceBar.h"

namespace zantest {
namespace {

using namespace zan;

class PaneFollows : public PaletteFrameFixture {
public:
    // A click in the middle of a section's symbol in the unit view.
    void clickSection(int index) {
        CZanView* v = view();
        v->viewport()->repaint();
        const QRect r = offer().GetSezione(index)->RettSimbolo.normalized();
        const QPoint p(int(r.center().x() * v->FitScale()) - v->horizontalScrollBar()->value(),
                       r.center().y());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    // The section whose view the pane shows (nullptr: none of them).
    CBaseSect* shown() const {
        QWidget* current = frame->m_wndWorkspace->CurrentView();
        for (size_t i = 0; i < frame->m_arViews.size(); ++i)
            if (static_cast<QWidget*>(frame->m_arViews[i]) == current) return offer().GetSezione(int(i));
        return nullptr;
    }
    CBaseSect* selected() const { return offer().GetSezione(offer().PuntoInserimento); }
};

TEST_F(PaneFollows, ThePaneShowsTheClickedSectionAndTheOneJustInserted) {
    build({1088, 1152}); // steam humidifier, evaporative pack
    for (int i : {1, 0, 1}) {
        clickSection(i);
        EXPECT_EQ(offer().PuntoInserimento, i);
        EXPECT_EQ(shown(), offer().GetSezione(i)) << "after a click on section " << i;
    }
    // With the pack selected: a plenum goes to the end, a silencer behind
    // the pack (and the selection moves on to it).
    clicca(1155);
    ASSERT_EQ(offer().GetNumSezioni(), 3);
    EXPECT_EQ(shown(), offer().GetSezione(2)) << "the plenum just appended";
    clicca(1096);
    ASSERT_EQ(offer().GetSezione(2)->IdSezione, SezSilenziatore);
    EXPECT_EQ(selected(), offer().GetSezione(2));
    EXPECT_EQ(shown(), selected()) << "the silencer that took the selection";
    // From the section list too.
    frame->Commands().Action(31012)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(offer().GetSezione(3)->IdSezione, SezFiltroTasca);
    EXPECT_EQ(shown(), offer().GetSezione(3));
    EXPECT_EQ(shown(), selected());
    clickSection(0);
    EXPECT_EQ(shown(), offer().GetSezione(0));
}

} // namespace
} // namespace zantest
