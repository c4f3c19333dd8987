#pragma once
// A push button drawn in colours the program chooses (the coil views paint
// their calculate button white on red).
#include <QColor>
#include <QPushButton>

class QPainter;

namespace zan::controls {

// Windows-style edges: right and bottom exclusive.
struct EdgeRect {
    int l, t, r, b;
};

// One-pixel frame styles of the button.
enum class ClrFrame { Raised, OutlinedRaised, Pressed };

class CClrButton : public QPushButton {
    Q_OBJECT
public:
    explicit CClrButton(QWidget* parent = nullptr);
    explicit CClrButton(const QString& text, QWidget* parent = nullptr);
    ~CClrButton() override;

    // Sets text and background; the disabled background takes the current
    // button face colour.
    void SetColors(const QColor& text, const QColor& background);

    QColor TextColor() const { return m_text; }
    QColor BackgroundColor() const { return m_background; }
    QColor DisabledBackgroundColor() const { return m_disabledBackground; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The owner-draw drawing, on any painter (tests draw into images).
    void DrawItem(QPainter& p, const QRect& item);

private:
    void DrawFrame(QPainter& p, EdgeRect r, ClrFrame style) const;

    QColor m_text;
    QColor m_background;
    QColor m_disabledBackground;
    QColor m_light;
    QColor m_highlight;
    QColor m_shadow;
    QColor m_darkShadow;
};

} // namespace zan::controls
