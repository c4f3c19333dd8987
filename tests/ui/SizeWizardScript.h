#pragma once
// The size wizard answered as a user does: the supply flow typed, the two
// sides chosen, the search pressed, one proposed size ticked, OK.

#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "ui/views/Grid1.h"
#include "ui/views/SelAhuWizard.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace zantest {

// A number typed into one of the wizard's edits, as the edit tells it.
inline void ScriviNelCampo(QWidget* w, const QString& testo) {
    auto* e = qobject_cast<zan::controls::CEditHNum*>(w);
    ASSERT_NE(e, nullptr);
    e->setText(testo);
    Q_EMIT e->textEdited(testo);
    Q_EMIT e->editingFinished();
}

inline int AnswerSizeWizard(QDialog& d, const QString& flow, int row) {
    using namespace zan;
    auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
    CSelAHUDlgPage1& p = *sheet.Pagina1();
    sheet.show();
    QApplication::processEvents();
    auto* edit = qobject_cast<QLineEdit*>(p.Controllo(1009));
    edit->selectAll();
    QTest::keyClicks(edit, flow);
    Q_EMIT edit->editingFinished();
    for (auto [id, value] : {std::pair{1211, 1}, std::pair{1212, 0}}) {
        auto* c = qobject_cast<QComboBox*>(p.Controllo(id));
        controls::CDAOCombo::SelectById(c, value);
        Q_EMIT c->activated(c->currentIndex());
    }
    QTest::mouseClick(static_cast<QPushButton*>(p.Controllo(1080)), Qt::LeftButton);
    p.Griglia()->OnSelezioneRiga(row, 1);
    sheet.accept();
    return sheet.result();
}

} // namespace zantest
