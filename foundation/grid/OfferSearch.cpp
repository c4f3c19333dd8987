/*
 * Builds the SQL for the offer list and runs it into a grid. The two query builders return the
 * text together with its parameters, whose order must follow the question marks; RunOfferQuery
 * accepts either result. The grid is not touched until the query has opened.
 */
#include "foundation/grid/OfferSearch.h"

#include "platform/db/ErrorInfo.h"
#include "platform/db/Recordset.h"

namespace zan {

namespace {
const char* kColumns = "IDOFFER, ANNO, PROGR, CLIENTE, RIFERIMENTO, DATAOFFERTA";
}

bool IsInternalUse(qint64 usoInterno) {
    // Only the low 32 bits count, unsigned: -1 becomes 4294967295 and means internal use, while 0
    // and 2 to 9 do not.
    const quint32 v = quint32(usoInterno);
    return v == 1 || v >= 10;
}

OfferQuery OfferQueryByNumber(const QString& user, int year, int number, int company, bool internalUse) {
    OfferQuery q;
    q.sql = QStringLiteral("SELECT %1%2 FROM OFFERTE WHERE OPER = ? AND ANNO = ?")
                .arg(QLatin1String(kColumns), internalUse ? QStringLiteral(", REMOTEOPER") : QString());
    q.params << user << year;
    // The condition and its parameter are added together, between year and company, to keep the
    // positions aligned.
    if (number > 0) {
        q.sql += QStringLiteral(" AND PROGR = ?");
        q.params << number;
    }
    // NULL needs its own test because no "=" comparison matches it, and the parentheses keep the
    // ORs from bypassing the other conditions.
    q.sql += QStringLiteral(" AND IDCOMPANY = ? AND IDAGENZIA = 1"
                            " AND (VERSIONE = 2 OR VERSIONE = 0 OR VERSIONE IS NULL)"
                            " ORDER BY IDOFFER DESC");
    q.params << company;
    return q;
}

OfferQuery OfferQueryByCustomer(const QString& user, const QString& text, int company, int year) {
    OfferQuery q;
    q.sql = QStringLiteral("SELECT %1 FROM OFFERTE WHERE OPER = ? AND IDCOMPANY = ?")
                .arg(QLatin1String(kColumns));
    q.params << user << company;
    if (text.isEmpty()) {
        q.sql += QStringLiteral(" AND ANNO = ?");
        q.params << year;
    } else {
        // What the user typed is matched as it stands: its % and _ (and the
        // escape character itself) are escaped, only the trailing % is a wildcard.
        QString literal = text;
        // The backslash goes first; later it would double the ones added for % and _. "A_1%"
        // becomes "A\_1\%", and the wildcard is appended after that.
        literal.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        literal.replace(QLatin1Char('%'), QLatin1String("\\%"));
        literal.replace(QLatin1Char('_'), QLatin1String("\\_"));
        q.sql += QStringLiteral(" AND CLIENTE LIKE ? ESCAPE '\\'");
        q.params << QString(literal + QLatin1Char('%'));
    }
    q.sql += QStringLiteral(" ORDER BY IDOFFER DESC");
    return q;
}

bool RunOfferQuery(const db::Database& offers, const OfferQuery& query, grid::GridParam& list,
                   QStringList* errors) {
    // Drops errors left by earlier calls, so that those collected below belong to this query.
    db::clearErrorInfo();
    db::Recordset rs;
    if (!offers.isOpen() || !rs.open(offers, query.sql, query.params)) {
        if (errors) {
            errors->clear();
            if (auto info = db::takeErrorInfo()) {
                for (const db::ErrorRecord& r : info->records)
                    errors->append(r.description);
                // Falls back step by step: single records, the general description, then the
                // database's last error or the note that it is not open.
                if (errors->isEmpty()) errors->append(info->description);
            }
            if (errors->isEmpty())
                errors->append(offers.isOpen() ? offers.lastError().message
                                               : QStringLiteral("The offers database is not open"));
        }
        return false;
    }
    // The query succeeded: the list now shows its rows.
    const int cols = rs.fieldCount();
    const int rows = rs.recordCount();
    // Emptied before the column count changes, so no row of the previous list is carried over.
    list.SetRowCount(0);
    list.SetColCount(cols);
    list.SetRowCount(rows);
    for (int c = 1; c <= cols; ++c)
        list.SetValue(0, c, rs.fieldName(c));
    int r = 0;
    // The limit on r keeps writes within the rows set above, even if the recordset yields more
    // than it counted.
    for (rs.moveFirst(); rs.hasRow() && r < rows; rs.moveNext()) {
        ++r;
        for (int c = 1; c <= cols; ++c)
            list.SetValue(r, c, rs.toText(c));
    }
    return true;
}

} // namespace zan
