// A library that cannot serve: each case runs hxrec in a process of its own,
// since a library once loaded stays loaded for its process.
#include "tests/components/hxselect/HxFixture.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Starts hxrec once per broken setup and checks that the process still exits with 0, prints the
// component's code on its second output line and tells the reason on the error stream. The
// registries are text files in temporary folders: one never written, one with a header alone, and
// one copied from a good registry with the library's path changed. A last run on the good registry
// shows that the same duty does give results.
struct ToolRun {
    QString out, err;
    int status = -1;
};

// A run that times out or crashes keeps status -1, so it can't pass for the exit code 0 the cases
// expect. ZAN_WENDRIX_LIBRARY is removed so that a value set for the test process isn't inherited
// by the tool.
ToolRun Hxrec(const QStringList& args, const QString& registry) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZAN_CLASS_REGISTRY", registry);
    env.remove("ZAN_WENDRIX_LIBRARY");
    p.setProcessEnvironment(env);
    p.start(zantest::tool("hxrec"), args);
    ToolRun r;
    if (!p.waitForFinished(120000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

const QStringList kPlates = {"23",          "flowExhaust=6020", "flowOutdoor=6020", "tReturn=22",
                             "rhReturn=40", "tOutdoor=-10",     "rhOutdoor=80"};
const QStringList kWheels = {"31",          "flowExhaust=10000", "flowOutdoor=10000", "tReturn=22",
                             "rhReturn=50", "tOutdoor=-10",      "rhOutdoor=80"};

TEST(HxLibraryFailures, EachEndsInTheComponentsErrorCode) {
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.reg");
    ASSERT_TRUE(zantest::writeAll(empty, "ZANREG 1\n"));
    // The class registered, its library gone.
    hxtest::TempRegistry good;
    ASSERT_TRUE(good.registered());
    QString text = QString::fromUtf8(zantest::readAll(good.path()));
    const QString library = QFileInfo(zantest::stage("libostrel.so")).canonicalFilePath();
    // Without this check a path written differently in the registry would leave the replace
    // without effect, and the stale case would run on a valid entry.
    ASSERT_TRUE(text.contains(library)) << text.toStdString();
    text.replace(library, dir.filePath("moved/libostrel.so"));
    const QString stale = dir.filePath("stale.reg");
    ASSERT_TRUE(zantest::writeAll(stale, text.toUtf8()));

    // The wheel cases get the empty registry, yet their reason must speak of the library file.
    struct Case {
        const char* name;
        QStringList args;
        QString registry;
        const char* reason; // in the tool's message
    } cases[] = {
        {"no registry file", kPlates, dir.filePath("none.reg"), "class registry"},
        {"no entry in the registry", kPlates, empty, "class registry"},
        {"stale registry entry", kPlates, stale, "could not be made"},
        {"absent wheel library", QStringList{"--library=" + dir.filePath("libwendrix.so")} + kWheels, empty,
         "does not load"},
        {"relative wheel library", QStringList{"--library=stage/libwendrix.so"} + kWheels, empty,
         "absolute path"},
        {"a library without the exports",
         QStringList{"--library=" + zantest::stage("libostrel.so")} + kWheels, empty,
         "lacks the export SeleRota"},
    };
    for (const Case& c : cases) {
        const ToolRun r = Hxrec(c.args, c.registry);
        EXPECT_EQ(r.status, 0) << c.name;
        // Section 1 is the second line, after the one that names the product.
        EXPECT_EQ(r.out.section('\n', 1, 1), QStringLiteral("code -%1").arg(zan::hxselect::kErrMotoreAssente))
            << c.name << ": " << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(c.reason)) << c.name << ": " << r.err.toStdString();
    }
    // The same registry with the library in place serves the plates.
    EXPECT_TRUE(Hxrec(kPlates, good.path()).out.section('\n', 1, 1).startsWith("count "));
}

} // namespace
