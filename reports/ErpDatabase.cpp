/*
 * Puts the machines file, the stored bills and the ERP exchange file behind one SQLite connection,
 * and carries ARTICOLI rows between statements and CArticoliAccessor. OpenErpDataSource has to
 * succeed first, since the table probe and the accessor's statements need the schemas it attaches.
 * The accessor works by column position in both directions, so Read, Values and the placeholders
 * of Insert must keep the order of the table's columns.
 */
#include "reports/ErpDatabase.h"

#include "foundation/db/OleDbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/profile/Profile.h"

#include <QDir>

namespace zan {

bool OpenErpDataSource(CDataSource& ds, const QString& archiveFolder, const QString& erpFolder) {
    const QDir archive(archiveFolder);
    const QDir folder(erpFolder.isEmpty() ? archiveFolder : erpFolder);
    ds.SetAccess(db::Access::ReadWrite);
    if (!OpenDataSource(archive.filePath(ds.FileName()), ds, QString(), QString())) return false;
    db::Database& d = ds.Database();
    // Protection is set before anything is attached, so the machines file is already closed to
    // changes when the session becomes usable.
    d.protectMainDatabase();
    // Both files are looked for in the same folder. When the first attach fails the second is not
    // tried, so the last error belongs to the attach that failed.
    const bool attached =
        d.attach(folder.filePath(QLatin1String(kFileDistinte)), QLatin1String(kSchemaDistinte)) &&
        d.attach(folder.filePath(QLatin1String(kFileGestionaleSAP)), QLatin1String(kSchemaGestionale));
    if (!attached) {
        ShowOleDbErrorRecords(d.lastError().hr);
        ds.Close();
        return false;
    }
    return true;
}

QString CartellaGestionale(const Profile& profile, const QString& cartellaArchivi,
                           const QString& cartellaProgramma) {
    const QString impostata =
        profile.GetProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPathGestionaleSAP"))
            .trimmed();
    if (impostata.isEmpty()) return cartellaArchivi;
    return resolveFolder(impostata, cartellaProgramma);
}

bool HasErpDatabases(const db::Database& session) {
    // The tables are those of the attached schemas, which the main file's
    // table list does not show.
    auto ha = [&](const char* schema, const char* tabella) {
        // A schema that is not attached makes the query itself fail, which gives the same false as
        // a missing table.
        db::Recordset rs;
        return rs.open(
                   session,
                   QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ?")
                       .arg(QLatin1String(schema)),
                   {QLatin1String(tabella)}) &&
               rs.hasRow() && rs.toInt(1) > 0;
    };
    return ha(kSchemaDistinte, "DISTINTE_BASI") && ha(kSchemaGestionale, "ARTICOLI");
}

bool CArticoliAccessor::Read(const CDBCmdBase& cmd) {
    // The check comes before the first assignment, so a refused row leaves the previous values
    // untouched.
    if (cmd.GetColumnCount() < kColumns || !cmd.HasRow()) return false;
    IDArticolo = cmd.GetInt64(1);
    Codice = cmd.GetText(2);
    CodInterno = cmd.GetText(3);
    Descrizione = cmd.GetText(4);
    IDTipoSezione = cmd.GetInt64(5);
    IDCategoria = cmd.GetInt64(6);
    Costo = cmd.GetDouble(7);
    Peso = cmd.GetDouble(8);
    RichiestaCodice = cmd.GetDouble(9);
    NuovoCodice = cmd.GetInt(10) != 0;
    NuovoArticolo = cmd.GetInt(11) != 0;
    PrezzoGest = cmd.GetDouble(12);
    Desc1 = cmd.GetText(13);
    Desc2 = cmd.GetText(14);
    Prezzo = cmd.GetDouble(15);
    return true;
}

QVariantList CArticoliAccessor::Values() const {
    // Texts are cut only on the way out; the members may hold longer ones.
    return {IDArticolo > 0 ? QVariant(IDArticolo) : QVariant(),
            Codice.left(kLenCodice),
            CodInterno.left(kLenCodInterno),
            Descrizione.left(kLenDescrizione),
            IDTipoSezione,
            IDCategoria,
            Costo,
            Peso,
            RichiestaCodice,
            NuovoCodice ? 1 : 0,
            NuovoArticolo ? 1 : 0,
            PrezzoGest,
            Desc1.left(kLenDesc),
            Desc2.left(kLenDesc),
            Prezzo};
}

bool CArticoliAccessor::SeekDescrizione(CDBCmdBase& cmd, const QString& descrizione) {
    return cmd.OpenQuery(QStringLiteral("SELECT * FROM ARTICOLI WHERE Descrizione >= ? "
                                        "ORDER BY Descrizione, IDArticolo"),
                         {descrizione});
}

std::optional<qint64> CArticoliAccessor::Insert(CDBCmdBase& cmd) const {
    if (!cmd.ExecuteSql(
            QStringLiteral("INSERT INTO ARTICOLI VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            Values()))
        return std::nullopt;
    // To be read straight after the insert: another insert on the session would replace the value.
    return cmd.Session().lastInsertRowId();
}

} // namespace zan
