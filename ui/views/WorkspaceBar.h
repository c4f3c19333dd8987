#pragma once
// The docking panes of the main window. The section pane shows the view of
// the selected section (one visible at a time, the others hidden children)
// or its own empty view.
#include "platform/ui/MessageBus.h"

#include <QDockWidget>
#include <QWidget>

namespace zan {

// The section pane's empty view (shown when no section is selected).
class CEmptyView : public QWidget, public CMessageTarget {
    Q_OBJECT
public:
    explicit CEmptyView(QWidget* parent = nullptr);
    static CEmptyView* CreateView(QWidget* parent);
};

class CWorkspaceBar : public QDockWidget {
    Q_OBJECT
public:
    explicit CWorkspaceBar(const QString& caption, QWidget* parent = nullptr);

    // Shows view (null: the empty view) with a code: 999 switches without
    // showing; 1000 on the empty view only activates it. The old view gets
    // 1034, the new one 1035 with the code; the caption is refreshed (1049).
    void ShowView(QWidget* view, int code);
    QWidget* CurrentView() const { return m_current; }
    CEmptyView* EmptyView() const { return m_empty; }
    // Asks the shown view for the caption (1049).
    void RefreshCaption();
    // The area the section views are children of.
    QWidget* Host() const { return m_host; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places the current view in the host less 1 pixel on every side.
    void placeCurrent();

    QString m_caption; // the pane's own caption
    QWidget* m_host = nullptr;
    CEmptyView* m_empty = nullptr;
    QWidget* m_current = nullptr;
};

} // namespace zan
