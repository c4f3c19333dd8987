#include "airprops/formula/TempiComponenti.h"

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
    const QString sql = QStringLiteral("SELECT CODICE,IDCC,VMIN,TMIN,VMED,TMED,VMAX,TMAX FROM \"") + table
                        + QStringLiteral("\"");
    if (!source.Select(sql, {}, -1, &rows, &why)) {
        if (error)
            *error = why;
        return false;
    }
    for (const FormulaRow& r : rows) {
        if (r.size() < 8)
            continue;
        Curve c;
        c.idcc = int(number(r[1]));
        c.vmin = number(r[2]);
        c.tmin = number(r[3]);
        c.vmed = number(r[4]);
        c.tmed = number(r[5]);
        c.vmax = number(r[6]);
        c.tmax = number(r[7]);
        const QString code = r[0].kind == FormulaCell::Text ? r[0].text : QString::number(r[0].integer);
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
