#pragma once
// The window of the production drawing: a white area showing the current
// drawing through the view of the drawing server bound to it. It holds the
// widgetless drawing (CDisegnoProduzione) and passes its messages, commands
// and hints on; it also draws CAD pictures into report cells.
#include "platform/cad/CadServer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "production/DisegnoProduzione.h"
#include "reports/ReportCells.h"

#include <QWidget>

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QMouseEvent;
class QPrinter;

namespace zan {

class CProduzioneDwgView : public QWidget,
                           public CadViewTarget,
                           public CHintObserver,
                           public CMessageTarget,
                           public ICadPictureDrawer {
    Q_OBJECT
public:
    CProduzioneDwgView(ContestoDisegno contesto, QWidget* parent = nullptr);
    ~CProduzioneDwgView() override;

    // Mode 0 the main view (hidden, id 59655), 1 the 2D pane's (visible,
    // id 59665, pane flag, the empty template started at once).
    static CProduzioneDwgView* CreateViewWindow(QWidget* parent, ContestoDisegno contesto, int mode);

    CDisegnoProduzione& Disegno() { return m_disegno; }
    // The drawing's graphics (the pointer error without a drawing), its
    // layers (none without a drawing) and a layer by name (none when missing).
    CadGraphics& GetGraphics() { return m_disegno.GetGraphics(); }
    CadLayers* GetLayers() { return m_disegno.GetLayers(); }
    CadLayer* GetLayer(const QString& name) { return m_disegno.GetLayer(name); }

    // CadViewTarget
    QSize DeviceSize() const override { return size(); }
    void Repaint() override { update(); }

    // Messages 1035 (refresh), 1034 (hidden), 1082 (layer switch) and 1092
    // (the drawing saved without asking, by the save code in lParam).
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    // Hints 1104, 1228, 1091, 1056 and 1057.
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;
    // Commands 32842, 32843, 32844, 32845, 32848, 32858, 57607; true when handled.
    // The popup's commands 32869, 32872, 32871, 32873, 32876, 32877 and
    // 32881 send their hint to the views (this view the sender, no payload)
    // when their rule allows; 32899 goes to the main window's command.
    bool OnCommand(int id);

    // The right click at a point of the window: picks there in the current
    // view kind and opens the popup at the point (false: no popup).
    bool OnRButtonUp(QPoint punto);
    // Runs the popup at the screen point and gives the line chosen (none:
    // closed); unset: the menu's own exec.
    std::function<QAction*(QMenu&, QPoint)> m_eseguiMenu;

    // Prints the drawing on a landscape page, fitted to the drawing's extents.
    bool PrintOn(QPrinter& printer);
    void OnEndPrinting() { m_disegno.OnEndPrinting(); }

    // ICadPictureDrawer: the file (empty: the unit's temporary drawing)
    // rendered into the cell; the current drawing and the flags come back.
    void DrawCadPicture(CDC& dc, const QString& file, const QRect& rect, int page) override;
    QString FileTemporaneo(int idRiga) const override;

    // The dialogs this view opens (print preview, the printer choice) run
    // through the main window's runner; unset: not shown.
    std::function<int(QDialog&, const QString&)> m_runDialog;
    // The printer 57607 prints on; unset: the default printer.
    std::function<QPrinter*()> m_printer;
    // False for the face sheet, the save and the recreate while their work is not set.
    bool IsCommandAvailable(int id) const;
    // Command 32845, the save as DWG or DXF (set: the drawing's save-as through
    // the save-file chooser); unset: nothing.
    std::function<void(CProduzioneDwgView&)> m_saveDrawingAs;
    // Tells every view that drawing files were saved (document hint 1093,
    // no sender, no hint object).
    static void NotificaSalvataggio();
    // Command 32842, the face sheet of the whole unit; unset: nothing.
    std::function<void(CProduzioneDwgView&)> m_drawPanelSheet;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The main window's action of a command (none outside a main window).
    QAction* ComandoFinestra(int id) const;
    CDisegnoProduzione m_disegno;
};

} // namespace zan
