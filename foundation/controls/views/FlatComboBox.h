#pragma once
// The combo box of the dialogs and form views: a flat two-pixel frame and a
// flat drop-down button, raised while the mouse is over it or it has the
// focus, pressed when it is clicked.
#include "foundation/controls/views/SysColors.h"

#include <QBasicTimer>
#include <QColor>
#include <QComboBox>

namespace zan::controls {

class CFlatComboBox : public QComboBox {
    Q_OBJECT
public:
    enum class Look { Flat, Raised, Pressed };

    explicit CFlatComboBox(QWidget* parent = nullptr);
    ~CFlatComboBox() override;

    void SetBkColor(const QColor& colour);

    // Selects the first item whose item data equals id; none: no selection.
    // Works on any combo box.
    static void SelectById(QComboBox* combo, int id);

    // The look last drawn and its two outer colours.
    Look CurrentLook() const { return m_look; }
    QColor OuterTopLeft() const { return m_c1; }
    QColor OuterBottomRight() const { return m_c2; }
    bool EditLook() const { return m_bEditLook; }
    bool CustomBackground() const { return m_bCustomBk; }
    QColor Background() const { return m_background; }
    bool ButtonDown() const { return m_bLBtnDown; }
    bool HoverTimerActive() const { return m_timer.isActive(); }

    // Shared by every flat combo of the program.
    static bool HoverFlag();
    static int ButtonWidth();

protected:
    // The edit look (the database combo sets it).
    void SetEditLook(bool on);
    // Called after the system colours were read again.
    virtual void OnSysColorChange() {}
    // Where the mouse is (screen coordinates); tests replace it.
    virtual QPoint CursorPos() const;

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    // One hover tick, as the 10 ms timer does it.
    void HoverTick();

private:
    void ReadSysColors();
    void ApplyBackground();
    void SetLook(Look look, const QColor& c1, const QColor& c2);
    void DrawCombo(QPainter& p) const;

    QBasicTimer m_timer;
    SysColorWatch m_sysColors;
    bool m_bLBtnDown = false;
    QColor m_clrHilite, m_clrShadow, m_clrDkShad, m_clrButton, m_background;
    bool m_bCustomBk = false;
    bool m_bEditLook = false;
    Look m_look = Look::Flat;
    QColor m_c1, m_c2;
};

// The flat combo of the coil views: button-face background; items carry an
// integer as item data.
class CSelEdit : public CFlatComboBox {
    Q_OBJECT
public:
    explicit CSelEdit(QWidget* parent = nullptr);
    void SelectById(int id) { CFlatComboBox::SelectById(this, id); }

protected:
    void OnSysColorChange() override;
};

} // namespace zan::controls
