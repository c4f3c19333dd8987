#pragma once
// The start-up of the production benchmarks on the demo units, and the
// twelve-section demo unit with its modules prepared.
#include "bench/support/BenchDatabases.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "production/DisegnoProduzione.h"

#include <QString>
#include <memory>

namespace zanbench {

// What the demo units are built from, as start-up loads it: the shipped
// brand configuration and the print texts, the demo catalogue's fan
// libraries, the section catalogue and start-up tables of the staged
// databases (every kind of the range), the staged coil component and the
// exchanger makers' libraries, the drawings' and reports' folders.
struct AvvioDemo {
    DemoCatalogue catalogo;
    StagedCoilComponent coil;
    zan::db::Database macchine, prezzi;
    bool ok = false;
    AvvioDemo();
};

// The start-up above, made on the first call and kept for the program's life.
AvvioDemo& avvioDemo();

// The twelve-section unit built, calculated and its panels prepared as the
// production drawing prepares them; empty with the reason when not.
std::unique_ptr<zan::COffer> UnitaDodiciSezioniModuli(QString* why);

// The drawing on an in-memory CAD server, with one document of the name.
void ServerInMemoria(zan::CDisegnoProduzione& d, const QString& documento);

} // namespace zanbench
