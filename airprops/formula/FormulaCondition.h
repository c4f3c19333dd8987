#pragma once
// The condition of a PRTABLE or DBTABLE look-up, as the formula writes it
// ("IDSERIE = 2 AND (MODELLO = 'A12' OR MODELLO = 'A14')"), turned into a
// WHERE clause with bound values. The grammar is small on purpose:
//
//   condition  := conjunction { OR conjunction }
//   conjunction:= comparison { AND comparison }
//   comparison := "(" condition ")" | column op value
//   column     := name | [name with blanks]     (must be a column of the table)
//   op         := = | <> | < | > | <= | >=
//   value      := [+|-] number | 'text' | "text"  ('' and "" escape the quote)
//
// AND and OR compare without case. Anything else is refused, so a code text
// carried into the formula cannot change what the statement does.
#include "airprops/formula/FormulaTables.h"
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

struct FormulaWhere {
    QString sql;                    // e.g. "\"IDSERIE\" = ? AND \"MODELLO\" = ? COLLATE NOCASE"
    std::vector<FormulaCell> binds; // values in the order of the "?"
};

// Parses text against the columns of the table. On failure returns false,
// sets error and the 0-based offset in text where the condition was refused.
bool ParseFormulaCondition(QStringView text, const QStringList& columns, FormulaWhere* out, QString* error,
                           int* errorOffset = nullptr);

// Quotes an identifier for SQLite ("name", inner quotes doubled).
QString QuoteSqlIdentifier(const QString& name);
