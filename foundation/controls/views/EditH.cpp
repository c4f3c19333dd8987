#include "foundation/controls/views/EditH.h"

#include "foundation/controls/views/SysColors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QValidator>

namespace zan::controls {

// ---- CEditH ----------------------------------------------------------------

CEditH::CEditH(QWidget* parent)
    : QLineEdit(parent), m_clrText(GetSysColor(COLOR_WINDOWTEXT)), m_clrBk(GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_clrFrame(GetSysColor(COLOR_3DDKSHADOW)), m_clrDisabledFrame(GetSysColor(COLOR_BTNHIGHLIGHT)) {
    ApplyColors();
}

CEditH::~CEditH() = default;

void CEditH::ApplyColors() {
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, m_clrText);
        pal.setColor(group, QPalette::Base, m_clrBk);
    }
    setPalette(pal);
}

void CEditH::SetTextColor(const QColor& colour) {
    m_clrText = colour;
    ApplyColors();
}

void CEditH::SetBkColor(const QColor& colour) {
    m_clrBk = colour;
    m_bCustomColors = true;
    ApplyColors();
}

void CEditH::SetNoTextCursor() {
    m_bKeepCursor = true;
    setCursor(Qt::ArrowCursor);
}

void CEditH::SetClientEdge(bool on) {
    m_bClientEdge = on;
    update();
}

void CEditH::PassChar(QKeyEvent* event) {
    const bool backspace = event->key() == Qt::Key_Backspace;
    if (EditHAccepts(static_cast<int>(text().size()), backspace, m_nMaxChars))
        QLineEdit::keyPressEvent(event);
    else
        event->accept(); // dropped
}

bool CEditH::OnChar(QChar, QKeyEvent* event) {
    PassChar(event);
    return true;
}

void CEditH::keyPressEvent(QKeyEvent* event) {
    // Only typed characters go through the typing rules; navigation keys
    // and shortcuts are the line edit's.
    if (event->key() == Qt::Key_Backspace) {
        if (OnChar(u'\b', event)) return;
    } else if (event->text().size() == 1 && event->text()[0].isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        if (OnChar(event->text()[0], event)) return;
    }
    QLineEdit::keyPressEvent(event);
}

void CEditH::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
}

void CEditH::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!m_bClientEdge) return;
    QPainter p(this);
    p.setPen(QPen(isEnabled() ? m_clrFrame : m_clrDisabledFrame, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
}

void CEditH::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (m_sysColors.Changed(event) && !m_bCustomColors) {
        m_clrText = GetSysColor(COLOR_WINDOWTEXT);
        m_clrBk = GetSysColor(COLOR_BTNHIGHLIGHT);
        m_clrFrame = GetSysColor(COLOR_3DDKSHADOW);
        m_clrDisabledFrame = GetSysColor(COLOR_BTNHIGHLIGHT);
        ApplyColors();
    }
}

// ---- CEditHNum -------------------------------------------------------------

namespace {

// Pasted or dropped text goes in whole or not at all, and only when it holds
// nothing but digits, minus signs and points. (The keys enforce the decimal
// rule; a point the program put into a whole-number field must not block
// typing.) Other characters the program put there (a blank, an exponent)
// may stay: an edit that brings in no new ones is accepted, so such a field
// can still be typed in and cleared.
class NumericTextValidator : public QValidator {
public:
    explicit NumericTextValidator(QLineEdit* edit) : QValidator(edit), m_last(edit->text()) {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_last = text; });
    }
    State validate(QString& input, int&) const override {
        if (IsNumericEditText(input, true)) return Acceptable;
        QString allowed = foreign(m_last);
        for (QChar ch : foreign(input)) {
            const qsizetype at = allowed.indexOf(ch);
            if (at < 0) return Invalid;
            allowed.remove(at, 1);
        }
        return Acceptable;
    }

private:
    static QString foreign(const QString& text) {
        QString out;
        for (QChar ch : text)
            if (!IsNumericEditText(QString(ch), true)) out += ch;
        return out;
    }
    QString m_last; // the text before the edit being checked
};

} // namespace

CEditHNum::CEditHNum(QWidget* parent) : CEditH(parent) {
    setValidator(new NumericTextValidator(this));
}

bool CEditHNum::OnChar(QChar ch, QKeyEvent* event) {
    switch (NumericKey(ch, m_bAllowDecimal)) {
    case NumKey::AsPoint: {
        // The comma is typed again as a point, which has its own rule.
        QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
        keyPressEvent(&point);
        event->accept();
        return true;
    }
    case NumKey::Pass:
        PassChar(event);
        return true;
    case NumKey::Drop:
        event->accept();
        return true;
    }
    return true;
}

// ---- CMaskEdit -------------------------------------------------------------

CMaskEdit::CMaskEdit(QWidget* parent) : CEditH(parent) {}

void CMaskEdit::SetMask(const QString& mask, const QString& templ, const QString& validChars) {
    m_state.mask = mask;
    m_state.templ = templ;
    m_state.validChars = validChars;
}

void CMaskEdit::SetMaskActive(bool on) {
    m_bMaskActive = on;
    // Paste, drop and the context menu's edits would break the layout.
    setAcceptDrops(!on);
    setContextMenuPolicy(on ? Qt::NoContextMenu : Qt::DefaultContextMenu);
}

void CMaskEdit::SetProgramText(const QString& text) {
    m_state.restore = text;
    m_state.current = text;
    setText(text);
}

void CMaskEdit::Beep() {
    ++m_nBeeps;
    QApplication::beep();
}

void CMaskEdit::Show() {
    const int caret = m_state.caret;
    if (text() != m_state.current) setText(m_state.current);
    setCursorPosition(caret);
}

bool CMaskEdit::OnChar(QChar ch, QKeyEvent* event) {
    if (!m_bMaskActive) return CEditH::OnChar(ch, event);
    event->accept();
    // The current text is the field's own.
    m_state.current = text();
    m_state.caret = cursorPosition();
    const bool selection = hasSelectedText();
    const int selStart = selection ? selectionStart() : cursorPosition();

    if (ch == u'\b') {
        if (selection) {
            Beep();
            return true;
        }
        if (MaskBackspace(m_state, false) == MaskVerdict::Beep)
            Beep();
        else
            Show();
        return true;
    }
    switch (MaskTypeChar(m_state, selStart, ch)) {
    case MaskVerdict::Accepted:
        Show();
        break;
    case MaskVerdict::Beep:
        Beep();
        break;
    case MaskVerdict::Dropped:
        break;
    }
    return true;
}

void CMaskEdit::keyPressEvent(QKeyEvent* event) {
    if (m_bMaskActive) {
        if (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete) {
            event->accept();
            return;
        }
        // Edits other than typing would leave the field out of step with
        // its mask.
        if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
            event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
            event->matches(QKeySequence::DeleteEndOfWord) ||
            event->matches(QKeySequence::DeleteStartOfWord) ||
            event->matches(QKeySequence::DeleteEndOfLine) ||
            event->matches(QKeySequence::DeleteCompleteLine)) {
            event->accept();
            return;
        }
    }
    CEditH::keyPressEvent(event);
}

void CMaskEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection on X11.
    if (m_bMaskActive && event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    CEditH::mouseReleaseEvent(event);
}

// ---- CDateEdit -------------------------------------------------------------

CDateEdit::CDateEdit(QWidget* parent) : CMaskEdit(parent) {
    SetMask(QString::fromUtf16(kDateMask), QString::fromUtf16(kDateTemplate));
    SetDateCheck(true);
    SetMaskActive(true);
}

void CDateEdit::SetDate(const QDate& date) {
    SetProgramText(FormatDateText(date));
}

} // namespace zan::controls
