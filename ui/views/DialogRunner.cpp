/*
 * Decides for each dialog whether a script answers it, it is cancelled unseen, or it is really
 * shown. The choice rests on the globals below, which ScopedDialogScript and the two setters
 * change; a script goes before the headless check.
 */
#include "ui/views/DialogRunner.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace zan {

namespace {
DialogScript g_script;
// Tells whether a script is installed. RunDialog goes by this flag and not by g_script itself, so
// an installed script must hold a callable.
bool g_hasScript = false;
bool g_headless = false;
UnscriptedDialogReporter g_reporter;

Q_LOGGING_CATEGORY(lcDialogs, "zan.ui.dialogs")

bool headlessPlatform() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}
} // namespace

int RunDialog(QDialog& dialog, const QString& name) {
    if (g_hasScript) return g_script(dialog, name);
    if (g_headless || headlessPlatform()) {
        // Nobody could answer it: it counts as cancelled, and whoever runs
        // headless hears of it.
        if (g_reporter)
            g_reporter(name);
        else
            qCWarning(lcDialogs) << "dialog not shown (no display):" << name;
        return QDialog::Rejected;
    }
    return dialog.exec();
}

ScopedDialogScript::ScopedDialogScript(DialogScript script)
    : m_previous(std::move(g_script)), m_hadPrevious(g_hasScript) {
    g_script = std::move(script);
    g_hasScript = true;
}

ScopedDialogScript::~ScopedDialogScript() {
    // Nested scopes put back the outer script, which works only when they end in the reverse order
    // of their start.
    g_script = std::move(m_previous);
    g_hasScript = m_hadPrevious;
}

bool DialogsScripted() {
    return g_hasScript || g_headless || headlessPlatform();
}
void SetDialogsHeadless(bool headless) {
    g_headless = headless;
}

UnscriptedDialogReporter SetUnscriptedDialogReporter(UnscriptedDialogReporter reporter) {
    // After the swap the parameter holds the old reporter. Passing an empty one brings back the
    // logged warning.
    std::swap(reporter, g_reporter);
    return reporter;
}

} // namespace zan
