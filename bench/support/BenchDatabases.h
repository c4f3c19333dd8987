#pragma once
// The demo databases of the benchmarks, built from the scripts of data/db/
// into a temporary folder.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/db/Database.h"

namespace zanbench {

// Builds a database file anew from scripts of the source tree (paths
// relative to it, e.g. "data/db/offerte.schema.sql"). False when a script
// cannot be read or run.
bool BuildDatabase(const QString& path, const QStringList& scripts);

// The machines and prices databases of the demo catalogue in a temporary
// folder, opened, with the section catalogue loaded from them.
struct DemoCatalogue {
    QTemporaryDir dir;
    zan::db::Database macchine, prezzi;
    bool ok = false;
    DemoCatalogue();
    QString path(const QString& file) const;
};

} // namespace zanbench
