// The wheel selection through the program's own component and the staged
// libraries: the first maker's candidates carry the figures wheeldump's call
// gives for the same duty, a wheel above 2500 mm goes through the large-wheel
// verification, and the candidate lists with the chosen records are dumped
// (C locale) for winter with the check season, summer only, an effective
// diameter, Jov model rows, Hoval and a refusal of each kind.
#include "tests/sections/recovery/rotary/selezione/SelezioneFixture.h"

#include "components/hxselect/CHxSelect.h"
#include "components/hxselect/MotoreWendrix.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/Numbers.h"
#include "tests/support/TestSupport.h"
#include "tools/wheeldump/WheelDump.h"

#include <cmath>

using namespace zan;
using namespace zantest;

namespace {

// Puts the real component in place of the scripted one that SelezioneFixture installs, and turns a
// finished run into text that can be held against a golden file.
class SelezioneReale : public SelezioneFixture {
protected:
    void SetUp() override {
        SelezioneFixture::SetUp();
        // An ASSERT that fails in the base set-up returns from that function alone, so the failure
        // has to be tested here before the staged paths and offer_ are used.
        if (HasFatalFailure()) return;
        hxselect::HxSettings h;
        h.programFolder = stage(QString());
        h.wheelLibrary = stage(QStringLiteral("libwendrix.so"));
        reale_ = std::make_unique<hxselect::CHxSelect>(h);
        // A unit wide enough for the wheels of its flow.
        offer_.Base1 = 1800;
        offer_.TestMode = true;
    }
    // ruota() builds a new section and installs hx_, so the real component has to be set after it.
    // A second call destroys the previous section, and a reference kept from the first call is
    // then dangling.
    CRecupRotativoSect& ruotaReale(int ditta = 1) {
        CRecupRotativoSect& s = ruota(ditta);
        s.Selezione().SetComponente(reale_.get());
        return s;
    }
    // The dump of a run: how it ended, the count, the messages, the grid's
    // order, the candidates and the chosen records.
    QByteArray dump(const RecordingNotifier* rec = nullptr) {
        // The end state is written as the number of its enum value, so reordering FineSelezione
        // changes the golden files even when the selection behaves the same.
        QString o =
            QStringLiteral("end = %1\ncount = %2\n").arg(int(sel().Fine())).arg(sel().UltimoConteggio());
        if (rec)
            for (const QString& t : rec->texts())
                o += QStringLiteral("message = ") + t + u'\n';
        o += QStringLiteral("rows =");
        // Rows are written in grid order by candidate index, with an asterisk on a ticked one:
        // candidate 2 ticked and then candidate 0 reads "rows = 2* 0".
        for (const RigaGrigliaRotativo& r : sel().RigheGriglia())
            o += u' ' + QString::number(r.candidato) + (r.spuntata ? QStringLiteral("*") : QString());
        o += QStringLiteral("\nwarnings = \"") + sel().TestoAvvisi() + QStringLiteral("\"\n");
        o += sel().DumpCandidati();
        return o.toUtf8();
    }
    // The section gets a bare pointer to this object. The fixture's TearDown resets the section
    // before the members are destroyed, so the pointer does not outlive its target.
    std::unique_ptr<hxselect::CHxSelect> reale_;
};

// Copies the component's inputs field by field into wheeldump's own structure, so that both calls
// ask the library the same question. The key text comes from the hxselect constant, and
// openingFlag and optionE are fixed at 0 instead of being read from w. An input added to
// WendrixInputs has to be added here too, or the two calls drift apart.
wheeldump::SelectionInput ComeWheeldump(const hxselect::WendrixInputs& w) {
    wheeldump::SelectionInput s;
    s.deltaP = w.deltaP;
    s.customerCode = w.customerCode;
    s.keyText = hxselect::kWendrixKeyText;
    s.optionB = w.optionB;
    s.optionC = w.optionC;
    s.installation = w.installation;
    s.summerFlag = w.summerFlag;
    s.criterion = w.criterion;
    s.driveCode = w.driveCode;
    s.casingFlag = w.casingFlag;
    s.openingFlag = 0;
    s.channelCode = w.channelCode;
    s.wheelType = w.wheelType;
    s.purgeFlag = w.purgeFlag;
    s.optionE = 0;
    s.optionCodeF = w.optionCodeF;
    s.diameter = w.diameter;
    s.rpm = w.rpm;
    s.flowSupply = w.flowSupply;
    s.tSupply = w.tSupply;
    s.rhSupply = w.rhSupply;
    s.flowExtract = w.flowExtract;
    s.tExtract = w.tExtract;
    s.rhExtract = w.rhExtract;
    s.pressure = w.pressure;
    s.minEfficiency = w.minEfficiency;
    s.maxPressureDrop = w.maxPressureDrop;
    s.flowSupplySummer = w.flowSupplySummer;
    s.tSupplySummer = w.tSupplySummer;
    s.rhSupplySummer = w.rhSupplySummer;
    s.flowExtractSummer = w.flowExtractSummer;
    s.tExtractSummer = w.tExtractSummer;
    s.rhExtractSummer = w.rhExtractSummer;
    s.maxWidth = w.maxWidth;
    s.maxHeight = w.maxHeight;
    s.efficiencyFactor = w.efficiencyFactor;
    return s;
}

QString Golden(const char* nome) {
    return QStringLiteral("tests/sections/recovery/rotary/selezione/golden/%1.txt").arg(QLatin1String(nome));
}

} // namespace

TEST_F(SelezioneReale, TheFirstMakersCandidatesAreWheeldumpsWheels) {
    CRecupRotativoSect& s = ruotaReale();
    // The check season is switched on so that RisultatoVerifica is filled for the comparison at
    // the end of the test.
    s.VERIFICA = 1;
    // A tight duty, so that the dump stays readable.
    s.DPIMPOSTATA = 150;
    s.RENDIMENTO = 75;
    sel().OnCalcola();
    ASSERT_EQ(sel().Fine(), FineSelezione::Successo);
    ASSERT_GT(sel().NumeroCandidati(), 0);

    wheeldump::WendrixApi api;
    std::string error;
    ASSERT_TRUE(api.load(stage(QStringLiteral("libwendrix.so")).toStdString(), &error)) << error;
    const int cliente = GetConfigString(QStringLiteral("BRAND_OMBRIVEXPASS_MAIN")).toInt();
    // The inputs are derived from the record the selection last sent, so this has to follow
    // OnCalcola.
    const wheeldump::SelectionOutput d =
        wheeldump::Run(api, ComeWheeldump(hxselect::WendrixInputsDa(sel().UltimoIngresso(), cliente)));
    // This compares the raw count of wheels. The candidate list may be shorter, since it has been
    // filtered, which is why the loop below looks each candidate up among the wheels and does not
    // pair them by index.
    ASSERT_EQ(d.result, sel().UltimoConteggio());
    infoCfgCoeffEurovent k;
    ASSERT_TRUE(offer_.GetCoeffEurovent(k));
    // Each candidate is one of the library's wheels, scaled by the unit's
    // Eurovent coefficients.
    for (int i = 0; i < sel().NumeroCandidati(); ++i) {
        const SRecuResult& c = *sel().Candidato(i);
        SCOPED_TRACE(i);
        int trovato = -1;
        // Records lie one after another, 68 doubles each, so wheel 2 starts at element 136. The
        // search stops at the first wheel whose truncated height and exact price both agree.
        for (int j = 0; j < d.result && trovato < 0; ++j) {
            const double* w = d.records.data() + j * 68;
            if (int(w[25]) == c.rALTEZZA && w[50] == c.rPREZZO) trovato = j;
        }
        // This has to be an ASSERT: with trovato still at -1 the next line would point before the
        // start of the records.
        ASSERT_GE(trovato, 0);
        const double* w = d.records.data() + trovato * 68;
        EXPECT_EQ(c.rDIAMETRO, w[25]);
        EXPECT_EQ(c.rPESO, int(w[46]));
        // Rounding comes before the coefficient: 76.456 with a coefficient of 0.95 gives 76.46 *
        // 0.95 = 72.637, which is not rounded again.
        EXPECT_DOUBLE_EQ(c.rRENDIMENTO, RoundTo(w[2], 2) * k.POT_RECROT);
        EXPECT_DOUBLE_EQ(c.rPOTENZA, std::fabs(RoundTo(w[0] * 1000 / 1000, 2)) * k.POT_RECROT);
        // The drop is truncated twice, before and after scaling. With 84.56 and a coefficient of
        // 1.1 it goes 84, 92.4, 92; scaling the untruncated value would give 93.
        EXPECT_EQ(c.rDPESTERNA, int(int(RoundTo(w[10], 2)) * k.DPAIR_EST_RECROT));
        EXPECT_EQ(c.rDPESPULSA, int(int(RoundTo(w[11], 2)) * k.DPAIR_ESP_RECROT));
        // What the sweep would not list for the unit is not a candidate.
        EXPECT_LE(c.rDIAMETRO, 2600);
        EXPECT_LT(c.rNUMREC, 2);
        // Candidates may exceed the set drop by 5 per cent: 150 Pa allows 157.5. The candidate's
        // drop is already scaled, so the limit is scaled by the same coefficient.
        EXPECT_LE(c.rDPESTERNA, 1.05 * s.DPIMPOSTATA * k.DPAIR_EST_RECROT);
    }
    // The cheapest is chosen and copied.
    const SRecuResult* primo = sel().Candidato(sel().RigheGriglia().front().candidato);
    // Grid rows hold indexes into the candidate list, so primo is the wheel shown first and not
    // necessarily candidate 0.
    for (const auto& c : sel().Candidati())
        EXPECT_LE(primo->rPREZZO, c->rPREZZO);
    EXPECT_EQ(s.Risultato.rMODELLO, primo->rMODELLO);
    // The check result takes its power from the candidate's rPOTENZAEST, while rPOTENZA stays with
    // the main season.
    EXPECT_EQ(s.RisultatoVerifica.rPOTENZA, primo->rPOTENZAEST);
    EXPECT_TRUE(matchesGolden(dump(), Golden("ombrivex_inverno_verifica")));
}

TEST_F(SelezioneReale, AWheelAbove2500mmGoesThroughTheLargeWheelVerification) {
    // The unit is resized before ruotaReale(), because ruota() copies the flows from the offer
    // into the section; a later change of Portata would not reach it.
    offer_.Base1 = 2500;
    offer_.Alt1 = 1500;
    offer_.Portata = 30000;
    CRecupRotativoSect& s = ruotaReale();
    // Stacked: the library verifies a large wheel for arrangement codes
    // 121 and 131 only (the side-by-side 231 is refused with code 1121).
    ASSERT_TRUE(s.SetValoreAccessorio(167, 539));
    s.DIAMEFF = 1;
    s.DIAMRUOTA = 2600;
    s.DPIMPOSTATA = 300;
    sel().OnCalcola();
    EXPECT_EQ(sel().UltimoIngresso()[9], 2600);
    EXPECT_EQ(sel().UltimoIngresso()[30], 2700);
    // The arrangement code depends on the unit's inspection side, so both values are accepted,
    // each for its own side.
    EXPECT_EQ(sel().UltimoIngresso()[26], offer_.latoispezione == 1 ? 121 : 131);
    ASSERT_EQ(sel().Fine(), FineSelezione::Successo) << sel().UltimoConteggio();
    ASSERT_GT(sel().NumeroCandidati(), 0);
    for (const auto& c : sel().Candidati()) {
        // With DIAMEFF set the diameter is a demand and not a limit, so every candidate has
        // exactly the 2600 asked for.
        EXPECT_EQ(c->rDIAMETRO, 2600);
        EXPECT_FALSE(c->rMODELLO.isEmpty());
    }
    EXPECT_EQ(s.Risultato.rALTEZZA, 2600);
    // A large wheel's transport warning.
    EXPECT_TRUE(sel().TestoAvvisi().contains(T(15632))) << sel().TestoAvvisi().toStdString();
    EXPECT_TRUE(matchesGolden(dump(), Golden("ombrivex_diametro_2600")));
}

TEST_F(SelezioneReale, TheCandidateDumps) {
    struct Caso {
        const char* nome;
        int ditta;
        std::function<void(CRecupRotativoSect&)> prepara;
    } casi[] = {
        {"ombrivex_estate", 1,
         [](CRecupRotativoSect& s) {
             // Both season flags are set, since winter has to be off for a summer-only run.
             s.CALCOLOINVERNO = 0;
             s.CALCOLOESTATE = 1;
             s.DPIMPOSTATA = 150;
             s.RENDIMENTO = 75;
         }},
        {"ombrivex_diametro_1400", 1,
         [](CRecupRotativoSect& s) {
             s.DIAMEFF = 1;
             s.DIAMRUOTA = 1400;
         }},
        {"hoval_inverno", 3, [](CRecupRotativoSect&) {}},
        {"hoval_estate_verifica", 3,
         [](CRecupRotativoSect& s) {
             s.CALCOLOINVERNO = 0;
             s.CALCOLOESTATE = 1;
             s.VERIFICA = 1;
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A new section per case keeps one case's settings from leaking into the next.
        CRecupRotativoSect& s = ruotaReale(c.ditta);
        c.prepara(s);
        sel().OnCalcola();
        // EXPECT and not ASSERT, so a case that fails still lets the remaining dumps be compared.
        EXPECT_EQ(sel().Fine(), FineSelezione::Successo);
        EXPECT_GT(sel().NumeroCandidati(), 0);
        EXPECT_TRUE(matchesGolden(dump(), Golden(c.nome)));
    }
}

TEST_F(SelezioneReale, TheJovModelRowsDump) {
    ASSERT_TRUE(SetLineaProdotto(2));
    CRecupRotativoSect& s = ruotaReale();
    // Builds one model row; the rows differ in kind, height and pitch, and share the same PORTATA
    // of 50.
    auto riga = [](int tiporec, int ricircolo, int altezza, int passo) {
        RecupModelInfo m;
        m.tiporec = tiporec;
        m.Ricircolo = ricircolo;
        m.altezza = altezza;
        m.passoaletta = passo;
        m.PORTATA = 50;
        m.Descrizione = QStringLiteral("RUOTA %1").arg(altezza);
        return m;
    };
    // Two kind-1 rows, one kind-2 row the option skips.
    s.Modelli = {riga(1, 0, 1100, 1), riga(1, 0, 1300, 2), riga(2, 0, 1200, 1)};
    ASSERT_TRUE(s.SetValoreAccessorio(168, 451));
    sel().OnCalcola();
    ASSERT_EQ(sel().Fine(), FineSelezione::Successo);
    // 1200 is the height of the kind-2 row alone, so finding it in a candidate would mean that the
    // row had not been skipped.
    for (const auto& c : sel().Candidati())
        EXPECT_NE(c->rALTEZZAREC, 1200);
    EXPECT_TRUE(matchesGolden(dump(), Golden("jov_righe")));
}

TEST_F(SelezioneReale, ARefusalOfEachKind) {
    offer_.TestMode = false;
    struct Caso {
        const char* nome;
        int ditta;
        std::function<void(CRecupRotativoSect&)> prepara;
    } casi[] = {
        {"exhaust flow above the unit's", 1,
         [this](CRecupRotativoSect& s) { s.PORTESPULSA = offer_.GetPortata(-1) + 1; }},
        {"equal winter temperatures", 1, [](CRecupRotativoSect& s) { s.TEMPESPULSA = s.TEMPESTERNA; }},
        {"drop 0", 1, [](CRecupRotativoSect& s) { s.DPIMPOSTATA = 0; }},
        {"Hoval pitch 809", 3, [](CRecupRotativoSect& s) { s.SetValoreAccessorio(221, 809); }},
        {"first maker: every wheel over the drop", 1, [](CRecupRotativoSect& s) { s.DPIMPOSTATA = 5; }},
        {"first maker: efficiency out of reach", 1,
         [](CRecupRotativoSect& s) {
             s.RENDIMENTO = 99;
             s.TIPOREND = 1;
         }},
        {"first maker: a relative humidity over 100", 1, [](CRecupRotativoSect& s) { s.URESTERNA = 150; }},
        {"Hoval: every wheel over the drop", 3, [](CRecupRotativoSect& s) { s.DPIMPOSTATA = 5; }},
        {"Hoval: a temperature out of range", 3, [](CRecupRotativoSect& s) { s.TEMPESTERNA = -70; }},
        {"first maker: wheels too large for the unit", 1,
         [this](CRecupRotativoSect&) { offer_.Base1 = 300; }},
    };
    // The cases share one golden file, each under its name in brackets, so their order in the
    // table is part of the expected text.
    QByteArray tutto;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The last case narrows offer_, which outlives the section, so the width is put back
        // before each case prepares its own.
        offer_.Base1 = 1800;
        CRecupRotativoSect& s = ruotaReale(c.ditta);
        c.prepara(s);
        // A recorder made inside the loop holds the messages of this case alone, and it has to
        // exist before OnCalcola raises them.
        ScopedRecordingNotifier rec;
        sel().OnCalcola();
        EXPECT_EQ(sel().NumeroCandidati(), 0);
        // A refused run marks the section's result with -1, besides leaving the candidate list
        // empty.
        EXPECT_EQ(s.Risultato.rVALIDO, -1);
        tutto += QByteArray("[") + c.nome + "]\n";
        // The text is put together here and not by dump(), because it also records the titles of
        // the messages and there are no candidates to list.
        QString o =
            QStringLiteral("end = %1\ncount = %2\n").arg(int(sel().Fine())).arg(sel().UltimoConteggio());
        for (const Message& m : rec->messages())
            o += QStringLiteral("message = ") + m.title + QStringLiteral(": ") + m.text + u'\n';
        tutto += o.toUtf8();
    }
    EXPECT_TRUE(matchesGolden(tutto, Golden("rifiuti")));
}
