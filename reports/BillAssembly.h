#pragma once
// The assembly of the current unit's bill of materials: the module groups
// with their structure, sheet-metal and section groups, the article-master
// lookup of every section article (and the adding of the articles it does not
// know), the weights and the light-red rows.
#include "foundation/grid/ReportGridModel.h"
#include "reports/BillOfMaterials.h"

#include <QString>
#include <QStringList>

namespace zan {

class CDBCmdBase;
class COffer;

// The headers of the nineteen columns, from the language database.
QStringList IntestazioniDistinta();

// Fills the bill of the offer's current unit. `mastro` is the ERP session
// with the article master (null: product line 2 needs none; product line 1
// then fills nothing). False when a seek in the article master failed: the
// rows added so far stay and `errore` says why.
bool RiempiDistinta(COffer& offerta, CDBCmdBase* mastro, CDistintaBase& distinta, QString* errore = nullptr);

// The bill as the grid shows it, for the spreadsheet export: the columns with
// their visibility, a caption row per module and per group, the item rows.
CGridModel GrigliaDistinta(const CDistintaBase& distinta, const QStringList& intestazioni);

} // namespace zan
