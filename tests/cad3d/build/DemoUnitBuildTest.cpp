// The unit build over the twelve-section demo unit (three transport
// modules): the whole unit, and one module of it.
#include "cad3d/Integrator.h"
#include "platform/cad3d/Cad3d.h"
#include "tests/cad3d/build/StandIns.h"
#include "tests/production/DemoUnitFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace zan;
using namespace zan::cad3d;

namespace {

class DemoBuild : public zantest::DemoUnitFixture {
protected:
    // Runs the calls a build needs in order: connect, library path, project path, selection, then
    // the build on the shared offer. A failed ASSERT returns from this helper alone, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE to stop the test too.
    void Esporta(C3DInventor& e, short selezione) {
        ASSERT_EQ(e.Connect(nullptr), 0);
        e.SetLibraryPath(zantest::source(QStringLiteral("tests/cad3d/build/fixtures/library")) + u'/');
        e.SetProjectPath(progetto_.filePath(QStringLiteral("INVENTOR")));
        // Zero-based module index; -1 builds the whole unit.
        e.moduloSelezionato = selezione;
        e.BuildUnit(&o_);
    }
    COffer o_;
    QTemporaryDir progetto_;
    ScopedRecordingNotifier note_;
};

} // namespace

TEST_F(DemoBuild, WholeUnitAndOneModule) {
    o_.TestMode = true;
    QString errore;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(o_, 1, &errore)) << errore.toStdString();
    ComputeDemoFigure(o_);
    ASSERT_NO_FATAL_FAILURE(PreparaModuli(o_));
    const size_t nModuli = o_.Moduli.size();
    // The second build selects index 2, so fewer than three modules would leave nothing to
    // compare.
    ASSERT_GE(nModuli, 3u);

    C3DInventor tutto;
    ASSERT_NO_FATAL_FAILURE(Esporta(tutto, -1));
    EXPECT_EQ(tutto.Report().code, 0) << note_->texts().join(u'|').toStdString();
    ASSERT_EQ(tutto.moduli.size(), nModuli);
    size_t pannelli = 0;
    for (const MyModule& m : tutto.moduli) {
        pannelli += m.pannelli.size();
        for (const svilPann& p : m.pannelli) {
            EXPECT_GE(p.wallIndex, 0);
            EXPECT_GT(p.spessore, 0);
        }
        EXPECT_EQ(m.info.moduleName, u"modulo");
        // The stacked unit's return module stands on the supply line.
        if (m.upperModule) {
            EXPECT_GT(m.position[2], 0);
        }
    }
    // Strictly greater, so at least one module must carry more than one panel.
    EXPECT_GT(pannelli, nModuli);
    // File numbers are one-based and padded to two digits: index 0 gives modulo_01.zas.
    for (size_t i = 0; i < nModuli; ++i)
        EXPECT_TRUE(QFile::exists(
            QDir(tutto.ProjectPath())
                .filePath(QStringLiteral("modulo_%1.zas").arg(i + 1, 2, 10, QLatin1Char('0')))));

    // Selection 2: the third module alone, numbered 01.
    C3DInventor uno;
    // A separate project folder is needed: the whole build already left a modulo_02.zas in the
    // first one, which would break the last check.
    QTemporaryDir altra;
    ASSERT_EQ(uno.Connect(nullptr), 0);
    uno.SetLibraryPath(tutto.LibraryPath());
    uno.SetProjectPath(altra.filePath(QStringLiteral("INVENTOR")));
    uno.moduloSelezionato = 2;
    uno.BuildUnit(&o_);
    EXPECT_EQ(uno.Report().code, 0) << note_->texts().join(u'|').toStdString();
    ASSERT_EQ(uno.moduli.size(), 1u);
    // The single module sits at index 0 here but at index 2 in the whole build; size and panel
    // count must not depend on the selection.
    EXPECT_EQ(uno.moduli[0].size, tutto.moduli[2].size);
    EXPECT_EQ(uno.moduli[0].pannelli.size(), tutto.moduli[2].pannelli.size());
    EXPECT_TRUE(QFile::exists(QDir(uno.ProjectPath()).filePath(QStringLiteral("modulo_01.zas"))));
    EXPECT_FALSE(QFile::exists(QDir(uno.ProjectPath()).filePath(QStringLiteral("modulo_02.zas"))));
}
