#include "ui/views/DialogRunner.h"

#include <QDialog>

namespace zan {

namespace {
DialogScript g_script;
bool g_hasScript = false;
bool g_headless = false;
} // namespace

int RunDialog(QDialog& dialog, const QString& name) {
    if (g_hasScript) return g_script(dialog, name);
    if (g_headless) return QDialog::Rejected;
    return dialog.exec();
}

ScopedDialogScript::ScopedDialogScript(DialogScript script)
    : m_previous(std::move(g_script)), m_hadPrevious(g_hasScript) {
    g_script = std::move(script);
    g_hasScript = true;
}

ScopedDialogScript::~ScopedDialogScript() {
    g_script = std::move(m_previous);
    g_hasScript = m_hadPrevious;
}

bool DialogsScripted() {
    return g_hasScript || g_headless;
}
void SetDialogsHeadless(bool headless) {
    g_headless = headless;
}

} // namespace zan
