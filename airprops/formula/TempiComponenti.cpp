#include "airprops/formula/TempiComponenti.h"

#include "airprops/formula/FormulaCondition.h"

namespace {

double number(const FormulaCell& c)
{
    switch (c.kind) {
    case FormulaCell::Integer:
        return double(c.integer);
    case FormulaCell::Real:
        return c.real;
    case FormulaCell::Text:
        return c.text.toDouble();
    case FormulaCell::Null:
        break;
    }
    return 0.0;
}

QString codeKey(const QString& code) { return code.trimmed().toUpper(); }

// The code of a row as text; false for a row without a code, which no
// component can ask for.
bool codeText(const FormulaCell& c, QString* out)
{
    switch (c.kind) {
    case FormulaCell::Text:
        *out = c.text;
        return true;
    case FormulaCell::Integer:
        *out = QString::number(c.integer);
        return true;
    case FormulaCell::Real:
        *out = QString::number(c.real, 'g', 15);
        return true;
    case FormulaCell::Null:
        break;
    }
    return false;
}

} // namespace

bool CTempiComponenti::Load(IFormulaTableSource& source, QString* error)
{
    curves_.clear();
    const QString table = source.FindTable(QStringLiteral("TEMPI COMPONENTI"));
    if (table.isEmpty()) {
        if (error)
            *error = QStringLiteral("no table TEMPI COMPONENTI in the database");
        return false;
    }
    std::vector<FormulaRow> rows;
    QString why;
    const QString sql = QStringLiteral("SELECT CODICE,IDCC,VMIN,TMIN,VMED,TMED,VMAX,TMAX FROM ") + QuoteSqlIdentifier(table);
    if (!source.Select(sql, {}, -1, &rows, &why)) {
        if (error)
            *error = why;
        return false;
    }
    for (const FormulaRow& r : rows) {
        QString code;
        if (r.size() < 8 || !codeText(r[0], &code))
            continue;
        Curve c;
        c.idcc = int(number(r[1]));
        c.vmin = number(r[2]);
        c.tmin = number(r[3]);
        c.vmed = number(r[4]);
        c.tmed = number(r[5]);
        c.vmax = number(r[6]);
        c.tmax = number(r[7]);
        curves_[codeKey(code)].push_back(c);
    }
    return true;
}

const std::vector<CTempiComponenti::Curve>* CTempiComponenti::Curves(const QString& code) const
{
    auto it = curves_.constFind(codeKey(code));
    return it == curves_.constEnd() ? nullptr : &*it;
}

double CTempiComponenti::GetTempoComponenteCC(const QString& code, double value, int idcc) const
{
    if (const std::vector<Curve>* list = Curves(code)) {
        for (const Curve& c : *list) {
            if (c.idcc == idcc)
                return Interpolate(c, value);
        }
    }
    return 0.0;
}

double CTempiComponenti::Interpolate(const Curve& c, double value)
{
    if (value < c.vmin)
        return c.tmin;
    if (value > c.vmax)
        return c.tmax;
    if (value < c.vmed)
        return c.tmin + (value - c.vmin) / (c.vmed - c.vmin) * (c.tmed - c.tmin);
    if (c.vmax == c.vmed)
        return c.tmed;
    return c.tmed + (value - c.vmed) / (c.vmax - c.vmed) * (c.tmax - c.tmed);
}
