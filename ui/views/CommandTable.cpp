#include "ui/views/CommandTable.h"

#include <QAction>
#include <QWidget>

namespace zan {

CCommandTable::CCommandTable(QWidget* owner) : QObject(owner), m_owner(owner) {}

QAction* CCommandTable::Action(int id) {
    auto it = m_actions.find(id);
    if (it != m_actions.end()) return it->second;
    auto* action = new QAction(m_owner);
    action->setData(id);
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    m_actions.emplace(id, action);
    return action;
}

void CCommandTable::SetHandler(int id, Handler handler) {
    m_handlers[id] = std::move(handler);
    Action(id)->setEnabled(true);
}

void CCommandTable::SetUpdateHandler(int id, UpdateHandler handler) {
    m_update[id] = std::move(handler);
}

bool CCommandTable::Execute(int id) {
    auto it = m_handlers.find(id);
    if (it == m_handlers.end() || !it->second) return false;
    // The state as it is now, not as the last update left it.
    Update(id);
    auto a = m_actions.find(id);
    if (a != m_actions.end() && !a->second->isEnabled()) return false;
    it->second();
    // A command may change what the others can do (a price enables the
    // save): the buttons and shortcuts follow at once.
    UpdateAll();
    return true;
}

void CCommandTable::Update(int id) {
    auto it = m_update.find(id);
    if (it == m_update.end()) return;
    State state;
    state.enabled = m_handlers.count(id) != 0;
    it->second(state);
    QAction* action = Action(id);
    action->setEnabled(state.enabled);
    if (action->isCheckable()) action->setChecked(state.checked);
}

void CCommandTable::UpdateAll() {
    for (const auto& [id, handler] : m_update)
        Update(id);
}

} // namespace zan
