/*
 * Builds a ribbon out of nested widgets: the bar holds a tab strip over a stack of category pages,
 * a page holds panels, and a panel holds buttons and combo boxes. Tab index, page index and
 * position in the category list are the same number, because they grow together and nothing here
 * removes a category. Buttons and menu entries do no work themselves; they trigger an existing
 * QAction and copy its state when it changes. Containers are created before their contents, since
 * a control finds the bar by climbing its parents. Once the categories are filled, FitHeight fixes
 * the height of the page area. Arrow keys, Enter and Escape pass through the bar's event filter.
 */
#include "ui/views/RibbonBar.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace zan {

namespace {
// Small buttons stacked in one column before AddButton opens the next one.
constexpr int kSmallPerColumn = 3;

// A ribbon button runs its action and follows its state; its own text stays
// (a ribbon text may differ from the menu's).
void bindToAction(QToolButton* button, QAction* action) {
    // The command id is copied once, not in sync, so the action's data must be set before the
    // button is added. FindButton and CommandIds read this property.
    button->setProperty("commandId", action->data());
    auto sync = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setToolTip(action->toolTip() == action->text() ? QString() : action->toolTip());
        button->setCheckable(action->isCheckable());
        if (action->isCheckable()) button->setChecked(action->isChecked());
    };
    // QAction::changed reports later changes only, so the starting state is copied by hand.
    sync();
    // With the button as context, Qt drops the connection when the button is destroyed, and sync
    // never runs on a dead pointer.
    QObject::connect(action, &QAction::changed, button, sync);
    // setChecked in sync emits toggled but not clicked, so copying the state to the button does
    // not trigger the action again.
    QObject::connect(button, &QToolButton::clicked, action, [action] { action->trigger(); });
}
// A large button's caption on two lines, broken at the blank nearest its
// middle, so that the button stays narrow.
QString twoLines(const QString& text) {
    // Captions of up to ten characters stay on one line, even with a blank in them.
    if (text.size() <= 10) return text;
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    // "Save offer as" has 13 characters, so the middle is 6; the blanks at 4 and 10 lie 2 and 4
    // away, and the result is "Save" over "offer as". On a tie the earlier blank wins, because the
    // comparison is strict.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
    if (best < 0) return text;
    QString wrapped = text;
    wrapped[best] = u'\n';
    return wrapped;
}

// The bar's key handling walks the element's page.
void watchKeys(QWidget* element) {
    // The nearest bar among the ancestors becomes the event filter. An element whose parents do
    // not yet reach a bar gets no filter, and hanging it into one later does not make up for that.
    for (QWidget* w = element->parentWidget(); w; w = w->parentWidget())
        if (auto* bar = qobject_cast<CRibbonBar*>(w)) {
            element->installEventFilter(bar);
            return;
        }
}
} // namespace

// The controls go into m_row, which takes all the spare height through its stretch of 1; the
// caption keeps its own height below.
CRibbonPanel::CRibbonPanel(const QString& title, const QIcon& icon, QWidget* parent)
    : QFrame(parent), m_title(title), m_icon(icon) {
    setObjectName(QStringLiteral("RibbonPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 1);
    outer->setSpacing(1);
    m_row = new QHBoxLayout;
    m_row->setSpacing(2);
    outer->addLayout(m_row, 1);
    auto* caption = new QLabel(title, this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setObjectName(QStringLiteral("RibbonPanelTitle"));
    // The title keeps the theme's window text, so that it stays readable on
    // dark themes.
    outer->addWidget(caption);
}

// A non-null large icon makes a large button that fills the row's height; otherwise the button
// joins a column of small ones. The caller's order is kept from left to right, and from top to
// bottom within a column.
QToolButton* CRibbonPanel::AddButton(QAction* action, const QString& text, const QIcon& small,
                                     const QIcon& large) {
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    if (!large.isNull()) {
        button->setText(twoLines(text));
        button->setIcon(large);
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
        button->setMinimumWidth(48);
        m_row->addWidget(button);
        // Closes the open column, so that a small button added later starts a new one to the right
        // of this button instead of joining the one on its left.
        m_smallColumn = nullptr;
    } else {
        button->setIcon(small);
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // With four small buttons in a row, the first opens a column and the count reaches 3; the
        // fourth finds it full and opens a second column, where the count starts again at 0.
        if (!m_smallColumn || m_smallInColumn == kSmallPerColumn) {
            m_smallColumn = new QWidget(this);
            auto* column = new QVBoxLayout(m_smallColumn);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            column->addStretch();
            m_row->addWidget(m_smallColumn);
            m_smallInColumn = 0;
        }
        auto* column = static_cast<QVBoxLayout*>(m_smallColumn->layout());
        // The column's last item is its stretch. Inserting before it keeps the buttons packed at
        // the top, in the order they were added.
        column->insertWidget(column->count() - 1, button);
        ++m_smallInColumn;
    }
    // Never narrower than its caption (the page scrolls instead).
    button->setMinimumWidth(button->sizeHint().width());
    bindToAction(button, action);
    watchKeys(button);
    m_elements.push_back(button);
    return button;
}

// Unlike a button, the combo is tied to no action: it carries only the command id for FindCombo,
// and the caller connects the returned box itself.
QComboBox* CRibbonPanel::AddCombo(int commandId, const QString& label) {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(2, 2, 2, 2);
    auto* caption = new QLabel(label, box);
    auto* combo = new QComboBox(box);
    combo->setEditable(true);
    // A typed text only picks an entry that has it; it never becomes one.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setProperty("commandId", commandId);
    combo->setMinimumWidth(160);
    combo->setFocusPolicy(Qt::TabFocus);
    caption->setBuddy(combo);
    column->addWidget(caption);
    column->addWidget(combo);
    column->addStretch();
    m_row->addWidget(box);
    m_smallColumn = nullptr;
    watchKeys(combo);
    m_elements.push_back(combo);
    return combo;
}

// The trailing stretch takes up the spare width, so the panels stay packed to the left; AddPanel
// inserts before it.
CRibbonCategory::CRibbonCategory(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(2, 2, 2, 2);
    m_row->setSpacing(3);
    m_row->addStretch();
}

CRibbonPanel* CRibbonCategory::AddPanel(const QString& title, const QIcon& icon) {
    auto* panel = new CRibbonPanel(title, icon, this);
    m_row->insertWidget(m_row->count() - 1, panel);
    m_panels.push_back(panel);
    return panel;
}

CRibbonBar::CRibbonBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RibbonBar"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(2, 0, 2, 0);
    m_appButton = new QToolButton(this);
    m_appButton->setObjectName(QStringLiteral("RibbonApplicationButton"));
    m_appButton->setPopupMode(QToolButton::InstantPopup);
    m_appButton->setAutoRaise(true);
    m_appButton->setFocusPolicy(Qt::TabFocus);
    m_appMenu = new QMenu(m_appButton);
    m_appButton->setMenu(m_appMenu);
    m_tabs = new QTabBar(this);
    m_tabs->setFocusPolicy(Qt::TabFocus);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    top->addWidget(m_appButton);
    top->addWidget(m_tabs, 1);
    outer->addLayout(top);
    // The pages scroll sideways when the window is narrower than a category.
    m_pages = new QStackedWidget;
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("RibbonPages"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll area takes ownership of the stack and puts it below the bar in the parent chain,
    // which watchKeys climbs.
    scroll->setWidget(m_pages);
    m_scroll = scroll;
    outer->addWidget(scroll);
    // The tab strip drives the stack, so a page is changed by changing the tab.
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    m_tabs->installEventFilter(this);
    m_appButton->installEventFilter(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The button is a square of the given side with a margin of 4 around the icon: a side of 40 gives
// an icon of 32.
void CRibbonBar::SetApplicationButton(const QIcon& icon, const QString& text, int side) {
    m_appButton->setIcon(icon);
    m_appButton->setIconSize(QSize(side - 8, side - 8));
    m_appButton->setFixedSize(side, side);
    m_appButton->setToolTip(text);
    m_appButton->setText(text);
}

// The menu gets its own QAction, so that text and icon can differ from the command's; of the
// command's state only enabled is followed. The first bottom entry creates the separator. Later
// ordinary entries are inserted above it and bottom ones appended, so the two kinds may be added
// in any order.
QAction* CRibbonBar::AddMenuEntry(QAction* action, const QString& text, const QIcon& icon, bool bottom) {
    if (bottom && !m_bottomSeparator) m_bottomSeparator = m_appMenu->addSeparator();
    auto* entry = new QAction(icon, text, m_appMenu);
    entry->setData(action->data());
    entry->setEnabled(action->isEnabled());
    connect(action, &QAction::changed, entry, [entry, action] { entry->setEnabled(action->isEnabled()); });
    connect(entry, &QAction::triggered, action, [action] { action->trigger(); });
    if (!bottom && m_bottomSeparator)
        m_appMenu->insertAction(m_bottomSeparator, entry);
    else
        m_appMenu->addAction(entry);
    return entry;
}

CRibbonCategory* CRibbonBar::AddCategory(const QString& title) {
    auto* category = new CRibbonCategory(title, m_pages);
    // The page goes in before its tab: the first addTab emits currentChanged, and the page of that
    // index must exist by then.
    m_pages->addWidget(category);
    m_tabs->addTab(title);
    m_categories.push_back(category);
    return category;
}

// Call it again after adding panels or controls, since the height is fixed here and does not
// follow them. Pages of 90 and 104 with a scroll bar of 16 give 120.
void CRibbonBar::FitHeight() {
    // The tallest page, and room for the sideways scroll bar.
    int height = 0;
    for (auto* c : m_categories)
        height = std::max(height, c->sizeHint().height());
    m_scroll->setFixedHeight(height + m_scroll->horizontalScrollBar()->sizeHint().height());
}

CRibbonCategory* CRibbonBar::Category(const QString& title) const {
    for (auto* c : m_categories)
        if (c->Title() == title) return c;
    return nullptr;
}

int CRibbonBar::ActiveCategory() const {
    return m_tabs->currentIndex();
}
void CRibbonBar::SetActiveCategory(int index) {
    m_tabs->setCurrentIndex(index);
}

QComboBox* CRibbonBar::FindCombo(int commandId) const {
    for (auto* c : m_categories)
        for (auto* p : c->Panels())
            for (QWidget* e : p->Elements())
                if (auto* combo = qobject_cast<QComboBox*>(e);
                    combo && combo->property("commandId") == commandId)
                    return combo;
    return nullptr;
}

// Searches the pages in tab order, hidden ones too, and returns the first match or null. A button
// whose action carried no id reads as 0.
QToolButton* CRibbonBar::FindButton(int commandId) const {
    for (auto* c : m_categories)
        for (auto* p : c->Panels())
            for (QWidget* e : p->Elements())
                if (auto* b = qobject_cast<QToolButton*>(e);
                    b && b->property("commandId").toInt() == commandId)
                    return b;
    return nullptr;
}

// One id per button in layout order, so a command placed twice appears twice; combo boxes are left
// out.
QList<int> CRibbonBar::CommandIds() const {
    QList<int> ids;
    for (auto* c : m_categories)
        for (auto* p : c->Panels())
            for (QWidget* e : p->Elements())
                if (qobject_cast<QToolButton*>(e)) ids << e->property("commandId").toInt();
    return ids;
}

void CRibbonBar::FocusTabs() {
    m_tabs->setFocus(Qt::ShortcutFocusReason);
}

// The enabled controls of the current page in layout order. The list is built afresh for each key,
// because actions enable and disable their buttons at any time.
QList<QWidget*> CRibbonBar::pageElements() const {
    QList<QWidget*> list;
    const int index = m_tabs->currentIndex();
    // The index is -1 without tabs, and during the first addTab it is already 0 while the category
    // list is still empty.
    if (index < 0 || index >= int(m_categories.size())) return list;
    for (auto* p : m_categories[size_t(index)]->Panels())
        for (QWidget* e : p->Elements())
            if (e->isEnabled()) list << e;
    return list;
}

// Returning true consumes the key; false leaves it to the focused widget. Focus moves between
// three levels: application button, tabs, and the controls of the current page.
bool CRibbonBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_appButton) {
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            m_appMenu->popup(m_appButton->mapToGlobal(QPoint(0, m_appButton->height())));
            return true;
        case Qt::Key_Right:
            m_tabs->setFocus(Qt::ShortcutFocusReason);
            return true;
        case Qt::Key_Escape:
            if (window()) window()->setFocus();
            return true;
        default:
            return false;
        }
    }
    if (watched == m_tabs) {
        // Left goes to the application button only from the first tab; from the others it falls
        // through, and the tab bar moves by itself.
        if (key->key() == Qt::Key_Left && m_tabs->currentIndex() <= 0) {
            m_appButton->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            const auto elements = pageElements();
            if (!elements.isEmpty()) elements.first()->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            if (window()) window()->setFocus();
            return true;
        }
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto elements = pageElements();
    const qsizetype at = elements.indexOf(widget);
    if (at < 0) return QWidget::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // A combo box keeps Down, and Up below, to step through its entries; Left and Right move
        // on from it as from a button.
        if (qobject_cast<QComboBox*>(widget) && key->key() == Qt::Key_Down) return false;
        elements.at((at + 1) % elements.size())->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Left:
        // Adding the size first keeps the index from going negative: with 5 controls, Left from 0
        // gives (0 + 5 - 1) % 5 = 4, the last one.
        elements.at((at + elements.size() - 1) % elements.size())->setFocus(Qt::BacktabFocusReason);
        return true;
    case Qt::Key_Up:
        if (qobject_cast<QComboBox*>(widget)) return false;
        m_tabs->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_Escape:
        m_tabs->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QToolButton*>(widget)) {
            button->click();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace zan
