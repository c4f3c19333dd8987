// The demo template library as staged: every code set's folder holds the
// module assembly, its corner, its three frame profiles, its omega and the
// panels and doors of every wall thickness; every template starts with its
// kind and names only files that are there; the demo unit finds a template
// for each of its panels.
#include "cad3d/Integrator.h"
#include "platform/cad3d/Cad3d.h"
#include "platform/cad3d/StepReadBack.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The tests that only list or read files use this folder directly. Those that save documents first
// copy it to a temporary folder, so the staged files keep their content between tests.
QString Libreria() {
    return zantest::stage(QStringLiteral("3d/library"));
}

// Reads a template as its meaningful lines: a comment runs from the first # to the end of the
// line, and blank lines are dropped. A line such as 'part "X"  # note' comes back as 'part "X"'.
// The cut ignores quotes, so a # inside a quoted name would also end the line. A file that can't
// be opened gives an empty list, the same as an empty file.
QStringList Righe(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList r;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString s = l.section(QLatin1Char('#'), 0, 0).trimmed();
        if (!s.isEmpty()) r << s;
    }
    return r;
}

// One code set: its folder, then template names without extension. profilo1 still needs an axis
// letter (L, H or P), and pannello, porta1 and porta2 need a thickness and an optional A or B.
// angolo and profilo2 are complete names.
struct Serie {
    const char *cartella, *angolo, *profilo1, *profilo2, *pannello, *porta1, *porta2;
};
// Sets may share template names, as the first two do for corner and profiles, but each folder must
// still hold its own file because every lookup is made inside the set's folder.
constexpr Serie kSerie[] = {
    {"modulo40-25", "AC430-2500", "P140-2500", "P240-2500", "PANN40", "DOOR140", "DOOR240"},
    {"modulo35-50", "AC430-2500", "P140-2500", "P240-2500", "PANN35", "DOOR135", "DOOR235"},
    {"modulo70-50", "ADP730-500", "P170-5000", "P270-5000", "PANN70", "DOOR170", "DOOR270"},
    {"modulo60-63", "ADP730-500", "P160-6300", "P260-6300", "PANN60", "DOOR160", "DOOR260"},
};

// Each set is checked for 51 files: the assembly, corner and omega, three axis profiles, and 45
// panels and doors (5 thicknesses x 3 templates x 3 variants). A missing file is reported by name
// and the check goes on, so one run lists all the gaps.
TEST(Library, EveryCodeSetHasItsModuleCornerProfilesOmegaPanelsAndDoors) {
    const QDir lib(Libreria());
    ASSERT_TRUE(lib.exists(QStringLiteral("Centrale.zas"))) << Libreria().toStdString();
    for (const Serie& s : kSerie) {
        const QDir d(lib.filePath(QLatin1String(s.cartella)));
        QStringList attesi{QStringLiteral("modulo.zas"), QLatin1String(s.angolo) + ".zpt",
                           QLatin1String(s.profilo2) + ".zpt"};
        for (const char* asse : {"L", "H", "P"})
            attesi << QLatin1String(s.profilo1) + QLatin1String(asse) + ".zpt";
        // The empty variant is the plain template: PANN40 at 25 gives PANN40_25.zpt,
        // PANN40_25A.zpt and PANN40_25B.zpt.
        for (int thk : {25, 42, 46, 50, 63})
            for (const char* t : {s.pannello, s.porta1, s.porta2})
                for (const char* v : {"", "A", "B"})
                    attesi
                        << QStringLiteral("%1_%2%3.zpt").arg(QLatin1String(t)).arg(thk).arg(QLatin1String(v));
        for (const QString& a : attesi)
            EXPECT_TRUE(d.exists(a)) << s.cartella << "/" << a.toStdString();

        // The module assembly: the twelve profile occurrences by the names the
        // export looks for, each on the profile template of its axis.
        const QStringList righe = Righe(d.filePath(QStringLiteral("modulo.zas")));
        for (const char* asse : {"L", "H", "P"})
            for (int k = 1; k <= 4; ++k) {
                // For the first set with axis L and k = 1 this is: occurrence "P140-2500L:1"
                // "P140-2500L.zpt", plus a space. The closing space demands that something follows
                // the file name on the line, since Righe trims trailing blanks.
                const QString nome = QStringLiteral("occurrence \"%1%2:%3\" \"%1%2.zpt\" ")
                                         .arg(QLatin1String(s.profilo1), QLatin1String(asse))
                                         .arg(k);
                // Only the start of the line is compared, so the order of the occurrences and
                // whatever follows the file name are free.
                EXPECT_TRUE(std::any_of(righe.begin(), righe.end(),
                                        [&](const QString& r) { return r.startsWith(nome); }))
                    << s.cartella << " " << nome.toStdString();
            }
        // A box has eight corners. The prefix stops at the colon, so this counts the occurrences
        // without checking their numbers or the file they use.
        EXPECT_EQ(8, std::count_if(righe.begin(), righe.end(),
                                   [&](const QString& r) {
                                       return r.startsWith(
                                           QStringLiteral("occurrence \"%1:").arg(QLatin1String(s.angolo)));
                                   }))
            << s.cartella;
    }
}

TEST(Library, EveryTemplateStartsWithItsKindAndNamesOnlyFilesThatAreThere) {
    // Group 1 is the keyword, with the occurrence's name if it has one; group 2 is the file. Both
    // forms, include "file" and occurrence "name" "file", therefore yield the file as captured(2).
    // The ^ keeps a quoted name further along a line from matching.
    const QRegularExpression riferimento(QStringLiteral("^(include|occurrence \"[^\"]*\") \"([^\"]+)\""));
    int file = 0;
    QDirIterator it(Libreria(), {QStringLiteral("*.zpt"), QStringLiteral("*.zas")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++file;
        const QStringList righe = Righe(path);
        // This has to be fatal, because first() on an empty list is undefined.
        ASSERT_FALSE(righe.isEmpty()) << path.toStdString();
        // The trailing space makes the kind a whole word, so a line starting with a longer word
        // such as "parts" is refused.
        const QString tipo =
            path.endsWith(QLatin1String(".zas")) ? QStringLiteral("assembly ") : QStringLiteral("part ");
        EXPECT_TRUE(righe.first().startsWith(tipo)) << path.toStdString();
        for (const QString& r : righe) {
            const auto m = riferimento.match(r);
            if (!m.hasMatch()) continue;
            // A reference is resolved against the folder of the file that names it, not against
            // the library root or the working directory.
            EXPECT_TRUE(QFileInfo::exists(QFileInfo(path).dir().filePath(m.captured(2))))
                << path.toStdString() << ": " << r.toStdString();
        }
    }
    // Without a lower bound the loop would pass on an empty or wrongly staged folder, where it has
    // nothing to check.
    EXPECT_GT(file, 100);
}

// A copy of the staged library in a temporary folder, for the engine to
// save documents in.
bool CopiaLibreria(const QString& da, const QString& a) {
    QDirIterator it(da, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // Keeping the path relative to the source root preserves the subfolders, and with them the
        // references that templates make relative to their own folder.
        const QString target = a + QLatin1Char('/') + QDir(da).relativeFilePath(f);
        // QFile::copy doesn't overwrite, so the target folder must not already hold these files.
        // The first failure stops the copy and leaves the part already made.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(f, target)) return false;
    }
    return true;
}

TEST(Library, EveryTemplateModelsInTheEngine) {
    // Declared before the application, so it is destroyed after it: the folder is removed only
    // once the engine object is gone.
    QTemporaryDir dir;
    ASSERT_TRUE(CopiaLibreria(Libreria(), dir.path()));
    zan::solid::Application app;
    QDirIterator it(dir.path(), {QStringLiteral("*.zpt"), QStringLiteral("*.zas")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int n = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        // The shared pieces of common/ are only included: they use the
        // values their includer declares.
        if (path.contains(QLatin1String("/common/"))) continue;
        // The try is inside the loop so that a template the engine rejects is reported with its
        // path and the remaining ones are still modelled.
        try {
            zan::solid::Document d = app.Open(path, false);
            d.Update();
            if (d.Kind() == zan::solid::DocumentKind::Part) {
                EXPECT_TRUE(d.HasPropertySet(QStringLiteral("Design Tracking Properties")))
                    << path.toStdString();
            }
            d.Close();
            // Reached only when open, update and close have all succeeded, so the final bound
            // counts templates that really modelled.
            ++n;
        } catch (const zan::solid::Error& e) {
            ADD_FAILURE() << path.toStdString() << ": " << e.text().toStdString();
        }
    }
    EXPECT_GT(n, 100);
}

// Extent of the box along axis k: 0 is X, 1 is Y, and any other value gives Z.
double Dim(const zan::solid::StepBox& b, int k) {
    return k == 0 ? b.x1 - b.x0 : k == 1 ? b.y1 - b.y0 : b.z1 - b.z0;
}

TEST(Library, TheModuleFrameFillsTheBoxOfItsProfileLengthsAndCorners) {
    QTemporaryDir dir;
    ASSERT_TRUE(CopiaLibreria(Libreria(), dir.path()));
    zan::solid::Application app;
    // Frame size of each set; the profiles' default length is 1000 mm.
    const std::pair<const char*, double> serie[] = {
        {"modulo40-25", 60}, {"modulo35-50", 60}, {"modulo70-50", 90}, {"modulo60-63", 80}};
    // Each side should measure one profile length plus a corner at both ends: 1000 + 2 x 60 = 1120
    // mm for the first set and 1000 + 2 x 90 = 1180 mm for modulo70-50.
    for (const auto& [cartella, F] : serie) {
        const QString path = dir.path() + "/" + cartella + "/modulo.zas";
        zan::solid::Document d = app.Open(path, false);
        d.Update();
        d.Save();
        d.Close();
        const zan::solid::StepBox b =
            zan::solid::StepBoundingBox(dir.path() + "/" + cartella + "/modulo.stp");
        EXPECT_NEAR(0, b.x0, 0.01) << cartella;
        EXPECT_NEAR(0, b.y0, 0.01) << cartella;
        EXPECT_NEAR(0, b.z0, 0.01) << cartella;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(1000 + 2 * F, Dim(b, k), 0.01) << cartella << " " << k;
        // Twelve profiles and eight corners, one solid each, which agrees with the occurrences
        // counted in the assembly file.
        EXPECT_EQ(20, b.solids) << cartella;
    }
}

TEST(Library, PanelsDoorsAndOmegasHaveTheFramesThePlacementAssumes) {
    QTemporaryDir dir;
    ASSERT_TRUE(CopiaLibreria(Libreria(), dir.path()));
    zan::solid::Application app;
    const QString d40 = dir.path() + QStringLiteral("/modulo40-25/");
    // Edits a template, saves it and measures the STEP file of the same base name. The edit must
    // come before Update, or the saved geometry would still have the old values. The changes stay
    // in the temporary copy, so a second call with the same name would start from the edited
    // template.
    auto box = [&](const QString& name, const std::function<void(zan::solid::Document&)>& edit) {
        zan::solid::Document d = app.Open(d40 + name + ".zpt", false);
        edit(d);
        d.Update();
        d.Save();
        d.Close();
        return zan::solid::StepBoundingBox(d40 + name + ".stp");
    };
    const auto size = [](zan::solid::Document& d) {
        d.SetParameterExpression(QStringLiteral("LEN"), QStringLiteral("800"));
        d.SetParameterExpression(QStringLiteral("ALT"), QStringLiteral("1200"));
    };
    // The panel: [0, LEN] x [0, ALT] x [0, THK], three solids.
    const zan::solid::StepBox p = box(QStringLiteral("PANN40_50"), size);
    EXPECT_NEAR(0, p.x0, 0.01);
    EXPECT_NEAR(800, p.x1, 0.01);
    EXPECT_NEAR(0, p.y0, 0.01);
    EXPECT_NEAR(1200, p.y1, 0.01);
    // Z = 0 is the inner face and Z = thickness the outer one. The placement tests start from this
    // same box, so moving the template's origin would put every placed panel off its wall.
    EXPECT_NEAR(0, p.z0, 0.01);
    EXPECT_NEAR(50, p.z1, 0.01);
    EXPECT_EQ(3, p.solids);
    // The door: its hinges and handle sit flush in the outer face; the
    // porthole adds its pane when switched on.
    const zan::solid::StepBox porta = box(QStringLiteral("DOOR140_50"), size);
    EXPECT_NEAR(0, porta.z0, 0.01);
    EXPECT_NEAR(50, porta.z1, 0.01);
    EXPECT_EQ(6, porta.solids);
    EXPECT_NEAR(0, porta.x0, 0.01);
    EXPECT_NEAR(800, porta.x1, 0.01);
    // size is called inside this edit so that the door has the same dimensions as the plain one
    // and the pane is the only difference in the solid count.
    const zan::solid::StepBox oblo = box(QStringLiteral("DOOR140_50B"), [&](zan::solid::Document& d) {
        size(d);
        d.SetFeatureSuppressed(QStringLiteral("OBLO"), false);
    });
    EXPECT_EQ(porta.solids + 1, oblo.solids);
    // The omega: X over [0, LEN]; from the outer face (Y = -27) to the
    // flanges, the crown over Z in [0, 40] with its flanges either side.
    const zan::solid::StepBox o = box(QStringLiteral("P240-2500"), [](zan::solid::Document& d) {
        d.SetParameterExpression(QStringLiteral("LEN"), QStringLiteral("780"));
    });
    EXPECT_NEAR(0, o.x0, 0.01);
    EXPECT_NEAR(780, o.x1, 0.01);
    // These four limits are the section the placement tests use for a depth of 27 and a crown of
    // 40: Y from -27 to 1.5, and Z from 0 - 25 to 40 + 25.
    EXPECT_NEAR(-27, o.y0, 0.01);
    EXPECT_NEAR(1.5, o.y1, 0.01);
    EXPECT_NEAR(-25, o.z0, 0.01);
    EXPECT_NEAR(65, o.z1, 0.01);
}

} // namespace
