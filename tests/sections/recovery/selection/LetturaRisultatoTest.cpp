// The readers of the selection component's output records: a golden
// SRecuResult per product code from a fixed record (and a Jov row, and a
// record with values that are not numbers), the record's own rules (initial
// values, bounded texts, copies) and the edge cases of the maker columns.
#include "sections/recovery/selection/LetturaRisultato.h"

#include "foundation/util/Numbers.h"
#include "sections/recovery/selection/RecordIngresso.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <QLoggingCategory>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace zan;
using namespace zan::selezionerec;
using zan::hxselect::OutputRecord;

namespace {

DatiSelezioneRecupero Dati() {
    DatiSelezioneRecupero d;
    d.PORTESTERNA = 5000;
    d.PORTESPULSA = 4800;
    d.Pressione = 101325;
    d.TEMPESTERNA = -5;
    d.TEMPESTESTERNA = 32;
    d.Opzioni = {{89, 230}, {265, 807}};
    d.Codici = {{89, 1}};
    return d;
}

// Every value of the record tells its index (1000 + k + 0.456, so that
// roundings and cuts show), with air states, counts and sizes of a real
// exchanger where the readers convert or divide.
OutputRecord Uscita(int codice) {
    OutputRecord o{};
    for (std::size_t k = 0; k < o.size(); ++k)
        o[k] = 1000 + double(k) + 0.456;
    const bool primo = codice == hxselect::kPiastreOmbrivex || codice == hxselect::kRotoriOmbrivex;
    // This season: outdoor outlet [3], [4]; exhaust outlet [10], [11]. The
    // first maker answers humidity ratios (g/kg), Hoval and ERI relative
    // humidities (%).
    o[3] = 12.345;
    o[4] = primo ? 2.1876 : 45.678;
    o[10] = 4.321;
    o[11] = primo ? 4.6543 : 88.76;
    // The other season.
    o[44] = 27.655;
    o[45] = primo ? 11.234 : 55.555;
    o[46] = 29.987;
    o[47] = primo ? 10.876 : 46.5;
    o[15] = -31234.5678; // heat figures come signed
    o[16] = -30111.4;
    o[48] = -9876.54;
    o[49] = -9000.126;
    o[17] = -72.345;
    o[2] = 123.65;
    o[9] = 118.44;
    o[42] = 101.5;
    o[43] = 98.49;
    o[19] = 310.9;  // weight
    o[20] = 2400.7; // length of all exchangers (first maker), wheel depth
    o[24] = 1414.2; // height
    o[112] = 2;     // exchangers side by side
    o[27] = 2;
    o[53] = 1800.2; // ERI total length
    o[51] = 1200.6;
    o[50] = 40;
    o[29] = 300.8;
    o[41] = codice == hxselect::kPiastreHoval || codice == hxselect::kRotoriHoval ? 2 : 0;
    o[59] = 76.456;
    o[86] = 104.2; // above 100: the readers cap it
    o[62] = codice == hxselect::kPiastreHoval ? 0 : 130.456;
    o[63] = codice == hxselect::kPiastreHoval ? 0 : 125.5;
    o[70] = 0;
    o[71] = 0;
    o[68] = -3;
    o[99] = 0.25;
    o[108] = 0;
    o[115] = 450;
    o[81] = 0; // no motor power: Hoval takes it from the current
    o[52] = 1.5;
    return o;
}

RisultatoComponente Componente(int codice) {
    RisultatoComponente c;
    c.out = Uscita(codice);
    if (codice == hxselect::kRotoriOmbrivex || codice == hxselect::kRotoriHoval) {
        c.testi.rMODELLO = codice == hxselect::kRotoriHoval ? QStringLiteral("RHV-1300-ST;code 7;rev 2")
                                                            : QStringLiteral("WX 1300 C 2.0");
        c.testi.SetMotore(QStringLiteral("0.18 kW 400 V 3ph"));
    } else {
        c.testi.SetCodice(QStringLiteral("PX-1200-BP \u00e9"));
    }
    if (codice == hxselect::kPiastreHoval || codice == hxselect::kRotoriHoval)
        c.testi.SetAvvisi(QStringLiteral("Velocit\u00e0 oltre 3 m/s"));
    return c;
}

RecupModelInfo Riga() {
    RecupModelInfo m;
    m.Descrizione = QStringLiteral("recuperatore a piastre 050 AE");
    m.tiporec = 1;
    m.altezza = 750;
    m.BYPASS = 1;
    m.Ricircolo = 1;
    m.PORTATA = 5000;
    return m;
}

QString Golden(int codice) {
    QString out;
    auto caso = [&](const char* nome, const RisultatoComponente& c, const DatiSelezioneRecupero& d) {
        SRecuResult r;
        QStringList nonFiniti;
        const bool ok = LeggiRisultato(codice, c, d, r, &nonFiniti,
                                       [](const QString& m) { return m.startsWith(QLatin1String("PX")); });
        out += QStringLiteral("== %1 ==\n").arg(QLatin1String(nome));
        out += ok ? QStringLiteral("read\n")
                  : QStringLiteral("refused, fields left at their defaults: ") + nonFiniti.join(u' ') + u'\n';
        out += DumpRisultato(r);
    };
    caso("fixed record, product line 1", Componente(codice), Dati());
    if (codice == hxselect::kPiastreOmbrivex || codice == hxselect::kPiastreERI ||
        codice == hxselect::kRotoriOmbrivex) {
        DatiSelezioneRecupero jov = Dati();
        jov.LineaProdotto = 2;
        jov.Modello = Riga();
        caso("Jov row", Componente(codice), jov);
    }
    RisultatoComponente guasto = Componente(codice);
    guasto.out[2] = std::numeric_limits<double>::quiet_NaN();
    guasto.out[19] = std::numeric_limits<double>::infinity();
    guasto.out[59] = -std::numeric_limits<double>::infinity();
    guasto.out[24] = 1e12; // no integer
    caso("refusal: values that are not numbers", guasto, Dati());
    return out;
}

} // namespace

TEST(LetturaRisultato, GoldenPerProductCode) {
    for (int codice : {23, 17, 20, 31, 19})
        EXPECT_TRUE(zantest::matchesGolden(
            Golden(codice).toUtf8(),
            QStringLiteral("tests/sections/recovery/selection/golden/risultato_%1.txt").arg(codice)))
            << codice;
}

TEST(LetturaRisultato, InitialValuesAndCopies) {
    const SRecuResult r;
    EXPECT_EQ(r.rVALIDO, -1);
    EXPECT_EQ(r.rRENDLATO1, 0.5);
    EXPECT_EQ(r.rVALORE18, -99);
    EXPECT_EQ(r.rDPBYPASS1, -1);
    EXPECT_EQ(r.rDPBYPASS2, -1);
    EXPECT_EQ(r.rNUMREC, 0);
    EXPECT_TRUE(r.Codice().isEmpty());
    EXPECT_TRUE(r.Motore().isEmpty());
    EXPECT_TRUE(r.Avvisi().isEmpty());
    // Assignment copies every field, the texts whole.
    SRecuResult a;
    a.SetCodice(QStringLiteral("PX-900"));
    a.SetMotore(QStringLiteral("M 230 V"));
    a.SetAvvisi(QStringLiteral("avviso"));
    a.rMODELLO = QStringLiteral("WX");
    a.rQUOTE[9] = 7;
    SRecuResult b;
    b = a;
    a.SetCodice(QStringLiteral("altro"));
    EXPECT_EQ(b.Codice(), QStringLiteral("PX-900"));
    EXPECT_EQ(b.Motore(), QStringLiteral("M 230 V"));
    EXPECT_EQ(b.Avvisi(), QStringLiteral("avviso"));
    EXPECT_EQ(b.rMODELLO, QStringLiteral("WX"));
    EXPECT_EQ(b.rQUOTE[9], 7);
}

// Each text keeps its terminator and is cut at a character boundary.
TEST(LetturaRisultato, BoundedTexts) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // a surrogate pair
    struct {
        const char* nome;
        QString testo;
        bool (SRecuResult::*set)(const QString&);
        QString (SRecuResult::*get)() const;
        QString atteso;
        bool intero;
    } casi[] = {
        {"model fits", QString(199, u'A'), &SRecuResult::SetCodice, &SRecuResult::Codice, QString(199, u'A'),
         true},
        {"model cut", QString(250, u'B'), &SRecuResult::SetCodice, &SRecuResult::Codice, QString(199, u'B'),
         false},
        {"model outside the code page", QStringLiteral("A\u20ac") + smile + QStringLiteral("\u00e8"),
         &SRecuResult::SetCodice, &SRecuResult::Codice, QStringLiteral("A??\u00e8"), true},
        {"motor fits", QString(38, u'M'), &SRecuResult::SetMotore, &SRecuResult::Motore, QString(38, u'M'),
         true},
        {"motor cut", QString(60, u'M'), &SRecuResult::SetMotore, &SRecuResult::Motore, QString(38, u'M'),
         false},
        {"motor cut before a pair", QString(37, u'M') + smile, &SRecuResult::SetMotore, &SRecuResult::Motore,
         QString(37, u'M'), false},
        {"warning fits", QString(99, u'W'), &SRecuResult::SetAvvisi, &SRecuResult::Avvisi, QString(99, u'W'),
         true},
        {"warning cut", QString(150, u'W'), &SRecuResult::SetAvvisi, &SRecuResult::Avvisi, QString(99, u'W'),
         false},
        {"warning keeps a whole pair", QString(97, u'W') + smile, &SRecuResult::SetAvvisi,
         &SRecuResult::Avvisi, QString(97, u'W') + smile, true},
        {"warning cut before a pair", QString(98, u'W') + smile, &SRecuResult::SetAvvisi,
         &SRecuResult::Avvisi, QString(98, u'W'), false},
    };
    for (const auto& c : casi) {
        SRecuResult r;
        EXPECT_EQ((r.*c.set)(c.testo), c.intero) << c.nome;
        EXPECT_EQ((r.*c.get)(), c.atteso) << c.nome;
    }
    SRecuResult r;
    r.SetCodice(QString(250, u'B'));
    EXPECT_EQ(r.rCODICE[199], '\0');
    EXPECT_EQ(r.CodiceBytes().size(), 199);
}

// A Hoval plate without the component's drop at the unit's density takes
// the drop scaled by the density ratio at the winter outdoor temperature.
TEST(LetturaRisultato, HovalPlateDensityFallback) {
    EXPECT_NEAR(RapportoDensitaA(101325, 20), 1.00361, 1e-5);
    RisultatoComponente c;
    c.out[2] = 100;
    c.out[9] = 80;
    c.out[42] = 90;
    c.out[62] = 0;
    DatiSelezioneRecupero d = Dati();
    d.TEMPESTERNA = 20;
    d.TEMPESTESTERNA = 20;
    SRecuResult r;
    ASSERT_TRUE(LeggiPiastreHoval(c, d, r));
    EXPECT_EQ(r.rDPESTERNA, 100);
    EXPECT_DOUBLE_EQ(r.rDPESTERNAREALE, 100.36);
    EXPECT_DOUBLE_EQ(r.rDPESPULSAREALE, RoundTo(80 * RapportoDensitaA(101325, 20), 2));
    EXPECT_DOUBLE_EQ(r.rDPESTERNAREALEEST, RoundTo(90 * RapportoDensitaA(101325, 20), 2));
    // The component's own figure wins when above 0.
    c.out[62] = 104.5;
    ASSERT_TRUE(LeggiPiastreHoval(c, d, r));
    EXPECT_DOUBLE_EQ(r.rDPESTERNAREALE, 104.5);
}

// A Hoval wheel without a motor power takes it from the current at 400 V
// when its motor text names 400, else at 230 V; the first maker's wheels
// keep the component's figure.
TEST(LetturaRisultato, WheelMotorPower) {
    struct {
        int codice;
        const char* motore;
        double potenza, corrente, atteso;
    } casi[] = {{19, "M 0.25 kW 400 V", 0, 1.5, 0.26},
                {19, "M 0.25 kW 230 V", 0, 1.5, 0.15},
                {19, "", 0, 2.0, 0.2},
                {19, "M 400 V", 0.37, 1.5, 0.37},
                {31, "M 400 V", 0, 1.5, 0},
                {31, "M 400 V", 0.254, 1.5, 0.25}};
    for (const auto& c : casi) {
        RisultatoComponente rc;
        rc.out[81] = c.potenza;
        rc.out[52] = c.corrente;
        rc.testi.SetMotore(QString::fromLatin1(c.motore));
        SRecuResult r;
        ASSERT_TRUE(LeggiRisultato(c.codice, rc, Dati(), r)) << c.motore;
        EXPECT_DOUBLE_EQ(r.rPOTMOTORE, c.atteso) << c.codice << " " << c.motore;
        EXPECT_EQ(r.Motore(), QString::fromLatin1(c.motore));
        EXPECT_EQ(r.rVALIDO, 1);
    }
}

// The first maker's diagonal plates give their height along the diagonal;
// a result without exchangers has no length of one.
TEST(LetturaRisultato, PlateHeightAndLength) {
    RisultatoComponente c;
    c.out[24] = 1414;
    c.out[20] = 2400;
    c.out[112] = 2;
    c.testi.SetCodice(QStringLiteral("CF-1414"));
    SRecuResult r;
    ASSERT_TRUE(
        LeggiPiastreOmbrivex(c, Dati(), r, nullptr, [](const QString& m) { return m.startsWith("CF"); }));
    EXPECT_EQ(r.rALTEZZA, 999);
    EXPECT_EQ(r.rLUNGHEZZA, 1200);
    ASSERT_TRUE(LeggiPiastreOmbrivex(c, Dati(), r));
    EXPECT_EQ(r.rALTEZZA, 1414);
    c.out[112] = 0;
    ASSERT_TRUE(LeggiPiastreOmbrivex(c, Dati(), r));
    EXPECT_EQ(r.rNUMREC, 0);
    EXPECT_EQ(r.rLUNGHTOT, 2400);
    EXPECT_EQ(r.rLUNGHEZZA, 0);
    // A wheel counts at least one.
    ASSERT_TRUE(LeggiRotoriOmbrivex(c, Dati(), r));
    EXPECT_EQ(r.rNUMREC, 1);
}

// The bypass limits of the plates: none without a bypass, the outdoor
// side's when the exhaust side gives none.
TEST(LetturaRisultato, PlateBypassLimits) {
    struct {
        int opzione89;
        double v108, v115, dp1, dp2;
    } casi[] = {{230, 300, 450, 300, 450},
                {230, 300, 0, 300, 300},
                {230, 0, 0, -1, -1},
                {230, -5, 450, -1, 450},
                {236, 300, 450, -1, -1}};
    for (int codice : {23, 17, 20})
        for (const auto& c : casi) {
            RisultatoComponente rc;
            rc.out[108] = c.v108;
            rc.out[115] = c.v115;
            DatiSelezioneRecupero d = Dati();
            d.Opzioni[89] = c.opzione89;
            SRecuResult r;
            ASSERT_TRUE(LeggiRisultato(codice, rc, d, r));
            EXPECT_EQ(r.rDPBYPASS1, c.dp1) << codice << " " << c.v108 << " " << c.v115;
            EXPECT_EQ(r.rDPBYPASS2, c.dp2) << codice << " " << c.v108 << " " << c.v115;
        }
}

TEST(LetturaRisultato, UnknownProductCode) {
    RisultatoComponente c;
    SRecuResult r;
    r.rPESO = 5;
    QStringList nonFiniti{QStringLiteral("x")};
    EXPECT_FALSE(LeggiRisultato(22, c, Dati(), r, &nonFiniti));
    EXPECT_EQ(r.rPESO, 0);
    EXPECT_TRUE(nonFiniti.isEmpty());
}

// The dumps are the goldens' printer: the same text whatever the C and Qt
// locales write decimals with.
TEST(LetturaRisultato, DumpsInTheCLocale) {
    SRecuResult r;
    r.rTESPULSA = 12.75;
    hxselect::InputRecord in{};
    in[2] = 1.01325;
    const QString risultato = DumpRisultato(r);
    const QString ingresso = DumpIngresso(in);
    const QLocale prima;
    {
        zantest::CommaLocale virgola;
        QLocale::setDefault(QLocale(QLocale::German));
        EXPECT_EQ(DumpRisultato(r), risultato);
        EXPECT_EQ(DumpIngresso(in), ingresso);
    }
    QLocale::setDefault(prima);
    EXPECT_TRUE(risultato.contains(QLatin1String("rTESPULSA = 12.75\n")));
    EXPECT_EQ(ingresso, QStringLiteral("[2] 1.01325\n"));
}

// Whatever the component writes, a result holds numbers only: values that
// are not finite or too large for their field leave it at its initial
// value and the reader says so.
TEST(LetturaRisultato, NoValueThatIsNotANumberReachesAResult) {
    // Hundreds of refusals: their log lines are not wanted here.
    QLoggingCategory::setFilterRules(QStringLiteral("zan.recovery.selection.warning=false"));
    std::mt19937 caso(47);
    const double strani[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             1e300,
                             -1e300,
                             3e9,
                             -3e9};
    std::uniform_real_distribution<double> normale(-2000, 2000);
    std::uniform_int_distribution<int> scelta(0, 9);
    int rifiutati = 0;
    for (int codice : {23, 17, 20, 31, 19})
        for (int prova = 0; prova < 150; ++prova) {
            RisultatoComponente c = Componente(codice);
            for (double& x : c.out) {
                const int s = scelta(caso);
                if (s < 7) {
                    x = normale(caso);
                } else {
                    x = strani[std::uniform_int_distribution<int>(0, 6)(caso)];
                }
            }
            SRecuResult r;
            QStringList nonFiniti;
            const bool ok = LeggiRisultato(codice, c, Dati(), r, &nonFiniti);
            const QString testo = DumpRisultato(r);
            ASSERT_FALSE(testo.contains(QLatin1String("nan")) || testo.contains(QLatin1String("inf")))
                << codice << " " << prova << "\n"
                << testo.toStdString();
            EXPECT_EQ(ok, nonFiniti.isEmpty());
            rifiutati += ok ? 0 : 1;
        }
    EXPECT_GT(rifiutati, 600); // nearly every record holds a value that is not a number
    QLoggingCategory::setFilterRules(QString());
}
