// The omega and panel placement inside the unit build, on the demo unit and
// the demo library: the module assembly holds its frame, its omegas and its
// panels; without the omegas the model fills the module's outer box, and
// with them the twelve-section unit's model fills the unit's outer box; a
// panel that cannot be made stops the panels of its module and of the
// modules after it.
#include "cad3d/Integrator.h"
#include "offer/DemoUnit.h"
#include "platform/cad3d/Cad3d.h"
#include "platform/cad3d/StepReadBack.h"
#include "platform/ui/Notifier.h"
#include "tests/production/DemoUnitFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using zan::cad3d::C3DInventor;

class Assembly : public zantest::DemoUnitFixture {
protected:
    // Builds the demo unit into the project folder with the library given.
    void Costruisci(C3DInventor& inv, const QString& libreria, bool omega,
                    const std::function<void(zan::COffer&)>& prima = {}) {
        ASSERT_NO_FATAL_FAILURE(DemoPronta(offerta_));
        if (prima) prima(offerta_);
        ASSERT_EQ(0, inv.Connect(nullptr));
        inv.SetLibraryPath(libreria + QLatin1Char('/'));
        inv.SetProjectPath(progetto_.path());
        inv.lavorazioniProfili = false;
        inv.lavorazioniPannelli = false;
        inv.assemblaOmega = omega;
        EXPECT_EQ(0, inv.BuildUnit(&offerta_));
        ASSERT_EQ(1u, inv.moduli.size());
    }
    int Occorrenze(const QString& assieme) {
        zan::solid::Application app;
        zan::solid::Document d = app.Open(progetto_.filePath(assieme), false);
        return d.OccurrenceCount();
    }
    zan::COffer offerta_;
    QTemporaryDir progetto_;
};

TEST_F(Assembly, WithoutOmegasTheModuleModelFillsItsOuterBox) {
    zan::ScopedRecordingNotifier messaggi;
    C3DInventor inv;
    ASSERT_NO_FATAL_FAILURE(Costruisci(inv, zantest::stage(QStringLiteral("3d/library")), false));
    EXPECT_EQ(0, inv.Report().code);
    const zan::cad3d::MyModule& m = inv.moduli[0];
    const zan::solid::StepBox b =
        zan::solid::StepBoundingBox(progetto_.filePath(QStringLiteral("modulo_01.stp")));
    EXPECT_NEAR(0, b.x0, 1.0);
    EXPECT_NEAR(0, b.y0, 1.0);
    EXPECT_NEAR(0, b.z0, 1.0);
    EXPECT_NEAR(m.size[0], b.x1, 1.0);
    EXPECT_NEAR(m.size[2], b.y1, 1.0);
    EXPECT_NEAR(m.size[1], b.z1, 1.0);
    // 8 corners and 12 profiles, then one occurrence per panel.
    EXPECT_EQ(20 + int(m.pannelli.size()), Occorrenze(QStringLiteral("modulo_01.zas")));
}

TEST_F(Assembly, EveryOmegaButTheMarkedOnesIsPlaced) {
    zan::ScopedRecordingNotifier messaggi;
    C3DInventor inv;
    // One omega marked with kind 12: the unit build collects it, the
    // placement leaves it out.
    ASSERT_NO_FATAL_FAILURE(
        Costruisci(inv, zantest::stage(QStringLiteral("3d/library")), true, [](zan::COffer& o) {
            zan::infoOmega& om = o.Moduli[0].Pareti[1].Omega[0];
            om.Marcato = 1;
            om.tipo = 12;
        }));
    EXPECT_EQ(0, inv.Report().code);
    const zan::cad3d::MyModule& m = inv.moduli[0];
    int omega = 0, marcati = 0;
    for (const zan::infoOmega& o : m.omegas) {
        omega += !C3DInventor::OmegaEscluso(o);
        marcati += o.Marcato && o.tipo == 12;
    }
    EXPECT_EQ(1, marcati);
    EXPECT_GT(omega, 0);
    EXPECT_EQ(20 + omega + int(m.pannelli.size()), Occorrenze(QStringLiteral("modulo_01.zas")));
}

TEST_F(Assembly, APanelThatCannotBeMadeStopsThePanels) {
    // A library without the plain panel of the demo unit's thickness.
    QTemporaryDir libreria;
    const QString da = zantest::stage(QStringLiteral("3d/library"));
    QDirIterator it(da, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString a = libreria.filePath(QDir(da).relativeFilePath(f));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(a).path()) && QFile::copy(f, a));
    }
    ASSERT_TRUE(QFile::remove(libreria.filePath(QStringLiteral("modulo40-25/PANN40_25.zpt"))));
    zan::ScopedRecordingNotifier messaggi;
    C3DInventor inv;
    ASSERT_NO_FATAL_FAILURE(Costruisci(inv, libreria.path(), false));
    EXPECT_EQ(1, inv.Report().code);
    // The first panel is a plain one: the module keeps its frame only.
    ASSERT_EQ(0, inv.moduli[0].pannelli[0].bDoor);
    EXPECT_EQ(20, Occorrenze(QStringLiteral("modulo_01.zas")));
    const QStringList testi = messaggi->texts();
    EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [](const QString& t) {
        return t.startsWith("Err 1 ");
    })) << testi.join(QLatin1Char('\n')).toStdString();
}

// The twelve-section unit (three modules, one stacked on top) built whole.
class AssemblyDodici : public zantest::DemoUnitFixture {
protected:
    // lavorazioni: the headless run's options (machinings on), else off.
    void Costruisci(C3DInventor& inv, const QString& libreria, bool lavorazioni = false) {
        offerta_.TestMode = true;
        QString e;
        ASSERT_TRUE(zan::BuildDemoUnitDodiciSezioni(offerta_, 1, &e)) << e.toStdString();
        zan::ComputeDemoFigure(offerta_);
        ASSERT_NO_FATAL_FAILURE(PreparaModuli(offerta_));
        ASSERT_EQ(0, inv.Connect(nullptr));
        inv.SetLibraryPath(libreria + QLatin1Char('/'));
        inv.SetProjectPath(progetto_.path());
        inv.lavorazioniProfili = lavorazioni;
        inv.lavorazioniPannelli = lavorazioni;
        inv.assemblaOmega = true;
        EXPECT_EQ(0, inv.BuildUnit(&offerta_));
        ASSERT_EQ(3u, inv.moduli.size());
    }
    int Occorrenze(const QString& assieme) {
        zan::solid::Application app;
        zan::solid::Document d = app.Open(progetto_.filePath(assieme), false);
        return d.OccurrenceCount();
    }
    static int Omeghe(const zan::cad3d::MyModule& m) {
        return int(std::count_if(m.omegas.begin(), m.omegas.end(),
                                 [](const zan::infoOmega& o) { return !C3DInventor::OmegaEscluso(o); }));
    }
    zan::COffer offerta_;
    QTemporaryDir progetto_;
};

TEST_F(AssemblyDodici, TheUnitModelWithItsOmegasFillsTheUnitsOuterBox) {
    zan::ScopedRecordingNotifier messaggi;
    C3DInventor inv;
    ASSERT_NO_FATAL_FAILURE(Costruisci(inv, zantest::stage(QStringLiteral("3d/library")), true));
    ASSERT_EQ(0, inv.Report().code) << messaggi->texts().join(QLatin1Char('\n')).toStdString();
    // The modules' boxes where the unit build places them (size: length,
    // height, width along x, z, y).
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    int omeghe = 0;
    for (const zan::cad3d::MyModule& m : inv.moduli) {
        const double dim[3] = {m.size[0], m.size[2], m.size[1]};
        for (size_t k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], m.position[k]);
            hi[k] = std::max(hi[k], m.position[k] + dim[k]);
        }
        omeghe += Omeghe(m);
    }
    ASSERT_GT(omeghe, 0);
    const zan::solid::StepBox b = zan::solid::StepBoundingBox(inv.Report().unitAssembly);
    EXPECT_NEAR(lo[0], b.x0, 1.0);
    EXPECT_NEAR(lo[1], b.y0, 1.0);
    EXPECT_NEAR(lo[2], b.z0, 1.0);
    EXPECT_NEAR(hi[0], b.x1, 1.0);
    EXPECT_NEAR(hi[1], b.y1, 1.0);
    EXPECT_NEAR(hi[2], b.z1, 1.0);
    RecordProperty("box", QString::asprintf("[%.1f %.1f] x [%.1f %.1f] x [%.1f %.1f]", b.x0, b.x1, b.y0, b.y1,
                                            b.z0, b.z1)
                              .toStdString());
    // Each module model alone fills its own box.
    for (size_t i = 0; i < inv.moduli.size(); ++i) {
        const zan::cad3d::MyModule& m = inv.moduli[i];
        const zan::solid::StepBox mb =
            zan::solid::StepBoundingBox(progetto_.filePath(QString::asprintf("modulo_%02d.stp", int(i + 1))));
        EXPECT_NEAR(0, mb.x0, 1.0) << i;
        EXPECT_NEAR(0, mb.y0, 1.0) << i;
        EXPECT_NEAR(0, mb.z0, 1.0) << i;
        EXPECT_NEAR(m.size[0], mb.x1, 1.0) << i;
        EXPECT_NEAR(m.size[2], mb.y1, 1.0) << i;
        EXPECT_NEAR(m.size[1], mb.z1, 1.0) << i;
        EXPECT_EQ(20 + Omeghe(m) + int(m.pannelli.size()),
                  Occorrenze(QString::asprintf("modulo_%02d.zas", int(i + 1))))
            << i;
    }
}

TEST_F(AssemblyDodici, APanelThatCannotBeMadeStopsThePanelsOfItsModuleAndOfTheModulesAfter) {
    QTemporaryDir libreria;
    const QString da = zantest::stage(QStringLiteral("3d/library"));
    QDirIterator it(da, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString a = libreria.filePath(QDir(da).relativeFilePath(f));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(a).path()) && QFile::copy(f, a));
    }
    ASSERT_TRUE(QFile::remove(libreria.filePath(QStringLiteral("modulo40-25/PANN40_25.zpt"))));
    zan::ScopedRecordingNotifier messaggi;
    C3DInventor inv;
    ASSERT_NO_FATAL_FAILURE(Costruisci(inv, libreria.path()));
    EXPECT_EQ(1, inv.Report().code);
    // The first module's first panel is a plain one: no module gets a panel,
    // each keeps its frame and its omegas.
    ASSERT_EQ(0, inv.moduli[0].pannelli[0].bDoor);
    for (size_t i = 0; i < inv.moduli.size(); ++i)
        EXPECT_EQ(20 + Omeghe(inv.moduli[i]), Occorrenze(QString::asprintf("modulo_%02d.zas", int(i + 1))))
            << i;
}

} // namespace
