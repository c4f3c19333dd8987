#pragma once
// A unit built as a new user builds it: sections from the palette's
// buttons, then the size wizard (demo size 050 for 5000 m3/h); and the
// shown frame those tests build it in, with the look-ups they share.
#include "casing/ErpData.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "tests/ui/SizeWizardScript.h"
#include "ui/views/MainFrame.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/ZanView.h"

#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace zantest {

// said: what the program told, added to a failure of the wizard.
inline void BuildFromPalette(zan::CMainFrame& frame, const std::vector<int>& buttons,
                             const std::function<QString()>& said = {}) {
    auto* palette = frame.m_wndWorkspace1->findChild<zan::CSelSectionView*>();
    ASSERT_NE(palette, nullptr);
    palette->OnInitialUpdate();
    for (int b : buttons) {
        ASSERT_NE(palette->Button(b), nullptr) << b;
        ASSERT_FALSE(palette->Button(b)->isHidden()) << b;
        QTest::mouseClick(palette->Button(b), Qt::LeftButton);
        QApplication::processEvents();
    }
    zan::ScopedDialogScript script(
        [](QDialog& d, const QString&) { return AnswerSizeWizard(d, QStringLiteral("5000"), 2); });
    QTest::mouseClick(palette->WizardButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(frame.Offer()->IDMacchina, demo::kMacchina050) << (said ? said().toStdString() : std::string());
}

// The index of the first section of the type, -1 for none.
inline int IndiceDelTipo(const zan::COffer& o, int tipo) {
    for (int i = 0; i < o.GetNumSezioni(); ++i)
        if (o.GetSezione(i)->IdSezione == tipo) return i;
    return -1;
}

// A filter bank of the unit's reference filter, sized (the filter kinds do
// not size their banks for the Ecodesign figures here).
class BancoRiferimento : public zan::CBaseSect, public zan::IBancoFiltriErP {
public:
    explicit BancoRiferimento(int tipo) { IdSezione = tipo; }
    void SetCodiceFiltro(int) override {}
    void CalcBancoFiltrante() override {}
    double GetAreaFiltrante() const override { return 2.5; }
    double GetPortataCalcolo() const override { return Offerta ? Offerta->Portata : 0; }
};

// The program as it starts, its units built from the palette.
class PaletteFrameFixture : public ShownFrameFixture {
public:
    zan::CSelSectionView* palette() const {
        return frame->m_wndWorkspace1->findChild<zan::CSelSectionView*>();
    }
    zan::CZanView* view() const { return frame->findChild<zan::CZanView*>(); }
    int indice(int tipo) const { return IndiceDelTipo(offer(), tipo); }
    zan::CVentMandata* fan() const {
        const int i = indice(zan::SezVentilatore);
        return i < 0 ? nullptr : dynamic_cast<zan::CVentMandata*>(offer().GetSezione(i));
    }
    // A click on a palette button.
    void clicca(int button) {
        ASSERT_NE(palette()->Button(button), nullptr) << button;
        QTest::mouseClick(palette()->Button(button), Qt::LeftButton);
        QApplication::processEvents();
    }
    // The sections from the palette's buttons, then the size wizard (050).
    void build(const std::vector<int>& buttons) {
        BuildFromPalette(*frame, buttons, [this] { return said(); });
    }
    // What the unit view shows in a rectangle of view coordinates.
    QImage grab(const QRect& r) {
        zan::CZanView* v = view();
        v->viewport()->repaint();
        return v->viewport()->grab(r.translated(-v->horizontalScrollBar()->value(), 0)).toImage();
    }
    // Pixels clearly green and clearly red of the state mark under a section.
    std::pair<int, int> marca(const zan::CBaseSect& s) {
        const QRect r = s.RettSimbolo.normalized();
        const QImage m = grab(QRect(r.center().x() - 6, r.bottom() + 3, 12, 13));
        int verdi = 0, rossi = 0;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x) {
                const QColor c = m.pixelColor(x, y);
                verdi += c.green() > c.red() + 60;
                rossi += c.red() > c.green() + 60;
            }
        return {verdi, rossi};
    }
};

} // namespace zantest
