/*
 * Shows a message as a modal Qt message box, translating its button set and icon to Qt's on the
 * way in and the button pressed to the matching ID code on the way out.
 */
#include "app/MessageBoxNotifier.h"

#include <QApplication>
#include <QMessageBox>

namespace zan {

int MessageBoxNotifier::show(const Message& message) {
    using B = QMessageBox::StandardButton;
    QMessageBox::StandardButtons buttons;
    switch (message.buttons) {
    case MsgButtons::Ok:
        buttons = B::Ok;
        break;
    case MsgButtons::OkCancel:
        buttons = B::Ok | B::Cancel;
        break;
    case MsgButtons::AbortRetryIgnore:
        buttons = B::Abort | B::Retry | B::Ignore;
        break;
    case MsgButtons::YesNoCancel:
        buttons = B::Yes | B::No | B::Cancel;
        break;
    case MsgButtons::YesNo:
        buttons = B::Yes | B::No;
        break;
    case MsgButtons::RetryCancel:
        buttons = B::Retry | B::Cancel;
        break;
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.icon) {
    case MsgIcon::Error:
        icon = QMessageBox::Critical;
        break;
    case MsgIcon::Question:
        icon = QMessageBox::Question;
        break;
    case MsgIcon::Warning:
        icon = QMessageBox::Warning;
        break;
    case MsgIcon::Information:
        icon = QMessageBox::Information;
        break;
    case MsgIcon::None:
        break;
    }
    // A message without a title takes the application's name.
    const QString title = message.title.isEmpty() ? QApplication::applicationName() : message.title;
    // The active window becomes the parent, so the box stays in front of it; with no window active
    // the parent is null and the box stands alone.
    QMessageBox box(icon, title, message.text, buttons, QApplication::activeWindow());
    switch (box.exec()) {
    case B::Ok:
        return IDOK;
    case B::Cancel:
        return IDCANCEL;
    case B::Abort:
        return IDABORT;
    case B::Retry:
        return IDRETRY;
    case B::Ignore:
        return IDIGNORE;
    case B::Yes:
        return IDYES;
    case B::No:
        return IDNO;
    default:
        // For a result that matches no case above, Cancel is reported if it was offered, otherwise
        // OK: RetryCancel gives IDCANCEL, a plain Ok box IDOK.
        return buttons.testFlag(B::Cancel) ? IDCANCEL : IDOK;
    }
}

} // namespace zan
