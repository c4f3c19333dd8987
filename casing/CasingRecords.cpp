/*
 * Puts the controls records back to their defaults and reads the hole rows of one sheet part from
 * the database. The binding table ties each column number to a field and a status word of the
 * accessor. LeggiForiLamiera binds a single accessor to the recordset and appends a copy of it for
 * every row, so the copies are what the caller keeps.
 */
#include "casing/CasingRecords.h"

#include <limits>

namespace zan {

void TestataRegolazione::Reset(bool completo) {
    valori1[0] = valori1[1] = -1;
    testo.clear();
    if (completo) {
        valori2[0] = 1;
        valori2[1] = 0;
    }
    for (int& v : valori3)
        v = 0;
    misure[0] = misure[1] = 0;
    ultimo = -1;
}

void BloccoRegolazione::Reset() {
    valori.fill(-1);
    flag = 0;
    valori32[0] = valori32[1] = 0;
    valore = -1;
    testi.clear();
    opzioni.fill(0);
    lamiere.clear();
    valoreFinale = -1;
    // The full reset, so the two values after the text go back to 1 and 0 as well.
    testata.Reset(true);
}

namespace {

using T = CForiLamieratiAccessor;
using Entry = CADORecordBinding::Entry;

template <auto F, auto S> Entry Testo(int ordinal, int width) {
    return AdoEntry<T, F, S>(ordinal, AdoType::Text, width);
}

// A 16-bit column: read as a 32-bit integer; a value outside the 16-bit range
// leaves the field as it was and reports an overflow.
template <auto F, auto S> Entry Corto(int ordinal) {
    return {ordinal, AdoType::Int, 0,
            [](CADORecordBinding& self, const QVariant& v, int) {
                // Read into a local first: a status other than Ok returns before the field is
                // written.
                int value = 0;
                const db::ColumnStatus st = CADORecordBinding::Assign(value, v, 0);
                if (st != db::ColumnStatus::Ok) return st;
                // Tested before the narrowing: 32767 is stored, while 32768 would no longer fit a
                // short and returns DataOverflow.
                if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
                    return db::ColumnStatus::DataOverflow;
                static_cast<T&>(self).*F = short(value);
                return db::ColumnStatus::Ok;
            },
            [](CADORecordBinding& self) -> db::ColumnStatus& { return static_cast<T&>(self).*S; }};
}

} // namespace

// Texts hold 99 characters (149 for the condition), as their fixed fields did.
const std::vector<Entry>& CForiLamieratiAccessor::GetADOBindingEntries() const {
    // Built on the first call and shared by all accessors.
    static const std::vector<Entry> entries = {
        AdoEntry<T, &T::id, &T::stato>(1, AdoType::Int),
        Testo<&T::codiceLamiera, &T::statoCodice>(2, 99),
        Testo<&T::formulaX, &T::statoX>(3, 99),
        Testo<&T::formulaY, &T::statoY>(4, 99),
        Testo<&T::formulaPasso, &T::statoPasso>(5, 99),
        Testo<&T::formulaDimensione, &T::stato>(6, 99),
        Corto<&T::direzione, &T::stato>(7),
        Testo<&T::formulaNumero, &T::statoNumero>(8, 99),
        Testo<&T::formulaFineX, &T::statoFineX>(9, 99),
        Testo<&T::formulaFineY, &T::statoFineY>(10, 99),
        Corto<&T::tipoForo, &T::stato>(11),
        Testo<&T::formulaAltezza, &T::stato>(12, 99),
        Testo<&T::condizione, &T::statoCondizione>(13, 149),
        Corto<&T::riferimentoX, &T::stato>(14),
        Corto<&T::riferimentoY, &T::stato>(15),
    };
    return entries;
}

bool LeggiForiLamiera(const db::Database& db, const QString& codice,
                      std::vector<CForiLamieratiAccessor>& fori) {
    fori.clear();
    db::Recordset rs;
    if (!rs.open(db, QStringLiteral("SELECT * FROM [FORI PER LAMIERE] WHERE CODICELAM = ? ORDER BY 1"),
                 {codice}))
        return false;
    CForiLamieratiAccessor riga;
    // The loop copies riga before its first moveNext, so the binding must come first. A code with
    // no rows gives true and an empty list.
    if (!riga.BindToRecordset(rs)) return false;
    for (; rs.hasRow(); rs.moveNext())
        fori.push_back(riga);
    return true;
}

} // namespace zan
