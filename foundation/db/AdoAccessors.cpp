/*
 * Supplies the tables that tell the row loader which column goes into which accessor member. Each
 * table is a function-local static, built on the first call and then returned by reference, so all
 * objects of a class share one copy. CADORecordBinding::loadRow walks the table, fetches each
 * column by its ordinal, stores the status and runs the entry's conversion. The accessories
 * accessors and those derived from CLamieratiColonne extend a shared table instead of repeating
 * it. Ordinals must match the column order of the query behind the recordset, because column names
 * are not compared here.
 */
#include "foundation/db/AdoAccessors.h"

namespace zan {

// The conversion follows from the C++ type of the member, since AdoEntry resolves the Assign
// overload on it; loadRow does not read the AdoType. Change a member's type and its AdoType
// together, or the table will describe a conversion that does not take place.
const std::vector<CADORecordBinding::Entry>& CAccessoriADOAccessor::GetADOBindingEntries() const {
    using T = CAccessoriADOAccessor;
    // A Text width is a cutting length: a 60-character value in column 11 is stored as its first
    // 51 characters with status Ok. The 0 in the other rows is ignored by their conversions.
    // Columns 19 and 20 are both int, so swapping their ordinals would still compile and silently
    // exchange the two values.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_IDAccessorio),
        ZAN_ADO_BIND(T, 2, Int, 0, m_IDValAccessorio),
        ZAN_ADO_BIND(T, 3, Int, 0, m_Default),
        ZAN_ADO_BIND(T, 4, Int, 0, m_IDDescr),
        ZAN_ADO_BIND(T, 5, Int, 0, m_IDSezione),
        ZAN_ADO_BIND(T, 6, YesNo, 0, m_PrintAlways),
        ZAN_ADO_BIND(T, 7, Int, 0, m_tipo),
        ZAN_ADO_BIND(T, 8, Int, 0, m_CHECK),
        ZAN_ADO_BIND(T, 9, Int, 0, m_select),
        ZAN_ADO_BIND(T, 10, Int, 0, m_Orderacc),
        ZAN_ADO_BIND(T, 11, Text, 51, m_ABILITA),
        ZAN_ADO_BIND(T, 12, Text, 51, m_DISABILITA),
        ZAN_ADO_BIND(T, 13, Text, 151, m_CODPREZZO),
        ZAN_ADO_BIND(T, 14, Real, 0, m_TEMPO),
        ZAN_ADO_BIND(T, 15, Int, 0, m_IDDESCRDB),
        ZAN_ADO_BIND(T, 16, Real, 0, m_VAL1),
        ZAN_ADO_BIND(T, 17, Real, 0, m_VAL2),
        ZAN_ADO_BIND(T, 18, Real, 0, m_VAL3),
        ZAN_ADO_BIND(T, 19, Int, 0, m_visibileSezione),
        ZAN_ADO_BIND(T, 20, Int, 0, m_VISIBILE),
    };
    return entries;
}

// Returns the twenty inherited entries followed by the five of this class, so one loadRow pass
// fills both the base members and the added ones.
const std::vector<CADORecordBinding::Entry>& CAccessoriADOAccessorLEGO::GetADOBindingEntries() const {
    using T = CAccessoriADOAccessorLEGO;
    static const std::vector<Entry> entries = [] {
        // The method is virtual, so a plain call here would re-enter this override while its
        // static is still being initialised. Calling it on a temporary base object reaches the
        // base table instead. That table is static and outlives the temporary, and its entries
        // hold function pointers, not object addresses. They cast to CAccessoriADOAccessor&, which
        // also fits an object of this derived class.
        std::vector<Entry> e = CAccessoriADOAccessor().GetADOBindingEntries();
        // Numbering goes on from the base table, which ends at 20. If the base query gains a
        // column, these five ordinals must move with it.
        e.insert(e.end(), {
                              ZAN_ADO_BIND(T, 21, Int, 0, m_AI),
                              ZAN_ADO_BIND(T, 22, Int, 0, m_AO),
                              ZAN_ADO_BIND(T, 23, Int, 0, m_DI),
                              ZAN_ADO_BIND(T, 24, Int, 0, m_DO),
                              ZAN_ADO_BIND(T, 25, Int, 0, m_BUS),
                          });
        return e;
    }();
    return entries;
}

// With members named after positions, the ordinal and the number in the member name should agree
// in every row, which is the quickest check after an edit. The query selects all columns, so a
// column inserted into the database table shifts the ones after it.
const std::vector<CADORecordBinding::Entry>& CCablaggiADOAccessor::GetADOBindingEntries() const {
    using T = CCablaggiADOAccessor;
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_c1),    ZAN_ADO_BIND(T, 2, Int, 0, m_c2),
        ZAN_ADO_BIND(T, 3, Int, 0, m_c3),    ZAN_ADO_BIND(T, 4, Text, 254, m_c4),
        ZAN_ADO_BIND(T, 5, Int, 0, m_c5),    ZAN_ADO_BIND(T, 6, Text, 254, m_c6),
        ZAN_ADO_BIND(T, 7, Real, 0, m_c7),   ZAN_ADO_BIND(T, 8, Real, 0, m_c8),
        ZAN_ADO_BIND(T, 9, Real, 0, m_c9),   ZAN_ADO_BIND(T, 10, Text, 254, m_c10),
        ZAN_ADO_BIND(T, 11, Real, 0, m_c11),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CFileDwgADOAccessor::GetADOBindingEntries() const {
    using T = CFileDwgADOAccessor;
    // Ordinals are column positions, not indexes into this vector: entries[0] describes column 2.
    // Code that needs a certain column has to compare the ordinal.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 2, Text, 15, m_c2),
        ZAN_ADO_BIND(T, 3, Text, 49, m_c3),
        ZAN_ADO_BIND(T, 4, Text, 19, m_c4),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CFiltriADOAccessor::GetADOBindingEntries() const {
    using T = CFiltriADOAccessor;
    // Unbound columns still count, so m_NOMEBLOCCO is 12 and m_DIMBTEL is 14. Closing the gaps
    // would load each later member from a wrong column. An unbound column costs nothing in
    // loadRow, which visits just the entries listed here.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_IDFILTRO),
        ZAN_ADO_BIND(T, 2, Int, 0, m_TIPO),
        ZAN_ADO_BIND(T, 3, Int, 0, m_EFFICIENZA),
        ZAN_ADO_BIND(T, 4, Int, 0, m_DIMB),
        ZAN_ADO_BIND(T, 5, Int, 0, m_DIMA),
        ZAN_ADO_BIND(T, 6, Int, 0, m_DIMC),
        ZAN_ADO_BIND(T, 7, Int, 0, m_IDDIMTELAIO),
        ZAN_ADO_BIND(T, 8, Int, 0, m_LIMITE),
        ZAN_ADO_BIND(T, 9, Real, 0, m_PESOFILTRO),
        ZAN_ADO_BIND(T, 10, Text, 25, m_CODICEPREZZO),
        ZAN_ADO_BIND(T, 12, Text, 25, m_NOMEBLOCCO),
        ZAN_ADO_BIND(T, 14, Int, 0, m_DIMBTEL),
        ZAN_ADO_BIND(T, 15, Int, 0, m_DIMATEL),
        ZAN_ADO_BIND(T, 16, Int, 0, m_DIMCTEL),
        ZAN_ADO_BIND(T, 18, Text, 25, m_CODICE),
        ZAN_ADO_BIND(T, 19, Real, 0, m_PESO),
        ZAN_ADO_BIND(T, 20, Text, 25, m_NOMEBLOCCOTEL),
        ZAN_ADO_BIND(T, 22, Text, 255, m_EN1822_2009),
        ZAN_ADO_BIND(T, 23, Text, 255, m_EN779_2012),
        ZAN_ADO_BIND(T, 24, Text, 255, m_ISO16890),
        ZAN_ADO_BIND(T, 25, Text, 255, m_ISOCOARSE),
        ZAN_ADO_BIND(T, 26, Text, 255, m_ISOePM1),
        ZAN_ADO_BIND(T, 27, Text, 255, m_ISOePM25),
        ZAN_ADO_BIND(T, 28, Text, 255, m_ISOePM10),
        ZAN_ADO_BIND(T, 29, Text, 255, m_ClasseEURO),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CGruppiDettaglioADOAccessor::GetADOBindingEntries() const {
    using T = CGruppiDettaglioADOAccessor;
    // The two Text entries keep at most 254 characters. A longer value is shortened without an
    // overflow status, so a reader cannot tell from the status that text was lost.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_c1), ZAN_ADO_BIND(T, 2, Int, 0, m_c2),
        ZAN_ADO_BIND(T, 3, Int, 0, m_c3), ZAN_ADO_BIND(T, 4, Text, 254, m_c4),
        ZAN_ADO_BIND(T, 5, Int, 0, m_c5), ZAN_ADO_BIND(T, 6, Int, 0, m_c6),
        ZAN_ADO_BIND(T, 7, Int, 0, m_c7), ZAN_ADO_BIND(T, 8, Text, 254, m_c8),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CInfoLenADOAccessor::GetADOBindingEntries() const {
    using T = CInfoLenADOAccessor;
    // The ORDER BY of this query changes which row comes first, not the column positions, so it
    // can be altered without touching the ordinals.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_c1),    ZAN_ADO_BIND(T, 2, Int, 0, m_c2),
        ZAN_ADO_BIND(T, 3, Int, 0, m_c3),    ZAN_ADO_BIND(T, 4, Text, 254, m_c4),
        ZAN_ADO_BIND(T, 5, Text, 254, m_c5), ZAN_ADO_BIND(T, 6, Int, 0, m_c6),
        ZAN_ADO_BIND(T, 7, Int, 0, m_c7),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CInfoOmegaADOAccessor::GetADOBindingEntries() const {
    using T = CInfoOmegaADOAccessor;
    // Numeric and Real lead to the same conversion here, because m_c2 and m_c3 are both double.
    // Numeric records the column's own type.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 2, Numeric, 0, m_c2),
        ZAN_ADO_BIND(T, 3, Real, 0, m_c3),
        ZAN_ADO_BIND(T, 4, Text, 49, m_c4),
        ZAN_ADO_BIND(T, 5, Text, 254, m_c5),
    };
    return entries;
}

// Static, unlike the accessories base table, because CLamieratiColonne does not implement the pure
// virtual method and so cannot be instantiated to ask for its entries. Both derived accessors
// start from this table, so a change to a position or width here reaches both product lines.
const std::vector<CADORecordBinding::Entry>& CLamieratiColonne::ColonneComuni() {
    using T = CLamieratiColonne;
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_c1),     ZAN_ADO_BIND(T, 2, Int, 0, m_c2),
        ZAN_ADO_BIND(T, 3, Int, 0, m_c3),     ZAN_ADO_BIND(T, 4, Text, 99, m_c4),
        ZAN_ADO_BIND(T, 5, Int, 0, m_c5),     ZAN_ADO_BIND(T, 6, Text, 99, m_c6),
        ZAN_ADO_BIND(T, 7, Text, 99, m_c7),   ZAN_ADO_BIND(T, 8, Text, 99, m_c8),
        ZAN_ADO_BIND(T, 9, Text, 99, m_c9),   ZAN_ADO_BIND(T, 10, Text, 99, m_c10),
        ZAN_ADO_BIND(T, 11, Text, 99, m_c11), ZAN_ADO_BIND(T, 12, Text, 99, m_c12),
        ZAN_ADO_BIND(T, 13, Text, 99, m_c13), ZAN_ADO_BIND(T, 14, Text, 99, m_c14),
        ZAN_ADO_BIND(T, 15, Text, 99, m_c15), ZAN_ADO_BIND(T, 16, Text, 99, m_c16),
        ZAN_ADO_BIND(T, 17, Text, 99, m_c17), ZAN_ADO_BIND(T, 18, Text, 99, m_c18),
        ZAN_ADO_BIND(T, 19, Text, 99, m_c19), ZAN_ADO_BIND(T, 20, Text, 99, m_c20),
        ZAN_ADO_BIND(T, 21, Text, 99, m_c21), ZAN_ADO_BIND(T, 22, Real, 0, m_c22),
        ZAN_ADO_BIND(T, 23, Text, 29, m_c23), ZAN_ADO_BIND(T, 24, Int, 0, m_c24),
        ZAN_ADO_BIND(T, 25, Text, 9, m_c25),  ZAN_ADO_BIND(T, 26, Text, 255, m_c26),
        ZAN_ADO_BIND(T, 27, Text, 99, m_c27), ZAN_ADO_BIND(T, 28, Text, 99, m_c28),
        ZAN_ADO_BIND(T, 29, Text, 99, m_c29), ZAN_ADO_BIND(T, 30, Text, 99, m_c30),
        ZAN_ADO_BIND(T, 31, Text, 99, m_c31),
    };
    return entries;
}

namespace {
// The common columns followed by a class's own.
std::vector<CADORecordBinding::Entry> withCommon(const std::vector<CADORecordBinding::Entry>& common,
                                                 std::initializer_list<CADORecordBinding::Entry> own) {
    // The argument is the static table shared by both callers, so it is copied first. Appending to
    // it directly would add one class's columns to the other's table.
    std::vector<CADORecordBinding::Entry> all = common;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}
} // namespace

// The first call also builds the common table if it does not exist yet; later calls return the
// finished 32 entries.
const std::vector<CADORecordBinding::Entry>& CLamieratiAccessor::GetADOBindingEntries() const {
    using T = CLamieratiAccessor;
    // Column 32 cannot move into the common table as things stand: m_c32 is declared separately in
    // the two sibling classes, and an entry casts the accessor to the class named in T without a
    // run-time check.
    static const std::vector<Entry> entries =
        withCommon(ColonneComuni(), {
                                        ZAN_ADO_BIND(T, 32, Text, 255, m_c32),
                                    });
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CLamieratiAccessorLEGO::GetADOBindingEntries() const {
    using T = CLamieratiAccessorLEGO;
    // Seven own entries follow the 31 common ones, giving 38. T must be this class for them, since
    // the cast in AdoEntry would otherwise treat the object as an unrelated sibling.
    static const std::vector<Entry> entries =
        withCommon(ColonneComuni(), {
                                        ZAN_ADO_BIND(T, 32, Text, 255, m_c32),
                                        ZAN_ADO_BIND(T, 33, Int, 0, m_c33),
                                        ZAN_ADO_BIND(T, 34, Int, 0, m_c34),
                                        ZAN_ADO_BIND(T, 35, Int, 0, m_c35),
                                        ZAN_ADO_BIND(T, 36, Int, 0, m_c36),
                                        ZAN_ADO_BIND(T, 37, Int, 0, m_c37),
                                        ZAN_ADO_BIND(T, 38, Int, 0, m_c38),
                                    });
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CPerditeADOAccessor::GetADOBindingEntries() const {
    using T = CPerditeADOAccessor;
    // The step from 8 to 10 is intended by the binding: column 9 has no member, and columns 10 and
    // 11 keep their real positions.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_c1),    ZAN_ADO_BIND(T, 2, Real, 0, m_c2),
        ZAN_ADO_BIND(T, 3, Real, 0, m_c3),   ZAN_ADO_BIND(T, 4, Real, 0, m_c4),
        ZAN_ADO_BIND(T, 5, Real, 0, m_c5),   ZAN_ADO_BIND(T, 6, Real, 0, m_c6),
        ZAN_ADO_BIND(T, 7, Real, 0, m_c7),   ZAN_ADO_BIND(T, 8, Real, 0, m_c8),
        ZAN_ADO_BIND(T, 10, Real, 0, m_c10), ZAN_ADO_BIND(T, 11, Real, 0, m_c11),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CPrezziAccessor::GetADOBindingEntries() const {
    using T = CPrezziAccessor;
    // Columns 1 and 5 are skipped. The COleCurrency member in column 4 selects the conversion that
    // reads decimal text without passing through double, and the qint64 member in column 10
    // selects the 64-bit one.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 2, Text, 15, m_c2),    ZAN_ADO_BIND(T, 3, Text, 51, m_c3),
        ZAN_ADO_BIND(T, 4, Currency, 0, m_c4), ZAN_ADO_BIND(T, 6, Real, 0, m_c6),
        ZAN_ADO_BIND(T, 7, Real, 0, m_c7),     ZAN_ADO_BIND(T, 8, Real, 0, m_c8),
        ZAN_ADO_BIND(T, 9, Text, 255, m_c9),   ZAN_ADO_BIND(T, 10, Int64, 0, m_c10),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CTelaiADOAccessor::GetADOBindingEntries() const {
    using T = CTelaiADOAccessor;
    // The names do not take part in the lookup, so the positions have to follow the physical
    // column order of the table that the query expands.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_IDTELAIO),    ZAN_ADO_BIND(T, 2, Int, 0, m_DIMBTEL),
        ZAN_ADO_BIND(T, 3, Int, 0, m_DIMATEL),     ZAN_ADO_BIND(T, 4, Int, 0, m_DIMCTEL),
        ZAN_ADO_BIND(T, 5, Text, 50, m_MATERIALE), ZAN_ADO_BIND(T, 6, Text, 25, m_CODICE),
        ZAN_ADO_BIND(T, 7, Real, 0, m_PESO),       ZAN_ADO_BIND(T, 8, Text, 25, m_NOMEBLOCCOTEL),
        ZAN_ADO_BIND(T, 9, Int, 0, m_IDMATERIALE),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CTempiLamieratiAccessor::GetADOBindingEntries() const {
    using T = CTempiLamieratiAccessor;
    // The query lists its columns by name, so these ordinals follow the select list and not the
    // layout of the database table. Edit the two together.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Text, 19, m_CODICE), ZAN_ADO_BIND(T, 2, Int, 0, m_IDCC),
        ZAN_ADO_BIND(T, 3, Real, 0, m_VMIN),    ZAN_ADO_BIND(T, 4, Real, 0, m_TMIN),
        ZAN_ADO_BIND(T, 5, Real, 0, m_VMED),    ZAN_ADO_BIND(T, 6, Real, 0, m_TMED),
        ZAN_ADO_BIND(T, 7, Real, 0, m_VMAX),    ZAN_ADO_BIND(T, 8, Real, 0, m_TMAX),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CTempiManodAccessor::GetADOBindingEntries() const {
    using T = CTempiManodAccessor;
    // Columns 4 and 5 are cut at 149 characters and column 7 at 49.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_c1),    ZAN_ADO_BIND(T, 2, Int, 0, m_c2),
        ZAN_ADO_BIND(T, 3, Int, 0, m_c3),    ZAN_ADO_BIND(T, 4, Text, 149, m_c4),
        ZAN_ADO_BIND(T, 5, Text, 149, m_c5), ZAN_ADO_BIND(T, 6, Int, 0, m_c6),
        ZAN_ADO_BIND(T, 7, Text, 49, m_c7),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CTipoCaviADOAccessor::GetADOBindingEntries() const {
    using T = CTipoCaviADOAccessor;
    // Columns 3 and 4 are double members, so fractions survive; the int members round to the
    // nearest whole number.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_c1),    ZAN_ADO_BIND(T, 2, Int, 0, m_c2),
        ZAN_ADO_BIND(T, 3, Real, 0, m_c3),   ZAN_ADO_BIND(T, 4, Real, 0, m_c4),
        ZAN_ADO_BIND(T, 5, Text, 254, m_c5),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CWordCapitolatoAccessor::GetADOBindingEntries() const {
    using T = CWordCapitolatoAccessor;
    // The width of 19999 is a limit, not a reserved buffer: QString takes the length of the value,
    // and just longer text is cut.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_IDSEZIONE),  ZAN_ADO_BIND(T, 2, Text, 19999, m_NOMEFILESTD),
        ZAN_ADO_BIND(T, 3, Int, 0, m_IDNOMEFILE), ZAN_ADO_BIND(T, 4, Int, 0, m_IDNOMEFILERIGHE),
        ZAN_ADO_BIND(T, 5, Int, 0, m_TIPOSOST),   ZAN_ADO_BIND(T, 6, Int, 0, m_NUMERO),
        ZAN_ADO_BIND(T, 7, Int, 0, m_IDACC),      ZAN_ADO_BIND(T, 8, Int, 0, m_IDVALACC),
        ZAN_ADO_BIND(T, 9, Int, 0, m_IDDESCR),
    };
    return entries;
}

const std::vector<CADORecordBinding::Entry>& CZiehlADOAccessor::GetADOBindingEntries() const {
    using T = CZiehlADOAccessor;
    // Columns 4 to 13 are all int, so a shifted ordinal among them would not show up as a
    // conversion error, just as wrong numbers.
    static const std::vector<Entry> entries = {
        ZAN_ADO_BIND(T, 1, Int, 0, m_c1),    ZAN_ADO_BIND(T, 2, Text, 50, m_c2),
        ZAN_ADO_BIND(T, 3, Real, 0, m_c3),   ZAN_ADO_BIND(T, 4, Int, 0, m_c4),
        ZAN_ADO_BIND(T, 5, Int, 0, m_c5),    ZAN_ADO_BIND(T, 6, Int, 0, m_c6),
        ZAN_ADO_BIND(T, 7, Int, 0, m_c7),    ZAN_ADO_BIND(T, 8, Int, 0, m_c8),
        ZAN_ADO_BIND(T, 9, Int, 0, m_c9),    ZAN_ADO_BIND(T, 10, Int, 0, m_c10),
        ZAN_ADO_BIND(T, 11, Int, 0, m_c11),  ZAN_ADO_BIND(T, 12, Int, 0, m_c12),
        ZAN_ADO_BIND(T, 13, Int, 0, m_c13),  ZAN_ADO_BIND(T, 14, Text, 50, m_c14),
        ZAN_ADO_BIND(T, 15, Real, 0, m_c15),
    };
    return entries;
}

} // namespace zan
