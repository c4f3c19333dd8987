#pragma once
// The unit view: the frame's client view. It paints the unit's schematic,
// selects and drags sections, opens their context menu, moves them between
// the decks and builds the unit's picture files.
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QString>

namespace zan {

class CBaseSect;
class CDC;
class CMainFrame;
class COffer;
class CZanDoc;

class CZanView : public QAbstractScrollArea, public CHintObserver, public CMessageTarget {
    Q_OBJECT
public:
    CZanView(CMainFrame& frame, CZanDoc& doc, QWidget* parent = nullptr);
    ~CZanView() override;

    // The unit view's own commands (32771 delete, 32772 fit, 130 on top,
    // 32887 on bottom): true when id is one of them and it ran.
    bool OnCmdMsg(int id);
    // Enables (and checks) its commands; false for other ids.
    bool OnUpdateCommand(int id, bool& enabled, bool& checked) const;

    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;
    // 1039 reset, 1099 print picture, 1129 template picture, 1132 controls
    // picture.
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;

    // Message 1039 (also at construction).
    LResult Reset();
    // The drawing parameters of message 1038.
    void SetDrawingParams(int rowHeight, int topMargin);
    // Paints the unit into dc (the view's paint and the tests' grabs).
    void OnDraw(CDC& dc);
    // The section under a point of the viewport, and its index (-1 none).
    CBaseSect* HitTest(QPoint point, int* index = nullptr) const;

    // Picture files: 0 print picture ("disegno%d.bmp" in the run's own
    // temporary folder), 1 template picture, 2 controls picture. The file
    // name, or empty after "Unable to create bitmap".
    QString BuildPicture(int kind);

    int m_nLeft = 30, m_nTop = 0, m_nRowHeight = 100;
    int m_nUpperHeight = 0;
    int m_nLastTarget = -1, m_nTarget = -1, m_nDragSource = -1;
    bool m_bDragging = false;
    bool m_bFit = false;
    CBaseSect* m_pHit = nullptr;
    CBaseSect* m_pHover = nullptr;
    int m_nDrawWidth = 0, m_nDrawOffset = 0;

    // ---- view: drawing, keys and pictures (ZanView.cpp) ----
    // Logical pixels per inch the margins are scaled by (0: the screen's).
    int m_nDpi = 0;
    // The context menu last opened (menu 130), while it is open.
    QMenu* ContextMenu() const { return m_menu; }
    // Opens the context menu of the section at index (the menu key, a
    // right click); false when the section has none.
    bool OpenContextMenu(int index);
    // Moves the section at source to target through the frame (message
    // 1037) and tells the fan views, as a drop does.
    void MoveSection(int target, int source);
    // The tool-tip text of the section under a viewport point (empty: none).
    QString ToolTipText(QPoint point) const;
    // The folder of this run's print pictures (created mode 0700).
    static QString PrintFolder();
    // Where the drawing starts and its scale in fit mode (x only).
    double FitScale() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void OnDelete();
    void OnMove(bool onTop);
    bool CanMoveOnTop() const;
    bool CanMoveOnBottom() const;
    void SelectIndex(int index);
    QPoint DragHotSpot() const { return m_dragPos; }
    QPoint m_dragPos;
    QPointer<QMenu> m_menu;
    CMainFrame& m_frame;
    CZanDoc& m_doc;
    Connection m_hints;
};

} // namespace zan
