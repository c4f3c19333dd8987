#pragma once
// The static text whose colour, background and font the program changes at
// run time (red or navy texts, white on a colour, bold titles).
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <optional>

namespace zan::controls {

class CLabel : public QLabel {
    Q_OBJECT
public:
    explicit CLabel(QWidget* parent = nullptr);
    explicit CLabel(const QString& text, QWidget* parent = nullptr);
    ~CLabel() override;

    void SetTextColor(const QColor& colour);
    void SetBkColor(const QColor& colour);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    // Face names are cut to 31 characters.
    void SetFontName(const QString& face);
    // Character height in pixels; sizes below 1 are refused.
    void SetFontSize(int size);

    QColor TextColor() const { return m_crText; }
    // Empty until SetBkColor: the parent's background shows.
    std::optional<QColor> BkColor() const { return m_bkColor; }

    static constexpr int kMaxFaceName = 31;

private:
    void Redraw();
    void ApplyPalette();

    QColor m_crText;
    std::optional<QColor> m_bkColor;
    QFont m_font;
};

} // namespace zan::controls
