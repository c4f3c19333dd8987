/*
 * Prepares a private results database for a test and fills it with comparable data. Construction
 * copies, opens and empties the file and folds each step into one flag, which a test checks before
 * it goes on. Machine rows are written through the program's own results class over the command
 * object, while raw updates and text queries use a second handle on the same file. The machine
 * list at the end gives baseline figures that tests alter to provoke one chosen difference.
 */
#pragma once
// A scratch copy of the staged results database emptied of its tests, and
// tests made of given machine figures, written as a run writes them.
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "platform/db/Database.h"
#include "reports/TestRun.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

namespace zantest {

// One machine's figures of a fixture test.
struct Macchina {
    int idOfferta = 0, idRiga = 0;
    double prezzo = 0, peso = 0;
    int lunghezza = 0, nPannelli = 0, nSezioni = 0;
    // These come last so that a braced list can stop after the section count and leave them at
    // their defaults, equal in both tests of a pair.
    double totOre = 10, costoOre = 300, mq = 40;
    int classeE = 2, altezza = 1200, base = 1500;
};

class RisultatiScratch {
public:
    RisultatiScratch() {
        path_ = QDir(dir_.path()).filePath(QStringLiteral("testDB.mdb"));
        // QFile::copy carries the source's permissions over, so a read-only staged file needs
        // write permission before it can be opened for writing. The first failing step skips the
        // rest.
        ok_ = dir_.isValid() && QFile::copy(stage(QStringLiteral("archivi/testDB.mdb")), path_) &&
              QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
              db_.open(path_, zan::db::Access::ReadWrite);
        for (const char* t : {"TEST ROWS", "TEST ROWS - PANNELLI", "TEST ROWS - SECTDETAILS",
                              "TEST ROWS - SEZIONI", "TEST TEMPI", "TEST MAIN", "LOG F9"})
            ok_ = ok_ && db_.exec(QStringLiteral("DELETE FROM [%1]").arg(QLatin1String(t)));
        ok_ = ok_ && zan::OpenDataSource(path_, ds_, {}, {}) && cmd_.OpenConnection(ds_);
    }
    ~RisultatiScratch() { ds_.Close(); }
    bool ok() const { return ok_; }
    QString folder() const { return dir_.path(); }
    zan::db::Database& db() { return db_; }
    zan::CDBCmdBase& cmd() { return cmd_; }

    // A test of company 1 with these machines; valid when `valido`.
    int test(const std::vector<Macchina>& macchine, bool valido = false, const QString& data = {}) {
        zan::CRisultatiTest r(cmd_);
        const int id = r.NuovoTest({QStringLiteral("72"), 1, QStringLiteral("Zan test")});
        if (id < 0) return -1;
        // The date is written over the one the new test got, so that a pair of tests has a known
        // order.
        if (!data.isEmpty())
            db_.exec(
                QStringLiteral("UPDATE [TEST MAIN] SET DATA = '%1' WHERE IDTEST = %2").arg(data).arg(id));
        for (const Macchina& m : macchine) {
            zan::RigaTest riga;
            riga.idTest = id;
            riga.idOfferta = m.idOfferta;
            riga.idRigaOfferta = m.idRiga;
            riga.sigla = QStringLiteral("ZHA %1").arg(m.idRiga);
            riga.prezzo = m.prezzo;
            riga.peso = m.peso;
            riga.lunghezza = m.lunghezza;
            riga.nSezioni = m.nSezioni;
            riga.classeEnergetica = m.classeE;
            riga.altezza = m.altezza;
            riga.base = m.base;
            const int row = r.InserisciRiga(riga);
            if (row < 0 || !r.AggiornaTotaliRiga(row, m.totOre, m.costoOre, {m.nPannelli, m.mq})) return -1;
        }
        // STATUS = 1 marks the test others are compared with, RESULT = 1 a positive one.
        if (valido &&
            !db_.exec(
                QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 1, RESULT = 1 WHERE IDTEST = %1").arg(id)))
            return -1;
        return id;
    }

    // The values of one query, columns joined by "|", rows by "\n".
    QString rows(const QString& sql) {
        zan::db::Statement st = db_.prepare(sql);
        // A query that cannot be prepared gives a text of its own, so that it is not mistaken for
        // one without rows, which gives an empty string.
        if (!st.isValid()) return QStringLiteral("<invalid>");
        QStringList out;
        while (st.next()) {
            QStringList cols;
            for (int c = 1; c <= st.columnCount(); ++c)
                cols << st.toText(c);
            out << cols.join(u'|');
        }
        return out.join(u'\n');
    }

private:
    // Declared first and so destroyed last: the folder is removed after the objects that use the
    // file in it.
    QTemporaryDir dir_;
    QString path_;
    zan::db::Database db_;
    zan::CDataSource ds_{QStringLiteral("dsTestJudge"), QStringLiteral("testDB.mdb"),
                         zan::db::Access::ReadWrite};
    zan::CDBOfferte cmd_;
    bool ok_ = false;
};

// The demo fixture pair: three machines of the valid test, the new test's
// figures of the same machines.
inline std::vector<Macchina> macchineValide() {
    return {{101, 1001, 12034.75, 731.81, 4320, 38, 3},
            {101, 1002, 11921.40, 702.10, 4320, 38, 3},
            {102, 1003, 12158.90, 745.00, 4520, 40, 3}};
}

} // namespace zantest
