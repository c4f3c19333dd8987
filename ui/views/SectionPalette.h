#pragma once
// The section palette: a column of picture buttons, one per section kind, in
// six titled groups, and the button that opens the size-selection wizard.
// A click asks the main frame (message 1026) to append a section of the
// button's type to the current unit.
#include "platform/ui/Hints.h"

#include <QIcon>
#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace zan {

class COffer;

struct PaletteRow {
    enum Shown { Always, Line1, Line2, Never };
    int control; // the button's id
    int type;    // the section type it inserts (99: the controls)
    int tooltip; // text number of the tool-tip
    Shown shown;
    const char* brandOff; // the brand option that hides it when 1 (or null)
};

struct PaletteGroup {
    int title; // the title label's id
    int text;  // its text number
    int first, last;
};

// The 29 rows in palette order and the six groups over them.
const std::array<PaletteRow, 29>& PaletteRows();
const std::array<PaletteGroup, 6>& PaletteGroups();

// Whether a row's button shows on the product line with the brand options.
bool PaletteRowVisible(const PaletteRow& row, int productLine);

// The places of the palette's controls by id at 96 DPI times s; a hidden
// title or button has no place. `visible` answers for a button id.
struct PaletteLayoutResult {
    std::map<int, QPoint> places;
    int bottom = 0; // the lowest y used (for the view's height)
};
PaletteLayoutResult PalettePlaces(int productLine, double s, const std::function<bool(int control)>& visible,
                                  bool wizardVisible = true);

class CSelSectionView : public QWidget, public CHintObserver {
    Q_OBJECT
public:
    // The offer is asked at each click (the frame's current offer).
    CSelSectionView(int productLine, std::function<COffer*()> offer, QWidget* parent = nullptr);
    ~CSelSectionView() override;

    // The palette in a scroll area, as the palette pane's widget.
    static QWidget* CreateInPane(int productLine, std::function<COffer*()> offer, CSelSectionView** view,
                                 QWidget* parent);

    void OnInitialUpdate();
    void Layout();
    // A click on a section button (by control id); true when 1026 was sent.
    bool OnSectionButton(int control);
    void OnSizeSelection();
    // Re-reads the texts (hint 6: options changed).
    void ReadTexts();
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

    QToolButton* Button(int control) const;
    QLabel* Title(int control) const;
    QPushButton* WizardButton() const { return m_wizard; }
    // The button picture of a section type (normal or hot), our own drawing
    // of the section's symbol.
    static QPixmap ButtonPicture(int type, bool hot, int side);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double scale() const;

    int m_productLine;
    std::function<COffer*()> m_offer;
    std::map<int, QToolButton*> m_buttons;
    // Each button's pictures: as drawn, and hot while it has the keyboard focus.
    std::map<int, std::pair<QIcon, QIcon>> m_icons;
    std::map<int, QLabel*> m_titles;
    QPushButton* m_wizard = nullptr;
    Connection m_hints;
};

} // namespace zan
