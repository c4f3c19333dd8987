#pragma once
// A unit built as a new user builds it: sections from the palette's
// buttons, then the size wizard (demo size 050 for 5000 m3/h).
#include "offer/Offer.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/SizeWizardScript.h"
#include "ui/views/MainFrame.h"
#include "ui/views/SectionPalette.h"

#include <QApplication>
#include <QDockWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace zantest {

inline void BuildFromPalette(zan::CMainFrame& frame, const std::vector<int>& buttons) {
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
    ASSERT_EQ(frame.Offer()->IDMacchina, demo::kMacchina050);
}

// The index of the first section of the type, -1 for none.
inline int IndiceDelTipo(const zan::COffer& o, int tipo) {
    for (int i = 0; i < o.GetNumSezioni(); ++i)
        if (o.GetSezione(i)->IdSezione == tipo) return i;
    return -1;
}

} // namespace zantest
