// A component kept to the end of the process (as the program keeps its one
// component in a static) ends after the client kit's table of loaded
// libraries: the process still exits cleanly. Each case runs in a process
// of its own, started afresh, so that the component is made before the
// plate library is first loaded, as at start-up.
#include "components/hxselect/MotoreOstrel.h"
#include "tests/components/hxselect/HxFixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace zan::hxselect;

// `hxsel register` writes the staged library into the registry `file`.
bool Registra(const QString& file) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZAN_CLASS_REGISTRY", file);
    p.setProcessEnvironment(env);
    p.start(zantest::tool("hxsel"), {"register"});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

TEST(HxComponentAtExit, AStaticComponentEndsWithTheProcessWithoutAFault) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    const QString registry = dir.filePath("Classes.reg");
    zantest::ScopedEnvVar setting("ZAN_CLASS_REGISTRY", registry.toUtf8());
    ASSERT_TRUE(Registra(registry));
    struct Caso {
        const char* nome;
        bool componente; // the whole component, else its plate engine alone
    } casi[] = {{"the component", true}, {"the plate engine", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EXIT(
            {
                int n = 0;
                if (c.componente) {
                    static CHxSelect componente(hxtest::Settings());
                    n = componente.SelectRec(hxtest::WinterPlates());
                } else {
                    static CMotoreOstrel motore;
                    n = motore.Seleziona(hxtest::WinterPlates());
                }
                // The registry is read; the library stays loaded.
                dir.remove();
                std::fprintf(stderr, "plates %d\n", n);
                std::exit(n > 0 ? 0 : 2);
            },
            ::testing::ExitedWithCode(0), "plates [1-9]");
    }
}

} // namespace
