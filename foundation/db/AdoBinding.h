#pragma once
// Accessors bound to the in-memory recordsets that stay open for the whole
// run: after every move of its recordset an accessor's fields hold the
// current row. Each bound column has a field and a status; a field whose
// column is null keeps its previous content and its status says IsNull, so
// readers test the status first. The binding is by column position (from
// 1), so the column order of each query is part of the contract.
#include "foundation/util/Currency.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <vector>

namespace zan {

// The types into which a column is converted.
enum class AdoType {
    Int,      // 32-bit signed
    Real,     // double
    YesNo,    // bool (non-zero is yes)
    Currency, // COleCurrency, exact
    Int64,    // 64-bit signed
    Numeric,  // the provider's exact decimal, held as double
    Text,     // QString cut to the entry's width in characters
};

class CADORecordBinding : public db::RecordBinding {
public:
    struct Entry {
        int ordinal; // column position, from 1
        AdoType type;
        int width; // characters, for Text
        // Ok, or DataOverflow when the value does not fit the field (left as it was).
        db::ColumnStatus (*assign)(CADORecordBinding& self, const QVariant& value, int width);
        db::ColumnStatus& (*status)(CADORecordBinding& self);
    };

    // The class's static binding table.
    virtual const std::vector<Entry>& GetADOBindingEntries() const = 0;

    // Binds this accessor to the recordset and loads its current row.
    bool BindToRecordset(db::Recordset& rs);

    void loadRow(const db::Recordset& rs) override;

    // Conversions used by the binding tables; numbers go through the checked
    // conversion of platform/db (whole numbers rounded to the nearest).
    static db::ColumnStatus Assign(int& field, const QVariant& v, int);
    static db::ColumnStatus Assign(double& field, const QVariant& v, int);
    static db::ColumnStatus Assign(bool& field, const QVariant& v, int);
    static db::ColumnStatus Assign(COleCurrency& field, const QVariant& v, int);
    static db::ColumnStatus Assign(qint64& field, const QVariant& v, int);
    static db::ColumnStatus Assign(QString& field, const QVariant& v, int width);
};

// One binding-table entry for field F (with status S) of accessor class T.
template <class T, auto F, auto S>
CADORecordBinding::Entry AdoEntry(int ordinal, AdoType type, int width = 0) {
    return {ordinal, type, width,
            [](CADORecordBinding& self, const QVariant& v, int w) {
                return CADORecordBinding::Assign(static_cast<T&>(self).*F, v, w);
            },
            [](CADORecordBinding& self) -> db::ColumnStatus& { return static_cast<T&>(self).*S; }};
}

} // namespace zan

// A bound field and its status: ZAN_ADO_FIELD(int, IDFILTRO) declares
// IDFILTRO and IDFILTROStatus.
#define ZAN_ADO_FIELD(type, name)                                                                            \
    type name{};                                                                                             \
    ::zan::db::ColumnStatus name##Status = ::zan::db::ColumnStatus::IsNull

// An entry of class cls's binding table for field name.
#define ZAN_ADO_BIND(cls, ordinal, adotype, width, name)                                                     \
    ::zan::AdoEntry<cls, &cls::name, &cls::name##Status>(ordinal, ::zan::AdoType::adotype, width)
