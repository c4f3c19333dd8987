/*
 * Builds throwaway machine and price databases from the SQL scripts and loads the process-wide
 * section catalogue, fan libraries and start-up tables from them. The constructors report through
 * `ok` rather than throwing: a chain of steps stops at the first failure and leaves `ok` false.
 * DemoUnitRecupero builds on the other two types, whose constructors have finished before its own
 * body runs, so it can add rows to the finished machine database and load the catalogue a second
 * time. Catalogue, product line, price databases and coil component are global state, so a later
 * load replaces what an earlier one set.
 */
#include "bench/support/BenchDatabases.h"

#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Prezzi.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/FanSelectLibrary.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QFile>

namespace zanbench {

// The old file goes first, so the scripts start from an empty database; a missing file is no
// error. Scripts run in list order, which is why a schema has to come before its seeds. On failure
// the rest are skipped and the partly filled file stays on disk.
bool BuildDatabase(const QString& path, const QStringList& scripts) {
    QFile::remove(path);
    zan::db::Database db;
    if (!db.open(path, zan::db::Access::Create)) return false;
    for (const QString& s : scripts) {
        QFile f(source(s));
        if (!f.open(QIODevice::ReadOnly) || !db.execScript(QString::fromUtf8(f.readAll()))) return false;
    }
    return true;
}

QString LegaLibrerieVentilatori() {
    // The static's initialiser runs on the first call only, and its outcome is kept either way:
    // after a failure later calls return the same reason without trying again.
    static const QString motivo = [] {
        QString why;
        zan::CFanLibrary& l = zan::theFanLibrary;
        // Carica has to succeed before Lega is tried. An empty string means success to the
        // callers, so a failure that leaves `why` empty gets a fixed text instead.
        if (!l.Carica(stage(QStringLiteral("COMEFRI/libaeobb32.so")), &why) || !l.Lega(&why))
            return why.isEmpty() ? QStringLiteral("the first maker's library cannot be bound") : why;
        // A named local keeps the encoded bytes alive through both calls of the condition below.
        const QByteArray cartella = QFile::encodeName(stage(QStringLiteral("COMEFRI/database")));
        // The two calls signal success differently: SETDLLPATH by 0, InitODBC by a positive
        // number. The folder is set first because || evaluates from left to right.
        if (l.SETDLLPATH(cartella.constData()) != 0 || l.InitODBC() <= 0)
            return QStringLiteral("the first maker's catalogue cannot be opened");
        // The program folder gives the second maker's library and the
        // default account of its settings.
        zan::theCartellaProgramma() = stage(QString());
        zan::theFanSelectLibrary().SetFile(stage(QStringLiteral("FANSELECT/libfanselect.so")));
        // Reached only once the first maker's catalogue is open; an earlier return leaves this
        // flag untouched.
        zan::theFanSelectReady = true;
        return QString();
    }();
    return motivo;
}

DemoCatalogue::DemoCatalogue() {
    // The order matters: both files are built before they are opened, and the catalogue is loaded
    // before the start-up tables. `avvio` gets four read-only connections of its own, two on each
    // file, so the Jov members read the same data as the plain ones. `dir` is declared first in
    // the struct and so destroyed last, after the connections on its files have closed.
    ok = dir.isValid() &&
         BuildDatabase(path(QStringLiteral("macchine.mdb")),
                       {QStringLiteral("data/db/macchine.schema.sql"),
                        QStringLiteral("data/db/macchine.seed.sql"),
                        QStringLiteral("data/db/macchine-tempi.seed.sql"),
                        QStringLiteral("data/db/macchine-lamiere.seed.sql"),
                        QStringLiteral("data/db/macchine-regolazione.seed.sql"),
                        QStringLiteral("data/db/macchine-erp.seed.sql"),
                        QStringLiteral("data/db/macchine-rumore.seed.sql"),
                        QStringLiteral("data/db/macchine-griglia17.seed.sql"),
                        QStringLiteral("data/db/macchine-viste17.seed.sql"),
                        QStringLiteral("data/db/macchine-avvio18.seed.sql"),
                        QStringLiteral("data/db/macchine-versioni18.seed.sql"),
                        QStringLiteral("data/db/macchine-dialogs20.seed.sql"),
                        QStringLiteral("data/db/macchine-wizard20.seed.sql"),
                        QStringLiteral("data/db/macchine-report21.seed.sql"),
                        QStringLiteral("data/db/macchine-dialogs22a.seed.sql"),
                        QStringLiteral("data/db/macchine-decks37.seed.sql"),
                        QStringLiteral("data/db/macchine-coilgeom38.seed.sql"),
                        QStringLiteral("data/db/macchine-calc39.seed.sql"),
                        QStringLiteral("data/db/macchine-steam40.seed.sql"),
                        QStringLiteral("data/db/macchine-dx40.seed.sql"),
                        QStringLiteral("data/db/macchine-heater40.seed.sql"),
                        QStringLiteral("data/db/macchine-rec41.seed.sql"),
                        QStringLiteral("data/db/macchine-fancore.seed.sql"),
                        QStringLiteral("data/db/macchine-fanprice.seed.sql"),
                        QStringLiteral("data/db/macchine-fangeom.seed.sql"),
                        QStringLiteral("data/db/macchine-fanricerca.seed.sql"),
                        QStringLiteral("data/db/macchine-fangriglia.seed.sql"),
                        QStringLiteral("data/db/macchine-fanmotori.seed.sql"),
                        QStringLiteral("data/db/macchine-fanziehl.seed.sql"),
                        QStringLiteral("data/db/macchine-camere.seed.sql"),
                        QStringLiteral("data/db/macchine-camdis.seed.sql"),
                        QStringLiteral("data/db/macchine-camprezzi.seed.sql"),
                        QStringLiteral("data/db/macchine-filtri.seed.sql"),
                        QStringLiteral("data/db/macchine-filtritipi.seed.sql"),
                        QStringLiteral("data/db/macchine-plenum.seed.sql")}) &&
         BuildDatabase(path(QStringLiteral("prezzi.mdb")),
                       {QStringLiteral("data/db/prezzi.schema.sql"),
                        QStringLiteral("data/db/prezzi.seed.sql"),
                        QStringLiteral("data/db/prezzi-lamiere.seed.sql"),
                        QStringLiteral("data/db/prezzi-separatori.seed.sql"),
                        QStringLiteral("data/db/prezzi-regolazione.seed.sql"),
                        QStringLiteral("data/db/prezzi-moltiplicatori.seed.sql"),
                        QStringLiteral("data/db/prezzi-voci16.seed.sql"),
                        QStringLiteral("data/db/prezzi-avvio18.seed.sql"),
                        QStringLiteral("data/db/prezzi-versioni18.seed.sql"),
                        QStringLiteral("data/db/prezzi-fancore.seed.sql"),
                        QStringLiteral("data/db/prezzi-fancad.seed.sql"),
                        QStringLiteral("data/db/prezzi-fanprice.seed.sql"),
                        QStringLiteral("data/db/prezzi-fangriglia.seed.sql"),
                        QStringLiteral("data/db/prezzi-fanmotori.seed.sql"),
                        QStringLiteral("data/db/prezzi-camere.seed.sql"),
                        QStringLiteral("data/db/prezzi-camdis.seed.sql"),
                        QStringLiteral("data/db/prezzi-camprezzi.seed.sql"),
                        QStringLiteral("data/db/prezzi-filtri.seed.sql"),
                        QStringLiteral("data/db/prezzi-filtritipi.seed.sql"),
                        QStringLiteral("data/db/prezzi-plenum.seed.sql")}) &&
         macchine.open(path(QStringLiteral("macchine.mdb"))) &&
         prezzi.open(path(QStringLiteral("prezzi.mdb"))) &&
         zan::theCatalogoSezioni().Carica(macchine, prezzi) && LegaLibrerieVentilatori().isEmpty() &&
         avvio.macchine.open(path(QStringLiteral("macchine.mdb")), zan::db::Access::ReadOnly) &&
         avvio.macchineJov.open(path(QStringLiteral("macchine.mdb")), zan::db::Access::ReadOnly) &&
         avvio.prezzi.open(path(QStringLiteral("prezzi.mdb")), zan::db::Access::ReadOnly) &&
         avvio.prezziJov.open(path(QStringLiteral("prezzi.mdb")), zan::db::Access::ReadOnly) &&
         zan::theTabelleAvvio().Carica(avvio, 1);
}

// Needs only `dir`, so the constructor can call it while the databases are still being made. It
// joins names and does not check that the file exists.
QString DemoCatalogue::path(const QString& file) const {
    return QDir(dir.path()).filePath(file);
}

StagedCoilComponent::StagedCoilComponent() {
    if (auto libreria = zan::coilcalc::CCalcDllComponent::Carica(stage(QString()), errore)) {
        // The setter hands back the component it replaces; holding it here keeps it alive until
        // the destructor reinstates it.
        precedente = zan::coilcalc::SetCoilComponent(std::move(libreria));
        ok = true;
    }
}

// Without the test on `ok`, a failed load would put the empty `precedente` in place of the current
// component. Nested instances must end in reverse order of creation, since each one puts back what
// it found.
StagedCoilComponent::~StagedCoilComponent() {
    if (ok) zan::coilcalc::SetCoilComponent(std::move(precedente));
}

DemoUnitRecupero::DemoUnitRecupero() {
    zan::SetLineaProdotto(1);
    if (!demo.ok) return;
    {
        // A second, writable connection on the file that `demo.macchine` already has open; the
        // block closes it before the catalogue is read again.
        zan::db::Database rw;
        QFile seed(source(QStringLiteral("data/db/macchine-recbase47.seed.sql")));
        if (!rw.open(demo.path(QStringLiteral("macchine.mdb")), zan::db::Access::ReadWrite) ||
            !seed.open(QIODevice::ReadOnly) || !rw.execScript(QString::fromUtf8(seed.readAll()))) {
            qWarning("heat-recovery rows: %s", qPrintable(rw.lastError().message));
            return;
        }
    }
    // The constructor of `demo` loaded the catalogue before the extra rows existed, so it is
    // emptied and read again to take them in.
    zan::theCatalogoSezioni().Svuota();
    QString errore;
    if (!zan::theCatalogoSezioni().Carica(demo.macchine, demo.prezzi, &errore)) {
        qWarning("catalogue: %s", qPrintable(errore));
        return;
    }
    // Prices come first here, while Carica above takes the machines first. Both connections belong
    // to `demo`, which is declared before `offer` and therefore outlives it.
    zan::CPrezzi::SetDatabases(demo.prezzi, demo.macchine);
    offer.TestMode = true;
    QString perche;
    ok = zan::BuildDemoUnit(offer, 1, 7, &perche);
    if (!ok) qWarning("demo unit: %s", qPrintable(perche));
}

} // namespace zanbench
