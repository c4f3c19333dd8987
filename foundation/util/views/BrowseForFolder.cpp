/*
 * Runs a modal Qt directory dialog and assigns folder only as the last step, so every refusal on
 * the way leaves the caller's string as it was.
 */
#include "foundation/util/views/BrowseForFolder.h"

#include "foundation/util/FileSystem.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace zan {

bool BrowseForFolder(QString& folder, QWidget* owner, const QString& title, unsigned flags) {
    Q_UNUSED(flags);
    QFileDialog dialog(owner, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QString start = ToLocalSeparators(folder);
    // An empty path or one that is not an existing directory is skipped, and the dialog opens at
    // its own default.
    if (!start.isEmpty() && QFileInfo(start).isDir()) dialog.setDirectory(start);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return false;
    QString path = QDir::cleanPath(chosen.first());
    if (!QFileInfo(path).isDir()) return false;
    folder = path;
    return true;
}

} // namespace zan
