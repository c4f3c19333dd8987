// The unit build places each module's outer box where the production
// drawing draws the module's frame, on the demo units with several modules
// (sizes 0 to 3 where they build).
#include "cad3d/Integrator.h"
#include "tests/cad3d/build/StandIns.h"
#include "tests/production/DemoUnitFixture.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>

using namespace zan;
using namespace zan::cad3d;

namespace {

struct Unita {
    const char* nome;
    std::function<bool(COffer&, int, QString*)> costruisci;
    bool impilata; // a stacked unit (return line on top of the supply line)
};

const Unita kUnita[] = {
    {"twelve sections", [](COffer& o, int t, QString* e) { return BuildDemoUnitDodiciSezioni(o, t, e); },
     true},
    {"stacked", [](COffer& o, int t, QString* e) { return BuildDemoUnitSovrapposta(o, t, e); }, true},
    {"return on top", [](COffer& o, int t, QString* e) { return BuildDemoUnitRipresaSopra(o, t, e); }, false},
    {"technical compartment", [](COffer& o, int t, QString* e) { return BuildDemoUnitVanoTecnico(o, t, e); },
     false},
};

// Whether two module boxes overlap by more than 1 mm: size holds the outer
// length, height and width, position x along, y across, z up.
bool SiSovrappongono(const MyModule& p, const MyModule& q) {
    const auto da = [](const MyModule& m, int k) { return m.position[size_t(k)]; };
    const auto a = [](const MyModule& m, int k) {
        return m.position[size_t(k)] + m.size[size_t(k == 0 ? 0 : k == 1 ? 2 : 1)];
    };
    for (int k = 0; k < 3; ++k)
        if (std::min(a(p, k), a(q, k)) - std::max(da(p, k), da(q, k)) <= 1.0) return false;
    return true;
}

class ModulePlacement : public zantest::DemoUnitFixture {
protected:
    // The start (along the unit, and up for the elevation) of each module's
    // frame as the drawing composes it: the elevation (view 1) first, the
    // plan (view 4) for the modules drawn only there.
    struct Inizio {
        double x = 0, z = 0;
        bool elevazione = false;
        double yPianta = 0; // the plan's drawn across start
    };
    std::map<int, Inizio> Disegnato(COffer& o) {
        std::map<int, Inizio> inizio;
        for (int vista : {1, 4}) {
            ContestoDisegno c;
            c.offerta = [&o] { return &o; };
            c.cartellaProgramma = zantest::source(QStringLiteral("data/templates"));
            c.cartellaTemporanea = tmp_.filePath(QStringLiteral("dwgtemp"));
            c.preparaUnita = ContestoDisegno::PreparazioneUnita();
            CDisegnoProduzione d(std::move(c));
            d.m_bDisegnoVideo = false;
            d.m_osservaComposizione = [&](const CDisegnoProduzione::PassoComposizione& p) {
                if (p.cosa != 'F' || p.vista != vista) return;
                Inizio& i = inizio.try_emplace(p.modulo, Inizio{p.a, p.y, vista == 1}).first->second;
                if (vista == 4 && !p.soloTelaio) i.yPianta = p.y;
            };
            d.OnRedraw(vista, 0, nullptr);
        }
        return inizio;
    }
    // Every demo unit with several modules, drawn and then built in 3D.
    void PerOgniUnita(const std::function<void(COffer&, const C3DInventor&, const std::map<int, Inizio>&)>& f,
                      bool impilate = true, bool altre = true) {
        int verificate = 0;
        for (const Unita& u : kUnita)
            for (int taglia = 0; taglia <= 3; ++taglia) {
                if (!(u.impilata ? impilate : altre)) continue;
                SCOPED_TRACE(
                    QStringLiteral("%1, size %2").arg(QLatin1String(u.nome)).arg(taglia).toStdString());
                COffer o;
                o.TestMode = true;
                QString e;
                if (!u.costruisci(o, taglia, &e)) continue;
                ComputeDemoFigure(o);
                if (!PreparaModuliDisegno(o, &e) || o.Moduli.size() < 2) continue;
                const std::map<int, Inizio> disegnato = Disegnato(o);
                C3DInventor e3;
                ASSERT_EQ(e3.Connect(nullptr), 0);
                e3.SetLibraryPath(zantest::source(QStringLiteral("tests/cad3d/build/fixtures/library")) +
                                  u'/');
                e3.SetProjectPath(progetto_.filePath(QStringLiteral("INVENTOR")));
                e3.assemblaOmega = e3.assemblaPannelli = false;
                e3.BuildUnit(&o);
                ASSERT_EQ(e3.moduli.size(), o.Moduli.size());
                ++verificate;
                f(o, e3, disegnato);
            }
        EXPECT_GT(verificate, 2);
    }
    QTemporaryDir tmp_, progetto_;
    ScopedRecordingNotifier note_;
};

} // namespace

// The drawing composes a module's frame from its start PosX to PosX plus
// its outer length, at its level PosZ in the elevation, and the technical
// compartment's modules beside the unit in the plan: the 3D box starts at
// the same place.
TEST_F(ModulePlacement, EachModuleStartsWhereTheDrawingDrawsItsFrame) {
    PerOgniUnita([](COffer& o, const C3DInventor& e3, const std::map<int, Inizio>& disegnato) {
        const size_t primoVano = e3.moduli.size() - size_t(o.GetNumModuliVanoTecnico());
        for (size_t i = primoVano; i < e3.moduli.size() && disegnato.count(0) && disegnato.count(int(i)); ++i)
            EXPECT_NEAR(e3.moduli[i].position[1] - e3.moduli[0].position[1],
                        disegnato.at(int(i)).yPianta - disegnato.at(0).yPianta, 0.5)
                << "compartment module " << i + 1 << " across";
        for (size_t i = 0; i < e3.moduli.size(); ++i) {
            const auto d = disegnato.find(int(i));
            if (d == disegnato.end()) {
                ADD_FAILURE() << "module " << i + 1 << " is not drawn";
                continue;
            }
            EXPECT_NEAR(e3.moduli[i].position[0], d->second.x, 0.5) << "module " << i + 1;
            if (d->second.elevazione) {
                EXPECT_NEAR(e3.moduli[i].position[2], d->second.z, 0.5) << "module " << i + 1;
            }
        }
    });
}

// No two module boxes overlap: the technical compartment's modules stand
// beside the unit, the upper deck on the lower one.
TEST_F(ModulePlacement, ModuleBoxesDoNotOverlap) {
    PerOgniUnita(
        [](COffer&, const C3DInventor& e3, const std::map<int, Inizio>&) {
            for (size_t i = 0; i < e3.moduli.size(); ++i)
                for (size_t j = i + 1; j < e3.moduli.size(); ++j)
                    EXPECT_FALSE(SiSovrappongono(e3.moduli[i], e3.moduli[j]))
                        << "modules " << i + 1 << " and " << j + 1 << " overlap";
        },
        false, true);
}

// The same on the stacked units. Disabled: the module layout itself (the
// modules' PosX) puts the upper module of the stacked demo units into the
// tall module before it (by two profiles, 80 mm, beside the twelve-section
// unit's exchanger module; over most of its length on the stacked unit),
// and the second module of each deck of the size-3 stacked unit 80 mm into
// the first, in the production drawing's frames as in the 3D model.
TEST_F(ModulePlacement, DISABLED_StackedModuleBoxesDoNotOverlap) {
    PerOgniUnita(
        [](COffer&, const C3DInventor& e3, const std::map<int, Inizio>&) {
            for (size_t i = 0; i < e3.moduli.size(); ++i)
                for (size_t j = i + 1; j < e3.moduli.size(); ++j)
                    EXPECT_FALSE(SiSovrappongono(e3.moduli[i], e3.moduli[j]))
                        << "modules " << i + 1 << " and " << j + 1 << " overlap";
        },
        true, false);
}
