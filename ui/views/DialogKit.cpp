/*
 * Supplies the common parts of dialogs: labels and pictures by number, translated combo texts,
 * Enter as a step to the next field, and a tabbed frame with OK and Cancel. Texts come from the
 * one table theTextTable, and the widgets made here belong to their parent, so callers keep plain
 * pointers.
 */
#include "ui/views/DialogKit.h"

#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zan {

QLabel* etichetta(QWidget* parent, int id, int textId) {
    auto* l = crea<QLabel>(parent, id);
    if (textId > 0) l->setText(theTextTable.Text(textId));
    return l;
}

QPixmap bitmap(int id) {
    const QList<QIcon> icons =
        options::LoadImageStrip(QDir(theCartellaBmp()).filePath(QStringLiteral("bitmap%1.bmp").arg(id)), 16,
                                QColor(0xC0, 0xC0, 0xC0));
    return icons.isEmpty() ? QPixmap() : icons.first().pixmap(16, 16);
}

QString testo(int id, const char* riserva) {
    const QString t = theTextTable.Text(id);
    // A text of blanks only counts as missing too.
    return t.trimmed().isEmpty() ? QString::fromUtf8(riserva) : t;
}

void CTestoCombo::FormatColumn(int column, int rowId, QString& out) {
    CDAOCombo::FormatColumn(column, rowId, out);
    bool ok = false;
    // Only a whole positive number is looked up: "37" becomes text 37, while "0", "-3" and "12 A"
    // stay as they are, as does a number whose text is blank.
    const int id = out.trimmed().toInt(&ok);
    if (ok && id > 0) {
        const QString t = theTextTable.Text(id);
        if (!t.trimmed().isEmpty()) out = t;
    }
}

bool invioAvanti(QObject* watched, QEvent* event, InvioRegola regola) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (regola == InvioRegola::SoloCampi) {
        if (key->modifiers() & Qt::ControlModifier) return false;
        if (!qobject_cast<QLineEdit*>(watched) && !qobject_cast<QComboBox*>(watched)) return false;
    } else if (qobject_cast<QPlainTextEdit*>(watched)) {
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    // Leaving a field also runs its leave rule (editingFinished).
    QWidget* next = w->nextInFocusChain();
    // The focus chain is a ring, so coming back to w ends the search. The key is taken even then,
    // and the focus stays where it is.
    while (next && next != w &&
           (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled()))
        next = next->nextInFocusChain();
    if (next && next != w) next->setFocus(Qt::TabFocusReason);
    return true;
}

CorniceSheet creaCorniceSheet(QDialog& dialog, std::function<void()> onOk) {
    CorniceSheet c;
    auto* layout = new QVBoxLayout(&dialog);
    c.tabs = new QTabWidget(&dialog);
    layout->addWidget(c.tabs);
    c.buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(c.buttons);
    // The accepted signal goes to onOk alone, so onOk can keep the dialog open on invalid input by
    // returning without closing it.
    QObject::connect(c.buttons, &QDialogButtonBox::accepted, &dialog, std::move(onOk));
    QObject::connect(c.buttons, &QDialogButtonBox::rejected, &dialog, [d = &dialog] { d->reject(); });
    return c;
}

} // namespace zan
