#pragma once
// The assembly of the current unit's bill of materials: the module groups
// with their structure, sheet-metal and section groups, the article-master
// lookup of every section article (and the adding of the articles it does not
// know), the weights and the light-red rows.
#include "foundation/grid/ReportGridModel.h"
#include "reports/BillOfMaterials.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zan {

class CDBCmdBase;
class COffer;
struct elemdistbase;

// The headers of the nineteen columns, from the language database.
QStringList IntestazioniDistinta();

// Fills the bill of the offer's current unit. `mastro` is the ERP session
// with the article master (null: product line 2 needs none; product line 1
// then fills nothing). False when a seek in the article master failed: the
// rows added so far stay and `errore` says why.
bool RiempiDistinta(COffer& offerta, CDBCmdBase* mastro, CDistintaBase& distinta, QString* errore = nullptr);

// The bill as the grid shows it, for the spreadsheet export: the columns with
// their visibility, a caption row per module and per group, the item rows.
// `usoInterno` is the profile value Options\Uso Interno: in product line 2 a
// value other than 0 shows the internal code (column 16).
CGridModel GrigliaDistinta(const CDistintaBase& distinta, const QStringList& intestazioni, int usoInterno);

// Whether a column is shown, and its width on screen.
bool ColonnaDistintaVisibile(int colonna, int usoInterno);
int LarghezzaColonnaDistinta(int colonna, int usoInterno);

// The bill as text, grouped as the grid shows it: a line per module and per
// group caption, then per item row every cell ("|" between them) and "RED"
// on a light-red row. Numbers in the C locale.
QString DumpDistinta(const CDistintaBase& distinta, const QStringList& intestazioni);

// The labels of the transport modules: `parti` holds each module's part
// number of a split module (0: a module of its own or the first part), in
// list order; the last `moduliVano` modules are those of the technical
// compartment (0: the unit has none). "MODULO A", "MODULO B 1/2",
// "MODULO C VTEC".
std::vector<QString> EtichetteModuli(const std::vector<int>& parti, int moduliVano);

// The group captions of product line 1.
inline constexpr const char* kGruppoStruttura = "01 COMPONENTI STRUTTURA";
inline constexpr const char* kGruppoLamiere = "02 LAVORAZIONE LAMIERE Zan";

// The fields of a bill element that the bill reads besides its named ones:
// the subgroup (the price item's category) and the code request (the
// element's spare integer 36 set to 1).
int SottogruppoElemento(const elemdistbase& e);
bool RichiestaCodiceElemento(const elemdistbase& e);
void SetRichiestaCodiceElemento(elemdistbase& e, bool richiesta);

} // namespace zan
