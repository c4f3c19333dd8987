#pragma once
// What the tests of the ERP exchange and of the stored bills read back.
#include "foundation/db/DBCmd.h"

#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>

namespace zantest {

// The first column of every row of a query, as text.
inline QStringList Colonna(zan::CDBCmdBase& cmd, const QString& sql, const QVariantList& params = {}) {
    QStringList out;
    EXPECT_TRUE(cmd.OpenQuery(sql, params));
    for (; cmd.HasRow(); cmd.MoveNext())
        out << cmd.GetText(1);
    return out;
}

} // namespace zantest
