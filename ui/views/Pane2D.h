#pragma once
// The 2D pane: a toolbar over a production drawing view that shows one side
// of the unit. The drawing view is the production drawing's; the pane asks
// it through I2DDrawingView, and without one it shows an empty area.
#include <QToolBar>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace zan {

class COffer;

// What the 2D pane asks of its drawing view.
class I2DDrawingView {
public:
    virtual ~I2DDrawingView() = default;
    virtual QWidget* Widget() = 0;
    virtual void SetViewKind(int kind) = 0; // 0 front ... 5 bottom
    virtual void OnZoomOut() = 0;
    virtual void OnZoomIn() = 0;
    virtual void OnSaveDrawingAs() = 0;
    // Draws the unit again with the text height; true when drawn.
    virtual bool Redraw(COffer& offer, int textHeight) = 0;
    // Mouse messages inside the view (the pane passes them on).
    virtual void OnMouse(int kind, const QPoint& point) = 0;
};

// The toolbar: after laying itself out the pane lays out again.
class CWorkspaceToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CWorkspaceToolBar(QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

class CWorkspace2DBar : public QWidget {
    Q_OBJECT
public:
    // The offer is asked at each command (the frame's current offer).
    CWorkspace2DBar(std::function<COffer*()> offer, std::unique_ptr<I2DDrawingView> view,
                    QWidget* parent = nullptr);
    ~CWorkspace2DBar() override;

    // Commands 32900 to 32910.
    bool OnCommand(int id);
    // Redraws the unit (nothing without a drawing view, an offer or sections).
    bool RedrawUnit();
    // The text height of the drawing for a unit of n sections and length mm.
    static int TextHeight(int sections, double unitLength);
    // The view menu's items (resource captions replaced by screen texts).
    QMenu* ViewMenu();
    // Passes a mouse message on when the point lies in the drawing view.
    bool RouteMouse(int kind, const QPoint& panePoint);

    CWorkspaceToolBar* ToolBar() const { return m_toolBar; }
    I2DDrawingView* View() const { return m_view.get(); }
    int ViewKind() const { return m_kind; }
    void LayoutPane();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool RouteButton(const QMouseEvent& event, bool down);

    std::function<COffer*()> m_offer;
    std::unique_ptr<I2DDrawingView> m_view;
    CWorkspaceToolBar* m_toolBar = nullptr;
    QWidget* m_empty = nullptr;
    QMenu* m_menu = nullptr;
    int m_kind = 0;
    bool m_building = false;
};

} // namespace zan
