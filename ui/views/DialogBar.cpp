/*
 * Builds a dockable strip of labels found by number and recolours it from the options and the
 * configuration. The constructor makes the labels and keeps them in one map, which SetText, Text
 * and ApplyThemeColors then work on. Construction sets no colours, so ApplyThemeColors has to run
 * after it, and again after a change of theme or custom colour.
 */
#include "ui/views/DialogBar.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/config/ConfigKeys.h"
#include "foundation/controls/views/Label.h"
#include "foundation/options/views/Themes.h"

#include <QFontMetrics>
#include <QHBoxLayout>

namespace zan {

namespace {
// Widths of the labels in dialog units (a quarter of the average character
// width), in the order of kLabelIds.
constexpr int kWidths[] = {98, 51, 93, 25, 29, 29, 72, 77};
constexpr int kBold[] = {1081, 1082, 1160, 1162, 1161, 1163};
constexpr int kThemed[] = {1081, 1082, 1160, 1162, 1161, 1163, 1109};
constexpr int kRedWithoutTheme[] = {1081, 1082, 1109};

template <size_t N> bool in(const int (&list)[N], int id) {
    for (int v : list)
        if (v == id) return true;
    return false;
}
} // namespace

CMyDialogBar::CMyDialogBar(const QString& caption, QWidget* parent) : QDockWidget(caption, parent) {
    setObjectName(QStringLiteral("DialogBar"));
    // No close button is offered, and the empty title bar widget set below keeps Qt from drawing
    // its own title bar.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setTitleBarWidget(new QWidget(this));
    m_strip = new QWidget(this);
    m_strip->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(m_strip);
    row->setContentsMargins(3, 2, 3, 2);
    row->setSpacing(6);
    const int unit = std::max(1, QFontMetrics(font()).averageCharWidth());
    for (size_t i = 0; i < std::size(kLabelIds); ++i) {
        auto* label = new controls::CLabel(m_strip);
        // Dialog units to pixels: with an average character width of 8 the first label gets 98 * 8
        // / 4 = 196 pixels. Multiplying first keeps the loss of the integer division below one
        // pixel.
        label->setMinimumWidth(kWidths[i] * unit / 4);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        label->setObjectName(QStringLiteral("label%1").arg(kLabelIds[i]));
        m_labels[kLabelIds[i]] = label;
        row->addWidget(label);
    }
    row->addStretch();
    m_labels[1002]->setText(QStringLiteral("0 kg"));
    m_labels[1002]->hide();
    setWidget(m_strip);
}

controls::CLabel* CMyDialogBar::Label(int controlId) const {
    auto it = m_labels.find(controlId);
    return it == m_labels.end() ? nullptr : it->second;
}

void CMyDialogBar::SetText(int controlId, const QString& text) {
    if (auto* label = Label(controlId)) label->setText(text);
}

QString CMyDialogBar::Text(int controlId) const {
    auto* label = Label(controlId);
    return label ? label->text() : QString();
}

void CMyDialogBar::ApplyThemeColors() {
    const QColor face = options::BarFaceColour();
    QPalette p = m_strip->palette();
    p.setColor(QPalette::Window, face);
    m_strip->setPalette(p);
    const bool noTheme = GetConfigNumber(QString::fromLatin1(kKeyTheme)) == -1;
    const double r = GetConfigNumber(QStringLiteral("SETCOLORVALUER"));
    const double g = GetConfigNumber(QStringLiteral("SETCOLORVALUEG"));
    const double b = GetConfigNumber(QStringLiteral("SETCOLORVALUEB"));
    // -1 marks a part as unset, and one unset part drops the whole custom colour: 200, -1, 50 is
    // not used, while 0, 0, 0 gives black.
    const bool custom = r != -1 && g != -1 && b != -1;
    for (auto& [id, label] : m_labels) {
        label->SetBkColor(face);
        if (in(kBold, id)) label->SetFontBold(true);
        if (noTheme) {
            if (in(kRedWithoutTheme, id)) label->SetTextColor(QColor(255, 0, 0));
        } else if (in(kThemed, id)) {
            label->SetTextColor(options::BarTextColour());
        }
        // Comes last so that the custom colour wins over red and over the theme's text colour.
        // Label 1002 is in none of the lists either, so only its background changes here.
        if (custom && id != 1002) label->SetTextColor(QColor(int(r), int(g), int(b)));
    }
}

} // namespace zan
