#pragma once
// The columns of a table as a database file declares them, in their order:
// what the tests of stored tables hold their descriptions to.
#include "platform/db/Database.h"

#include <QString>
#include <vector>

namespace zantest {

struct ColonnaSchema {
    QString nome, tipo;
    bool chiave;
};

inline std::vector<ColonnaSchema> schema(const zan::db::Database& db, const QString& tabella) {
    std::vector<ColonnaSchema> out;
    zan::db::Statement st =
        db.prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"));
    st.bind(1, tabella);
    while (st.next())
        out.push_back({st.toText(1), st.toText(2), st.toInt(3) > 0});
    return out;
}

} // namespace zantest
