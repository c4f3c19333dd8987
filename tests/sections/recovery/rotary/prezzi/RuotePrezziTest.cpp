// The demo wheel units priced in detail on the staged catalogue of their
// product line, the clock and the locale fixed: the price-detail dump (the
// wheel's lines, the Eurovent class with the coefficients applied, the
// noise) and the Ecodesign figures, with the Ecodesign flag on and off and
// on both sides of the day the 2016 tier stops applying.
#include "components/hxselect/CHxSelect.h"
#include "foundation/text/Language.h"
#include "offer/DemoRecuperi.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "tests/casing/StagedLine.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

struct Unita {
    const char* nome;
    int linea;
    bool (*build)(COffer&, int, QString*);
    short ditta;
};
const Unita kUnita[] = {
    {"maker1_stacked", 1, BuildDemoUnitRuotaOmbrivex, 1},
    {"hoval_side_by_side", 1, BuildDemoUnitRuotaHoval, 3},
    {"jov", 2, BuildDemoUnitRuotaJov, 1},
};

// The day the dumps are priced on, and the catalogue loaded on (the
// Eurovent coefficients are those of its year).
const QDateTime kGiorno(QDate(2026, 3, 2), QTime(9, 30));

// Fixed settings with Options\ERP2016VALID as given.
class Impostazioni : public CImpostazioniFisse {
public:
    Impostazioni(QString dati, int erp2016) : CImpostazioniFisse(std::move(dati)), erp2016_(erp2016) {}
    int Erp2016Valid() const override { return erp2016_; }

private:
    int erp2016_;
};

const CRecupRotativoSect* ruotaDi(const COffer& o) {
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* r = dynamic_cast<CRecupRotativoSect*>(s)) return r;
    return nullptr;
}

// The staged catalogue of the unit's line, the staged wheel library and
// Hoval catalogue, the English texts, the shipped layouts and brand
// configuration, and the C locale.
class RuotePrezzi : public ::testing::TestWithParam<Unita> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        {
            ScopedFixedClock clock(kGiorno);
            ASSERT_TRUE(linea_.Apri(GetParam().linea));
        }
        locale_ = QLocale();
        QLocale::setDefault(QLocale::c());
        text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), -1));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), -1));
        theTextTableEdition.Open(QStringLiteral("English"), 7);
        thePrintTextTableEdition.Open(QStringLiteral("English"), 7);
        cartellaReport_ = theCartellaReport();
        theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
        hxselect::HxSettings h;
        h.programFolder = stage(QString());
        h.wheelLibrary = stage(QStringLiteral("libwendrix.so"));
        prima_ = hxselect::SetHxSelect(std::make_unique<hxselect::CHxSelect>(h));
    }
    void TearDown() override {
        hxselect::SetHxSelect(std::move(prima_));
        theCartellaReport() = cartellaReport_;
        theTextTable.Close();
        thePrintTextTable.Close();
        theTextTableEdition.Close();
        thePrintTextTableEdition.Close();
        text::SetArchiveFolder(QString());
        QLocale::setDefault(locale_);
    }

    // The unit built and priced in detail (on the caller's clock) with the
    // Ecodesign flag and Options\ERP2016VALID given; its dump text into `dump`.
    std::unique_ptr<COffer> Prezza(int eco, int erp2016, QByteArray* dump) {
        auto o = std::make_unique<COffer>(std::make_shared<Impostazioni>(dir_.path(), erp2016));
        QString why;
        if (!GetParam().build(*o, int(demo::kTaglio050), &why)) {
            ADD_FAILURE() << why.toStdString();
            return nullptr;
        }
        o->ECO = eco;
        EXPECT_TRUE(o->LoadComponentiStruttura());
        o->GetPrice(true, {}, true);
        EXPECT_TRUE(o->HasPrezzo()) << o->MotivoPrezzo.toStdString();
        if (dump) *dump = readAll(dir_.path() + QStringLiteral("/dmp/offerdmp.txt"));
        return o;
    }

    QTemporaryDir dir_;
    StagedLine linea_;
    QLocale locale_;
    QString cartellaReport_;
    std::unique_ptr<hxselect::IHxSelect> prima_;
};

QString f(double v, int decimali) {
    return QString::number(std::isfinite(v) ? v : 0.0, 'f', decimali);
}

TEST_P(RuotePrezzi, TheWheelIsSelectedFromItsLinesRows) {
    ScopedRecordingNotifier note;
    ScopedFixedClock clock(kGiorno);
    COffer o(std::make_shared<Impostazioni>(dir_.path(), 0));
    QString why;
    ASSERT_TRUE(GetParam().build(o, int(demo::kTaglio050), &why)) << why.toStdString();
    const CRecupRotativoSect* r = ruotaDi(o);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Ditta, GetParam().ditta);
    EXPECT_GE(r->POSIZIONE, 0);
    EXPECT_EQ(r->Risultato.rVALIDO, 1);
    if (GetParam().linea == 2) {
        // The Jov line's wheels are its model rows of the machine: the
        // condensation, sorption and recirculation wheels of size 050, and
        // the chosen one is as high as its row.
        ASSERT_EQ(r->Modelli.size(), 3u);
        bool riga = false;
        for (const RecupModelInfo& m : r->Modelli)
            riga = riga || m.altezza == r->Risultato.rALTEZZA;
        EXPECT_TRUE(riga) << r->Risultato.rALTEZZA;
        EXPECT_EQ(r->Risultato.rALTEZZA, 1200);
    } else {
        EXPECT_TRUE(r->Modelli.empty()) << "line 1 selects through the component alone";
    }
    for (CBaseSect* s : o.ListaSezioni)
        EXPECT_TRUE(s->IsValida()) << s->Posizione;
}

TEST_P(RuotePrezzi, DetailDumpMatchesGolden) {
    ScopedRecordingNotifier note;
    ScopedFixedClock clock(kGiorno);
    QByteArray txt;
    ASSERT_TRUE(Prezza(1, 0, &txt));
    ASSERT_FALSE(txt.isEmpty());
    EXPECT_TRUE(matchesGolden(txt, QStringLiteral("tests/sections/recovery/rotary/prezzi/golden/price_%1.txt")
                                       .arg(QLatin1String(GetParam().nome))));
    EXPECT_TRUE(note->messages().empty()) << note->texts().join(QLatin1Char('|')).toStdString();
}

// The Ecodesign figures of each case: the tier, whether the 2016 tier has
// stopped applying, the recovery efficiency the check reads, the two SFPint
// limits, SFPint and its parts, and the Eurovent classes. The price dump
// is the same in every case but for its date: neither the flag nor the day
// moves a price figure.
TEST_P(RuotePrezzi, EcodesignFiguresMatchGolden) {
    ScopedRecordingNotifier note;
    struct Caso {
        const char* nome;
        QDateTime quando;
        int eco, erp2016;
    };
    const QDateTime vigilia(QDate(2017, 11, 10), QTime(23, 59, 59));
    const QDateTime giorno(QDate(2017, 11, 11), QTime(0, 0));
    const Caso casi[] = {
        {"flag on, 10 November 2017 23:59:59", vigilia, 1, 0},
        {"flag on, 11 November 2017 00:00", giorno, 1, 0},
        {"flag off, 10 November 2017 23:59:59", vigilia, 0, 0},
        {"flag off, 11 November 2017 00:00", giorno, 0, 0},
        {"flag on, 2 March 2026", kGiorno, 1, 0},
        {"flag on, 2 March 2026, ERP2016VALID 1", kGiorno, 1, 1},
    };
    QByteArray riferimento;
    {
        ScopedFixedClock clock(kGiorno);
        ASSERT_TRUE(Prezza(1, 0, &riferimento));
    }
    // The dump's date and its order number (which carries the year) apart.
    const auto senzaData = [](QByteArray t, const QDateTime& quando) {
        t.replace(quando.toString(QStringLiteral("dd-MM-yyyy")).toLatin1(), "(date)");
        QList<QByteArray> righe = t.split('\n');
        righe.removeIf([](const QByteArray& r) { return r.contains("Order number"); });
        return righe.join('\n');
    };
    riferimento = senzaData(riferimento, kGiorno);
    QString out;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ScopedFixedClock clock(c.quando);
        QByteArray txt;
        auto o = Prezza(c.eco, c.erp2016, &txt);
        ASSERT_TRUE(o);
        EXPECT_TRUE(senzaData(txt, c.quando) == riferimento) << "the dump moved apart from its date";
        const CRecupRotativoSect* r = ruotaDi(*o);
        ASSERT_NE(r, nullptr);
        const short livello = o->GetLivelloErP();
        const auto& d = o->DatiErP;
        out += QStringLiteral("%1\n").arg(QLatin1String(c.nome));
        out += QStringLiteral(
                   "  tier %1; 2016 tier ended %2; wheel %3, efficiency %4 % (supply %5 %, ErP %6 %)\n")
                   .arg(livello)
                   .arg(o->IsErP2016Valido() ? "yes" : "no")
                   .arg(r->Risultato.rMODELLO.trimmed(), f(o->EfficienzaErP, 2),
                        f(r->Risultato.rRENDLATO1, 2), f(r->Risultato.rRENDERP, 2));
        out += QStringLiteral("  SFPint limits 2016 %1, 2018 %2; SFPint %3 = supply %4 + return %5\n")
                   .arg(f(o->LimiteSFP2016, 2), f(o->LimiteSFP2018, 2), f(d[12], 2), f(d[0], 2), f(d[1], 2));
        out += QStringLiteral("  recovery drops supply %1 return %2 Pa; fans %3 / %4 kW, efficiency %5 / %6; "
                              "Eurovent winter%7, summer%8\n")
                   .arg(f(d[3], 2), f(d[2], 2), f(d[6], 3), f(d[10], 3), f(d[5], 3), f(d[9], 3),
                        o->GetTestoClasseEurovent(0), o->GetTestoClasseEurovent(1));
        if (QLatin1String(GetParam().nome) == QLatin1String("jov") && &c == &casi[0]) {
            // Checked by hand: the Jov wheel recovers 73.19 %, above both
            // minimums (67 % and 73 %). Both flows are 5000 m3/h, q = 1.389 m3/s
            // (below 2), both lines have a filter that takes the filter
            // allowance: limit = (efficiency - base) x 3000 + constant - 150 q,
            //   2016: (0.7319 - 0.67) x 3000 + 1200 - 208.3 = 1177.3,
            //   2018: (0.7319 - 0.73) x 3000 + 1100 - 208.3 = 897.3.
            // SFPint 583.0 (supply: 97 Pa of wheel and 246 Pa of filter
            // allowance over a fan system efficiency of 0.588) + 417.6 (return)
            // = 1000.6: within the 2016 limit, above the 2018 one. The unit
            // meets the 2016 tier the day before 11 November 2017 and none
            // from that day (unless ERP2016VALID keeps the 2016 tier).
            const double q = (5000.0 + 5000.0) / 3600 / 2;
            EXPECT_NEAR(o->LimiteSFP2016, (o->EfficienzaErP / 100 - 0.67) * 3000 + 1200 - 150 * q, 0.01);
            EXPECT_NEAR(o->LimiteSFP2018, (o->EfficienzaErP / 100 - 0.73) * 3000 + 1100 - 150 * q, 0.01);
            EXPECT_NEAR(o->LimiteSFP2016, 1177.3, 0.05);
            EXPECT_NEAR(o->LimiteSFP2018, 897.3, 0.05);
            EXPECT_NEAR(d[12], 1000.6, 0.05);
            EXPECT_EQ(livello, 1);
        }
        if (c.eco == 0) {
            EXPECT_EQ(livello, 0) << "no tier without the Ecodesign flag";
        }
        EXPECT_EQ(o->IsErP2016Valido(), c.quando >= giorno && c.erp2016 == 0);
    }
    EXPECT_TRUE(
        matchesGolden(out.toUtf8(), QStringLiteral("tests/sections/recovery/rotary/prezzi/golden/erp_%1.txt")
                                        .arg(QLatin1String(GetParam().nome))));
    EXPECT_TRUE(note->messages().empty()) << note->texts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Units, RuotePrezzi, ::testing::ValuesIn(kUnita),
                         [](const ::testing::TestParamInfo<Unita>& info) {
                             return std::string(info.param.nome);
                         });

} // namespace
