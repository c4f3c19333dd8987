// dbbuild builds under a unique temporary name beside the output and renames
// it over the output only when every statement ran.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString tool() {
    return QDir::cleanPath(zantest::stage(QStringLiteral("../tools/bin/dbbuild")));
}

int runTool(const QStringList& args, QString* stderrText = nullptr) {
    QProcess p;
    p.start(tool(), args);
    if (!p.waitForFinished(60000)) return -1;
    if (stderrText) *stderrText = QString::fromLocal8Bit(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The rows of `SELECT name FROM t ORDER BY name` in the database; empty when it cannot be read.
QStringList names(const QString& db) {
    QStringList out;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(db).constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "SELECT name FROM t ORDER BY name", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return out;
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

class DbBuild : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(tool())) << tool().toStdString();
        ASSERT_TRUE(zantest::writeAll(at("schema.sql"), "CREATE TABLE t (name TEXT);\n"));
        ASSERT_TRUE(zantest::writeAll(at("seed.sql"),
                                      "-- rows\nINSERT INTO t VALUES ('a');\nINSERT INTO t VALUES ('b');\n"));
        ASSERT_TRUE(zantest::writeAll(at("bad.sql"),
                                      "INSERT INTO t VALUES ('c');\nINSERT INTO nowhere VALUES (1);\n"));
        ASSERT_TRUE(QDir().mkpath(at("out")));
    }
    QString at(const QString& name) const { return dir.filePath(name); }
    QStringList outFiles() const {
        return QDir(at("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(DbBuild, BuildsTheOutputAndLeavesNothingElse) {
    const QString out = at("out/macchine.mdb");
    ASSERT_EQ(runTool({out, at("schema.sql"), at("seed.sql")}), 0);
    EXPECT_EQ(names(out), (QStringList{"a", "b"}));
    EXPECT_EQ(outFiles(), QStringList{"macchine.mdb"});
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(modeOf(out), mode_t(0666 & ~mask));
    // Built again read-only: replaced, and protected for everyone.
    ASSERT_EQ(runTool({"--read-only", out, at("schema.sql")}), 0);
    EXPECT_TRUE(names(out).isEmpty());
    EXPECT_EQ(modeOf(out), mode_t(0444));
    EXPECT_EQ(outFiles(), QStringList{"macchine.mdb"});
}

TEST_F(DbBuild, AFailedBuildLeavesTheOldOutput) {
    const QString out = at("out/macchine.mdb");
    ASSERT_EQ(runTool({out, at("schema.sql"), at("seed.sql")}), 0);
    QString err;
    EXPECT_EQ(runTool({out, at("schema.sql"), at("bad.sql")}, &err), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("bad.sql:2: error"))) << err.toStdString();
    EXPECT_EQ(names(out), (QStringList{"a", "b"}));
    EXPECT_EQ(outFiles(), QStringList{"macchine.mdb"});
}

TEST_F(DbBuild, ANameTakenBesideTheOutputDoesNotStopTheBuild) {
    // The temporary name used to be "<output>.tmp<pid>": anyone able to write
    // in the folder could take it first and make the build fail (or, with a
    // link placed between its removal and SQLite's open, have it write
    // elsewhere). Here the name is taken for the child's pid before the
    // child runs the tool.
    const QString out = at("out/macchine.mdb");
    const QByteArray exe = QFile::encodeName(tool());
    const QList<QByteArray> args = {exe, QFile::encodeName(out), QFile::encodeName(at("schema.sql")),
                                    QFile::encodeName(at("seed.sql"))};
    std::vector<char*> argv;
    for (const QByteArray& a : args)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(go[1]);
        char c = 0;
        if (::read(go[0], &c, 1) != 1) ::_exit(3);
        ::execv(argv[0], argv.data());
        ::_exit(4);
    }
    ::close(go[0]);
    const QString taken = out + QStringLiteral(".tmp") + QString::number(child);
    const bool squatted = QDir().mkpath(taken) && zantest::writeAll(taken + QStringLiteral("/keep"), "mine");
    EXPECT_EQ(::write(go[1], "g", 1), 1);
    ::close(go[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(squatted);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(names(out), (QStringList{"a", "b"}));
    // The other file is left alone, and nothing else is left behind.
    EXPECT_EQ(zantest::readAll(taken + QStringLiteral("/keep")), QByteArray("mine"));
    EXPECT_EQ(outFiles(), (QStringList{"macchine.mdb", QFileInfo(taken).fileName()}));
}
