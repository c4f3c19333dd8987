#pragma once
// Every modal dialog a command opens runs through here. Under test a script
// answers it (accept after setting values, or cancel); an unscripted dialog
// under test fails at once instead of blocking.
#include <QString>

#include <functional>

class QDialog;

namespace zan {

// Runs dialog modally (or through the script) and returns its result code
// (QDialog::Accepted / Rejected). name identifies the dialog to the script.
int RunDialog(QDialog& dialog, const QString& name);

// A script for the dialogs of a test: called with the dialog and its name,
// it sets values and answers the result code. While a script is installed
// no dialog ever runs modally.
using DialogScript = std::function<int(QDialog& dialog, const QString& name)>;
class ScopedDialogScript {
public:
    explicit ScopedDialogScript(DialogScript script);
    ~ScopedDialogScript();
    ScopedDialogScript(const ScopedDialogScript&) = delete;
    ScopedDialogScript& operator=(const ScopedDialogScript&) = delete;

private:
    DialogScript m_previous;
    bool m_hadPrevious;
};

// True while dialogs may not run modally (a test, or a headless run). An
// unscripted dialog then counts as cancelled and is reported.
bool DialogsScripted();
// Headless runs: dialogs are not shown; an unscripted one counts as
// cancelled. A program on the offscreen or minimal platform is headless
// whatever is set here.
void SetDialogsHeadless(bool headless);

// Called with the name of every dialog that was asked for with no script
// while headless (the dialog counted as cancelled). Tests install one that
// fails the test; the default logs a warning. Returns the previous reporter.
using UnscriptedDialogReporter = std::function<void(const QString& name)>;
UnscriptedDialogReporter SetUnscriptedDialogReporter(UnscriptedDialogReporter reporter);

} // namespace zan
