#pragma once
// The databases of the bill of materials and of the ERP exchange, and the
// article master's record binding.
//
// The stored bills (distinte.mdb) and the ERP exchange database
// (GestionaleSAP.mdb) are attached to one connection on the machines
// database of product line 1, so that a creation or an import is one
// transaction over both. The machines database is a catalogue: the
// connection is opened read-write only so that the attached files can be
// written, and every change to the machines file itself is refused.
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace zan {

class Profile;

inline constexpr const char* kFileGestionaleSAP = "GestionaleSAP.mdb";
inline constexpr const char* kFileDistinte = "distinte.mdb";
// Schema names of the two attached databases. Statements name the tables
// without them: the table names of the three files are distinct.
inline constexpr const char* kSchemaDistinte = "distinte";
inline constexpr const char* kSchemaGestionale = "gestionale";

// Opens the data source on its machines file (ds.FileName()) in the archive
// folder read-write, refuses changes to that file, and attaches the stored
// bills and the ERP exchange database of erpFolder (empty: the archive
// folder). On failure the error records are shown, the data source is
// closed and false is returned.
bool OpenErpDataSource(CDataSource& ds, const QString& archiveFolder, const QString& erpFolder = {});

// The folder of the ERP exchange database: Path\SharedMDBPathGestionaleSAP,
// or the archive folder (Path\SharedMDBPathNew) when that is empty; a
// relative folder is below the program folder.
QString CartellaGestionale(const Profile& profile, const QString& cartellaArchivi,
                           const QString& cartellaProgramma);

// True when both attached databases are reachable on the session.
bool HasErpDatabases(const db::Database& session);

// One row of ARTICOLI, bound by column position (1 to 15).
struct CArticoliAccessor {
    qint64 IDArticolo = 0;      // 1
    QString Codice;             // 2 (38 characters)
    QString CodInterno;         // 3 (102) the element's internal code
    QString Descrizione;        // 4 (82) the index DESCRIZIONE is on it
    qint64 IDTipoSezione = 0;   // 5 the element's section type id
    qint64 IDCategoria = 0;     // 6
    double Costo = 0;           // 7
    double Peso = 0;            // 8
    double RichiestaCodice = 0; // 9 1 together with a code request
    bool NuovoCodice = false;   // 10
    bool NuovoArticolo = false; // 11
    double PrezzoGest = 0;      // 12 the ERP price
    QString Desc1;              // 13 (512)
    QString Desc2;              // 14 (512)
    double Prezzo = 0;          // 15 the element's price

    static constexpr int kColumns = 15;
    static constexpr int kLenCodice = 38, kLenCodInterno = 102, kLenDescrizione = 82, kLenDesc = 512;

    // Reads the current row of a "SELECT *" on ARTICOLI by position. False
    // when the row has fewer than fifteen columns.
    bool Read(const CDBCmdBase& cmd);
    // The fifteen values in column order, texts cut to their widths.
    QVariantList Values() const;

    // Opens the article master on the description: the first row whose
    // description is equal to or after the given one, then the following
    // rows in description order, table order within equal descriptions.
    static bool SeekDescrizione(CDBCmdBase& cmd, const QString& descrizione);
    // Adds the row; IDArticolo 0 lets the database number it. The id of the
    // new row, or nothing on failure.
    std::optional<qint64> Insert(CDBCmdBase& cmd) const;
};

} // namespace zan
