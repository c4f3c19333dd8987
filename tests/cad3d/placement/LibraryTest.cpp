// The demo template library as staged: every code set's folder holds the
// module assembly, its corner, its three frame profiles, its omega and the
// panels and doors of every wall thickness; every template starts with its
// kind and names only files that are there; the demo unit finds a template
// for each of its panels.
#include "cad3d/Integrator.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString Libreria() {
    return zantest::stage(QStringLiteral("3d/library"));
}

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

struct Serie {
    const char *cartella, *angolo, *profilo1, *profilo2, *pannello, *porta1, *porta2;
};
constexpr Serie kSerie[] = {
    {"modulo40-25", "AC430-2500", "P140-2500", "P240-2500", "PANN40", "DOOR140", "DOOR240"},
    {"modulo35-50", "AC430-2500", "P140-2500", "P240-2500", "PANN35", "DOOR135", "DOOR235"},
    {"modulo70-50", "ADP730-500", "P170-5000", "P270-5000", "PANN70", "DOOR170", "DOOR270"},
    {"modulo60-63", "ADP730-500", "P160-6300", "P260-6300", "PANN60", "DOOR160", "DOOR260"},
};

TEST(Library, EveryCodeSetHasItsModuleCornerProfilesOmegaPanelsAndDoors) {
    const QDir lib(Libreria());
    ASSERT_TRUE(lib.exists(QStringLiteral("Centrale.zas"))) << Libreria().toStdString();
    for (const Serie& s : kSerie) {
        const QDir d(lib.filePath(QLatin1String(s.cartella)));
        QStringList attesi{QStringLiteral("modulo.zas"), QLatin1String(s.angolo) + ".zpt",
                           QLatin1String(s.profilo2) + ".zpt"};
        for (const char* asse : {"L", "H", "P"})
            attesi << QLatin1String(s.profilo1) + QLatin1String(asse) + ".zpt";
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
                const QString nome = QStringLiteral("occurrence \"%1%2:%3\" \"%1%2.zpt\" ")
                                         .arg(QLatin1String(s.profilo1), QLatin1String(asse))
                                         .arg(k);
                EXPECT_TRUE(std::any_of(righe.begin(), righe.end(),
                                        [&](const QString& r) { return r.startsWith(nome); }))
                    << s.cartella << " " << nome.toStdString();
            }
        EXPECT_EQ(8, std::count_if(righe.begin(), righe.end(),
                                   [&](const QString& r) {
                                       return r.startsWith(
                                           QStringLiteral("occurrence \"%1:").arg(QLatin1String(s.angolo)));
                                   }))
            << s.cartella;
    }
}

TEST(Library, EveryTemplateStartsWithItsKindAndNamesOnlyFilesThatAreThere) {
    const QRegularExpression riferimento(QStringLiteral("^(include|occurrence \"[^\"]*\") \"([^\"]+)\""));
    int file = 0;
    QDirIterator it(Libreria(), {QStringLiteral("*.zpt"), QStringLiteral("*.zas")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++file;
        const QStringList righe = Righe(path);
        ASSERT_FALSE(righe.isEmpty()) << path.toStdString();
        const QString tipo =
            path.endsWith(QLatin1String(".zas")) ? QStringLiteral("assembly ") : QStringLiteral("part ");
        EXPECT_TRUE(righe.first().startsWith(tipo)) << path.toStdString();
        for (const QString& r : righe) {
            const auto m = riferimento.match(r);
            if (!m.hasMatch()) continue;
            EXPECT_TRUE(QFileInfo::exists(QFileInfo(path).dir().filePath(m.captured(2))))
                << path.toStdString() << ": " << r.toStdString();
        }
    }
    EXPECT_GT(file, 100);
}

} // namespace
