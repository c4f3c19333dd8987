#pragma once
// A started program's frame whose offer stores and loads its unit rows in
// the program's offers databases, counting the section views the frame
// makes: the fixture of the tests that load stored units.
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "sections/framework/views/TabFormView.h"
#include "tests/ui/FrameFixture.h"

namespace zantest {

class StoredUnitFixture : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        auto& app = *program.app;
        offer().SetDatabases(&app.m_dbOfferte, &app.m_dbTemplateEdition, &app.m_dbOfferteTest);
        offer().TestMode = true;
        frame->m_makeContainer = [this](int type, QWidget* parent) -> zan::CTabFormView* {
            ++viste;
            if (type == zan::SezCameraMiscela || type == zan::SezCameraMiscela2 ||
                type == zan::SezCameraMiscela3)
                return new zan::CCameraMiscelaView(parent);
            return new zan::CTabFormView(parent);
        };
    }
    // What the program told the user.
    QString said() { return program.messages->texts().join(u'\n'); }

    int viste = 0; // the section views the frame made
};

} // namespace zantest
