// The production drawing view in the main window: command 32849 exchanges
// it with the unit view (engine first, nothing when the template is
// missing), message 1082 reaches its layers, and it draws the report's CAD
// cells while it lives.
#include "platform/cad/CadServer.h"
#include "platform/ui/Hints.h"
#include "production/views/ProduzioneDwgView.h"
#include "reports/ReportCells.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/MainFrame.h"
#include "ui/views/ZanView.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace zan;
using zantest::FrameFixture;

namespace {

class ProduzioneDwgFrame : public FrameFixture {
public:
    CProduzioneDwgView* view() { return qobject_cast<CProduzioneDwgView*>(frame->m_pDwgView->Widget()); }
    // The production templates of both product lines in the program's drawing folder.
    void templates() {
        const QString dwg = program.programFolder() + QStringLiteral("/dwg/");
        QDir().mkpath(dwg);
        for (const char* nome : {"Esecutivo.dxf", "EsecutivoJov.dxf"}) {
            CadApplication app;
            CadDoc* d = app.Drawings().Add();
            for (const char* l : {"quote", "profili", "QUOTEPANNELLI", "QUOTEESECUTIVO", "OMEGA", "PROFILIOMEGA"})
                d->Layers().Add(QString::fromLatin1(l));
            d->Graphics().AddLine(0, 0, 1000, 500);
            ASSERT_TRUE(d->SaveAs(dwg + QLatin1String(nome)).ok());
        }
    }
};

TEST_F(ProduzioneDwgFrame, Command32849ShowsTheDrawingViewAndBack) {
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->isHidden());
    EXPECT_EQ(view()->property("controlId").toInt(), 59655);
    EXPECT_EQ(GetCadPictureDrawer(), view()) << "the report's CAD cells draw through it";
    QWidget* unit = frame->centralWidget();
    ASSERT_EQ(unit, static_cast<QWidget*>(frame->m_pUnitView));

    // No template: the swap is abandoned, the template path told.
    program.messages->clear();
    frame->OnToggleDrawingView();
    EXPECT_FALSE(frame->m_bProduzione);
    EXPECT_EQ(frame->centralWidget(), unit);
    ASSERT_EQ(program.messages->texts().size(), 1);
    EXPECT_TRUE(program.messages->texts().first().contains(QLatin1String("/dwg/Esecutivo"))) <<
        program.messages->texts().first().toStdString();

    templates();
    frame->OnToggleDrawingView();
    EXPECT_TRUE(frame->m_bProduzione);
    EXPECT_EQ(frame->centralWidget(), view());
    EXPECT_FALSE(view()->isHidden());
    EXPECT_TRUE(unit->isHidden());
    EXPECT_EQ(view()->property("controlId").toInt(), 59654);
    EXPECT_EQ(unit->property("controlId").toInt(), 59655);
    ASSERT_NE(view()->Disegno().m_pDoc, nullptr);
    EXPECT_NE(view()->Disegno().m_pGraphics, nullptr) << "1035 bound the graphics";

    // 1082 through the frame while the drawing is shown.
    CadLayer* omega = *view()->Disegno().m_pLayers->Item(QStringLiteral("OMEGA"));
    frame->OnLayerVisibility(7, 0);
    EXPECT_FALSE(omega->Visible());

    // The document's hints reach it.
    CHintObj hint(std::uint16_t(3), std::uint16_t(0));
    updateHints().UpdateAllViews(nullptr, 1056, &hint);
    EXPECT_EQ(view()->Disegno().m_nVista, 3);

    frame->OnToggleDrawingView();
    EXPECT_FALSE(frame->m_bProduzione);
    EXPECT_EQ(frame->centralWidget(), unit);
    EXPECT_TRUE(view()->isHidden());
    EXPECT_EQ(unit->property("controlId").toInt(), 59654);
    frame->OnLayerVisibility(7, 0);
    EXPECT_FALSE(omega->Visible()) << "1082 only while the drawing is shown";
}

} // namespace
