/*
 * Positions or filters a recordset by a criterion and tells whether a row matched. The text form
 * of FindFiltro parses its criterion and hands over to the typed form, or straight to
 * filterVariant when the text has two parts. Failures end in resetAfterFailure, which leaves the
 * recordset unfiltered on its first row, while a plain miss in a filter mode leaves the filter
 * set. Callers therefore find the recordset's filter and current row changed after a call.
 */
#include "foundation/db/FilterLookup.h"

#include "foundation/db/OleDbErrors.h"

namespace zan {

namespace {

// After a failed find or filter: the error box, no filter, the first row.
bool resetAfterFailure(db::Recordset& rs) {
    // The error is shown before the filter is reset, because the calls below may replace the
    // recordset's last result.
    ShowRecordsetError(rs.lastResult());
    rs.setFilter(db::Criterion());
    rs.moveFirst();
    return false;
}

QVariant columnValue(const db::Recordset& rs, const char* name) {
    return rs.value(QString::fromLatin1(name)); // a null value stays null
}

bool filterVariant(db::Recordset& rs, const db::Criterion& first, const db::Criterion& variant) {
    if (!rs.setFilter(first)) return resetAfterFailure(rs);
    // Without a first match there are no sizes to match: no filter found.
    if (rs.isEOF()) return false;
    // The sizes come from the current row, so they are read before the filter is removed. If
    // "EFFICIENZA = 5" first lands on a row with TIPO 3 and sizes 10, 20, 30, the variant
    // "EFFICIENZA = 7" then looks for TIPO 3, EFFICIENZA 7 and the same sizes; the first criterion
    // itself is dropped.
    const db::Criterion full = db::Criterion::eq(QStringLiteral("TIPO"), columnValue(rs, "TIPO")) &&
                               variant &&
                               db::Criterion::eq(QStringLiteral("DIMA"), columnValue(rs, "DIMA")) &&
                               db::Criterion::eq(QStringLiteral("DIMB"), columnValue(rs, "DIMB")) &&
                               db::Criterion::eq(QStringLiteral("DIMC"), columnValue(rs, "DIMC"));
    rs.setFilter(db::Criterion());
    if (!rs.setFilter(full)) return resetAfterFailure(rs);
    return !rs.isEOF();
}

} // namespace

bool FindFiltro(db::Recordset& rsFiltri, const db::Criterion& criterion, int mode,
                const db::Criterion& variant) {
    if (mode != FindFiltroFilter) {
        rsFiltri.moveFirst();
        // find also gives false when nothing matches, so only a failed result code counts as an
        // error. A filter already in force is not removed in this mode.
        if (!rsFiltri.find(criterion) && db::failed(rsFiltri.lastResult()))
            return resetAfterFailure(rsFiltri);
        return !rsFiltri.isEOF();
    }
    if (!variant.isEmpty()) return filterVariant(rsFiltri, criterion, variant);
    rsFiltri.setFilter(db::Criterion());
    if (!rsFiltri.setFilter(criterion)) return resetAfterFailure(rsFiltri);
    return !rsFiltri.isEOF();
}

bool FindFiltro(db::Recordset& rsFiltri, const QString& criterion, int mode) {
    const qsizetype split = criterion.indexOf(u';');
    // "TIPO = 3;EFFICIENZA = 5" has its ";" at index 8, giving "TIPO = 3" and "EFFICIENZA = 5".
    // With a leading ";" or in find mode the whole text goes to the parser below.
    if (mode == FindFiltroFilter && split > 0) {
        QString error;
        const auto first = db::Criterion::parse(criterion.left(split), &error);
        // The second part is parsed only after the first succeeds, so the message kept in error
        // belongs to the part that failed.
        const auto second = first ? db::Criterion::parse(criterion.mid(split + 1), &error) : std::nullopt;
        if (!first || !second || second->isEmpty()) {
            db::reportError(
                db::kBadArguments,
                QStringLiteral("Syntax error in the filter \"%1\": %2")
                    .arg(criterion, error.isEmpty() ? QStringLiteral("empty second part") : error),
                QStringLiteral("Recordset"));
            return resetAfterFailure(rsFiltri);
        }
        return filterVariant(rsFiltri, *first, *second);
    }
    QString error;
    const auto c = db::Criterion::parse(criterion, &error);
    if (!c) {
        db::reportError(db::kBadArguments,
                        QStringLiteral("Syntax error in the filter \"%1\": %2").arg(criterion, error),
                        QStringLiteral("Recordset"));
        return resetAfterFailure(rsFiltri);
    }
    return FindFiltro(rsFiltri, *c, mode);
}

bool FindTelaio(db::Recordset& rsTelai, const CFiltriADOAccessor& filtro, int depth) {
    db::Criterion c;
    if (filtro.m_DIMATELStatus != db::ColumnStatus::Ok || filtro.m_DIMBTELStatus != db::ColumnStatus::Ok)
        c = !db::Criterion(); // the filter has no frame sizes: no frame
    else
        c = db::Criterion::eq(QStringLiteral("DIMATEL"), filtro.m_DIMATEL) &&
            db::Criterion::eq(QStringLiteral("DIMBTEL"), filtro.m_DIMBTEL) &&
            db::Criterion::eq(QStringLiteral("DIMCTEL"), depth);
    if (!rsTelai.setFilter(c)) return resetAfterFailure(rsTelai);
    return rsTelai.moveFirst();
}

} // namespace zan
