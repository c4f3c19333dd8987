#include "sections/framework/KindRows.h"

#include "offer/OfferRows.h"
#include "platform/db/StoredNumber.h"

namespace zan {

const std::vector<KindTableName>& KindTables() {
    static const std::vector<KindTableName> t = {
        {"SEZIONE_BATTELETTRICA", "IDOFFER"},      {"SEZIONE_BATTERIE", "IDOFFER"},
        {"SEZIONE_BATTERIECOND", "IDOFFER"},       {"SEZIONE_BATTERIEEVAP", "IDOFFER"},
        {"SEZIONE_CAMEREMISCELA", "IDOFFERRIGHE"}, {"SEZIONE_RECUP_ROTATIVO", "IDOFFER"},
        {"SEZIONE_RECUP_STATICO", "IDOFFERRIGHE"}, {"SEZIONE_VENTILATORI", "IDOFFERRIGHE"},
        {"SEZIONE_PLENUM", "IDOFFERRIGHE"},        {"SEZIONE_UMIDVAPORE", "IDOFFER"},
        {"SEZIONE_BATTERIERECUPERO", "IDOFFER"},   {"SEZIONE_RECRIGENERATIVO", "IDOFFER"},
        {"SEZIONE_MULTIZONA", "IDOFFERRIGHE"},
    };
    return t;
}

namespace {

// The kind tables this database has (an older file may lack some).
template <class F> bool forEachKindTable(CDBCmdBase& cmd, F f) {
    for (const KindTableName& k : KindTables())
        if (cmd.Session().hasTable(QString::fromLatin1(k.table)) && !f(k)) return false;
    return true;
}

} // namespace

bool DeleteKindRows(CDBCmdBase& cmd, int unitRowId) {
    return forEachKindTable(cmd, [&](const KindTableName& k) {
        return cmd.ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                  .arg(QString::fromLatin1(k.table), QString::fromLatin1(k.unitKey)),
                              {unitRowId});
    });
}

bool DropKindRowsWithoutSection(CDBCmdBase& cmd, int unitRowId) {
    const DescrizioneTabella& sezioni = OfferRows::sezioni().descrizione();
    const QString righe = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                              .arg(db::Database::quoteIdentifier(sezioni.colonnaDi(Legame::Propria)),
                                   db::Database::quoteIdentifier(sezioni.nome()),
                                   db::Database::quoteIdentifier(sezioni.colonnaDi(Legame::Unita)));
    return forEachKindTable(cmd, [&](const KindTableName& k) {
        return cmd.ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND IDSEZOFFERTA NOT IN (%3)")
                                  .arg(QString::fromLatin1(k.table), QString::fromLatin1(k.unitKey), righe),
                              {unitRowId, unitRowId});
    });
}

int InsertLinkedSectionRow(CDBCmdBase& cmd, int unitRowId, int idSezione, int posizione) {
    const TabellaDi<RigaOffertaSezioni>& t = OfferRows::sezioni();
    RigaOffertaSezioni r;
    r.tipo = idSezione;
    r.posizione = posizione;
    r.crea = 1;
    // Only the columns of no group: the linked row has no flags of its own.
    return cmd.InsertAndGetMaxId(t.insertSql(0), t.descrizione().nome(),
                                 t.descrizione().colonnaDi(Legame::Propria),
                                 t.values(r, {.unita = unitRowId}, 0));
}

bool FiltraOpzioniSezione(db::Recordset& view, int sectionRowId, const std::vector<int>& linked) {
    const QString colonna = OfferRows::accessori().descrizione().colonnaDi(Legame::Sezione);
    QStringList keys = {QStringLiteral("%1 = %2").arg(colonna).arg(sectionRowId)};
    for (int k : linked)
        keys << QStringLiteral("%1 = %2").arg(colonna).arg(k);
    return view.setFilter(keys.join(QStringLiteral(" OR ")));
}

bool KindRowTableBase::insert(CDBCmdBase& cmd, const QString& sql, const QVariantList& values) const {
    return cmd.ExecuteSql(sql, values);
}

KindLoad KindRowTableBase::open(CDBCmdBase* cmd, int sectionRowId, db::Recordset& rs, QString* why) const {
    if (!cmd || !cmd->IsOpen()) {
        if (why) *why = QStringLiteral("The offers database is not open.");
        return KindLoad::Failed;
    }
    if (!rs.open(cmd->Session(),
                 QStringLiteral("SELECT * FROM %1 WHERE IDSEZOFFERTA = ? ORDER BY ID").arg(table()),
                 {sectionRowId})) {
        if (why) *why = QStringLiteral("%1 could not be read.").arg(table());
        return KindLoad::Failed;
    }
    if (!rs.hasRow()) {
        if (why)
            *why = QStringLiteral("%1 has no row of section row %2.")
                       .arg(table(), QString::number(sectionRowId));
        return KindLoad::NoRow;
    }
    return KindLoad::Loaded;
}

QString KindRowTableBase::failure(const StoredRow& row, const QString& table, int sectionRowId) {
    return QStringLiteral("The stored value %1 of %2.%3 (section row %4) is out of range.")
        .arg(db::storedText(row.failedValue()), table, row.failedColumn(), QString::number(sectionRowId));
}

} // namespace zan
