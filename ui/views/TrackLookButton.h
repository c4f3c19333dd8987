#pragma once
// A flat push button that raises its border while the mouse is over it,
// with a picture (normal, hover, disabled) beside, above or around its text
// and a tooltip. Entering and leaving it tell the parent window (messages
// 1074 and 1075, wParam the button).
#include <QPixmap>
#include <QToolButton>

namespace zan {

class CTrackLookButton : public QToolButton {
    Q_OBJECT
public:
    enum Border { Flat = 0, Sunken = 1, Raised = 2 };
    // Alignment of picture and text: 0 picture right of the text, 1 text
    // right of the picture, 2 picture centred with the text at the bottom,
    // 3 picture centred with the text below it.
    explicit CTrackLookButton(QWidget* parent = nullptr);

    // The pictures from files; the normal one is required, the others may
    // be empty (none). False when a requested one cannot be loaded (the
    // pictures loaded so far are dropped first).
    bool LoadBitmaps(const QString& normal, const QString& hover = {}, const QString& disabled = {});
    bool LoadBitmaps(const QPixmap& normal, const QPixmap& hover = {}, const QPixmap& disabled = {});
    void SetAlignment(int mode);

    int Alignment() const { return m_nAlign; }
    int BorderState() const { return m_nBorder; }
    bool IsHover() const { return m_bHover; }
    bool IsPressed() const { return m_bPressed; }
    bool IsFocused() const { return m_bFocus; }
    bool IsDisabled() const { return m_bDisabled; }
    // The picture drawn in the present state (null when none).
    QPixmap CurrentPicture() const;
    // Where the picture and the text go in a rectangle (the drawing's rule).
    void Layout(const QRect& client, QRect& picture, QRect& text) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void notifyParent(unsigned code);

    QPixmap m_normal, m_hover, m_disabled, m_fourth;
    bool m_bPictureOnly = false;
    bool m_bHover = false, m_bPressed = false, m_bFocus = false, m_bDisabled = false;
    bool m_bInside = false; // the mouse is over the button
    int m_nBorder = Flat;
    int m_nAlign = 1;
};

} // namespace zan
