// The binding of the coil calculation library through the real dlopen path,
// on the scripted libraries of fake/: loading, the tags and texts of the
// result values both ways, the pair's calls, the price copy and its
// failures, the version.
#include "components/coilcalc/CalcDllComponent.h"
#include "components/coilcalc/CoilBlocks.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <dlfcn.h>
#include <limits>
#include <thread>

using namespace zan::coilcalc;

namespace {

// The path starts from the executable and not from the current directory, because Carica accepts
// absolute folders only.
QString Cartella(const char* nome) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/coilcalc/") + QString::fromUtf8(nome);
}

// The texts a loaded scripted library returned and nobody freed yet.
int TestiVivi(const QString& file) {
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so the count
    // comes from the very instance the component uses. A file that is not loaded gives -1, as does
    // a missing counter function, and neither can pass for the expected 0.
    void* h = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!h) return -1;
    auto fn = reinterpret_cast<int (*)()>(dlsym(h, "fake_testi_vivi"));
    const int n = fn ? fn() : -1;
    // The successful dlopen added a reference even with RTLD_NOLOAD; this gives it back and leaves
    // the component's own in place.
    dlclose(h);
    return n;
}

// A fatal ASSERT cannot be used in a function that returns a value, so the failure is only
// recorded here and each test must check the pointer before using it.
std::unique_ptr<CCalcDllComponent> Completa() {
    QString errore;
    auto c = CCalcDllComponent::Carica(Cartella("completa"), errore);
    EXPECT_TRUE(c) << errore.toStdString();
    return c;
}

// Position 0 selects what the scripted library does and position 1 is its parameter; the rest stay
// zero. In the price tests position 0 is the price the library is asked to return, so
// Scenario(123.45) means a price of 123.45.
Richiesta Scenario(double scenario, double valore = 0) {
    Richiesta r{};
    r[0] = scenario;
    r[1] = valore;
    return r;
}

} // namespace

TEST(CalcDllComponent, LoadsTheLibraryOfTheProgramFolder) {
    auto c = Completa();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->File(), Cartella("completa") + QStringLiteral("/libcalcdll.so"));
    EXPECT_EQ(c->Versione(), QStringLiteral("2.1.0.7"));
    EXPECT_GT(NumeroVersione(c->Versione()), 2001);
}

TEST(CalcDllComponent, RefusesWhatDoesNotLoad) {
    QTemporaryDir vuota, nonLibreria;
    // The file has the expected name but no library content, so the lookup succeeds and it is the
    // loading that has to fail.
    ASSERT_TRUE(zantest::writeAll(nonLibreria.filePath(QStringLiteral("libcalcdll.so")), "not a library"));
    struct Case {
        const char* name;
        QString cartella;
        const char* motivo; // a part of the reason
    };
    const Case cases[] = {
        {"no library", vuota.path(), "libcalcdll.so"},
        {"not a library", nonLibreria.path(), "libcalcdll.so"},
        {"an entry missing", Cartella("senzacalcolo"), "calcdll_2"},
        {"a relative folder", QStringLiteral("coilcalc/completa"), "not an absolute folder"},
        {"no folder", QString(), "not an absolute folder"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so that a reason left by an earlier one cannot satisfy the
        // check below.
        QString errore;
        EXPECT_FALSE(CCalcDllComponent::Carica(c.cartella, errore)) << c.name;
        EXPECT_TRUE(errore.contains(QString::fromUtf8(c.motivo))) << c.name << ": " << errore.toStdString();
    }
}

TEST(CalcDllComponent, ResultValuesKeepTheirTagsAndTexts) {
    auto c = Completa();
    ASSERT_TRUE(c);
    Risultati r;
    PresetMancanti(r);
    // A block the caller passes without presetting it holds earlier texts:
    // those the library leaves stay the caller's, those it replaces go.
    r[29] = Valore::DiTesto(QStringLiteral("earlier code"));
    // Position 29 is one the library replaces and 40 one it leaves alone; both are filled to see
    // the two outcomes in a single call.
    r[40] = Valore::DiTesto(QStringLiteral("2x8+1x4"));
    BloccoErrore errore{};
    // The parameter 11400 comes back as the warning code of the successful call, which
    // IdAvvisoCalcolo turns into text 1141020 further down.
    EXPECT_EQ(c->Calcola(Scenario(1, 11400), r, errore), 1);
    EXPECT_EQ(r[1].Numero(), 1234.5);
    EXPECT_EQ(r[2].tag, Tag::Vuoto);
    EXPECT_EQ(r[3].tag, Tag::Nullo);
    // Numero() gives an empty optional for a tag that is not a number, so this differs from a
    // result of 0.
    EXPECT_FALSE(r[3].Numero());
    EXPECT_EQ(r[5].tag, Tag::Errore);
    EXPECT_EQ(r[5].codice, 7);
    EXPECT_FALSE(r[5].IsMancante());
    EXPECT_EQ(std::uint16_t(r[6].tag), 3); // unknown to the callers, kept as it came
    EXPECT_FALSE(r[6].Numero());
    EXPECT_EQ(r[29].Testo(), QStringLiteral("P40-4R-\u00d8"));
    EXPECT_EQ(r[33].tag, Tag::Testo);
    EXPECT_TRUE(r[33].Testo().isEmpty());
    EXPECT_EQ(r[34].tag, Tag::Testo); // a text without its pointer: empty
    EXPECT_TRUE(r[34].Testo().isEmpty());
    EXPECT_EQ(r[40].Testo(), QStringLiteral("2x8+1x4"));
    // Both ends of the block, 0 and 99, were not written by the library and must still be as
    // preset.
    EXPECT_TRUE(r[0].IsMancante());
    EXPECT_TRUE(r[99].IsMancante());
    EXPECT_EQ(IdAvvisoCalcolo(r), 1141020);
    // The texts read above are still valid although the library has none alive: the values hold
    // copies, and the originals went back to the library.
    EXPECT_EQ(TestiVivi(c->File()), 0);
}

TEST(CalcDllComponent, CallOutcomes) {
    auto c = Completa();
    ASSERT_TRUE(c);
    struct Case {
        const char* name;
        Richiesta richiesta;
        int esito;
        // 0 stands for no code at all, so a failure without a code and a success look the same
        // here; only esito separates them.
        int codice; // result 24
    };
    const Case cases[] = {
        {"failure with its code", Scenario(2, 11050), 0, 11050},
        {"failure without a code", Scenario(3, 0), 0, 0},
        {"any non-zero answer is a success", Scenario(3, 7), 7, 0},
        {"an exception is a failure", Scenario(4), 0, 0},
        {"the error block is never read", Scenario(6), 1, 0},
    };
    for (const Case& k : cases) {
        Risultati r;
        PresetMancanti(r);
        BloccoErrore errore{};
        EXPECT_EQ(c->Calcola(k.richiesta, r, errore), k.esito) << k.name;
        EXPECT_EQ(CodiceErrore(r), k.codice) << k.name;
        // Scenario 1 would put 1234.5 in this position; finding it missing shows that these calls
        // leave no value there.
        EXPECT_TRUE(r[1].IsMancante()) << k.name;
    }
    // One text in two places is freed once.
    Risultati r;
    PresetMancanti(r);
    BloccoErrore errore{};
    EXPECT_EQ(c->Calcola(Scenario(5), r, errore), 1);
    EXPECT_EQ(r[33].Testo(), QStringLiteral("1 1/2\""));
    EXPECT_EQ(r[34].Testo(), QStringLiteral("1 1/2\""));
    EXPECT_EQ(TestiVivi(c->File()), 0);
}

TEST(CalcDllComponent, ThePairsCalls) {
    auto c = Completa();
    ASSERT_TRUE(c);
    RichiestaCoppia richiesta{};
    // The scripted library answers the request with position 1 and hands position 0 back as result
    // 0, negated in the summer case: 3 becomes 3.0 and then -3.0.
    richiesta[0] = 3;
    richiesta[1] = 2008;
    EXPECT_EQ(c->CalcolaCoppia(richiesta), 2008);
    RisultatiCoppia r;
    PresetMancanti(r);
    double zero = 0;
    EXPECT_EQ(c->RisultatiDellaCoppia(zero, r), 1);
    EXPECT_EQ(r[0].Numero(), 3.0);
    EXPECT_EQ(r[16].Testo(), QStringLiteral("coil A"));
    EXPECT_EQ(r[35].Testo(), QStringLiteral("coil B"));
    EXPECT_EQ(r[199].Numero(), 0.0); // all 200 values cross
    EXPECT_TRUE(r[198].IsMancante());
    RisultatiCoppia estivi;
    PresetMancanti(estivi);
    EXPECT_EQ(c->CasoEstivoCoppia(zero, estivi), 1);
    EXPECT_EQ(estivi[9].tag, Tag::Nullo);
    EXPECT_EQ(estivi[0].Numero(), -3.0);
    // A failed pair request leaves nothing for the results.
    richiesta[0] = 0;
    richiesta[1] = -1;
    EXPECT_EQ(c->CalcolaCoppia(richiesta), -1);
    EXPECT_EQ(c->RisultatiDellaCoppia(zero, r), 0);
    EXPECT_EQ(TestiVivi(c->File()), 0);
}

TEST(CalcDllComponent, ThePriceCopy) {
    auto c = Completa();
    ASSERT_TRUE(c);
    QTemporaryDir vuota;
    const QString prezzi = CartellaPrezzi(Cartella("completa"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        QString cartella;
        Richiesta richiesta;
        // Prices and failures share one return value. The floor of 0.01 keeps a real price
        // positive, so 0.005, -4 and NaN all become 0.01, while -1 (load failure or exception), -2
        // and -3 (a missing entry point) stay recognisable as failures.
        double prezzo;
    };
    const Case cases[] = {
        {"a price", prezzi, Scenario(123.45), 123.45},
        {"just above the floor", prezzi, Scenario(0.0101), 0.0101},
        {"the floor", prezzi, Scenario(0.01), 0.01},
        {"below the floor", prezzi, Scenario(0.005), 0.01},
        {"zero", prezzi, Scenario(0), 0.01},
        {"negative", prezzi, Scenario(-4), 0.01},
        {"not a number", prezzi, Scenario(nan), 0.01},
        {"infinite", prezzi, Scenario(std::numeric_limits<double>::infinity()), 0.01},
        {"the copy throws", prezzi, Scenario(50, -7), -1},
        {"no library", vuota.path(), Scenario(50), -1},
        {"a relative folder", QStringLiteral("coilcalc/completa/DBM DLL PREZZI"), Scenario(50), -1},
        {"no SetPricePath", Cartella("senzapercorso"), Scenario(50), -2},
        {"no GetPriceDBMCoilExt", Cartella("senzaprezzo"), Scenario(50), -3},
    };
    // The current directory belongs to the whole process, so it is compared after every case, the
    // failing ones included.
    const QString cwd = QDir::currentPath();
    for (const Case& k : cases) {
        Risultati r;
        PresetMancanti(r);
        BloccoLavoroPrezzo lavoro{};
        // A marker in the last position of the work block; the library returns it as result 1,
        // which shows that the block reaches it up to its end.
        lavoro[1199] = 9;
        EXPECT_DOUBLE_EQ(c->PrezzoBatteria(k.cartella, k.richiesta, r, lavoro), k.prezzo) << k.name;
        // Only a priced call has run the copy to its end, so the values it writes are not checked
        // for the failures.
        if (k.prezzo > 0) {
            // The copy was told its own folder, absolute, before the price.
            EXPECT_EQ(r[0].Testo(), prezzi) << k.name;
            EXPECT_EQ(r[1].Numero(), 9.0) << k.name;
        }
        EXPECT_EQ(QDir::currentPath(), cwd) << k.name;
    }
    const QString copia = prezzi + QStringLiteral("/libcalcdll.so");
    EXPECT_EQ(TestiVivi(copia), 0);
    // The price copy is a library of its own beside the component's.
    EXPECT_EQ(TestiVivi(c->File()), 0);

    // A copy installed after a failed price is found at the next one.
    Risultati r;
    PresetMancanti(r);
    BloccoLavoroPrezzo lavoro{};
    // The failed load must not be remembered: the same component and the same folder succeed once
    // the file is there. The folder in result 0 shows that the answer came from the new copy and
    // not from the one used earlier.
    EXPECT_EQ(c->PrezzoBatteria(vuota.path(), Scenario(80), r, lavoro), -1);
    ASSERT_TRUE(QFile::copy(copia, vuota.filePath(QStringLiteral("libcalcdll.so"))));
    EXPECT_EQ(c->PrezzoBatteria(vuota.path(), Scenario(80), r, lavoro), 80);
    EXPECT_EQ(r[0].Testo(), vuota.path());
}

TEST(CalcDllComponent, TwoThreadsAtOnce) {
    auto c = Completa();
    ASSERT_TRUE(c);
    const QString prezzi = CartellaPrezzi(Cartella("completa"));
    // The threads ask for different prices, 10 and 20, so an answer delivered to the wrong thread
    // is counted as an error. Blocks are local to each round; the component is what they share.
    auto lavoro = [&](double prezzo, int* errori) {
        for (int i = 0; i < 200; ++i) {
            Risultati r;
            PresetMancanti(r);
            BloccoErrore errore{};
            // Parameter 130 is the first coded row after -99, with text 1140640; the check covers
            // the return value, a copied text and the warning together.
            if (c->Calcola(Scenario(1, 130), r, errore) != 1 || r[29].Testo().isEmpty() ||
                IdAvvisoCalcolo(r) != 1140640)
                ++*errori;
            BloccoLavoroPrezzo blocco{};
            // The block still holds the results of Calcola and is reset before it serves the price
            // call.
            PresetMancanti(r);
            if (c->PrezzoBatteria(prezzi, Scenario(prezzo), r, blocco) != prezzo) ++*errori;
        }
    };
    int errori1 = 0, errori2 = 0;
    std::thread a(lavoro, 10.0, &errori1), b(lavoro, 20.0, &errori2);
    // Each counter is a plain int written by one thread, so it may be read only after the join.
    a.join();
    b.join();
    EXPECT_EQ(errori1, 0);
    EXPECT_EQ(errori2, 0);
    EXPECT_EQ(TestiVivi(c->File()), 0);
}
