// The conditions of PRTABLE and DBTABLE look-ups: a condition that parses
// must become a WHERE clause that SQLite accepts, with one bound value for
// each "?", and a refusal must say where.
#include "airprops/formula/FormulaCondition.h"
#include "fuzz/FuzzSupport.h"
#include "platform/db/Database.h"

#include <QDir>

namespace {
// Opened once in LLVMFuzzerInitialize and never closed here; each input prepares its SELECT on
// this same connection.
zan::db::Database* g_db = nullptr;
// One list serves both as the columns of T and as the names ParseFormulaCondition may accept, so
// an accepted name exists in the table. The INSERT gives its seven values in this order, so a new
// column needs a value there too.
const QStringList& columns() {
    static const QStringList c{
        QStringLiteral("IDSERIE"), QStringLiteral("MODELLO"),          QStringLiteral("CODINTERNO"),
        QStringLiteral("PREZZO"),  QStringLiteral("name with blanks"), QStringLiteral("Q\"uote"),
        QStringLiteral("Ä")};
    return c;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zanfuzz::ensureApplication(false);
    g_db = new zan::db::Database;
    const QString path = QDir(zanfuzz::tempFolder()).filePath(QStringLiteral("cond.db"));
    zanfuzz::check(g_db->open(path, zan::db::Access::Create), "cannot create the table");
    QStringList defs;
    // Names go in quoted because a blank or the quote inside Q"uote would otherwise break the
    // CREATE TABLE text.
    for (const QString& c : columns())
        defs << QuoteSqlIdentifier(c);
    // The columns have no declared type, so SQLite keeps 2 as an integer, 1.5 as a real and the
    // rest as text. The single row makes the WHERE clause actually be evaluated.
    zanfuzz::check(
        g_db->exec(QStringLiteral("CREATE TABLE T (%1)").arg(defs.join(QStringLiteral(", ")))) &&
            g_db->exec(QStringLiteral("INSERT INTO T VALUES (2, 'A12', 'FCG4', 1.5, 'x', 'y', 'z')")),
        "cannot fill the table");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    FormulaWhere where;
    QString error;
    // Starting at -1 makes a refusal that never sets the offset fail the range check below.
    int offset = -1;
    if (!ParseFormulaCondition(text, columns(), &where, &error, &offset)) {
        zanfuzz::check(!error.isEmpty(), "a refused condition gives no reason", text);
        // Offsets are held against UTF-16 units, not input bytes: "Ä" is two bytes but counts 1.
        // An offset equal to the size is allowed, for a condition that breaks off at its end.
        zanfuzz::check(offset >= 0 && offset <= text.size(), "a refusal points outside the condition", text);
        return 0;
    }
    // Counts each "?" character, so a text holding one must travel as a bound value and not inside
    // the SQL.
    zanfuzz::check(where.sql.count(QLatin1Char('?')) == qsizetype(where.binds.size()),
                   "the places and the values differ in number", where.sql);
    zan::db::Statement st = g_db->prepare(QStringLiteral("SELECT * FROM T WHERE ") + where.sql);
    zanfuzz::check(st.isValid(), "an accepted condition is no valid SQL",
                   text + QStringLiteral(" -> ") + where.sql);
    zanfuzz::check(st.parameterCount() == int(where.binds.size()), "places and values differ in number",
                   text + QStringLiteral(" -> ") + where.sql);
    for (size_t i = 0; i < where.binds.size(); ++i) {
        const FormulaCell& c = where.binds[i];
        QVariant v;
        switch (c.kind) {
        case FormulaCell::Integer:
            v = c.integer;
            break;
        case FormulaCell::Real:
            v = c.real;
            break;
        case FormulaCell::Text:
            v = c.text;
            break;
        case FormulaCell::Null:
            break;
        }
        // SQLite numbers parameters from 1, so binds[0] goes to place 1. A Null cell leaves v an
        // invalid QVariant.
        zanfuzz::check(st.bind(int(i) + 1, v), "a value cannot be bound");
    }
    // Stepping through the rows brings out errors that arise only on evaluation; the loop ends on
    // failure as well as on the last row, hence the check of failed().
    while (st.next()) {
    }
    zanfuzz::check(!st.failed(), "an accepted condition fails to run",
                   text + QStringLiteral(" -> ") + where.sql);
    return 0;
}
