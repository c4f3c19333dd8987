// The controls page of a section in the main window's section pane,
// offscreen, on the controls companion the unit's factory made with the
// section: the direct-expansion coil's and the run-around coil's controls texts
// (1083, 1084) after the controls hint, none while the unit has no
// controls, and the rotary wheel's rule of the controls value on hints
// 1133, 1137 and 1309; a picture of the page at 96 and 144 dpi into the
// folder ZAN_SCREENSHOTS names.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/controls/RegolazioneSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/BaseView.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/MainFrame.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class ControlsPage : public zantest::ShownFrameFixture {
protected:
    // Appends a section of the type and shows its view; its controls page.
    CRegolazioneTabView* pagina(int tipo, CBaseSect** sezione) {
        SendMessage(msg::InsertSection, WParam(0xFFFF0000u) | WParam(tipo), 0);
        const int n = offer().GetNumSezioni();
        if (n == 0 || offer().GetSezione(n - 1)->IdSezione != tipo) return nullptr;
        *sezione = offer().GetSezione(n - 1);
        SendMessage(msg::ShowSectionView, WParam(n - 1), 0);
        QApplication::processEvents();
        CTabFormView* v = frame->m_arViews[size_t(n - 1)];
        if (!v) return nullptr;
        for (int i = 0; i < v->GetNumViste(); ++i)
            if (auto* p = dynamic_cast<CRegolazioneTabView*>(v->GetVista(i))) return p;
        return nullptr;
    }
    static QString testo(CRegolazioneTabView* p, int id) {
        return qobject_cast<QLabel*>(p->Control(id))->text();
    }
    static bool visibile(CRegolazioneTabView* p, int id) { return !p->Control(id)->isHidden(); }
    // The section's tab view on its controls page, into the folder
    // ZAN_SCREENSHOTS names (run with QT_SCALE_FACTOR=1.5 for 144 dpi).
    static void foto(CBaseSect* s, CRegolazioneTabView* p, const QString& nome) {
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        CTabFormView* v = s->Vista;
        if (folder.isEmpty() || !v) return;
        QDir().mkpath(folder);
        for (int i = 0; i < v->GetNumViste(); ++i)
            if (v->GetVista(i) == p) v->SetTabAttiva(i);
        QApplication::processEvents();
        const QImage img = v->grab().toImage();
        ASSERT_FALSE(img.isNull());
        img.save(QDir(folder).filePath(
            QStringLiteral("%1-%2dpi.png").arg(nome).arg(qRound(96 * v->devicePixelRatioF()))));
    }
};

TEST_F(ControlsPage, TheCoilsAndTheRunAroundCoilsTextsOnTheirRealCompanion) {
    struct Caso {
        int tipo;
        const char* nome;
    };
    for (const Caso& c :
         {Caso{SezBatteriaEvap, "direct-expansion coil"}, Caso{SezBatteriaRecupero, "run-around coil"}}) {
        SCOPED_TRACE(c.nome);
        offer().REGOLAZIONE = 0;
        CBaseSect* s = nullptr;
        CRegolazioneTabView* p = pagina(c.tipo, &s);
        ASSERT_NE(p, nullptr);
        auto* g = dynamic_cast<CRegolazioneSect*>(s->Gemella.get());
        ASSERT_NE(g, nullptr) << "the factory made the companion";
        EXPECT_EQ(p->section, g);
        EXPECT_EQ(g->GetProprietario(), s);
        auto* coil = dynamic_cast<CBatteriaSect*>(s);
        ASSERT_NE(coil, nullptr);
        coil->TestoValvola = QStringLiteral("Valve VX 3-way DN 25");
        coil->TestoPerditaValvola = QStringLiteral("Valve pressure drop 12.5 kPa");
        updateHints().UpdateAllViews(nullptr, hint::ControlsChanged);
        EXPECT_FALSE(visibile(p, 1083)) << "a unit without controls";
        offer().REGOLAZIONE = 1;
        updateHints().UpdateAllViews(nullptr, hint::ControlsChanged);
        EXPECT_TRUE(visibile(p, 1083));
        EXPECT_TRUE(visibile(p, 1084));
        EXPECT_EQ(testo(p, 1083), coil->TestoValvola);
        EXPECT_EQ(testo(p, 1084), coil->TestoPerditaValvola);
        foto(s, p, QStringLiteral("controls-page-type%1").arg(c.tipo));
    }
}

// The wheel's drive option (169: 454 constant speed, 455 variable speed)
// sets the controls value 242 (736, 737) on the controls hints.
TEST_F(ControlsPage, TheWheelsDriveSetsItsControlsValueOnTheControlsHints) {
    offer().REGOLAZIONE = 1;
    CBaseSect* ruota = nullptr;
    CRegolazioneTabView* p = pagina(SezRecuperatoreRotativo, &ruota);
    ASSERT_NE(p, nullptr);
    CBaseSect* g = ruota->Gemella.get();
    ASSERT_NE(dynamic_cast<CRegolazioneSect*>(g), nullptr);
    struct Caso {
        long hint;
        int valore169, payload, atteso242;
    };
    const Caso casi[] = {
        {hint::ControlsChanged, 455, 0, 737},
        {hint::ControlsChanged, 454, 0, 736},
        {hint::RotaryRecoveryNotice, 454, 455, 737}, // the notice carries the new drive
        {hint::RotaryRecoveryNotice, 455, 0, 737},
        {hint::CoilOrRegenerativeCommand, 454, 0, 737}, // this hint leaves the value alone
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("hint %1, drive %2").arg(c.hint).arg(c.valore169).toStdString());
        ruota->Accessori[169].valore = c.valore169;
        CHintObj payload(c.payload);
        updateHints().UpdateAllViews(nullptr, c.hint, c.payload ? &payload : nullptr);
        EXPECT_EQ(g->GetValoreAccessorio(242), c.atteso242);
        EXPECT_FALSE(visibile(p, 1083)) << "a wheel has no controls texts";
    }

    foto(ruota, p, QStringLiteral("controls-page-wheel"));
}

} // namespace
