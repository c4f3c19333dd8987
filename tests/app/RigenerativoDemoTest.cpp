// The Jov run-around demo unit of the headless run on the staged Jov
// catalogue through the coil stand-in: its printed line, its price-detail
// dump against the golden file (clock and locale fixed) and how the Eurovent
// and ErP ratings read its recovery.
#include "app/DemoRigenerativo.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoRecuperi.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"
#include "sections/recovery/runaround/calcolo/SceltaBatterie.h"
#include "tests/support/TestSupport.h"

#include "tests/casing/PriceDumpFixture.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace zan;
using namespace zantest;

namespace {

// The staged Jov catalogue, the English texts, the shipped layouts and the C locale.
class RigenerativoDemo : public PriceDumpFixture<> {
protected:
    void SetUp() override { ApriAmbiente(2); }

    // The demo unit built with its section calculated.
    CRecupRigenerativoSect* costruisci(COffer& o) {
        QString why;
        EXPECT_TRUE(BuildDemoRigenerativoCalcolato(o, kTaglioDemoRigenerativo, &why)) << why.toStdString();
        for (CBaseSect* s : o.ListaSezioni)
            if (auto* r = dynamic_cast<CRecupRigenerativoSect*>(s)) return r;
        return nullptr;
    }
};

TEST_F(RigenerativoDemo, PrintedLineShowsTheCalculatedSectionAndThePricedUnit) {
    ScopedRecordingNotifier note;
    COffer o(std::make_shared<CImpostazioniFisse>(dir_.path()));
    o.TestMode = true;
    CRecupRigenerativoSect* r = costruisci(o);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Calcolata);
    QString testo;
    QTextStream out(&testo);
    PrintRigenerativo(out, o);
    out.flush();
    EXPECT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
    const char* const righe[] = {
        "^  machine \\d+, [1-9]\\d* m3/h; section at position \\d+: efficiency [1-9]\\d? %, face velocity "
        "[1-9][\\d.]* m/s\n",
        "\n    RE out [\\d.]+ C [\\d.]+ %, air drops [1-9]\\d*/\\d+ Pa, [1-9][\\d.]* kW; FR out [^;]+; RM "
        "out "
        "[^\n]+\n",
        "\n    CR: B[^;]+; HR: B[^;]+; CW: B[^\n]+\n",
        "\n    section drop [1-9]\\d* Pa \\(separator [1-9]\\d*, pack [1-9]\\d* Pa per coil\\), weight "
        "[1-9][\\d.]* kg, section price [\\d.]+ EUR; unit [1-9]\\d* EUR\n",
        "\n    Eurovent winter [A-E+]+(\\([NH]\\))?, summer [A-E+]+(\\([NH]\\))? \\(supply recovery "
        "efficiency 0 %\\); ErP \\w+ \\(heat "
        "recovery 0, SFPint [1-9]\\d*, limits 2016/2018 \\d+ / \\d+ W/\\(m3/s\\)\\)\n$",
    };
    for (const char* riga : righe)
        EXPECT_TRUE(testo.contains(QRegularExpression(QString::fromUtf8(riga)))) << riga << "\n"
                                                                                 << testo.toStdString();
    EXPECT_TRUE(note->messages().empty()) << note->texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(RigenerativoDemo, PriceDetailDumpMatchesGolden) {
    ScopedRecordingNotifier note;
    ScopedFixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    COffer o(std::make_shared<CImpostazioniFisse>(dir_.path()));
    o.TestMode = true;
    ASSERT_NE(costruisci(o), nullptr);
    ASSERT_TRUE(o.LoadComponentiStruttura());
    o.GetPrice(true, {}, true);
    EXPECT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
    EXPECT_TRUE(o.MotivoPrezzo.isEmpty()) << o.MotivoPrezzo.toStdString();
    const QByteArray txt = readAll(dir_.path() + QStringLiteral("/dmp/offerdmp.txt"));
    ASSERT_FALSE(txt.isEmpty());
    EXPECT_TRUE(matchesGolden(txt, QStringLiteral("tests/app/golden/price_jov_runaround.txt")));
    EXPECT_TRUE(note->messages().empty()) << note->texts().join(QLatin1Char('|')).toStdString();
}

// The Jov wheel unit (two lines) with its cooling coil replaced by the
// run-around section and, with `senzaRuota`, the wheel by a three-damper
// box at the return split; the fans chosen again on the new drops.
bool dueLinee(COffer& o, bool senzaRuota, QString* why) {
    if (!BuildDemoUnitRuotaJov(o, kTaglioDemoRigenerativo, why)) return false;
    o.REGOLAZIONE = 1;
    o.OpzioniRegolazione = {{1, 2201, 2, QStringLiteral("SONDA-TU")}};
    const auto sostituisci = [&o](int tipo, int nuovo) {
        for (int i = 0; i < o.GetNumSezioni(); ++i)
            if (o.GetSezione(i)->IdSezione == tipo) {
                CBaseSect* s = o.AddSezione(unsigned(nuovo), i);
                if (!s) return (CBaseSect*)nullptr;
                o.RemoveSezione(i + 1);
                o.UpdatePosizioniSezioni(false);
                s->CaricaAccessoriCatalogo();
                s->SetMacchina(o.IDMacchina);
                return s;
            }
        return (CBaseSect*)nullptr;
    };
    if (!sostituisci(SezBatteriaFredda, SezRecuperatoreRigenerativo)) {
        *why = QStringLiteral("no cooling coil");
        return false;
    }
    if (senzaRuota) {
        if (!sostituisci(SezRecuperatoreRotativo, SezCameraMiscela3)) {
            *why = QStringLiteral("no wheel");
            return false;
        }
    }
    QStringList motivi;
    if (!CalcolaRigenerativiDellUnita(o, &motivi)) {
        *why = motivi.join(QLatin1Char(';'));
        return false;
    }
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* v = dynamic_cast<CVentMandata*>(s)) {
            v->AggiornaPortata();
            const int n = VentoDemoDi(kTaglioDemoRigenerativo, opzvent::PlugFan, 3);
            if (n < 0 || !ApplicaVentDemo(*v, n, why)) return false;
        }
    return true;
}

// The run-around section pre-cools and reheats the air of its own line: it
// recovers no heat from exhaust air, so the Eurovent and ErP ratings count
// no heat recovery for it. Its efficiency never becomes the unit's recovery
// efficiency; the unit's other sections decide the ratings.
TEST_F(RigenerativoDemo, TheRatingsCountNoHeatRecoveryForTheSection) {
    enum class Unita { UnaLinea, ConRuota, ConCamera };
    const struct {
        const char* nome;
        Unita unita;
        short recupero;  // IsUnitaConRecupero
        bool rendimento; // a supply recovery efficiency (the wheel's)
        double sfpint;   // -1 (not applicable) or the unidirectional limit 230 asked of it
    } casi[] = {
        {"one line: a unit without heat recovery", Unita::UnaLinea, 0, false, 230},
        {"two lines with the wheel: the wheel's efficiency", Unita::ConRuota, 1, true, 0},
        {"two lines with a three-damper box: the box's rules", Unita::ConCamera, 1, false, -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ScopedRecordingNotifier note;
        COffer o(std::make_shared<CImpostazioniFisse>(dir_.path()));
        o.TestMode = true;
        QString why;
        if (c.unita == Unita::UnaLinea)
            ASSERT_NE(costruisci(o), nullptr);
        else
            ASSERT_TRUE(dueLinee(o, c.unita == Unita::ConCamera, &why)) << why.toStdString();
        const CRecupRigenerativoSect* r = nullptr;
        for (CBaseSect* s : o.ListaSezioni)
            if (auto* x = dynamic_cast<CRecupRigenerativoSect*>(s)) r = x;
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(r->Calcolata);
        ASSERT_TRUE(o.LoadComponentiStruttura());
        o.GetPrice(false, {}, true);
        ASSERT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
        EXPECT_EQ(o.GetLivelloErP(), 0);
        EXPECT_EQ(o.IsUnitaConRecupero(), c.recupero);
        EXPECT_EQ(o.NumBatterieRecuperoErP, 0);
        EXPECT_EQ(o.Eurovent.Modo[0], 1) << "the winter rating asks for heat recovery";
        EXPECT_EQ(o.Eurovent.Ingressi[0][8] > 0, c.rendimento) << o.Eurovent.Ingressi[0][8];
        EXPECT_NE(RoundTo(o.Eurovent.Ingressi[0][8], 0),
                  RoundTo(std::abs(r->Numero(r->RisultatiCoppia[0])) * 100, 0));
        if (c.sfpint < 0) {
            EXPECT_EQ(o.DatiErP[12], -1);
        } else if (c.sfpint > 0) {
            EXPECT_EQ(o.LimiteSFP2018, c.sfpint);
        }
    }
}

} // namespace
