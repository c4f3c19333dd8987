// The solid-model engine: templates, parameters, features, cuts,
// assemblies, STEP files and journals.
#include "platform/cad3d/Cad3d.h"
#include "platform/cad3d/Render.h"
#include "platform/cad3d/StepReadBack.h"
#include "platform/ui/Clock.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zan::solid;

namespace {

// The copy keeps the fixture's name unless `as` gives another, which lets one fixture stand in a
// folder twice. The checks are EXPECTs, so a failed copy is reported but the path is still
// returned and the test goes on.
QString copyFixture(const QTemporaryDir& dir, const QString& name, const QString& as = {}) {
    const QString target = dir.filePath(as.isEmpty() ? name : as);
    // QFile::copy refuses to overwrite. Without this removal a second call for the same name would
    // fail, and tests call it again to put a saved document back to its fixture text.
    QFile::remove(target);
    EXPECT_TRUE(
        QFile::copy(zantest::source(QStringLiteral("tests/platform/cad3d/fixtures/") + name), target));
    // The copy takes over the source's permissions. A read-only source tree would otherwise give a
    // document that cannot be saved.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(zantest::writeAll(path, text));
    return path;
}

// The volume of the table's first part line.
double firstVolume(const QString& stp) {
    // The volume is the last field of the line: "plate solids 1 box ... volume 200000.0" gives
    // 200000. Text that is no number gives 0, so a missing table fails the comparison instead of
    // passing it.
    const QString table = StepReadBackTable(stp);
    const QString line = table.section(QLatin1Char('\n'), 0, 0);
    return line.section(QLatin1Char(' '), -1).toDouble();
}

// Swaps whatever follows the last dot, so plate.zpt gives plate.stp. A part and an assembly with
// the same base name in one folder would therefore share one STEP path.
QString stepOf(const QString& doc) {
    return doc.left(doc.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".stp");
}

// Tests spell this moment out again as text when they look into STEP headers, and one adds a day
// to it, so those strings must change together with it.
const QDateTime fixed(QDate(2026, 5, 4), QTime(10, 20, 30));

} // namespace

// Each row is a document text and a piece of the message it must raise, mostly ":line: cause". The
// rows cover syntax, numbers, dimensions, includes and references between files.
TEST(CadEngine, ParseErrorsNameFileLineAndCause) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"part p\nfrobnicate 1\n", ":2: unknown statement \"frobnicate\""},
        {"part p\ncolour c 1 2 x\n", ":2: bad number \"x\""},
        {"part p\nparam A 10\nvalue B = A + C\n", ":3: unknown name \"C\" in expression"},
        {"part p\ncolour c 1 2 3\nsolid a c box 0 0 0 1 1 1\ncut b box 0 0 0 1 1 1\n",
         ":4: cut names an unknown solid \"b\""},
        {"part p\ncolour c 1 2 3\nfeature F active\nsolid a c box 0 0 0 1 1 1\n", ":3: feature F has no end"},
        {"part p\ncolour c 1 2 3\nsolid a c box 0 0 0 0 1 1\n", ":3: a: dx must be positive"},
        {"part p\ncolour c 1 2 3\nsolid a c cylinder Z 0 0 0 -1 5\n", ":3: a: radius must be positive"},
        {"part p\nparam A 1e400\n", ":2: bad number \"1e400\""},
        {"part p\ncolour c 1 2 3\nsolid a c box 0 0 0 nan 1 1\n", ":3: unknown name \"nan\""},
        {"hello\n", ":1: not a document"},
        {"part p\ninclude \"loop.zpt\"\n", "include loop"},
        {"part p\ninclude \"asm.zas\"\n", ":2: include of an assembly"},
        {"part p\nocurrence \"a\" \"b.zpt\" translate 0 0 0\n", ":2: unknown statement"},
        {"assembly a\noccurrence \"x\" \"a.zas\" translate 0 0 0\n", "contain itself"},
        {"assembly a\noccurrence \"x\" \"asm.zas\" translate LEN@\"y\" 0 0\n",
         ":2: unknown occurrence \"y\""},
        {"assembly a\noccurrence \"x\" \"gone.zpt\" translate 0 0 0\n", "gone.zpt is missing"},
        {"part p\nparam A 1\nset NOPE 5\n", "t.zpt: unknown parameter \"NOPE\""},
        {"part p\nsuppress NOPE 1\n", ":2: unknown feature \"NOPE\""},
        {"part p\nproperty \"Nope\" 1 \"x\"\n", ":2: unknown property set \"Nope\""},
    };
    // loop.zpt and asm.zas must exist before the cases run, so that the include and occurrence
    // rows fail for the reason they name. gone.zpt is left unwritten on purpose.
    QTemporaryDir dir;
    write(dir, "loop.zpt", "part loop\ninclude \"loop.zpt\"\n");
    write(dir, "asm.zas", "assembly a\n");
    for (const auto& c : cases) {
        // The first word of the text picks the file name. The self-containing assembly relies on
        // being a.zas, and the unknown-parameter row expects "t.zpt" in its message.
        const QString path =
            write(dir, QString::fromLatin1(c.text).startsWith("assembly") ? "a.zas" : "t.zpt", c.text);
        // The same two paths are written again and again, so each case gets its own Application
        // and meets no document held open from the case before.
        Application app;
        try {
            // Open and Update share the try block because a row passes whichever of the two raises
            // its error.
            Document d = app.Open(path, true);
            d.Update();
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const Error& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.expected)))
                << c.text << " gave: " << e.text().toStdString();
            // Whatever the cause, the message must also name a document: "zp" matches the .zpt
            // names, "zas" the assemblies.
            EXPECT_TRUE(e.text().contains(QStringLiteral("zp")) || e.text().contains(QStringLiteral("zas")))
                << "no file named: " << e.text().toStdString();
        }
    }
}

TEST(CadEngine, ParametersFeaturesAndMassShapeTheSolids) {
    QTemporaryDir dir;
    const QString path = copyFixture(dir, "panel.zpt");
    zan::ScopedFixedClock clock(fixed);
    Application app;
    Document d = app.Open(path, true);
    // HALF is computed from LEN, so it is read before and after the change: 120 cm is 1200 mm, and
    // HALF goes from 500 to 600 without an Update or Save in between.
    EXPECT_DOUBLE_EQ(d.Parameter("HALF"), 500);
    d.SetParameterExpression("LEN", "120 cm");
    d.SetParameterExpression("ALT", "600.0 mm");
    EXPECT_DOUBLE_EQ(d.Parameter("HALF"), 600);
    d.Save();
    EXPECT_NEAR(firstVolume(stepOf(path)), 1200.0 * 600 * 50, 1);

    // Switching OBLO on cuts a hole of radius 100 through the 50 mm panel and puts a second solid,
    // 30 mm deep, in it.
    d.SetFeatureSuppressed("OBLO", false);
    d.Save();
    const QString table = StepReadBackTable(stepOf(path));
    // In numbers: 36,000,000 less 1,570,796 for the hole plus 942,478 for the second solid is
    // about 35,371,681. The tolerance of one in ten thousand allows about 3,600.
    EXPECT_NEAR(firstVolume(stepOf(path)), 1200.0 * 600 * 50 - M_PI * 100 * 100 * 50 + M_PI * 100 * 100 * 30,
                1200.0 * 600 * 50 * 1e-4)
        << table.toStdString();
    // Two solids now, but still the box of the plain panel: the second solid stays within it.
    EXPECT_TRUE(table.contains("panel solids 2 box 0.00 0.00 0.00 1200.00 600.00 50.00"))
        << table.toStdString();

    // Units, words and overflow are all refused by exception. The reopened document below still
    // has LEN 1200, so no refused value was kept.
    for (const char* bad : {"abc", "nan mm", "inf", "1e999"})
        EXPECT_THROW(d.SetParameterExpression("LEN", bad), Error) << bad;
    EXPECT_THROW(d.SetParameterExpression("NOPE", "1"), Error);
    EXPECT_THROW(d.SetFeatureSuppressed("NOPE", true), Error);
    EXPECT_THROW(d.SetProperty("Nope", 1, "x"), Error);
    // Here the set name is known and the index 4 is what gets refused.
    EXPECT_THROW(d.SetProperty("Design", 4, "x"), Error);
    EXPECT_THROW(d.SetMass(std::nan("")), Error);
    EXPECT_THROW(d.Parameter("NOPE"), Error);
    d.SetProperty("Design", 2, "estimate");
    d.SetMass(12.5);
    d.SetKey("k1 2");
    d.Save();
    d.Close();
    // The key is read by path after Close, so it has to come from the saved file and not from the
    // open document.
    EXPECT_EQ(ReadDocumentKey(path), "k1 2");

    // The saved document opens to the same model.
    Document again = app.Open(path, true);
    EXPECT_DOUBLE_EQ(again.Parameter("LEN"), 1200);
    again.Update();
    again.Save();
    // The property, mass and key set in between must not touch the geometry, so the table equals
    // the one taken before them.
    EXPECT_EQ(StepReadBackTable(stepOf(path)), table);
}

TEST(CadEngine, CutsThroughAllAndByDepthOnLocatedFaces) {
    QTemporaryDir dir;
    const QString path = copyFixture(dir, "plate.zpt");
    Application app;
    Document d = app.Open(path, true);
    // The face is found by a point lying on it, within a tolerance: (50, 50, 10) is on the top of
    // the 200 x 100 x 10 plate.
    const FaceRef top = d.LocateFace({50, 50, 10}, 0.01);
    EXPECT_DOUBLE_EQ(top.normal.z, 1);
    Sketch s = d.NewSketch(top, 3, 1);
    s.AddCircle(50, 50, 20);
    d.CutThroughAll(s);
    Sketch side = d.NewSketch(d.Face(2), 3, 1); // +X face: x = +Z, y = +X cross +Z = -Y
    // With sketch y running along -Y, the box from -30 to -10 covers Y 10 to 30 of the plate, and
    // sketch x 2 to 8 is Z 2 to 8. That makes a pocket of 6 x 20, cut 5 deep.
    side.AddBox(2, -30, 8, -10);
    d.CutByDistance(side, 5);
    d.Save();
    // 200,000 less 12,566 for the through hole and 600 for the pocket: about 186,834.
    const double expected = 200.0 * 100 * 10 - M_PI * 20 * 20 * 10 - 6.0 * 20 * 5;
    EXPECT_NEAR(firstVolume(stepOf(path)), expected, expected * 1e-4);
    EXPECT_THROW(d.LocateFace({500, 500, 500}, 0.01), Error);
    // Face numbers end at 6 even now that the hole and the pocket have given the solid more faces.
    EXPECT_THROW(d.Face(7), Error);
    d.Close();
    // Replayed on open.
    Document again = app.Open(path, true);
    again.Save();
    EXPECT_NEAR(firstVolume(stepOf(path)), expected, expected * 1e-4);
}

// A work axis lying in the face becomes sketch x; one along the normal is replaced by Y cross
// normal. In every row the origin is the model origin dropped onto the face's plane, and sketch y
// is the normal crossed with sketch x.
TEST(CadEngine, SketchFrameFollowsTheWorkAxisOrYCrossNormal) {
    QTemporaryDir dir;
    Application app;
    Document d = app.Open(copyFixture(dir, "plate.zpt"), true);
    struct Case {
        int face, axis;
        Vec3 origin, x, y;
    } cases[] = {
        {5, 1, {0, 0, 10}, {1, 0, 0}, {0, 1, 0}},   // top, X in the plane
        {5, 3, {0, 0, 10}, {1, 0, 0}, {0, 1, 0}},   // top, Z normal: Y x +Z = +X
        {2, 3, {200, 0, 0}, {0, 0, 1}, {0, -1, 0}}, // +X face, Z projected
        {2, 1, {200, 0, 0}, {0, 0, -1}, {0, 1, 0}}, // +X face, X normal: Y x +X = -Z
        {6, 3, {0, 0, 0}, {-1, 0, 0}, {0, 1, 0}},   // bottom: Y x -Z = -X
    };
    for (const auto& c : cases) {
        const Sketch s = d.NewSketch(d.Face(c.face), c.axis, 1);
        for (auto [got, want] : {std::pair{s.origin, c.origin}, {s.xAxis, c.x}, {s.yAxis, c.y}}) {
            EXPECT_NEAR(got.x, want.x, 1e-9) << c.face << "/" << c.axis;
            EXPECT_NEAR(got.y, want.y, 1e-9) << c.face << "/" << c.axis;
            EXPECT_NEAR(got.z, want.z, 1e-9) << c.face << "/" << c.axis;
        }
    }
}

TEST(CadEngine, AssemblyPlacesSharesAndFollowsReplacedReferences) {
    QTemporaryDir dir;
    const QString plate = copyFixture(dir, "plate.zpt");
    const QString row = copyFixture(dir, "row.zas");
    zan::ScopedFixedClock clock(fixed);
    Application app;
    Document p = app.Open(plate, false);
    p.Save();
    p.Close();
    Document a = app.Open(row, true);
    // An occurrence without a name of its own is called after its file and its position; the
    // second one is named in the fixture.
    EXPECT_EQ(a.OccurrenceName(1), "plate:1");
    EXPECT_EQ(a.OccurrenceName(2), "second");
    Matrix m;
    m.SetTranslation({0, 0, 100});
    Matrix r;
    r.SetToRotation(M_PI / 2, {1, 0, 0}, {});
    // Order matters: the plate is first lifted to Z 100 to 110, then turned, which puts it at Y
    // -110 to -100 and Z 0 to 100.
    m.TransformBy(r); // (x, y, z + 100) turned about X: y' = -(z + 100), z' = y
    EXPECT_EQ(a.AddOccurrence(plate, m), 3);
    EXPECT_EQ(a.OccurrenceName(3), "plate:3"); // the third occurrence of the file
    // References are counted by file, not by occurrence: three plates, one reference.
    EXPECT_EQ(a.FileReferenceCount(), 1);
    EXPECT_EQ(a.FileReference(1), plate);
    // The assembly is offered to itself here, which would make it contain itself.
    EXPECT_THROW(a.AddOccurrence(row, Matrix()), Error);
    EXPECT_THROW(a.AddOccurrence(dir.filePath("missing.zpt"), Matrix()), Error);
    a.Save();
    const QString table = StepReadBackTable(stepOf(row));
    // The six box numbers are the lowest and the highest corner, not a corner and a size: Y runs
    // from -110 on the turned plate to 100 on the flat ones, and X to 400 for two plates of 200
    // end to end.
    EXPECT_EQ(table, "plate solids 1 box 0.00 0.00 0.00 200.00 100.00 10.00 volume 200000.0\n"
                     "model solids 3 box 0.00 -110.00 0.00 400.00 100.00 100.00\n")
        << table.toStdString();

    // A longer plate under another name: the second occurrence moves with LEN@.
    const QString longer = copyFixture(dir, "plate.zpt", "plate_long.zpt");
    Document l = app.Open(longer, false);
    l.SetParameterExpression("LEN", "300");
    l.Save();
    l.Close();
    // Replacing the one reference changes the file of all the occurrences that use it.
    a.ReplaceFileReference(1, longer);
    a.Update();
    a.Save();
    const StepBox box = StepBoundingBox(stepOf(row));
    // The second plate starts at the new LEN, 300, and is itself 300 long, so the row ends at 600.
    EXPECT_NEAR(box.x1, 600, 1e-6);
    EXPECT_EQ(box.solids, 3);
    EXPECT_EQ(a.OccurrenceFile(2), longer);

    // A missing reference fails on update.
    QFile::remove(longer);
    // The assembly is still open and was built a moment ago, yet Update must notice that the file
    // on disk is gone.
    EXPECT_THROW(a.Update(), Error);
    EXPECT_THROW(StepBoundingBox(dir.filePath("none.stp")), Error);
}

TEST(CadEngine, JournalIsByteStableAndSavesAreDeterministic) {
    QTemporaryDir dir;
    const QString path = copyFixture(dir, "panel.zpt");
    const QString plate = copyFixture(dir, "plate.zpt");
    // The STEP header carries the time, so the clock has to stand still for two rounds to give
    // equal bytes.
    zan::ScopedFixedClock clock(fixed);
    QByteArray first;
    for (int round = 0; round < 2; ++round) {
        QFile::remove(dir.filePath("panel.journal"));
        // Without its STEP file the same model is written again.
        QFile::remove(stepOf(path));
        // Save wrote the first round's parameter, property, mass and cuts into the document.
        // Without a new copy the second round would start from a panel that is already cut.
        copyFixture(dir, "panel.zpt");
        Application app;
        Document d = app.Open(path, true);
        d.SetParameterExpression("LEN", "1200.0 mm");
        d.SetFeatureSuppressed("OBLO", false);
        d.SetProperty("Design", 1, "PANEL 1200");
        d.SetMass(3.25);
        // (10, 10, 50) lies on the top of the 50 mm panel, clear of its edges.
        Sketch s = d.NewSketch(d.LocateFace({10, 10, 50}, 0.01), 3, 1);
        s.AddCircle(100, 100, 5);
        s.AddBox(200, 200, 260, 240);
        d.CutThroughAll(s);
        d.Update();
        d.Save();
        d.Close();
        const QByteArray step = zantest::readAll(stepOf(path));
        if (round == 0)
            first = step;
        else
            EXPECT_EQ(step, first) << "the same input gave other STEP bytes";
        EXPECT_TRUE(step.contains("FILE_NAME('panel.stp','2026-05-04T10:20:30',('Zan'),('Zan')"));
    }
    EXPECT_TRUE(zantest::matchesGolden(zantest::readAll(dir.filePath("panel.journal")),
                                       "tests/platform/cad3d/golden/panel.journal"));
    // An assembly's journal: occurrences with their matrices, relative paths.
    const QString row = copyFixture(dir, "row.zas");
    Application app;
    Document a = app.Open(row, true);
    Matrix m;
    m.SetTranslation({1, 2, 3});
    a.AddOccurrence(plate, m);
    // Occurrence 3 is the plate just added, as the fixture brings two. It gets the file it already
    // had, so the model stays the same.
    a.ReplaceOccurrenceFile(3, plate);
    a.Save();
    const QByteArray assembly = zantest::readAll(stepOf(row));
    // A save of an unchanged model leaves an existing file alone. With the file in place the
    // comparison below would only set the old bytes against themselves.
    QFile::remove(stepOf(row));
    a.Save();
    EXPECT_EQ(zantest::readAll(stepOf(row)), assembly) << "the same assembly gave other STEP bytes";
    a.Close();
    EXPECT_TRUE(zantest::matchesGolden(zantest::readAll(dir.filePath("row.journal")),
                                       "tests/platform/cad3d/golden/row.journal"));
}

// A save whose model is the one the STEP file was written from leaves the
// file alone (a rewrite would show by the clock in its header and by its
// time); a changed model, or a changed part below an assembly, rewrites it.
// The version before comes back too: each build saves the assemblies half
// built, then whole.
TEST(CadEngine, UnchangedModelKeepsItsStepFile) {
    QTemporaryDir dir;
    const QString plate = copyFixture(dir, "plate.zpt");
    const QString row = copyFixture(dir, "row.zas");
    // Seconds and nanoseconds are both compared, since a rewrite can fall within the same second.
    // This time comes from the file system, and the pinned clock has no hold on it.
    const auto stamp = [](const QString& path) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        return std::pair<qint64, qint64>(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    };
    // Saves the row as its fixture (half) or with a third plate (whole).
    const auto saveRow = [&](bool whole) {
        copyFixture(dir, "row.zas");
        // A new Application for each call, so that nothing held in an earlier one can explain why
        // a file was left alone.
        Application app;
        Document a = app.Open(row, true);
        a.Save();
        if (whole) {
            Matrix m;
            m.SetTranslation({0, 200, 0});
            a.AddOccurrence(plate, m);
            a.Save();
        }
        a.Close();
        return zantest::readAll(stepOf(row));
    };
    QByteArray plateStep, half, whole;
    {
        zan::ScopedFixedClock clock(fixed);
        Application app;
        app.Open(plate, true).Save();
        plateStep = zantest::readAll(stepOf(plate));
        half = saveRow(false);
        whole = saveRow(true);
        EXPECT_NE(half, whole);
    }
    const auto plateTime = stamp(stepOf(plate)), rowTime = stamp(stepOf(row));
    // From here on, a STEP file that is really written again carries the next day in its header.
    zan::ScopedFixedClock later(fixed.addDays(1));
    const QByteArray laterStamp = "'2026-05-05T10:20:30'";
    {
        Application app;
        Document d = app.Open(plate, true);
        d.Save();
        d.Close();
        EXPECT_EQ(zantest::readAll(stepOf(plate)), plateStep);
        EXPECT_EQ(stamp(stepOf(plate)), plateTime) << "an unchanged part's STEP file was rewritten";
    }
    EXPECT_EQ(saveRow(true), whole);
    EXPECT_EQ(stamp(stepOf(row)), rowTime) << "an unchanged assembly's STEP file was rewritten";
    EXPECT_EQ(saveRow(false), half) << "the half-built row was written again";
    EXPECT_FALSE(half.contains(laterStamp));
    EXPECT_EQ(saveRow(true), whole);
    // The half-built row stood in this file in between, so the whole row must come back with its
    // old file time as well as its old bytes.
    EXPECT_EQ(stamp(stepOf(row)), rowTime);
    // A STEP file removed or edited since it was written is written again.
    QFile::remove(stepOf(row));
    EXPECT_TRUE(saveRow(true).contains(laterStamp));
    // An edited file must not pass for the engine's own, even though the part it belongs to has
    // not changed.
    ASSERT_TRUE(zantest::writeAll(stepOf(plate), "edited"));
    {
        Application app;
        app.Open(plate, true).Save();
        EXPECT_TRUE(zantest::readAll(stepOf(plate)).contains(laterStamp));
    }
    // A changed part rewrites its file and the assembly above it, whose own
    // text is unchanged.
    {
        Application app;
        Document d = app.Open(plate, true);
        d.SetParameterExpression("LEN", "300");
        d.Save();
        d.Close();
    }
    const QByteArray rewritten = saveRow(true);
    EXPECT_TRUE(rewritten.contains(laterStamp));
    EXPECT_NEAR(StepBoundingBox(stepOf(row)).x1, 600, 0.01) << "the assembly still shows the old part";
    // The side files are hidden.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.stp"}, QDir::Files), (QStringList{"plate.stp", "row.stp"}));
}

// Parts of the same text are built once; each keeps solids of its own, and
// a changed text is built anew.
TEST(CadEngine, PartsOfTheSameTextShareTheirBuildNotTheirSolids) {
    QTemporaryDir dir;
    const QString plate = copyFixture(dir, "plate.zpt");
    const QString twin = copyFixture(dir, "plate.zpt", "twin.zpt");
    const QString pair = write(dir, "pair.zas", "assembly pair\n");
    Application app;
    // Both files end up with the same LEN and differ in the mass alone, so their shaping text is
    // equal.
    for (const QString& p : {plate, twin}) {
        Document d = app.Open(p, false);
        d.SetParameterExpression("LEN", "250");
        d.SetMass(p == plate ? 1.5 : 2.5); // not a shaping line
        d.Save();
    }
    Document a = app.Open(pair, false);
    Matrix m;
    a.AddOccurrence(plate, m);
    m.SetTranslation({0, 0, 100});
    a.AddOccurrence(twin, m);
    a.Save();
    // Two solids prove that the shared build was not merged into one. The twin stands at Z 100 and
    // is 10 thick, hence 110.
    const StepBox box = StepBoundingBox(stepOf(pair));
    EXPECT_EQ(box.solids, 2);
    EXPECT_NEAR(box.x1, 250, 1e-6);
    EXPECT_NEAR(box.z1, 110, 1e-6);
    Document t = app.Open(twin, false);
    // Changing the twin must leave the plate at 250 long, a volume of 250,000.
    t.SetParameterExpression("LEN", "400");
    t.Save();
    EXPECT_NEAR(StepBoundingBox(stepOf(twin)).x1, 400, 1e-6);
    EXPECT_NEAR(firstVolume(stepOf(plate)), 250.0 * 100 * 10, 1e-3);
}

TEST(CadEngine, FailedSaveLeavesNoHalfWrittenFile) {
    QTemporaryDir dir;
    const QString path = copyFixture(dir, "plate.zpt");
    Application app;
    Document d = app.Open(path, true);
    // This good save provides the STEP file that the failed one must leave untouched.
    d.Save();
    const QByteArray step = zantest::readAll(stepOf(path));
    d.SetParameterExpression("LEN", "300");
    {
        // The text fits, the STEP model does not.
        zantest::ScopedFileSizeLimit limit(4096);
        try {
            d.Save();
            ADD_FAILURE() << "a save cut short was reported as done";
        } catch (const Error& e) {
            // The error has to name the STEP file, the one that could not be written.
            EXPECT_TRUE(e.text().contains(stepOf(path))) << e.text().toStdString();
        }
    }
    EXPECT_EQ(zantest::readAll(stepOf(path)), step);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"plate.journal", "plate.stp", "plate.zpt"}));
}

TEST(CadEngine, SessionJournalKeepsSwitchesAndTransactions) {
    QTemporaryDir dir;
    Application app;
    // Set before anything else, because the switch is the first line expected in the journal.
    app.SetSessionJournal(dir.filePath("session.journal"));
    app.SetSwitch("SilentOperation", true);
    EXPECT_TRUE(app.Switch("SilentOperation"));
    Document d = app.Open(copyFixture(dir, "plate.zpt"), true);
    app.StartTransaction(d, "Build");
    app.EndTransaction();
    app.CloseAll();
    EXPECT_EQ(app.OpenDocumentCount(), 0);
    EXPECT_THROW(app.ActiveDocument(), Error);
    // The journal names the document without its folder, so these lines do not depend on the
    // temporary directory. Opening the document adds no line.
    const QStringList expected{"switch SilentOperation 1", "transaction \"Build\" \"plate.zpt\"",
                               "endtransaction", "closeall"};
    EXPECT_EQ(app.SessionJournal(), expected);
    EXPECT_EQ(zantest::readAll(dir.filePath("session.journal")), expected.join('\n').toUtf8() + "\n");
}

TEST(CadEngine, RendersAnIsometricPicture) {
    QTemporaryDir dir;
    const QString panel = copyFixture(dir, "panel.zpt");
    Application app;
    Document d = app.Open(panel, true);
    d.SetFeatureSuppressed("OBLO", false);
    d.Save();
    const QString png = zantest::screenshotFolder() + "/cad3d-panel.png";
    QString why;
    ASSERT_TRUE(RenderIsometric(stepOf(panel), png, 400, 300, &why)) << why.toStdString();
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(400, 300));
    // Every fourth pixel each way gives 100 x 75 = 7,500 samples. More than 1,500 of them, a
    // fifth, must differ from the white background.
    int coloured = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            coloured += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(coloured, 400 * 300 / 16 / 5);
    // An assembly: the second plate at the end of the first, a third turned up.
    const QString plate = copyFixture(dir, "plate.zpt");
    const QString row = copyFixture(dir, "row.zas");
    Document p = app.Open(plate, false);
    p.Save();
    Document a = app.Open(row, true);
    Matrix m;
    m.SetTranslation({0, 0, 100});
    Matrix r;
    r.SetToRotation(M_PI / 2, {1, 0, 0}, {});
    m.TransformBy(r);
    a.AddOccurrence(plate, m);
    a.Save();
    ASSERT_TRUE(RenderIsometric(stepOf(row), zantest::screenshotFolder() + "/cad3d-row.png", 400, 300, &why))
        << why.toStdString();
    // A missing STEP file is reported by the return value and the text in why, not by an
    // exception.
    EXPECT_FALSE(RenderIsometric(dir.filePath("none.stp"), png, 400, 300, &why));
    EXPECT_TRUE(why.contains("none.stp"));
}

// About the size of a unit's export: 120 panel parts, four modules and the
// unit. The times are printed; the Release targets are 10 s and 3 s.
TEST(CadEngine, ExportOfAUnitSizedModel) {
    QTemporaryDir dir;
    const QString panel = zantest::source("tests/platform/cad3d/fixtures/panel.zpt");
    QElapsedTimer timer;
    timer.start();
    {
        Application app;
        for (int i = 0; i < 120; ++i) {
            const QString path = dir.filePath(QStringLiteral("p%1.zpt").arg(i));
            QFile::copy(panel, path);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            Document d = app.Open(path, false);
            d.SetParameterExpression("LEN", QString::number(500 + i * 10));
            // Every third part keeps OBLO on and so has two solids: 40 parts with two and 80 with
            // one.
            d.SetFeatureSuppressed("OBLO", i % 3 != 0);
            d.Save();
            d.Close();
        }
        for (int m = 0; m < 4; ++m) {
            const QString path = write(dir, QStringLiteral("m%1.zas").arg(m), "assembly module\n");
            Document a = app.Open(path, false);
            for (int i = 0; i < 30; ++i) {
                Matrix place;
                // A step of 60 leaves 10 mm between panels 50 thick. Module m takes parts 30m to
                // 30m + 29.
                place.SetTranslation({0, 0, i * 60.0});
                a.AddOccurrence(dir.filePath(QStringLiteral("p%1.zpt").arg(m * 30 + i)), place);
            }
            a.Save();
            a.Close();
        }
        const QString unit = write(dir, "unit.zas", "assembly unit\n");
        Document u = app.Open(unit, false);
        for (int m = 0; m < 4; ++m) {
            Matrix place;
            // The longest part is 1,690, so modules 2,000 apart do not touch.
            place.SetTranslation({m * 2000.0, 0, 0});
            u.AddOccurrence(dir.filePath(QStringLiteral("m%1.zas").arg(m)), place);
        }
        u.Save();
        EXPECT_EQ(app.SavedParts(), 120);
        // Four modules and the unit. Placing parts in assemblies must not count as saving them
        // again.
        EXPECT_EQ(app.SavedAssemblies(), 5);
    }
    // restart returns the time so far and sets the timer to zero, so the second figure covers only
    // the block below.
    const qint64 first = timer.restart();
    {
        Application app;
        // The unit comes last because it is built from the four modules.
        for (const char* name : {"m0.zas", "m1.zas", "m2.zas", "m3.zas", "unit.zas"}) {
            Document a = app.Open(dir.filePath(name), false);
            a.Update();
            a.Save();
            a.Close();
        }
    }
    const qint64 second = timer.elapsed();
    const StepBox box = StepBoundingBox(dir.filePath("unit.stp"));
    // 40 x 2 + 80 x 1 = 160, the same as 240 less 80.
    EXPECT_EQ(box.solids, 120 * 2 - 80);
    // The last module starts at 6,000 and holds the longest part, number 119, of 1,690: the unit
    // ends at 7,690.
    EXPECT_NEAR(box.x1, 3 * 2000 + 500 + 119 * 10, 1e-6);
    // The times are printed and not checked, so a slow machine does not fail the test.
    std::printf("[ bench    ] first export %lld ms, second export (parts reused) %lld ms\n",
                static_cast<long long>(first), static_cast<long long>(second));
}
