#pragma once
// A created frame with a section pane, and the checks the section-editing
// tests share: the unit's section list and the frame's views in step.
#include "foundation/text/Language.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/views/TabFormView.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/WorkspaceBar.h"

#include <vector>

namespace zantest {

// A screen text of the program language.
inline QString testoSchermo(int id) {
    QString t;
    theTextTable.GetText(id, t);
    return t;
}

// Records the hints sent while it lives.
class HintRecorder : public zan::CHintObserver {
public:
    HintRecorder() : m_c(zan::updateHints().attach(this)) {}
    void OnUpdate(zan::CHintObserver*, long hint, zan::CHintObj* payload) override {
        hints.push_back(hint);
        if (auto* v = dynamic_cast<zan::CVentHint*>(payload)) fanFlags.push_back(v->m_bRipresa);
    }
    std::vector<long> hints;
    std::vector<int> fanFlags;

private:
    zan::Connection m_c;
};

class SectionEditFixture : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        // The frame's creation may not make the section pane yet.
        if (!frame->m_wndWorkspace)
            frame->m_wndWorkspace = new zan::CWorkspaceBar(QStringLiteral("Sezione"), frame.get());
        frame->m_wndWorkspace->resize(300, 400);
        program.messages->clear();
    }

    static zan::WParam tipo(int t) { return zan::WParam(0xFFFF0000u) | zan::WParam(t); }
    zan::LResult insert(int t, zan::LParam code = 0) {
        return zan::SendMessage(zan::msg::InsertSection, tipo(t), code);
    }
    std::vector<int> types() const {
        std::vector<int> out;
        for (const zan::CBaseSect* s : offer().ListaSezioni)
            out.push_back(s->IdSezione);
        return out;
    }
    // Section list and views in step, index for index.
    ::testing::AssertionResult inStep() {
        const int n = offer().GetNumSezioni();
        if (int(frame->m_arViews.size()) != n || frame->m_nViews != n)
            return ::testing::AssertionFailure()
                   << n << " sections, " << frame->m_arViews.size() << " views, m_nViews " << frame->m_nViews;
        for (int i = 0; i < n; ++i) {
            zan::CBaseSect* s = offer().GetSezione(i);
            const zan::CTabFormView* v = frame->m_arViews[size_t(i)];
            if (!v || v->section != s || s->Vista != v)
                return ::testing::AssertionFailure() << "view " << i << " is not the view of section " << i;
            if (s->GetPosizione() != i + 1)
                return ::testing::AssertionFailure()
                       << "section " << i << " has position " << s->GetPosizione();
        }
        return ::testing::AssertionSuccess();
    }
    QStringList messageTexts() { return program.messages->texts(); }
};

} // namespace zantest
