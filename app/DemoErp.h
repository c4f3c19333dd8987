#pragma once
// The headless run's line of the bill of materials and the ERP exchange.
#include <QString>
#include <QTextStream>

namespace zan {

struct StartupInfo;

// Fills the bill of the twelve-section demo unit, stores it as job 7 of the
// current year, writes the ERP export file, lets the stand-in ERP answer it
// (build/<cfg>/tools/bin/erpstandin beside the program's folder) and reads
// the return file back. The stored bills and the article master are copies
// of the shipped ones in `cartella`/erp/, the exchange files in
// `cartella`/SAP/: the shipped databases are left as they are.
void PrintDistintaBaseDemo(const StartupInfo& info, const QString& cartella, QTextStream& out);

} // namespace zan
