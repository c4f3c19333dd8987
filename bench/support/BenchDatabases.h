#pragma once
// The demo databases of the benchmarks, built from the scripts of data/db/
// into a temporary folder.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "components/coilcalc/CoilComponent.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/StartupTables.h"

#include <memory>

namespace zanbench {

// Builds a database file anew from scripts of the source tree (paths
// relative to it, e.g. "data/db/offerte.schema.sql"). False when a script
// cannot be read or run.
bool BuildDatabase(const QString& path, const QStringList& scripts);

// The staged fan-maker libraries bound once, as start-up binds them: the
// first maker's on its catalogue, the second maker's library file and its
// program folder. Empty, or why they cannot be bound.
QString LegaLibrerieVentilatori();

// The machines and prices databases of the demo catalogue in a temporary
// folder, opened, with the section catalogue loaded from them, the staged
// fan libraries bound and the start-up tables the fan selection reads
// loaded from them (the demo units choose their fans through it).
struct DemoCatalogue {
    QTemporaryDir dir;
    zan::db::Database macchine, prezzi;
    zan::DatabasiAvvio avvio;
    bool ok = false;
    DemoCatalogue();
    QString path(const QString& file) const;
};

// Binds the staged coil calculation while it lives (the demo units' coils
// are rated by it, as in the program), the previous component again at its
// end; `ok` false, with the reason in `errore`, when it does not load.
struct StagedCoilComponent {
    std::unique_ptr<zan::coilcalc::ICoilComponent> precedente;
    bool ok = false;
    QString errore;
    StagedCoilComponent();
    ~StagedCoilComponent();
    StagedCoilComponent(const StagedCoilComponent&) = delete;
    StagedCoilComponent& operator=(const StagedCoilComponent&) = delete;
};

// The demo unit 7 of line 1 on the demo catalogue with the heat-recovery
// rows of the shipped catalogue on top, its coils rated by the staged coil
// component: what the recovery sections' benchmarks place their section in.
// `ok` false (the reason logged) when a step failed.
struct DemoUnitRecupero {
    DemoCatalogue demo;
    StagedCoilComponent coil;
    zan::COffer offer;
    bool ok = false;
    DemoUnitRecupero();
};

} // namespace zanbench
