#pragma once
// The rows of the section kinds' own tables (SEZIONE_*) and of the linked
// sections a kind stores as section rows of their own.
//
// A kind table holds one row per section of the kind: its own key (ID), the
// unit row key (named IDOFFER in some tables, IDOFFERRIGHE in the others),
// IDSEZOFFERTA and then the kind's columns, which the kind describes once
// in a KindRowTable (a RowTable of its section class, sections/framework/
// RowBinding.h) that serves its save and its load.
//
// Section row keys are new at every save (the unit's section rows are
// written again), so a kind writes its row at every save whatever the
// section's validity; the unit save then drops the kind rows whose section
// row it did not write (DropKindRowsWithoutSection). A kind that keeps
// sections of its own (a mixing box's partner boxes, the multizone's coils,
// a heat exchanger's dampers) stores each as a section row marked Crea 1,
// inserted right after its own (InsertLinkedSectionRow), so that the linked
// rows have the keys that follow the kind's; it saves the linked section
// under that key. The unit load makes no section of a Crea row: the kind
// loads its linked sections from the keys after its own, and the option
// rows it is handed hold those keys' rows too, after its own, in key order.
#include "foundation/db/DBCmd.h"
#include "sections/framework/RowBinding.h"

#include <vector>

namespace zan {

// The kind tables and the column of each that holds the unit row key. A
// new kind with a table adds it here, so that deleting a unit and the
// unit save's clean-up reach it.
struct KindTableName {
    const char* table;
    const char* unitKey;
};
const std::vector<KindTableName>& KindTables();

// Deletes every kind row of the unit row (the unit is deleted).
bool DeleteKindRows(CDBCmdBase& cmd, int unitRowId);
// Deletes the kind rows of the unit row whose IDSEZOFFERTA is not one of
// the unit row's section rows (OFFERTA_SEZIONI, linked rows included).
bool DropKindRowsWithoutSection(CDBCmdBase& cmd, int unitRowId);

// Inserts the section row of a linked section (Crea 1) of the given type at
// the owner's position; its key, or -1.
int InsertLinkedSectionRow(CDBCmdBase& cmd, int unitRowId, int idSezione, int posizione);

// Narrows a view of the unit's option rows (the section row key in
// IDSezOfferta) to the rows a section is handed at the load: its own, then
// those of its linked section rows, in the view's order (position, key).
// False when the filter cannot be set.
bool FiltraOpzioniSezione(db::Recordset& view, int sectionRowId, const std::vector<int>& linked);

enum class KindLoad {
    Loaded, // the row was read into the section
    NoRow,  // no row under the key: the section keeps its defaults
    Failed, // the query failed, or a stored number does not fit its field
};

// Writes and reads a kind's row, its columns described once.
class KindRowTableBase {
public:
    KindRowTableBase(const char* table, const char* unitKey) : table_(table), unitKey_(unitKey) {}
    QString table() const { return QString::fromLatin1(table_); }
    QString unitKey() const { return QString::fromLatin1(unitKey_); }

protected:
    bool insert(CDBCmdBase& cmd, const QString& sql, const QVariantList& values) const;
    // Opens the row stored under the key (the first when there are several).
    KindLoad open(CDBCmdBase* cmd, int sectionRowId, db::Recordset& rs, QString* why) const;
    static QString failure(const StoredRow& row, const QString& table, int sectionRowId);

    const char* table_;
    const char* unitKey_;
};

template <class S> class KindRowTable : public KindRowTableBase {
public:
    KindRowTable(const char* table, const char* unitKey, std::vector<RowColumn<S>> columns)
        : KindRowTableBase(table, unitKey), columns_(table, std::move(columns)) {}

    const RowTable<S>& columns() const { return columns_; }

    // Inserts the section's row under the unit row and section row keys.
    bool save(CDBCmdBase& cmd, const S& section, int unitRowId, int sectionRowId) const {
        QVariantList values = {unitRowId, sectionRowId};
        values << columns_.values(section);
        return insert(cmd, columns_.insertSql(RowTable<S>::kAll, {unitKey(), QStringLiteral("IDSEZOFFERTA")}),
                      values);
    }
    // Reads the row stored under the section row key into the section.
    // NoRow leaves the section as it is; Failed may leave it partly read.
    // why (optional) says what was not found or did not fit.
    KindLoad load(CDBCmdBase* cmd, S& section, int sectionRowId, QString* why = nullptr) const {
        db::Recordset rs;
        const KindLoad opened = open(cmd, sectionRowId, rs, why);
        if (opened != KindLoad::Loaded) return opened;
        StoredRow row(rs);
        if (columns_.load(section, row)) return KindLoad::Loaded;
        if (why) *why = failure(row, table(), sectionRowId);
        return KindLoad::Failed;
    }

private:
    RowTable<S> columns_;
};

} // namespace zan
