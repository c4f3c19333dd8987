#pragma once
// A created frame whose offer holds the twelve-section demo unit (050) in
// test mode, changed and not saved yet; saving asks nothing and the start
// wizard is cancelled. Shared by the tests of the frame's commands.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/StartWizard.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/MainFrame.h"

#include <QAction>

namespace zantest {

class DemoUnitFrameFixture : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        offer().TestMode = true;
        doc->m_saveSheet = [](zan::CZanDoc&, int) { return true; };
        frame->m_startWizard = [](zan::CMainFrame&, bool) { return int(zan::StartAnnullato); };
        QString why;
        ASSERT_TRUE(zan::BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
        doc->SetModifiedFlag(true);
    }
    // Whether a command is enabled, as the window updates it.
    bool enabled(int id) {
        frame->Commands().UpdateAll();
        return frame->Commands().Action(id)->isEnabled();
    }
    QString said() { return program.messages->texts().join(u'\n'); }
};

} // namespace zantest
