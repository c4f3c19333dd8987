// End-to-end goldens of the 3D export of the twelve-section demo unit, on the
// staged template library with the exporter's default options and a fixed
// clock: every journal of the project folder byte-exact (the whole unit and
// module selection 2), two builds writing the same STEP files, a
// read-back table of every STEP file within 0.01 mm and 0.1 %, and FreeCAD's
// import of the unit's STEP file agreeing with ours.
//
// The goldens in data/ are rewritten with ZAN_UPDATE_GOLDEN=1 (one run of
// this program) whenever the exported model changes for a right reason.
#include "cad3d/Integrator.h"
#include "platform/cad3d/Cad3d.h"
#include "platform/cad3d/StepReadBack.h"
#include "platform/ui/Clock.h"
#include "tests/production/DemoUnitFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

using namespace zan;
using namespace zan::cad3d;

namespace {

const QString kData = QStringLiteral("tests/cad3d/golden/data/");

// The files of a folder and its subfolders ending in the suffix, as paths
// relative to the folder, sorted.
QStringList FileDi(const QString& folder, const QString& suffix) {
    QStringList nomi;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (p.endsWith(suffix)) nomi << QDir(folder).relativeFilePath(p);
    }
    nomi.sort();
    return nomi;
}

// Each file of the list preceded by "== <name>".
QByteArray Sezioni(const QString& folder, const QStringList& nomi,
                   const std::function<QByteArray(const QString&)>& testo) {
    QByteArray out;
    for (const QString& n : nomi) {
        out += "== " + n.toUtf8() + '\n';
        QByteArray t = testo(QDir(folder).filePath(n));
        if (!t.isEmpty() && !t.endsWith('\n')) t += '\n';
        out += t;
    }
    return out;
}

// One line of a read-back table: the text before " solids ", then the numbers.
struct Riga {
    QString nome;
    QList<double> numeri; // solids, box (6), volume when there
    QString testo;
};

// Parses a read-back text: section lines stay as names, part lines are split
// into their name and numbers.
std::vector<Riga> Righe(const QByteArray& text) {
    std::vector<Riga> righe;
    static const QRegularExpression parte(
        QStringLiteral(R"(^(.*) solids (\d+) box (\S+) (\S+) (\S+) (\S+) (\S+) (\S+)(?: volume (\S+))?$)"));
    for (const QString& l : QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts)) {
        Riga r;
        r.testo = l;
        const QRegularExpressionMatch m = parte.match(l);
        if (l.startsWith(u"== ") || !m.hasMatch()) {
            r.nome = l;
        } else {
            r.nome = m.captured(1);
            for (int i = 2; i <= 9; ++i)
                if (m.hasCaptured(i)) r.numeri << m.captured(i).toDouble();
        }
        righe.push_back(std::move(r));
    }
    return righe;
}

// The read-back text against its golden: the same lines and names, solid
// counts equal, boxes within 0.01 mm, volumes within 0.1 %.
::testing::AssertionResult TabellaComeGolden(const QByteArray& actual, const QString& golden) {
    if (qEnvironmentVariable("ZAN_UPDATE_GOLDEN") == QLatin1String("1"))
        return zantest::matchesGolden(actual, golden);
    QFile f(zantest::source(golden));
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "missing golden file " << golden.toStdString()
                                             << " (run with ZAN_UPDATE_GOLDEN=1 to create it)";
    const std::vector<Riga> attese = Righe(f.readAll());
    const std::vector<Riga> avute = Righe(actual);
    if (attese.size() != avute.size())
        return ::testing::AssertionFailure() << golden.toStdString() << ": " << attese.size()
                                             << " lines expected, " << avute.size() << " read back";
    for (size_t i = 0; i < attese.size(); ++i) {
        const Riga& a = attese[i];
        const Riga& b = avute[i];
        bool uguale = a.nome == b.nome && a.numeri.size() == b.numeri.size();
        for (qsizetype k = 0; uguale && k < a.numeri.size(); ++k) {
            const double x = a.numeri[k], y = b.numeri[k];
            if (k == 0)
                uguale = x == y; // solid count
            else if (k <= 6)
                uguale = std::abs(x - y) <= 0.01 + 1e-9; // box, mm
            else
                uguale = std::abs(x - y) <= 0.001 * std::max(std::abs(x), 1.0); // volume
        }
        if (!uguale)
            return ::testing::AssertionFailure()
                   << golden.toStdString() << " line " << i + 1 << ":\n  expected " << a.testo.toStdString()
                   << "\n  read back " << b.testo.toStdString();
    }
    return ::testing::AssertionSuccess();
}

class GoldenExport : public zantest::DemoUnitFixture {
protected:
    void SetUp() override {
        zantest::DemoUnitFixture::SetUp();
        if (HasFatalFailure()) return;
        o_.TestMode = true;
        QString errore;
        ASSERT_TRUE(BuildDemoUnitDodiciSezioni(o_, 1, &errore)) << errore.toStdString();
        ComputeDemoFigure(o_);
        ASSERT_NO_FATAL_FAILURE(PreparaModuli(o_));
        ASSERT_EQ(o_.Moduli.size(), 3u);
    }

    // One build into a fresh project folder (INVENTOR below a new temporary
    // folder) with the exporter's default options; returns the folder.
    QString Esporta(short selezione, QStringList* sessione = nullptr) {
        cartelle_.push_back(std::make_unique<QTemporaryDir>());
        const QString progetto = cartelle_.back()->filePath(QStringLiteral("INVENTOR"));
        C3DInventor e;
        EXPECT_EQ(e.Connect(nullptr), 0);
        e.SetLibraryPath(zantest::stage(QStringLiteral("3d/library")) + u'/');
        e.SetProjectPath(progetto);
        e.moduloSelezionato = selezione;
        e.BuildUnit(&o_);
        EXPECT_EQ(e.Report().code, 0) << e.Report().notes.join(u'|').toStdString();
        EXPECT_TRUE(e.Report().notes.isEmpty()) << e.Report().notes.join(u'|').toStdString();
        EXPECT_TRUE(note_->texts().isEmpty()) << note_->texts().join(u'|').toStdString();
        if (sessione && e.Engine()) *sessione = e.Engine()->SessionJournal();
        return progetto;
    }

    // Every journal of the project folder, then the session's, with the
    // build's folders replaced by their roles.
    static QByteArray Giornali(const QString& progetto, const QStringList& sessione) {
        QByteArray t = Sezioni(progetto, FileDi(progetto, QStringLiteral(".journal")), zantest::readAll);
        t += "== (session)\n";
        for (const QString& l : sessione)
            t += l.toUtf8() + '\n';
        t.replace(zantest::stage(QStringLiteral("3d/library")).toUtf8(), "<library>");
        t.replace(progetto.toUtf8(), "<project>");
        return t;
    }

    // The read-back table of every STEP file of the project folder.
    static QByteArray Letture(const QString& progetto) {
        return Sezioni(progetto, FileDi(progetto, QStringLiteral(".stp")),
                       [](const QString& p) { return solid::StepReadBackTable(p).toUtf8(); });
    }

    COffer o_;
    ScopedFixedClock orologio_{QDateTime(QDate(2027, 1, 1), QTime(12, 0, 0))};
    ScopedRecordingNotifier note_;
    std::vector<std::unique_ptr<QTemporaryDir>> cartelle_;
};

} // namespace

// The whole unit: its journals byte-exact, a second build into another folder
// writing the same STEP files (the parts' byte for byte, the assemblies' up
// to the order of their entities), and their read-back table.
TEST_F(GoldenExport, WholeUnit) {
    QStringList sessione;
    const QString primo = Esporta(-1, &sessione);
    const QString secondo = Esporta(-1);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(zantest::matchesGolden(Giornali(primo, sessione), kData + "unit.journals"));

    const QStringList stp = FileDi(primo, QStringLiteral(".stp"));
    ASSERT_TRUE(stp.contains(QStringLiteral("Centrale1.stp"))) << stp.join(u' ').toStdString();
    EXPECT_EQ(FileDi(secondo, QStringLiteral(".stp")), stp);
    for (const QString& n : stp) {
        SCOPED_TRACE(n.toStdString());
        const QByteArray a = zantest::readAll(QDir(primo).filePath(n));
        const QByteArray b = zantest::readAll(QDir(secondo).filePath(n));
        ASSERT_FALSE(a.isEmpty());
        EXPECT_TRUE(a == b) << "the STEP files differ";
    }
    EXPECT_TRUE(TabellaComeGolden(Letture(primo), kData + "unit.readback"));
}

// Module selection 2: the third module alone, numbered 01.
TEST_F(GoldenExport, SecondModule) {
    QStringList sessione;
    const QString progetto = Esporta(2, &sessione);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(zantest::matchesGolden(Giornali(progetto, sessione), kData + "module2.journals"));
    EXPECT_TRUE(TabellaComeGolden(Letture(progetto), kData + "module2.readback"));
}

// FreeCAD imports the unit's STEP file with the solids and the extent our
// read-back finds.
TEST_F(GoldenExport, FreeCadImportAgrees) {
    const QString freecad = QStandardPaths::findExecutable(QStringLiteral("freecadcmd"));
    if (freecad.isEmpty()) GTEST_SKIP() << "freecadcmd is not installed (scripts/setup.sh installs freecad)";
    const QString progetto = Esporta(-1);
    ASSERT_FALSE(HasFailure());
    const QString unita = QDir(progetto).filePath(QStringLiteral("Centrale1.stp"));
    const solid::StepBox nostro = solid::StepBoundingBox(unita);

    // FreeCAD keeps its settings under HOME: a private one, so the import's
    // preference stays out of the user's.
    QTemporaryDir casa;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), casa.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), casa.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), casa.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), casa.filePath(QStringLiteral("cache")));
    QProcess p;
    p.setProcessEnvironment(env);
    const QString script = zantest::source(QStringLiteral("scripts/freecad-step-check.py"));
    const auto lit = [](const QString& s) -> QString {
        return QStringLiteral("'") +
               QString(s).replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'")) +
               QStringLiteral("'");
    };
    p.start(freecad,
            {QStringLiteral("-c"), QStringLiteral("import sys; sys.argv=['x', %1]; exec(open(%2).read())")
                                       .arg(lit(unita), lit(script))});
    ASSERT_TRUE(p.waitForFinished(120000)) << "freecadcmd did not finish";
    const QString uscita = QString::fromUtf8(p.readAllStandardOutput());
    const QString errori = QString::fromUtf8(p.readAllStandardError());
    const std::string tutto = QString(uscita + errori).toStdString();

    const QRegularExpressionMatch conta =
        QRegularExpression(QStringLiteral(R"(ROOTS (\d+) SOLIDS (\d+))")).match(uscita);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral(R"(BBOX (\S+) (\S+) (\S+) (\S+) (\S+) (\S+))")).match(uscita);
    ASSERT_TRUE(conta.hasMatch() && box.hasMatch()) << tutto;
    EXPECT_GE(conta.captured(1).toInt(), 1) << tutto;
    EXPECT_EQ(conta.captured(2).toInt(), nostro.solids) << tutto;
    const double attesi[6] = {nostro.x0, nostro.y0, nostro.z0, nostro.x1, nostro.y1, nostro.z1};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box.captured(i + 1).toDouble(), attesi[i], 0.1) << "bounding box value " << i << "\n"
                                                                    << tutto;
    std::printf("FreeCAD: %s\nours: solids %d box %.3f %.3f %.3f %.3f %.3f %.3f\n",
                uscita.trimmed().toUtf8().constData(), nostro.solids, nostro.x0, nostro.y0, nostro.z0,
                nostro.x1, nostro.y1, nostro.z1);
}

// The step codes of a build on the staged library with one template broken:
// the build stops at the failing step with "Err <code>" and makes nothing of
// the later steps. (The first module alone: enough to reach every step.)
TEST_F(GoldenExport, StepCodesOfABrokenLibrary) {
    struct Caso {
        const char* nome;
        const char* file;  // in the library
        const char* testo; // written over it; null: the file removed
        short codice;
        const char* assente; // a file name prefix no later step may leave in the project folder
    };
    const Caso casi[] = {
        {"unit template missing", "Centrale.zas", nullptr, 18, "modulo_"},
        {"unit template not a document", "Centrale.zas", "nothing\n", 18, "modulo_"},
        {"module template not a document", "modulo40-25/modulo.zas", "nothing\n", 3, "P140"},
        {"omega template missing", "modulo40-25/P240-2500.zpt", nullptr, 1, "PANN"},
        {"panel template missing", "modulo40-25/PANN40_25.zpt", nullptr, 1, "DOOR"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir cartella;
        const QString libreria = cartella.filePath(QStringLiteral("library"));
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("cp"),
                              {QStringLiteral("-r"), zantest::stage(QStringLiteral("3d/library")), libreria}),
            0);
        const QString rotto = QDir(libreria).filePath(QLatin1String(c.file));
        ASSERT_TRUE(c.testo ? zantest::writeAll(rotto, c.testo) : QFile::remove(rotto));
        const QString progetto = cartella.filePath(QStringLiteral("INVENTOR"));
        note_->clear();
        C3DInventor e;
        ASSERT_EQ(e.Connect(nullptr), 0);
        e.SetLibraryPath(libreria + u'/');
        e.SetProjectPath(progetto);
        e.moduloSelezionato = 0;
        e.BuildUnit(&o_);
        EXPECT_EQ(e.Report().code, c.codice);
        const QStringList testi = note_->texts();
        ASSERT_FALSE(testi.isEmpty());
        EXPECT_TRUE(testi.last().startsWith(QStringLiteral("Err %1 ").arg(c.codice)))
            << testi.join(u'|').toStdString();
        // The user is told what is wrong: some message says more than its code.
        EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [&](const QString& t) {
            return t.size() > QStringLiteral("Err %1 ").arg(c.codice).size();
        })) << testi.join(u'|').toStdString();
        EXPECT_TRUE(e.lastError.isEmpty());
        const QStringList dopo =
            QDir(progetto).entryList({QLatin1String(c.assente) + u'*'}, QDir::Files, QDir::Name);
        EXPECT_TRUE(dopo.isEmpty()) << dopo.join(u' ').toStdString();
    }
}
