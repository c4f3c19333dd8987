#pragma once
// The frame's dialog bar: a docked strip of labels with the unit's summary
// (machine name, air flow, dimensions, weight, labour hours, machine number
// and a spare label), in the theme's bar colours.
#include <QDockWidget>
#include <QString>

#include <map>

namespace zan {

namespace controls {
class CLabel;
}

class CMyDialogBar : public QDockWidget {
    Q_OBJECT
public:
    // The labels by control id, left to right: 1081 machine name, 1082 air
    // flow, 1160 dimensions, 1002 (hidden, "0 kg"), 1161 labour hours, 1162
    // weight, 1163 machine number, 1109 spare.
    static constexpr int kLabelIds[] = {1081, 1082, 1160, 1002, 1161, 1162, 1163, 1109};

    explicit CMyDialogBar(const QString& caption, QWidget* parent = nullptr);

    controls::CLabel* Label(int controlId) const;
    void SetText(int controlId, const QString& text);
    QString Text(int controlId) const;

    // Bar face background on every label; bold summary labels; the text
    // colour of the theme switch (red machine name, air flow and spare label
    // without one) or of the custom colour when all three parts are set.
    void ApplyThemeColors();

private:
    QWidget* m_strip;
    std::map<int, controls::CLabel*> m_labels;
};

} // namespace zan
