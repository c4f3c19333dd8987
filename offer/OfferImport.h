#pragma once
// Reading an offer transfer file (*.txp) for the import: the decoding of its
// bytes, the check of its header against the current product line, and its
// blocks, every value a literal. Nothing here touches a database: the import
// (COffer::ImportOfferta, OfferImport.cpp) then checks every name against
// the offers schema, types every value by its column and inserts the rows
// under new keys in one transaction.
//
// The file, line by line:
//   [ID = 72]                 company id of the exporting product line, or an
//   [VERSION = 2]             older kind's code 012..015 (any other version)
//   [USER = name]
//   [TABLE = OFFERTE]         the offer block, one row
//   block
//   [MACCHINA = 57]           per unit: its unit-row key, then its blocks,
//   [TABLE = OFFERTE_RIGHE]   the unit row's block first
//   block
//   [TABLE = ...]
//   block ...
// and an empty line or the end of the file. A block:
//   [IDFIELD = key]           only for a table with a key column
//   2                         the number of rows
//   COL1,COL2                 the carried columns
//   [IDVALUE = 101]           per row: its key in the exporting database,
//   values                    its values (TransferFormat.h),
//   [MEMO=COL3]               and a memo block per memo that is not empty
//   'memo'
#include "offer/TransferFormat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace zan::txp {

// One row of a block: its key in the exporting database (for a table without
// a key column a number without meaning), its literals in the order of the
// block's columns, and its memos (column, text) in file order.
struct RigaFile {
    qint64 idValue = 0;
    int riga = 0; // line of its IDVALUE tag
    std::vector<Valore> valori;
    std::vector<std::pair<QString, QString>> memo;
};

struct BloccoFile {
    QString tabella;
    QString idField; // empty without an IDFIELD line
    QStringList colonne;
    std::vector<RigaFile> righe;
    int riga = 0; // line of its TABLE tag
};

struct UnitaFile {
    qint64 idMacchina = 0; // the MACCHINA tag: the unit row's key
    int riga = 0;
    std::vector<BloccoFile> blocchi;
};

struct FileTrasferimento {
    QString id, versione, utente; // the header's tag values, trimmed
    BloccoFile offerta;
    std::vector<UnitaFile> unita;
};

// The largest transfer file the import reads (as large as an archive's entry
// may be).
constexpr qint64 kDimensioneMassimaFile = qint64(256) * 1024 * 1024;

// What a header says to the current product line.
enum class Intestazione {
    Corrente,    // version "2" with the company id of the line
    Vecchia,     // an older kind's code (012 to 015) that the line accepts
    AltraLinea,  // version "2" with another id, or an older kind's code in line 2
    Illeggibile, // no ID or VERSION tag, or any other id
};
Intestazione ControllaIntestazione(const QString& testo, int lineaProdotto);

// The text of a file and what its header says: the bytes read as UTF-16LE
// (a leading byte-order mark passed over); when that reading is not text or its header is
// Illeggibile, read again as UTF-8 (strictly valid, no NUL). Illeggibile, with
// no text, when neither reading gives a header.
struct FileDecodificato {
    QString testo;
    Intestazione intestazione = Intestazione::Illeggibile;
};
FileDecodificato DecodificaFile(const QByteArray& byte, int lineaProdotto);

// The blocks of a decoded text. False, with the line and the reason, for
// anything out of the format: a missing or misplaced tag, a name that is not
// simple (IsNomeSemplice), a repeated column, a row count that is not the
// number of rows, a values line that is not as many literals as columns, a
// memo block without its memo, a file without a unit, text after the end.
// Names and values are not yet checked against any database.
bool LeggiFile(const QString& testo, FileTrasferimento& file, QString* errore = nullptr);

} // namespace zan::txp
