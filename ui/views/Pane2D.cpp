/*
 * Builds the 2D pane and turns its toolbar and view menu commands into calls on a drawing view.
 * Each action ends in OnCommand, which asks m_offer for the current offer and then zooms, saves or
 * changes the side shown. A new side and a save both go through RedrawUnit, which brings the
 * offer's figures up to date before the view draws. Mouse messages pass through RouteMouse, which
 * holds back points outside the view, and LayoutPane keeps the view below the toolbar.
 */
#include "ui/views/Pane2D.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

namespace zan {

namespace {

// The view menu: command, resource caption, screen text, view kind.
struct VoceVista {
    int id;
    const char* caption;
    int text;
    int kind;
};
// The menu actions are created in this order and ViewMenu matches them to the rows by index, so a
// row added or moved here moves in both places. The command ids do not follow the kinds: 32908
// shows kind 1, 32906 kind 2.
constexpr VoceVista kViste[] = {
    {32905, "Frontale", 43191, 0},   {32908, "Laterale destro", 43192, 1},
    {32906, "Posteriore", 43194, 2}, {32907, "Laterale sinistro", 43193, 3},
    {32909, "Tetto", 43195, 4},      {32910, "Fondo", 43196, 5},
};

// Passed as a plain int to I2DDrawingView::OnMouse, so the order is part of that interface: Move
// is 0, RightUp is 4.
enum Mouse { Move, LeftDown, LeftUp, RightDown, RightUp };

} // namespace

CWorkspaceToolBar::CWorkspaceToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("Workspace2DToolBar"));
    setMovable(false);
    setIconSize(QSize(16, 16));
}

bool CWorkspaceToolBar::event(QEvent* event) {
    // The base class handles the event first, so that the size hint LayoutPane reads is the one
    // after the toolbar's own layout.
    const bool r = QToolBar::event(event);
    if (event->type() == QEvent::LayoutRequest)
        if (auto* pane = qobject_cast<CWorkspace2DBar*>(parentWidget())) pane->LayoutPane();
    return r;
}

CWorkspace2DBar::CWorkspace2DBar(std::function<COffer*()> offer, std::unique_ptr<I2DDrawingView> view,
                                 QWidget* parent)
    : QWidget(parent), m_offer(std::move(offer)), m_view(std::move(view)) {
    setObjectName(QStringLiteral("Workspace2DBar"));
    m_toolBar = new CWorkspaceToolBar(this);
    struct Comando {
        int id;
        QStyle::StandardPixmap icon;
        int text;
        const char* tip;
    };
    const Comando comandi[] = {
        {32900, QStyle::SP_BrowserReload, 37516, "Redraw"},
        {32901, QStyle::SP_FileDialogDetailedView, 37517, "View"},
        {32902, QStyle::SP_ArrowDown, 37518, "Zoom out"},
        {32903, QStyle::SP_ArrowUp, 37519, "Zoom in"},
        {32904, QStyle::SP_DialogSaveButton, 37520, "Save as"},
    };
    for (const Comando& c : comandi) {
        const QString tip = theTextTable.TextOr(c.text, QString::fromLatin1(c.tip));
        QAction* a = m_toolBar->addAction(style()->standardIcon(c.icon), tip);
        a->setObjectName(QStringLiteral("cmd%1").arg(c.id));
        a->setToolTip(tip);
        // The lambda keeps its own copy of the id, because the table is a local array that is gone
        // when the action fires.
        const int id = c.id;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    m_menu = new QMenu(this);
    for (const VoceVista& v : kViste) {
        QAction* a = m_menu->addAction(QString::fromUtf8(v.caption));
        a->setObjectName(QStringLiteral("cmd%1").arg(v.id));
        const int id = v.id;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    if (m_view && m_view->Widget()) {
        // The pane becomes the widget's Qt parent and so deletes it with its children. setParent
        // also hides a widget, hence the show() that follows.
        m_view->Widget()->setParent(this);
        m_view->Widget()->show();
    } else {
        m_empty = new QWidget(this);
        m_empty->setObjectName(QStringLiteral("Workspace2DEmpty"));
    }
    LayoutPane();
}

CWorkspace2DBar::~CWorkspace2DBar() = default;

void CWorkspace2DBar::LayoutPane() {
    const int h = m_toolBar->sizeHint().height();
    m_toolBar->setGeometry(0, 0, width(), h);
    QWidget* body = m_view && m_view->Widget() ? m_view->Widget() : m_empty;
    // A pane lower than its toolbar gives the body height 0 instead of a negative one.
    if (body) body->setGeometry(0, h, width(), std::max(0, height() - h));
}

void CWorkspace2DBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutPane();
}

QMenu* CWorkspace2DBar::ViewMenu() {
    const auto items = m_menu->actions();
    for (int i = 0; i < items.size() && i < int(std::size(kViste)); ++i) {
        const QString t = theTextTable.Text(kViste[i].text);
        // The texts are read again at each opening; a blank screen text leaves the caption the
        // item already has.
        if (!t.trimmed().isEmpty()) items[i]->setText(t);
    }
    return m_menu;
}

// Returns true for each id it knows, even when there was no offer or view to act on; false means
// the command is not the pane's.
bool CWorkspace2DBar::OnCommand(int id) {
    COffer* o = m_offer ? m_offer() : nullptr;
    switch (id) {
    case 32900:
        if (o) RedrawUnit();
        return true;
    case 32901: {
        QMenu* menu = ViewMenu();
        QWidget* button =
            m_toolBar->widgetForAction(m_toolBar->findChild<QAction*>(QStringLiteral("cmd32901")));
        if (button && isVisible()) menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        return true;
    }
    case 32902:
        if (m_view) m_view->OnZoomOut();
        return true;
    case 32903:
        if (m_view) m_view->OnZoomIn();
        return true;
    case 32904:
        // Drawn again first, so that the file is made from the offer's present state.
        RedrawUnit();
        if (m_view) m_view->OnSaveDrawingAs();
        return true;
    default:
        break;
    }
    for (const VoceVista& v : kViste)
        if (v.id == id) {
            m_kind = v.kind;
            if (m_view) m_view->SetViewKind(v.kind);
            RedrawUnit();
            return true;
        }
    return false;
}

// The base height falls in three steps by section count and grows by 10 beyond 4000 and again
// beyond 7000. Six sections and a length of 7500 give 55 + 10 + 10 = 75.
int CWorkspace2DBar::TextHeight(int sections, double unitLength) {
    int h = sections < 5 ? 50 : (sections < 8 ? 55 : 60);
    if (unitLength > 4000) h += 10;
    if (unitLength > 7000) h += 10;
    return h;
}

bool CWorkspace2DBar::RedrawUnit() {
    COffer* o = m_offer ? m_offer() : nullptr;
    if (!m_view || !m_view->Widget() || !parentWidget() || !o || o->GetNumSezioni() < 1 || m_building)
        return false;
    o->PreparaSezioni();
    o->CalcolaPannelli(true, 0);
    o->CalcAltezzaMacchina();
    // Blocks a nested RedrawUnit until the end of this one. An early return added below would
    // leave the flag set and refuse each later redraw, with DisegnoProduzione still on in the
    // offer.
    m_building = true;
    o->DisegnoProduzione = true;
    // The drawing's height, which the sections' module drawings read.
    o->CalcAltezzaDisegno();
    const bool drawn = m_view->Redraw(*o, TextHeight(o->GetNumSezioni(), o->GetLunghezzaUta()));
    LayoutPane();
    m_view->Widget()->update();
    o->DisegnoProduzione = false;
    m_building = false;
    return drawn;
}

bool CWorkspace2DBar::RouteMouse(int kind, const QPoint& panePoint) {
    QWidget* w = m_view ? m_view->Widget() : nullptr;
    if (!w || !w->geometry().contains(panePoint)) return false;
    // The view expects its own coordinates: under a toolbar 30 high, the pane point (12, 50)
    // becomes (12, 20).
    m_view->OnMouse(kind, w->mapFrom(this, panePoint));
    return true;
}

// Only the left and right buttons reach the drawing view.
bool CWorkspace2DBar::RouteButton(const QMouseEvent& e, bool down) {
    if (e.button() != Qt::LeftButton && e.button() != Qt::RightButton) return false;
    const bool right = e.button() == Qt::RightButton;
    return RouteMouse(down ? (right ? RightDown : LeftDown) : (right ? RightUp : LeftUp),
                      e.position().toPoint());
}

void CWorkspace2DBar::mousePressEvent(QMouseEvent* e) {
    if (!RouteButton(*e, true)) QWidget::mousePressEvent(e);
}

void CWorkspace2DBar::mouseReleaseEvent(QMouseEvent* e) {
    if (!RouteButton(*e, false)) QWidget::mouseReleaseEvent(e);
}

void CWorkspace2DBar::mouseMoveEvent(QMouseEvent* e) {
    if (!RouteMouse(Move, e->position().toPoint())) QWidget::mouseMoveEvent(e);
}

} // namespace zan
