#pragma once
// The ribbon-like bar of the main window: an application button with its
// menu, category tabs, and on each category's page titled panels of large
// and small tool buttons (and combo boxes). Every button triggers one of the
// frame's shared command actions and follows its enabled state and
// tool-tip. Keyboard: the frame's F10 focuses the tabs; Left and Right
// switch categories, Left of the first one goes to the application button
// (Down or Enter opens its menu, Right comes back), Down enters the page; on
// a page the arrows walk its buttons, Up goes back to the tabs, Escape
// leaves.
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

#include <vector>

class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace zan {

class CRibbonPanel : public QFrame {
    Q_OBJECT
public:
    CRibbonPanel(const QString& title, const QIcon& icon, QWidget* parent);

    // A button of the command action: large (text under a 32-pixel picture)
    // when large is not null, else small (text beside a 16-pixel picture;
    // three small buttons stack in a column).
    QToolButton* AddButton(QAction* action, const QString& text, const QIcon& small, const QIcon& large);
    // A combo box with its label (command id kept as the box's property
    // "commandId"), in its own column.
    QComboBox* AddCombo(int commandId, const QString& label);

    QString Title() const { return m_title; }
    QIcon Icon() const { return m_icon; }
    const std::vector<QWidget*>& Elements() const { return m_elements; }

private:
    QHBoxLayout* m_row;
    QWidget* m_smallColumn = nullptr;
    int m_smallInColumn = 0;
    QString m_title;
    QIcon m_icon;
    std::vector<QWidget*> m_elements;
};

class CRibbonCategory : public QWidget {
    Q_OBJECT
public:
    CRibbonCategory(const QString& title, QWidget* parent);
    CRibbonPanel* AddPanel(const QString& title, const QIcon& icon);
    QString Title() const { return m_title; }
    const std::vector<CRibbonPanel*>& Panels() const { return m_panels; }

private:
    QHBoxLayout* m_row;
    QString m_title;
    std::vector<CRibbonPanel*> m_panels;
};

class CRibbonBar : public QWidget {
    Q_OBJECT
public:
    explicit CRibbonBar(QWidget* parent = nullptr);

    // The application button (a square of side pixels).
    void SetApplicationButton(const QIcon& icon, const QString& text, int side);
    QToolButton* ApplicationButton() const { return m_appButton; }
    QMenu* ApplicationMenu() const { return m_appMenu; }
    // An entry of the application menu that runs the action; bottom entries
    // (the exit button) go below a separator.
    QAction* AddMenuEntry(QAction* action, const QString& text, const QIcon& icon, bool bottom = false);

    CRibbonCategory* AddCategory(const QString& title);
    const std::vector<CRibbonCategory*>& Categories() const { return m_categories; }
    CRibbonCategory* Category(const QString& title) const;
    int ActiveCategory() const;
    void SetActiveCategory(int index);

    // The combo box of a command id, null when the ribbon has none.
    QComboBox* FindCombo(int commandId) const;
    // The first button that triggers the command id, null when none.
    QToolButton* FindButton(int commandId) const;
    // Every command id that has a button, in order.
    QList<int> CommandIds() const;

    // Keyboard access (F10): the focus to the category tabs.
    void FocusTabs();
    QTabBar* Tabs() const { return m_tabs; }
    // Sizes the bar to its tallest page (after the pages are filled).
    void FitHeight();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The focusable elements of the page shown, in order.
    QList<QWidget*> pageElements() const;

    QToolButton* m_appButton;
    QMenu* m_appMenu;
    QAction* m_bottomSeparator = nullptr;
    QTabBar* m_tabs;
    QStackedWidget* m_pages;
    QScrollArea* m_scroll;
    std::vector<CRibbonCategory*> m_categories;
};

} // namespace zan
