#pragma once
// Labour minutes of casing components: the rows of [TEMPI COMPONENTI], one
// three-point curve of minutes against a size value per component code and
// cost centre, read once and kept in memory.
#include "airprops/formula/FormulaTables.h"

#include <QHash>
#include <QString>
#include <vector>

class CTempiComponenti {
public:
    struct Curve {
        int idcc = 0;
        double vmin = 0, tmin = 0, vmed = 0, tmed = 0, vmax = 0, tmax = 0;
    };

    // Reads every row of [TEMPI COMPONENTI]; false (and no rows) when the
    // table cannot be read or a row holds a number that its field cannot
    // hold (the reason names the table, the column and the value).
    bool Load(IFormulaTableSource& source, QString* error = nullptr);
    void Clear() { curves_.clear(); }

    // Minutes per unit of a code (compared without case) for one cost
    // centre; 0 when the table has no such row.
    double GetTempoComponenteCC(const QString& code, double value, int idcc) const;
    // The curves of a code, in table order.
    const std::vector<Curve>* Curves(const QString& code) const;

    // Piecewise-linear through (VMIN, TMIN), (VMED, TMED), (VMAX, TMAX);
    // TMIN below, TMAX above. A segment without width gives its end point.
    static double Interpolate(const Curve& c, double value);

private:
    QHash<QString, std::vector<Curve>> curves_;
};
