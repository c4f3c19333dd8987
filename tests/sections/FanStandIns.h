#pragma once
// The fan makers' staged stand-ins bound as the program's start-up binds
// them, so that a fan section's selection finds its fans: the first maker's
// library on its catalogue (bound once per test program and kept), the
// second maker's library file with a test account, and the start-up tables
// the selection reads, from the given databases.
#include "foundation/config/BrandConfiguration.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/FanSelectLibrary.h"
#include "sections/framework/StartupTables.h"
#include "tests/support/TestSupport.h"

#include <QFile>

namespace zantest {

inline ::testing::AssertionResult LegaVentilatori(const zan::DatabasiAvvio& db, int linea = 1) {
    zan::CFanLibrary& l = zan::theFanLibrary;
    if (!l.Legata()) {
        const QString cartella = stage(QStringLiteral("COMEFRI"));
        QString why;
        if (!l.Carica(cartella + QStringLiteral("/") + QLatin1String(zan::kFanLibraryFile), &why) ||
            !l.Lega())
            return ::testing::AssertionFailure()
                   << "the staged fan library does not bind: " << why.toStdString();
        l.m_strCartella = cartella;
        const QByteArray base = QFile::encodeName(cartella + QStringLiteral("/database"));
        if (l.SETDLLPATH(base.constData()) != 0 || l.InitODBC() < 0) {
            l.Chiudi();
            return ::testing::AssertionFailure() << "the staged fan catalogue does not open";
        }
    }
    zan::theFanSelectLibrary().SetFile(stage(QStringLiteral("FANSELECT/libfanselect.so")));
    ::theConfigStrings.insert(QStringLiteral("BRAND_ZIEHLUSERNAME"), QStringLiteral("test-user"));
    ::theConfigStrings.insert(QStringLiteral("BRAND_ZIEHLPASS"), QStringLiteral("test-password"));
    zan::theFanSelectReady = true;
    if (!zan::theTabelleAvvio().Carica(db, linea))
        return ::testing::AssertionFailure() << "the start-up tables do not load";
    return ::testing::AssertionSuccess();
}

// The second maker's binding and the start-up tables undone (the first
// maker's library stays bound for the program's next test).
inline void SciogliVentilatori() {
    zan::theTabelleAvvio().Svuota();
    zan::theFanSelectReady = false;
    zan::theFanSelectLibrary().SetFile(QString());
    ::theConfigStrings.remove(QStringLiteral("BRAND_ZIEHLUSERNAME"));
    ::theConfigStrings.remove(QStringLiteral("BRAND_ZIEHLPASS"));
}

// The stand-ins bound on the staged start-up databases of the program folder
// for the life of the object, undone afterwards.
class VentilatoriStaged {
public:
    VentilatoriStaged() = default;
    ~VentilatoriStaged() { SciogliVentilatori(); }
    VentilatoriStaged(const VentilatoriStaged&) = delete;
    VentilatoriStaged& operator=(const VentilatoriStaged&) = delete;

    ::testing::AssertionResult Lega(int linea = 1) {
        if (!avvio.macchine.open(stage(QStringLiteral("archivi/macchine.mdb")), zan::db::Access::ReadOnly) ||
            !avvio.macchineJov.open(stage(QStringLiteral("archivi/macchine-Jov.mdb")),
                                    zan::db::Access::ReadOnly) ||
            !avvio.prezzi.open(stage(QStringLiteral("archivi/prezzi.mdb")), zan::db::Access::ReadOnly) ||
            !avvio.prezziJov.open(stage(QStringLiteral("archivi/prezzi-Jov.mdb")), zan::db::Access::ReadOnly))
            return ::testing::AssertionFailure() << "the staged start-up databases do not open";
        return LegaVentilatori(avvio, linea);
    }

    zan::DatabasiAvvio avvio;
};

} // namespace zantest
