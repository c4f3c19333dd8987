#pragma once

// Small pieces the dialogs share: controls named by their id, labels from
// the text table, a combo showing the text of a text number, the Enter key
// that moves to the next control, and the frame of a property sheet.

#include "foundation/controls/views/DAOCombo.h"

#include <QPixmap>
#include <QString>

#include <functional>

class QDialog;
class QDialogButtonBox;
class QEvent;
class QLabel;
class QObject;
class QTabWidget;
class QWidget;

namespace zan {

// A control of type T whose object name is its id.
template <class T> T* crea(QWidget* parent, int id) {
    auto* w = new T(parent);
    w->setObjectName(QString::number(id));
    return w;
}

// A label named by its id showing the text textId (none when textId <= 0).
QLabel* etichetta(QWidget* parent, int id, int textId);

// The first 16x16 picture of the strip bitmap<id>.bmp of the program's
// bitmap folder (light grey is transparent); empty when there is none.
QPixmap bitmap(int id);

// The text textId, or the fallback when the table has none.
QString testo(int id, const char* riserva);

// A combo whose text column holds a text number of the language database,
// shown translated; the item data stays the row id.
class CTestoCombo : public controls::CDAOCombo {
public:
    using CDAOCombo::CDAOCombo;
    void FormatColumn(int column, int rowId, QString& out) override;
};

// Which keys the Enter filter takes.
enum class InvioRegola {
    // Enter in a one-line field or a list moves on; Ctrl+Enter and Enter
    // elsewhere confirm.
    SoloCampi,
    // Enter anywhere moves on, except in a multi-line field, which keeps
    // Enter for its new lines.
    TranneMultiriga,
};

// The pages' Enter accelerator: moves the focus to the next control that
// takes Tab focus and answers true when it took the key.
bool invioAvanti(QObject* watched, QEvent* event, InvioRegola regola);

// The frame of a property sheet: tabs above OK and Cancel (no Apply). OK
// runs onOk, which closes the dialog when it accepts; Cancel rejects.
struct CorniceSheet {
    QTabWidget* tabs = nullptr;
    QDialogButtonBox* buttons = nullptr;
};
CorniceSheet creaCorniceSheet(QDialog& dialog, std::function<void()> onOk);

} // namespace zan
