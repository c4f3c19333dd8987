#pragma once
// The input fields of the dialogs and form views:
//  CEditH      coloured edit: own text and background colours, a one-pixel
//              frame, all text selected on focus, a limit on typed characters;
//  CEditHNum   numeric edit: digits, minus and (when allowed) the point; a
//              typed comma becomes a point;
//  CMaskEdit   masked edit (overwrite typing against a mask and template);
//  CDateEdit   the date field "00/00/0000" (day, month, year).
#include "foundation/controls/EditRules.h"
#include "foundation/controls/MaskRules.h"
#include "foundation/controls/views/SysColors.h"

#include <QColor>
#include <QDate>
#include <QLineEdit>
#include <optional>

namespace zan::controls {

class CEditH : public QLineEdit {
    Q_OBJECT
public:
    explicit CEditH(QWidget* parent = nullptr);
    ~CEditH() override;

    void SetTextColor(const QColor& colour);
    void SetBkColor(const QColor& colour);
    // Display-only fields keep the arrow cursor.
    void SetNoTextCursor();
    // Client edge: the one-pixel frame is drawn (on by default).
    void SetClientEdge(bool on);

    QColor TextColor() const { return m_clrText; }
    QColor BkColor() const { return m_clrBk; }
    QColor FrameColor() const { return m_clrFrame; }
    QColor DisabledFrameColor() const { return m_clrDisabledFrame; }
    int MaxTypedChars() const { return m_nMaxChars; }

protected:
    // One typed character (printable, or '\b' for Backspace); returns true
    // when it was handled (typed or refused) and the key is done.
    virtual bool OnChar(QChar ch, QKeyEvent* event);
    // Passes a typed character on through the length rule.
    void PassChar(QKeyEvent* event);

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyColors();

    QColor m_clrText, m_clrBk, m_clrFrame, m_clrDisabledFrame;
    SysColorWatch m_sysColors;
    bool m_bCustomColors = false;
    int m_nMaxChars = kEditMaxChars;
    bool m_bKeepCursor = false;
    bool m_bClientEdge = true;
};

class CEditHNum : public CEditH {
    Q_OBJECT
public:
    explicit CEditHNum(QWidget* parent = nullptr);

    // Decimal input (the point) allowed.
    bool m_bAllowDecimal = false;

    // The text read as a number; no value when it is not one ("", "1-2",
    // "2..5", a pasted text with other characters cannot get in at all).
    std::optional<double> GetNumber() const { return ReadEditNumber(text(), m_bAllowDecimal); }
    NumberResult CheckNumber(double minimum, double maximum) const {
        return CheckEditNumber(text(), m_bAllowDecimal, minimum, maximum);
    }

protected:
    bool OnChar(QChar ch, QKeyEvent* event) override;
};

class CMaskEdit : public CEditH {
    Q_OBJECT
public:
    explicit CMaskEdit(QWidget* parent = nullptr);

    void SetMask(const QString& mask, const QString& templ, const QString& validChars = {});
    void SetMaskActive(bool on);
    void SetDateCheck(bool on) { m_state.dateCheck = on; }
    // Sets the text as the program's: shown, kept as the restore text.
    void SetProgramText(const QString& text);

    bool MaskActive() const { return m_bMaskActive; }
    // Refusals with a system beep so far (tests count them).
    int BeepCount() const { return m_nBeeps; }

protected:
    bool OnChar(QChar ch, QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Beep();
    void Show();

    MaskState m_state;
    bool m_bMaskActive = false;
    int m_nBeeps = 0;
};

class CDateEdit : public CMaskEdit {
    Q_OBJECT
public:
    explicit CDateEdit(QWidget* parent = nullptr);

    // Shows the date as dd/mm/yyyy; the null date shows an empty field.
    void SetDate(const QDate& date);
    // The field read as a date; an invalid date when it is none (31/02, an
    // incomplete field, ...). The field's fixed day/month/year layout is read
    // as such whatever the user's locale: a month-first locale must not turn
    // 12/05 into the 5th of December.
    QDate GetDate() const { return ReadDateText(text()); }
};

} // namespace zan::controls
