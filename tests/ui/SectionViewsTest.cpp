// The section views of the section pane: creation by type, the failures
// and their messages, switching views (1027) and removing them all (1029).
#include "tests/ui/SectionEditFixture.h"

#include <QImage>
#include <QLabel>

#include <utility>

namespace zantest {
namespace {

using zan::SendMessage;
namespace msg = zan::msg;

// A container that records the messages the pane sends it.
class RecordingView : public zan::CTabFormView {
public:
    using zan::CTabFormView::CTabFormView;
    // Stores the code and l before it replies, but not w, so the tests can check the order and the
    // l value of each message. Only the caption request is answered with 1.
    zan::LResult OnMessage(unsigned code, zan::WParam w, zan::LParam l) override {
        received.push_back({code, l});
        if (code == msg::SectionCaption) {
            // The cast back from the integer goes to QWidget* first and then down to QLabel*, so
            // the sender must pass a label. The text carries the section type, not the view's
            // index.
            static_cast<QLabel*>(reinterpret_cast<QWidget*>(w))
                ->setText(QStringLiteral("caption %1").arg(tipoSezione));
            return 1;
        }
        return 0;
    }
    // Messages in order of arrival, kept from construction until a test clears them.
    std::vector<std::pair<unsigned, zan::LParam>> received;
};

using SectionViews = SectionEditFixture;

TEST_F(SectionViews, TypesWithoutAViewAreRefusedSilently) {
    insert(9);
    zan::CBaseSect* s = offer().GetSezione(0);
    for (int t : {27, 28, 30, 33, 0})
        EXPECT_FALSE(frame->CreateSectionView(t, s, -1)) << t;
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_TRUE(inStep());
}

// Each of the three causes is undone before the next is set, so an insert meets one at a time. The
// section of type 9 stays throughout, so a count of 1 shows that the failed type 10 was taken out
// again.
TEST_F(SectionViews, AViewThatCannotBeMadeIsReportedAndTheSectionLeavesTheUnit) {
    insert(9);
    frame->m_makeContainer = [](int, QWidget*) -> zan::CTabFormView* { return nullptr; };
    insert(10);
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Unable to create window")});
    EXPECT_EQ(offer().GetNumSezioni(), 1);
    EXPECT_TRUE(inStep());

    frame->m_makeContainer = nullptr;
    // The pointer is kept aside because the third case needs the pane again: it expects the page's
    // message, not this one.
    zan::CWorkspaceBar* pane = std::exchange(frame->m_wndWorkspace, nullptr);
    program.messages->clear();
    insert(10);
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Unable to create view")});
    EXPECT_EQ(offer().GetNumSezioni(), 1);
    frame->m_wndWorkspace = pane;

    frame->m_makePage = [](int) -> zan::CPaginaSezione* { return nullptr; };
    program.messages->clear();
    insert(10);
    // Stops here unless there is exactly one message, as the next check reads element 0. Only the
    // start of the text is fixed.
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith(QStringLiteral("Unable to create tabview : ")))
        << messageTexts()[0].toStdString();
    EXPECT_EQ(offer().GetNumSezioni(), 1);
    EXPECT_TRUE(inStep());
}

TEST_F(SectionViews, ShowingAViewHidesTheOldOneAndTellsBoth) {
    // Set before the inserts, since the casts to RecordingView below hold only if this hook made
    // the containers.
    frame->m_makeContainer = [](int, QWidget* parent) -> zan::CTabFormView* {
        return new RecordingView(parent);
    };
    for (int t : {9, 10})
        insert(t);
    auto* a = static_cast<RecordingView*>(frame->m_arViews[0]);
    auto* b = static_cast<RecordingView*>(frame->m_arViews[1]);
    zan::CWorkspaceBar& pane = *frame->m_wndWorkspace;

    EXPECT_EQ(SendMessage(msg::ShowSectionView, 0, 0), 1);
    EXPECT_EQ(pane.CurrentView(), a);
    EXPECT_FALSE(a->isHidden());
    // The view leaves a margin of one pixel on each side: a host of 300 x 200 gives a view of 298
    // x 198 at (1, 1).
    EXPECT_EQ(a->geometry(), QRect(QPoint(1, 1), pane.Host()->size() - QSize(2, 2)));
    EXPECT_EQ(pane.windowTitle(), QStringLiteral("caption 9"));
    EXPECT_EQ(frame->GetActiveView(), a);
    // The empty view gave its id to the shown view.
    EXPECT_EQ(a->property("controlId").toInt(), 114);

    // Drops what the first showing sent, so element 0 below is the first message of the switch.
    a->received.clear();
    SendMessage(msg::ShowSectionView, 1, 0);
    EXPECT_TRUE(a->isHidden());
    EXPECT_FALSE(b->isHidden());
    ASSERT_FALSE(a->received.empty());
    EXPECT_EQ(a->received[0], std::make_pair(msg::ViewHidden, zan::LParam(1)));
    // This list was not cleared, so FillView at its front is the first message b has had since it
    // was made.
    ASSERT_GE(b->received.size(), 2u);
    EXPECT_EQ(b->received[0], std::make_pair(msg::FillView, zan::LParam(1)));

    // 999 switches without showing; the view still becomes current.
    SendMessage(msg::ShowSectionView, 0, 999);
    EXPECT_EQ(pane.CurrentView(), a);
    EXPECT_TRUE(a->isHidden());
    EXPECT_TRUE(b->isHidden());

    // An index beyond the views shows the empty view.
    SendMessage(msg::ShowSectionView, 7, 0);
    // Two views exist, so 0 and 1 are the valid indexes and 7 lies past the end.
    EXPECT_EQ(pane.CurrentView(), pane.EmptyView());
    EXPECT_FALSE(pane.EmptyView()->isHidden());
}

TEST_F(SectionViews, RemovingAllViewsShowsTheEmptyView) {
    for (int t : {9, 16, 18, 6})
        insert(t);
    ASSERT_TRUE(inStep());
    // Makes the third view current, so the removal has to replace a shown view.
    SendMessage(msg::ShowSectionView, 2, 0);
    EXPECT_EQ(SendMessage(msg::RemoveAllSectionViews), 1);
    EXPECT_EQ(frame->m_nViews, 0);
    EXPECT_TRUE(frame->m_arViews.empty());
    EXPECT_EQ(frame->m_wndWorkspace->CurrentView(), frame->m_wndWorkspace->EmptyView());
    EXPECT_EQ(frame->GetActiveView(), frame->m_wndWorkspace->EmptyView());
    // The sections outlive their views here, so a Vista left set would point to a view the frame
    // no longer lists.
    for (const zan::CBaseSect* s : offer().ListaSezioni)
        EXPECT_EQ(s->Vista, nullptr);
}

TEST_F(SectionViews, TheUnitsSectionsGoWithTheirViews) {
    for (int t : {9, 16, 21})
        insert(t);
    SendMessage(msg::ShowSectionView, 1, 0);
    offer().RemoveAllSezioni(); // what a unit row's load does first
    EXPECT_TRUE(inStep());
    EXPECT_EQ(frame->m_wndWorkspace->CurrentView(), frame->m_wndWorkspace->EmptyView());
    // No page is left to answer for a deleted section.
    doc->UpdateAllViews(nullptr, zan::hint::BeforeRecalcOrSave);
    doc->UpdateAllViews(nullptr, zan::hint::UnitRecalculated);
    // With no views left, even index 0 is past the end and gives the empty view.
    SendMessage(msg::ShowSectionView, 0, 0);
    EXPECT_EQ(frame->m_wndWorkspace->CurrentView(), frame->m_wndWorkspace->EmptyView());
}

TEST_F(SectionViews, ThePaneShowsTheSelectedSectionsPage) {
    for (int t : {9, 16, 21})
        insert(t);
    zan::CWorkspaceBar& pane = *frame->m_wndWorkspace;
    if (frame->dockWidgetArea(&pane) == Qt::NoDockWidgetArea)
        frame->addDockWidget(Qt::LeftDockWidgetArea, &pane);
    frame->resize(900, 580);
    frame->show();
    const QString dir = zantest::stage(QString()) + QStringLiteral("/../screenshots");
    // The folder has to exist first, because saving a pixmap does not create it.
    QDir().mkpath(dir);
    EXPECT_TRUE(pane.grab().save(dir + QStringLiteral("/section-pane-empty.png")));
    SendMessage(msg::ShowSectionView, 1, 0);
    EXPECT_EQ(pane.CurrentView(), frame->m_arViews[1]);
    EXPECT_TRUE(pane.grab().save(dir + QStringLiteral("/section-pane-plenum.png")));
    // A section without a caption of its own leaves the pane's caption.
    EXPECT_FALSE(pane.windowTitle().trimmed().isEmpty());
}

} // namespace
} // namespace zantest
