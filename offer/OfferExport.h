#pragma once
// The offer transfer file (*.txp) writer: one offer of an offers database,
// its unit rows and every row of their child tables, as the tagged text the
// import reads back (offer/TransferFormat.h has the literals and the table
// list).
//
// The file, line by line (UTF-16LE, no byte-order mark, a line feed after
// every line):
//   [ID = 72]              company id of the product line (135 in line 2)
//   [VERSION = 2]
//   [USER = Anna]          the exporting user
//   [TABLE = OFFERTE]      and the offer row's block
//   [MACCHINA = 57]        per unit row, its key; then the block of every
//   [TABLE = ...]          child table that holds rows of the unit, in the
//                          order of the table list
// A block: "[IDFIELD = key]" (only for a table with a key column), the row
// count, the carried columns joined by ",", then per row "[IDVALUE = n]"
// (the key, or the row's 1-based number in a table without one), its values
// line and a "[MEMO=column]" block with the memo as one text literal for
// every memo column whose value is not NULL. The carried columns are all but
// the key and the memo columns, in table order. Rows go in key order (a
// table without a key in rowid order), so the same rows always give the
// same file. Link columns (offer, unit-row and section keys) go negated;
// IDVALUE and MACCHINA stay positive.
#include <QString>
#include <functional>

class QIODevice;

namespace zan {

namespace db {
class Database;
}

// Progress of an export, called before each child table of each unit: the
// unit at work (1-based) of the offer's units, the table about to be read
// (1-based) of the child tables. Returning false cancels the export.
using ProgressoEsportazione = std::function<bool(int unita, int unitaTotali, int tabella, int tabelleTotali)>;

enum class EsitoEsportazione { Riuscita, Annullata, Fallita };

// What the header lines carry.
struct IntestazioneEsportazione {
    int idCompany = 72;
    QString utente;
};

// Writes the transfer file of offer `idOffer` of `db` into `out`. Fallita,
// with the reason in `errore`, when the offer has no unit row or no offer
// row, a query of the offer row or of the unit rows fails, a column has a
// declared type of no known kind, a row has no key, or a write fails. A
// child table that the database lacks or whose query fails is left out, as
// a table without rows. Annullata when the progress callback says so. On
// anything but Riuscita the device holds part of the file: the caller
// throws it away.
EsitoEsportazione ScriviFileTrasferimento(const db::Database& db, int idOffer,
                                          const IntestazioneEsportazione& intestazione, QIODevice& out,
                                          const ProgressoEsportazione& progresso = {},
                                          QString* errore = nullptr);

// The archive of a transfer file: its path with ".zip" in place of a final
// ".txp" (any other name gets ".zip" appended).
QString PercorsoArchivioEsportazione(const QString& percorsoFile);

} // namespace zan
