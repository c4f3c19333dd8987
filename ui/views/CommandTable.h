#pragma once
// Every command id of the main window is one QAction, shared by the menu
// bar, the toolbars, the ribbon-like bar and the context menus. Each command
// may have an update handler, run after every unit change and before a menu
// opens; it enables (and checks) the action.
#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QAction;
class QWidget;

namespace zan {

class CCommandTable : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    // Update handler: sets enabled (and checked) for the command.
    struct State {
        bool enabled = true;
        bool checked = false;
    };
    using UpdateHandler = std::function<void(State&)>;

    explicit CCommandTable(QWidget* owner);

    // The action of a command id (made on first use, disabled until a
    // handler is set).
    QAction* Action(int id);
    bool Has(int id) const { return m_actions.count(id) != 0; }
    // The command's handler; an action without one stays disabled.
    void SetHandler(int id, Handler handler);
    void SetUpdateHandler(int id, UpdateHandler handler);
    // Runs a command as if chosen: its update handler first, then the
    // handler unless that left it disabled (nothing for an unknown one),
    // then every update handler. True when a handler ran.
    bool Execute(int id);
    // Runs every update handler.
    void UpdateAll();
    void Update(int id);

private:
    QWidget* m_owner;
    std::map<int, QAction*> m_actions;
    std::map<int, Handler> m_handlers;
    std::map<int, UpdateHandler> m_update;
};

} // namespace zan
