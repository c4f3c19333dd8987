#pragma once
// Read-only table access for the evaluator's look-ups (PRTABLE, DBTABLE) and
// the component-time table. One source is one database file of one product
// line, opened read-only.
#include <QString>
#include <QStringList>
#include <vector>

struct FormulaCell {
    enum Kind { Null, Integer, Real, Text };
    Kind kind = Null;
    qint64 integer = 0;
    double real = 0.0;
    QString text;

    static FormulaCell ofInteger(qint64 v) {
        FormulaCell c;
        c.kind = Integer;
        c.integer = v;
        c.real = double(v);
        return c;
    }
    static FormulaCell ofReal(double v) {
        FormulaCell c;
        c.kind = Real;
        c.real = v;
        return c;
    }
    static FormulaCell ofText(const QString& v) {
        FormulaCell c;
        c.kind = Text;
        c.text = v;
        return c;
    }
};

using FormulaRow = std::vector<FormulaCell>;

class IFormulaTableSource {
public:
    virtual ~IFormulaTableSource() = default;

    // Identifies the database and product line; look-ups are cached under it.
    virtual QString CacheKey() const = 0;
    // The table's name as the database spells it (names compare without
    // case), or an empty text when the database has no such table or view.
    virtual QString FindTable(const QString& name) = 0;
    // Column names of a table found by FindTable, in row order.
    virtual QStringList Columns(const QString& table) = 0;
    // Runs one SELECT statement whose values are all bound ("?" in the text,
    // values in order). Returns at most maxRows rows (all when maxRows < 0).
    // False with an error text when the statement cannot run.
    virtual bool Select(const QString& sql, const std::vector<FormulaCell>& binds, int maxRows,
                        std::vector<FormulaRow>* rows, QString* error) = 0;
};
