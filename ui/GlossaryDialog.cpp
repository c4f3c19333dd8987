/*
 * Works out the glossary path from the folders resolved at start-up.
 */
#include "ui/GlossaryDialog.h"

#include "app/ZanApp.h"

#include <QDir>

namespace zan {

QString PercorsoGlossario(const CZanStartup& app) {
    QString cartella;
    for (const ResolvedFolder& f : app.Info().folders)
        if (f.key.compare(QStringLiteral("SharedMDBPathNew"), Qt::CaseInsensitive) == 0) cartella = f.path;
    // Reached when no key matched or the matching folder's path is empty.
    if (cartella.isEmpty()) cartella = QDir(app.ProgramFolder()).filePath(QStringLiteral("archivi"));
    return QDir(cartella).filePath(QStringLiteral("glossario.mdb"));
}

} // namespace zan
