// The rotor-verification component is bound once, at load, from an absolute
// path only; without it large wheels report 2200 and small ones are calculated.
#include "tests/support/TestSupport.h"
#include "tools/wheeldump/WheelDump.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Library() {
    return zantest::stage("libwendrix.so");
}
QString Fake() {
    return QCoreApplication::applicationDirPath() + "/libwendrixfakerotor.so";
}

// The harness in a process of its own; setting: the variable's value, or
// unset when null.
QString RunHarness(const char* setting, const QString& library, double diameter) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("WENDRIX_ROTOR_LIBRARY");
    if (setting) env.insert("WENDRIX_ROTOR_LIBRARY", QString::fromUtf8(setting));
    p.setProcessEnvironment(env);
    p.start(zantest::tool("wheeldump"),
            {"--library=" + library, "diameter=" + QString::number(diameter), "summerFlag=0"});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput()).section('\n', 0, 0);
}

TEST(WendrixBinding, AbsentComponent) {
    // This process binds to a file that does not exist.
    setenv("WENDRIX_ROTOR_LIBRARY", "/nonexistent/librotorverify.so", 1);
    wheeldump::WendrixApi api;
    std::string error;
    ASSERT_TRUE(api.load(Library().toStdString(), &error)) << error;
    wheeldump::SelectionInput in;
    in.diameter = 2600;
    EXPECT_EQ(wheeldump::Run(api, in).result, 2200);
    in.diameter = 2000;
    EXPECT_EQ(wheeldump::Run(api, in).result, 1);
    // The sweep skips the large wheels and records 1104 for them.
    in.diameter = 0;
    in.flowSupply = in.flowExtract = 120000;
    EXPECT_EQ(wheeldump::Run(api, in).result, 1104);
    // The golden dump of a sweep across 2500 mm and a given large wheel.
    in.flowSupply = 40000;
    in.flowExtract = 36000;
    in.minEfficiency = 75;
    in.maxPressureDrop = 350;
    std::string text = wheeldump::Print(wheeldump::Run(api, in));
    in.diameter = 3000;
    text += wheeldump::Print(wheeldump::Run(api, in));
    EXPECT_TRUE(zantest::matchesGolden(QByteArray::fromStdString(text), "tests/wheelsel/golden/absent.txt"));
}

TEST(WendrixBinding, OnlyAnAbsoluteFileWithTheEntryBinds) {
    const QString fake = Fake();
    const QByteArray fakePath = fake.toUtf8();
    EXPECT_EQ(RunHarness(fakePath.constData(), Library(), 2600), "result 1");
    EXPECT_EQ(RunHarness("libwendrixfakerotor.so", Library(), 2600), "result 2200");
    EXPECT_EQ(RunHarness("./libwendrixfakerotor.so", Library(), 2600), "result 2200");
    const QByteArray noEntry = Library().toUtf8();
    EXPECT_EQ(RunHarness(noEntry.constData(), Library(), 2600), "result 2200");
    EXPECT_EQ(RunHarness("/nonexistent/x.so", Library(), 2000), "result 1");

    // Unset: the component file beside libwendrix.so itself.
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(Library(), dir.filePath("libwendrix.so")));
    EXPECT_EQ(RunHarness(nullptr, dir.filePath("libwendrix.so"), 2600), "result 2200");
    ASSERT_TRUE(QFile::copy(fake, dir.filePath("librotorverify.so")));
    EXPECT_EQ(RunHarness(nullptr, dir.filePath("libwendrix.so"), 2600), "result 1");
}

} // namespace
