// The plate selection through the program's own component: the first
// maker's plates on the staged libostrel in a temporary class registry carry
// the figures hxsel prints for the same duty; the result lists with the
// chosen records are dumped (C locale) per maker and run kind, with the
// scripted component for the runs the real ones do not reach (the retry,
// ERI's two runs, the module loop, a refusal of each kind).
#include "tests/sections/recovery/plate/selezione/SelezioneStaticoFixture.h"

#include "casing/EuroventCoefficients.h"
#include "components/hxselect/CHxSelect.h"
#include "components/hxselect/MotoreOstrel.h"
#include "foundation/config/BrandConfiguration.h"
#include "sections/fans/VentMandata.h"
#include "tests/components/hxselect/HxFixture.h"
#include "tests/support/TestSupport.h"

#include <QMap>
#include <QProcess>
#include <cmath>
#include <cstdio>
#include <functional>

using namespace zan;
using namespace zantest;

namespace {

class SelezioneStaticoReale : public SelezioneStaticoFixture {
protected:
    void SetUp() override {
        SelezioneStaticoFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(reg_.registered());
        reale_ = std::make_unique<hxselect::CHxSelect>(hxtest::Settings());
        offer_.TestMode = true;
    }
    // A plate on the real component, its free sizes from the unit.
    CRecupStaticoSect& piastraReale(int ditta) {
        // A passage that takes the packs of the unit's flow.
        offer_.Base1 = offer_.Alt1 = 1800;
        CRecupStaticoSect& s = piastra(ditta);
        s.LATOEFFETTIVO = s.LENEFFETTIVA = 0;
        // The outdoor-air and exhaust dampers as the unit's sizing leaves
        // them for its 5000 m3/h (this unit's outer width is not the
        // passage's, so it sizes none of them itself): the recirculation
        // damper, sized before each run, then takes its height from the
        // room beside the exhaust damper.
        for (int n : {1, 3}) {
            CSerrandeSect* d = s.GetSerranda(n);
            d->Serranda.B = 900, d->Serranda.H = 310, d->Serranda.NSERR = 1;
            d->Serranda.testo = QStringLiteral("900x310");
        }
        s.Selezione().SetComponente(reale_.get());
        return s;
    }
    // Side by side with the recirculation damper present, the pack leaves
    // room for that damper under the passage: the free side is bounded by
    // the damper's height as the run sized it (ERI's packs are held to it by
    // their edge, the others by their size).
    void ControllaLimiteRicircolo(const CRecupStaticoSect& s) {
        ASSERT_TRUE(s.IsSerrandaPresente(2));
        const double h = s.GetSerranda(2)->Serranda.H;
        EXPECT_GT(h, 0);
        const int limite = int(std::trunc(std::trunc(offer_.GetAlt1(s.Posizione) + 100 - h - 120) / 0.7));
        EXPECT_LE(s.LATOMAX, limite);
        if (s.COSTRUTTORE == 4) return;
        for (int i = 0; i < sel().NumeroRisultati(); ++i)
            EXPECT_LE(sel().RisultatoLista(i)->rALTEZZA, limite)
                << sel().RisultatoLista(i)->Codice().toStdString();
    }
    // How a run ended, the count, the messages, the grid's order, the notes,
    // the results and the chosen records.
    QByteArray dump(const RecordingNotifier* rec = nullptr) {
        QString o = QStringLiteral("end = %1\ncount = %2\nruns = %3\n")
                        .arg(int(sel().Fine()))
                        .arg(sel().UltimoConteggio())
                        .arg(sel().IngressiInviati().size());
        if (rec)
            for (const Message& m : rec->messages())
                o += QStringLiteral("message = ") + m.title + QStringLiteral(" | ") + m.text + u'\n';
        o += QStringLiteral("rows =");
        for (const RigaGrigliaStatico& r : sel().RigheGriglia())
            o += u' ' + QString::number(r.risultato) + (r.spuntata ? QStringLiteral("*") : QString()) +
                 (r.gialla ? QStringLiteral("y") : QString());
        o += QStringLiteral("\nPOS = %1\nnotes = \"").arg(sezione_->POS) + sel().Note() +
             QStringLiteral("\"\necodesign = \"") + sel().AvvisoEcodesign() + QStringLiteral("\"\n");
        o += sel().DumpRisultati();
        return o.toUtf8();
    }
    hxtest::TempRegistry reg_;
    std::unique_ptr<hxselect::CHxSelect> reale_;
};

QString Golden(const QString& nome) {
    return QStringLiteral("tests/sections/recovery/plate/selezione/golden/%1.txt").arg(nome);
}

// hxsel select on the inputs the component put: the rows as name -> value.
std::vector<QMap<QString, double>> Hxsel(const hxtest::TempRegistry& reg,
                                         const std::vector<hxselect::OstrelInput>& inputs, QString& primo) {
    QString testo;
    for (const hxselect::OstrelInput& i : inputs) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", i.value);
        testo += QString::fromStdString(i.name) + "=" + QString::fromLatin1(buf) + "\n";
    }
    const QString file = reg.folder() + "/duty.txt";
    zantest::writeAll(file, testo.toUtf8());
    QProcess p;
    p.start(zantest::tool("hxsel"), {"select", file});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList righe = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    std::vector<QMap<QString, double>> rows;
    if (righe.size() < 2) return rows;
    primo = righe[0];
    const QStringList intestazione = righe[1].split('\t');
    for (int k = 2; k < righe.size(); ++k) {
        const QStringList celle = righe[k].split('\t');
        QMap<QString, double> row;
        for (int c = 0; c < intestazione.size() && c < celle.size(); ++c)
            row[intestazione[c]] = celle[c].toDouble();
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST_F(SelezioneStaticoReale, TheFirstMakersResultsAreHxselsPlates) {
    CRecupStaticoSect& s = piastraReale(1);
    sel().OnCalcola();
    ASSERT_EQ(sel().Fine(), FineSelezioneStatico::Successo) << dump().toStdString();
    ASSERT_GT(sel().NumeroRisultati(), 0);
    ASSERT_EQ(sel().IngressiInviati().size(), 1u);
    const int cliente = GetConfigString(QStringLiteral("BRAND_OMBRIVEXPASS_MAIN")).toInt();
    QString primo;
    const auto righe =
        Hxsel(reg_, hxselect::OstrelInputsSelezione(sel().IngressiInviati().front(), cliente), primo);
    EXPECT_EQ(primo, QStringLiteral("count\t%1").arg(sel().UltimoConteggio()));
    infoCfgCoeffEurovent k;
    ASSERT_TRUE(offer_.GetCoeffEurovent(k));
    // Each result is one of the library's plates, scaled by the unit's
    // Eurovent coefficients, within the section's free sizes.
    for (int i = 0; i < sel().NumeroRisultati(); ++i) {
        const SRecuResult& r = *sel().RisultatoLista(i);
        SCOPED_TRACE(r.Codice().toStdString());
        const QMap<QString, double>* h = nullptr;
        for (const auto& riga : righe)
            if (riga["Prezzo"] == r.rPREZZO && int(riga["LunghezzaTotale"]) == r.rLUNGHTOT) h = &riga;
        ASSERT_TRUE(h);
        EXPECT_EQ(r.rDPESTERNA, int(int((*h)["DPaRinnovo"]) * k.DPAIR_EST_RECSTAT));
        EXPECT_EQ(r.rDPESPULSA, int(int((*h)["DPaEspulsa"]) * k.DPAIR_ESP_RECSTAT));
        EXPECT_DOUBLE_EQ(r.rPOTENZA, std::fabs((*h)["Potenza"] * 1000) / 1000 * k.POT_RECSTAT);
        EXPECT_DOUBLE_EQ(r.rRENDIMENTO, (*h)["Rendimento"] * k.POT_RECSTAT);
        EXPECT_LE(r.rLUNGHTOT, s.LUNGHEZZAMAX);
        EXPECT_LE(r.rALTEZZA, s.LATOMAX);
        EXPECT_NE(r.rNUMREC, 0);
    }
    // The cheapest shown is the section's exchanger.
    const SRecuResult* scelto = sel().RisultatoLista(sel().RigheGriglia().front().risultato);
    for (const RigaGrigliaStatico& g : sel().RigheGriglia())
        EXPECT_LE(scelto->rPREZZO, sel().RisultatoLista(g.risultato)->rPREZZO);
    EXPECT_EQ(s.Risultato.Codice(), scelto->Codice());
    ControllaLimiteRicircolo(s);
    EXPECT_TRUE(matchesGolden(dump(), Golden(QStringLiteral("ombrivex_inverno"))));
}

TEST_F(SelezioneStaticoReale, TheCatalogueMakersGiveTheirLists) {
    struct Caso {
        const char* nome;
        int ditta;
        std::function<void(CRecupStaticoSect&)> prepara;
    } casi[] = {
        {"hoval_inverno", 3, [](CRecupStaticoSect&) {}},
        {"hoval_bypass", 3, [](CRecupStaticoSect& s) { ASSERT_TRUE(s.SetValoreAccessorio(89, 237)); }},
        {"eri_inverno", 4, [](CRecupStaticoSect&) {}},
        {"ombrivex_adiabatico", 1,
         [](CRecupStaticoSect& s) {
             s.SetAdiabatico();
             s.EFFADIABATICO = 85;
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CRecupStaticoSect& s = piastraReale(c.ditta);
        c.prepara(s);
        sel().OnCalcola();
        ControllaLimiteRicircolo(s);
        EXPECT_TRUE(matchesGolden(dump(), Golden(QString::fromLatin1(c.nome))));
    }
}

// The runs the real makers do not reach, on the scripted component.
TEST_F(SelezioneStaticoReale, TheScriptedRunKindsAndRefusals) {
    QByteArray tutto;
    auto corsa = [&](const char* nome, int ditta, const std::function<void(CRecupStaticoSect&)>& prepara) {
        offer_.TestMode = false;
        CRecupStaticoSect& s = piastra(ditta);
        hx_ = PiastreScriptate{};
        prepara(s);
        ScopedRecordingNotifier rec;
        sel().OnCalcola();
        tutto += QByteArray("==== ") + nome + "\n" + dump(&*rec);
    };
    corsa("first maker: no result, then the retry", 1, [this](CRecupStaticoSect& s) {
        s.LENEFFETTIVA = 0;
        offer_.Base1 = offer_.Alt1 = 2000;
        hx_.conteggi = {0, 2};
        hx_.risultati = {{}, {Piastra(1, 1000, 1200, 990), Piastra(1, 1100, 1300, 950)}};
    });
    corsa("ERI: two runs", 4, [this](CRecupStaticoSect&) {
        hx_.conteggi = {1, 1};
        hx_.risultati = {{Piastra(4, 1000, 1000, 900, 1, 120, QStringLiteral("QSX-I-250"))},
                         {Piastra(4, 1000, 1200, 800, 1, 120, QStringLiteral("QSX-I-3-250"))}};
    });
    corsa("product line 2: the module loop", 4, [this](CRecupStaticoSect& s) {
        ASSERT_TRUE(SetLineaProdotto(2));
        RecupModelInfo a, b;
        a.tiporec = b.tiporec = 3;
        a.altezza = 1000;
        b.altezza = 1200;
        a.lunghezza = b.lunghezza = 2000;
        b.BYPASS = 1;
        b.BYPASSTYPE = 2;
        s.Modelli = {a, b};
        hx_.conteggi = {1};
        hx_.risultati = {{Piastra(4, 1000, 1000, 900)}, {Piastra(4, 1200, 1100, 950)}};
    });
    ASSERT_TRUE(SetLineaProdotto(1));
    corsa("refusal: a check", 1, [](CRecupStaticoSect& s) { s.DPMAX = 0; });
    corsa("refusal: the maker's code", 3, [this](CRecupStaticoSect&) { hx_.conteggi = {-5}; });
    corsa("refusal: the component throws", 1, [this](CRecupStaticoSect&) {
        hx_.conteggi = {1};
        hx_.lancia = true;
    });
    corsa("refusal: every result too long", 1, [this](CRecupStaticoSect&) {
        hx_.conteggi = {1};
        hx_.risultati = {{Piastra(1, 1000, 5000, 900)}};
    });
    corsa("refusal: nothing the grid shows", 1, [this](CRecupStaticoSect&) {
        hx_.conteggi = {1};
        hx_.risultati = {{Piastra(1, 1000, 1000, 900, 1, 120, QStringLiteral("EPX 1"))}};
    });
    EXPECT_TRUE(matchesGolden(tutto, Golden(QStringLiteral("corse_e_rifiuti"))));
}

// Selecting again with nothing changed gives the same list: the first run
// and its choice leave the next run's input as it was.
TEST_F(SelezioneStaticoReale, SelectingAgainGivesTheSameList) {
    for (int ditta : {1, 3, 4}) {
        SCOPED_TRACE(ditta);
        piastraReale(ditta);
        sel().OnCalcola();
        ASSERT_EQ(sel().Fine(), FineSelezioneStatico::Successo);
        const QByteArray primo = dump();
        const auto ingressi = sel().IngressiInviati();
        sel().OnCalcola();
        ASSERT_EQ(sel().IngressiInviati().size(), ingressi.size());
        for (std::size_t k = 0; k < ingressi.size(); ++k)
            for (std::size_t i = 0; i < ingressi[k].size(); ++i)
                EXPECT_EQ(sel().IngressiInviati()[k][i], ingressi[k][i]) << "run " << k << " input " << i;
        EXPECT_TRUE(dump() == primo);
    }
}

// The first maker's exchangers admit the pressure difference between the
// streams the program sends (2000 Pa): the fans' difference of a usual unit
// passes the check, one beyond the limit fails it.
TEST_F(SelezioneStaticoReale, TheFirstMakersExchangersAdmitTheDifferenceTheProgramSends) {
    CRecupStaticoSect& s = piastraReale(1);
    sel().OnCalcola();
    ASSERT_EQ(sel().Fine(), FineSelezioneStatico::Successo) << dump().toStdString();
    ASSERT_GT(sel().NumeroRisultati(), 0);
    ASSERT_EQ(sel().IngressiInviati().front()[99], 2000);
    for (int i = 0; i < sel().NumeroRisultati(); ++i)
        EXPECT_EQ(sel().RisultatoLista(i)->rDPAMMISSIBILE, 2000) << i;
    EXPECT_EQ(s.GetLimiteDifferenzaPressione(), 2000);
    EXPECT_TRUE(s.PressioniOk) << s.DiffPressioni;
    // The unit's one fan supplies: the difference is the return side's
    // pressure and the fan's own losses.
    CVentMandata* mandata = nullptr;
    for (int i = 0; i < offer_.GetNumSezioni(); ++i)
        if (auto* f = dynamic_cast<CVentMandata*>(offer_.GetSezione(i))) mandata = f;
    ASSERT_NE(mandata, nullptr);
    mandata->ripresa = false;
    s.PRESSRIPRESA = 100;
    const struct {
        double perdite;
        bool ammessa;
    } casi[] = {{250, true}, {1900, true}, {1901, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.perdite);
        mandata->perditeInterne = c.perdite;
        EXPECT_EQ(sel().ControllaPressioni(true), c.ammessa);
        EXPECT_EQ(s.DiffPressioni, -(100 + c.perdite));
        EXPECT_EQ(s.PressioniOk, c.ammessa);
    }
}
