// The production drawing window's popup, offscreen: the popup a right
// button release opens (lines, greying, no popup without a selection), the
// hint each command sends to the views, and 32899 handed to the main
// window's command.
#include "casing/ModuleRecords.h"
#include "casing/PanelRecords.h"
#include "offer/Offer.h"
#include "production/views/ProduzioneDwgView.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace zan;

namespace {

// The hints the views receive.
struct Registro : CHintObserver {
    struct Ricevuto {
        CHintObserver* mittente;
        long hint;
        CHintObj* payload;
    };
    std::vector<Ricevuto> ricevuti;
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override {
        ricevuti.push_back({sender, hint, payload});
    }
};

class ProduzioneMenu : public ::testing::Test {
protected:
    void SetUp() override {
        infoPannelliSezione m;
        m.BaseModulo = 1100;
        m.AltezzaModulo = 1300;
        svilPann chiuso, vuoto;
        vuoto.bEmpty = true;
        m.GetParete(1)->Sviluppi = {chiuso, vuoto};
        offer_.Moduli.push_back(m);
        offer_.ModuloScelto = 0;
        ContestoDisegno c;
        c.offerta = [this] { return &offer_; };
        vista_ = std::make_unique<CProduzioneDwgView>(std::move(c), &finestra_);
        vista_->Disegno().m_nVista = 1;
        connessione_ = updateHints().attach(&registro_);
    }
    // The right button released at a point; the popup's lines (text,
    // enabled; separators as "-") and the line chosen by its command.
    bool Clic(int scegli = 0) {
        linee_.clear();
        vista_->m_eseguiMenu = [&](QMenu& menu, QPoint) -> QAction* {
            QAction* scelta = nullptr;
            for (QAction* a : menu.actions()) {
                linee_.push_back(a->isSeparator()
                                     ? QStringLiteral("-")
                                     : QStringLiteral("%1%2").arg(a->isEnabled() ? "" : "~", a->text()));
                if (!a->isSeparator() && a->data().toInt() == scegli) scelta = a;
            }
            return scelta;
        };
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(40, 30), vista_->mapToGlobal(QPointF(40, 30)),
                      Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vista_.get(), &e);
        return !linee_.isEmpty();
    }
    std::vector<long> Hint() const {
        std::vector<long> v;
        for (const auto& r : registro_.ricevuti)
            v.push_back(r.hint);
        return v;
    }
    COffer offer_;
    QWidget finestra_;
    std::unique_ptr<CProduzioneDwgView> vista_;
    Registro registro_;
    Connection connessione_;
    QStringList linee_;
};

TEST_F(ProduzioneMenu, EachCommandSendsItsHintFromTheView) {
    struct Caso {
        int comando;
        long hint;
        int pannello; // a selection the command's rule allows
    };
    const Caso casi[] = {{32869, 1066, 0}, {32872, 1078, 0}, {32871, 1081, 0}, {32873, 1080, 0},
                         {32876, 1083, 0}, {32877, 1079, 1}, {32881, 1227, -3}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.comando);
        registro_.ricevuti.clear();
        offer_.PannelloSelezionato = c.pannello;
        EXPECT_TRUE(vista_->OnCommand(c.comando));
        ASSERT_EQ(registro_.ricevuti.size(), 1u);
        EXPECT_EQ(registro_.ricevuti[0].hint, c.hint);
        EXPECT_EQ(registro_.ricevuti[0].mittente, vista_.get());
        EXPECT_EQ(registro_.ricevuti[0].payload, nullptr);
    }
    // A command its rule greys sends nothing: an omega on an empty place,
    // a panel added where one is.
    registro_.ricevuti.clear();
    offer_.PannelloSelezionato = 1;
    vista_->OnCommand(32869);
    offer_.PannelloSelezionato = 0;
    vista_->OnCommand(32877);
    EXPECT_TRUE(registro_.ricevuti.empty());
}

TEST_F(ProduzioneMenu, RightClickOpensThePopupAndSendsTheChoice) {
    // Nothing selected and nothing under the point: no popup.
    offer_.PannelloSelezionato = -1;
    EXPECT_FALSE(Clic());
    // An end of the unit left selected: the module's size, only adding a
    // panel and the machinings can be chosen; 32899 greyed outside a main
    // window that has it.
    offer_.PannelloSelezionato = -2;
    ASSERT_TRUE(Clic(32877));
    EXPECT_EQ(linee_, (QStringList{"~Empty panel 1100 x 1300 at 0, 0", "-", "~Aggiunge giro di Omega",
                                   "~Add vertical omega", "~Add horizontal omega", "-", "~Add vertical cut",
                                   "~Add horizontal cut", "-", "~Without panel", "Add panel",
                                   "Panel machinings", "-", "~/"}));
    EXPECT_EQ(Hint(), std::vector<long>{1079});
    // A greyed line chosen anyway does nothing; closing the popup neither.
    registro_.ricevuti.clear();
    ASSERT_TRUE(Clic(32869));
    ASSERT_TRUE(Clic(0));
    EXPECT_TRUE(Hint().empty());
}

TEST_F(ProduzioneMenu, DrawingsFolderGoesToTheMainWindow) {
    int eseguiti = 0;
    auto* cartella = new QAction(&finestra_);
    cartella->setData(32899);
    QObject::connect(cartella, &QAction::triggered, [&] { ++eseguiti; });
    EXPECT_TRUE(vista_->OnCommand(32899));
    EXPECT_EQ(eseguiti, 1);
    // The popup's line follows the main window's state, and sends no hint.
    offer_.PannelloSelezionato = -3;
    ASSERT_TRUE(Clic(32899));
    EXPECT_EQ(linee_.back(), QStringLiteral("/"));
    EXPECT_EQ(eseguiti, 2);
    cartella->setEnabled(false);
    ASSERT_TRUE(Clic());
    EXPECT_EQ(linee_.back(), QStringLiteral("~/"));
    EXPECT_TRUE(Hint().empty());
}

} // namespace
