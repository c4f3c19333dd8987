/*
 * Keeps the component-time table in memory as curves grouped by code and answers time queries from
 * them. Load reads the table with one SELECT, converts the cells and installs the curves only
 * after the last row has passed. A query normalises its code as Load did, takes the curve of the
 * cost centre and interpolates on it. Until a Load succeeds, queries give 0.
 */
#include "airprops/formula/TempiComponenti.h"

#include "airprops/formula/FormulaCondition.h"

#include "platform/db/StoredNumber.h"

namespace {

QVariant stored(const FormulaCell& c) {
    switch (c.kind) {
    case FormulaCell::Integer:
        return QVariant(c.integer);
    case FormulaCell::Real:
        return QVariant(c.real);
    case FormulaCell::Text:
        return QVariant(c.text);
    case FormulaCell::Null:
        break;
    }
    return QVariant();
}

// The checked conversion of a cell (null and a text that is no number read
// as 0); false when the number does not fit T.
template <class T> bool number(const FormulaCell& c, T* out) {
    T v{};
    if (zan::db::convertStored(stored(c), v) == zan::db::ColumnStatus::DataOverflow) return false;
    *out = v;
    return true;
}

// Storing and asking both go through this key, so " ab1 " finds "AB1"; changing one side alone
// would make look-ups miss.
QString codeKey(const QString& code) {
    return code.trimmed().toUpper();
}

// The code of a row as text; false for a row without a code, which no
// component can ask for.
bool codeText(const FormulaCell& c, QString* out) {
    switch (c.kind) {
    case FormulaCell::Text:
        *out = c.text;
        return true;
    case FormulaCell::Integer:
        *out = QString::number(c.integer);
        return true;
    // Fifteen significant digits turn a stored 12.0 into "12", the same key as the integer 12.
    case FormulaCell::Real:
        *out = QString::number(c.real, 'g', 15);
        return true;
    case FormulaCell::Null:
        break;
    }
    return false;
}

} // namespace

bool CTempiComponenti::Load(IFormulaTableSource& source, QString* error) {
    curves_.clear();
    const QString table = source.FindTable(QStringLiteral("TEMPI COMPONENTI"));
    if (table.isEmpty()) {
        if (error) *error = QStringLiteral("no table TEMPI COMPONENTI in the database");
        return false;
    }
    std::vector<FormulaRow> rows;
    QString why;
    // The column order here must match kColumns and the reals array, since cells are taken by
    // index.
    const QString sql =
        QStringLiteral("SELECT CODICE,IDCC,VMIN,TMIN,VMED,TMED,VMAX,TMAX FROM ") + QuoteSqlIdentifier(table);
    if (!source.Select(sql, {}, -1, &rows, &why)) {
        if (error) *error = why;
        return false;
    }
    // A row with a number that does not fit fails the load (a look-up would
    // otherwise read it as a plausible number).
    static const char* const kColumns[] = {"CODICE", "IDCC", "VMIN", "TMIN", "VMED", "TMED", "VMAX", "TMAX"};
    QHash<QString, std::vector<Curve>> curves;
    for (const FormulaRow& r : rows) {
        QString code;
        // Skipped before its numbers are converted, so a row without a code cannot fail the load.
        if (r.size() < 8 || !codeText(r[0], &code)) continue;
        Curve c;
        double* reals[] = {&c.vmin, &c.tmin, &c.vmed, &c.tmed, &c.vmax, &c.tmax};
        // bad is the index of the failing column; 0 can mean none because column 0 is the code. A
        // failing VMED has j = 2, giving bad = 4.
        int bad = number(r[1], &c.idcc) ? 0 : 1;
        for (int j = 0; j < 6 && bad == 0; ++j)
            if (!number(r[std::size_t(j + 2)], reals[j])) bad = j + 2;
        if (bad != 0) {
            if (error)
                *error = QStringLiteral("%1 (the stored value %2 of column %3 is out of range)")
                             .arg(table, zan::db::storedText(stored(r[std::size_t(bad)])),
                                  QLatin1String(kColumns[bad]));
            return false;
        }
        curves[codeKey(code)].push_back(c);
    }
    curves_ = std::move(curves);
    return true;
}

// The pointer refers into curves_, so the next Load or Clear invalidates it.
const std::vector<CTempiComponenti::Curve>* CTempiComponenti::Curves(const QString& code) const {
    auto it = curves_.constFind(codeKey(code));
    return it == curves_.constEnd() ? nullptr : &*it;
}

double CTempiComponenti::GetTempoComponenteCC(const QString& code, double value, int idcc) const {
    if (const std::vector<Curve>* list = Curves(code)) {
        for (const Curve& c : *list) {
            // With duplicate rows for a cost centre, the first in table order wins.
            if (c.idcc == idcc) return Interpolate(c, value);
        }
    }
    return 0.0;
}

double CTempiComponenti::Interpolate(const Curve& c, double value) {
    if (value < c.vmin) return c.tmin;
    if (value > c.vmax) return c.tmax;
    // Here vmin <= value < vmed, so the divisor is positive. From (10, 2) to (20, 4), value 15
    // gives 2 + 5 / 10 * 2 = 3.
    if (value < c.vmed) return c.tmin + (value - c.vmin) / (c.vmed - c.vmin) * (c.tmed - c.tmin);
    // Avoids 0 / 0 when value equals both vmed and vmax.
    if (c.vmax == c.vmed) return c.tmed;
    return c.tmed + (value - c.vmed) / (c.vmax - c.vmed) * (c.tmax - c.tmed);
}
