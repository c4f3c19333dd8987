// Golden dumps of the run-around calculation (C locale): the pair and
// cold-coil blocks and the result blocks through the staged coil component,
// the four check coils (with a partial post-heating that mixes and without
// a partial height), with and without glycol; the results as the form shows
// them; a component error of each handling kind and a refused input of each
// check through the scripted component.
#include "sections/recovery/runaround/calcolo/RisultatiRigenerativo.h"
#include "tests/sections/recovery/runaround/calcolo/RigenerativoFixture.h"

using namespace zan;
using namespace zantest;

namespace {

// Six significant digits: 0.12345678 is dumped as 0.123457 and 101325 as it stands, so a change
// beyond the sixth digit leaves the golden files as they are.
QString Num(double v) {
    return QString::asprintf("%.6g", v);
}

// Zero entries are left out and the index is printed with the value, so {0, 2.5, 0, 6} gives
// "1=2.5 3=6". A position missing from a request line therefore means zero.
template <size_t N> QString Blocco(const std::array<double, N>& b) {
    QStringList parti;
    for (size_t i = 0; i < N; ++i)
        if (b[i] != 0) parti << QStringLiteral("%1=%2").arg(i).arg(Num(b[i]));
    return parti.join(QLatin1Char(' '));
}

// Unlike Blocco this keeps zeros and drops only the missing values, so an error code of 0 still
// shows as "24=0". Texts are quoted, which keeps the text "5" apart from the number 5; other tags
// print as their number.
template <size_t N> QString Valori(const std::array<coilcalc::Valore, N>& b) {
    QStringList parti;
    for (size_t i = 0; i < N; ++i) {
        const coilcalc::Valore& v = b[i];
        if (v.IsMancante()) continue;
        if (v.IsNumero())
            parti << QStringLiteral("%1=%2").arg(i).arg(Num(v.numero));
        else if (v.tag == coilcalc::Tag::Testo)
            parti << QStringLiteral("%1=\"%2\"").arg(i).arg(v.testo);
        else
            parti << QStringLiteral("%1=tag%2").arg(i).arg(int(v.tag));
    }
    return parti.join(QLatin1Char(' '));
}

// Keeps every request the wrapped component is sent.
class Registratore : public coilcalc::ICoilComponent {
public:
    // Holds a reference only: the wrapped component must outlive the recorder. Here it is the
    // object that the fixture's previous_ owns.
    explicit Registratore(coilcalc::ICoilComponent& vero) : vero_(vero) {}
    int Calcola(const coilcalc::Richiesta& r, coilcalc::Risultati& out, coilcalc::BloccoErrore& e) override {
        // Stored before the call, so a request that the component answers with an error is in the
        // dump too.
        singole.push_back(r);
        return vero_.Calcola(r, out, e);
    }
    int CalcolaCoppia(const coilcalc::RichiestaCoppia& r) override {
        coppie.push_back(r);
        // The code is kept beside its request because Caso prints it, and the calculation hands
        // back only its own outcome.
        codici.push_back(vero_.CalcolaCoppia(r));
        return codici.back();
    }
    int RisultatiDellaCoppia(double& z, coilcalc::RisultatiCoppia& r) override {
        return vero_.RisultatiDellaCoppia(z, r);
    }
    int CasoEstivoCoppia(double& z, coilcalc::RisultatiCoppia& r) override {
        return vero_.CasoEstivoCoppia(z, r);
    }
    double PrezzoBatteria(const QString& c, const coilcalc::Richiesta& r, coilcalc::Risultati& o,
                          coilcalc::BloccoLavoroPrezzo& l) override {
        return vero_.PrezzoBatteria(c, r, o, l);
    }
    QString Versione() const override { return vero_.Versione(); }
    std::vector<coilcalc::Richiesta> singole;
    std::vector<coilcalc::RichiestaCoppia> coppie;
    std::vector<int> codici;

private:
    coilcalc::ICoilComponent& vero_;
};

// The fixture has already installed the scripted component and keeps the former one in previous_.
// This class puts a recorder around that former one and holds the scripted one in finto_, so a
// test can swap the two.
class GoldenRigenerativoTest : public RigenerativoFixture {
protected:
    void SetUp() override {
        RigenerativoFixture::SetUp();
        if (HasFatalFailure()) return;
        // The staged stand-in the test program bound, behind a recorder.
        ASSERT_TRUE(previous_);
        ASSERT_FALSE(previous_->Versione().isEmpty()) << "the coil component stand-in is not staged";
        auto r = std::make_unique<Registratore>(*previous_);
        // Taken before the move, since r is empty afterwards. The pointer stays good as long as
        // the recorder is either installed or held by finto_.
        reg_ = r.get();
        finto_ = coilcalc::SetCoilComponent(std::move(r));
        s_->Verifica = 1;
        s_->portata = 9000;
    }
    void TearDown() override {
        // Must come before the fixture's TearDown, which puts previous_ back. Whichever component
        // finto_ holds goes in and the one it replaces is destroyed; the recorder is gone, at the
        // latest, when previous_ is installed again, so its reference never dangles.
        if (finto_) coilcalc::SetCoilComponent(std::move(finto_));
        RigenerativoFixture::TearDown();
    }

    // Runs one calculation and returns its dump. The recorder and the view start empty, but the
    // section is not reset: each case works on the inputs the previous one left, plus what the
    // test changes in between.
    QString Caso(const QString& nome) {
        reg_->singole.clear();
        reg_->coppie.clear();
        reg_->codici.clear();
        vista_ = VistaRegistrata();
        const EsitoRigenerativo e = calcola();
        // If no pair request was sent, codici is empty and the code prints as "-", which tells a
        // calculation stopped before the pair from one whose pair returned 0.
        QString out = QStringLiteral("== %1\n").arg(nome);
        out += QStringLiteral("outcome %1 calculated %2 code %3\n")
                   .arg(int(e))
                   .arg(s_->Calcolata ? 1 : 0)
                   .arg(reg_->codici.empty() ? QStringLiteral("-") : QString::number(reg_->codici.front()));
        if (!vista_.messaggi.isEmpty())
            out += QStringLiteral("boxes: %1\n").arg(vista_.messaggi.join(QStringLiteral(" | ")));
        if (!s_->MessaggioLimiti.isEmpty()) out += QStringLiteral("limits: %1\n").arg(s_->MessaggioLimiti);
        for (const coilcalc::RichiestaCoppia& c : reg_->coppie)
            out += QStringLiteral("pair request: %1\n").arg(Blocco(c));
        out += QStringLiteral("pair results: %1\n").arg(Valori(s_->RisultatiCoppia));
        const char* nomi[] = {"cold coil", "pre-heating", "partial post-heating", "winter post-heating",
                              "summer post-heating"};
        const coilcalc::Risultati* blocchi[] = {&s_->RisultatiFR, &s_->RisultatiPre, &s_->RisultatiPostPr,
                                                &s_->RisultatiPostInv, &s_->RisultatiPostEst};
        // Requests are named by the order of the calls, five at most, while the results below are
        // named by the section's block they are read from.
        for (size_t i = 0; i < reg_->singole.size() && i < 5; ++i)
            out += QStringLiteral("%1 request: %2\n").arg(QLatin1String(nomi[i]), Blocco(reg_->singole[i]));
        for (size_t i = 0; i < 5; ++i)
            out += QStringLiteral("%1 results: %2\n").arg(QLatin1String(nomi[i]), Valori(*blocchi[i]));
        const RisultatiMostratiRigenerativo m = RisultatiMostrati(*s_);
        out += QStringLiteral("shown: efficiency %1 | %2 | %3 | %4\n")
                   .arg(m.efficienza, m.descrizioneRE, m.descrizioneRM, m.descrizioneFR);
        const char* righe[] = {"RE", "FR", "RM", "pre", "winter", "partial", "summer"};
        // The names in righe are matched by index with the form's rows, so their order must follow
        // that of m.righe, and kRigheRigenerativo may not exceed the seven names.
        for (int r = 0; r < kRigheRigenerativo; ++r)
            out += QStringLiteral("row %1: %2\n")
                       .arg(QLatin1String(righe[r]),
                            QStringList(m.righe[size_t(r)].celle.begin(), m.righe[size_t(r)].celle.end())
                                .join(QLatin1Char(' ')));
        return out;
    }

    Registratore* reg_ = nullptr;
    // The component not installed at the moment: the scripted one after SetUp, the recorder once a
    // test has swapped them.
    std::unique_ptr<coilcalc::ICoilComponent> finto_;
};

TEST_F(GoldenRigenerativoTest, CalculationsThroughTheStandIn) {
    QString out;
    // Water in both circuits; coil RM rates a 500 mm partial coil of 6 circuits.
    s_->tgin = -5;
    s_->umgin = 80;
    s_->tginRec = 22;
    s_->umginRec = 45;
    s_->BattRM.Riga.AltezzaParziale = 480;
    s_->BattRM.Riga.CircuitiParziali = 6;
    out += Caso(QStringLiteral("water, partial post-heating mixed"));
    // Glycol in the loop and the cold coil, no partial height.
    s_->BattRM.Riga.AltezzaParziale = -1;
    // The coil choice also leaves -1 as the partial height of a coil that has none in the
    // catalogue.
    s_->BattRM.Riga.CircuitiParziali = -1;
    s_->percGlicole = 30;
    s_->tipoglic = 1;
    s_->percGlicoleFredda = 25;
    s_->tipoglicFredda = 0;
    s_->tipoportliqFredda = 1; // a temperature difference of 5 K
    s_->tloutFredda = 5;
    out += Caso(QStringLiteral("glycol, whole post-heating coil"));
    // A component error of the pair (a fin pitch out of the geometry's range).
    s_->BattRE.Riga.PassoAlette = 20;
    out += Caso(QStringLiteral("pair error"));
    // Back to the fixture's fin pitch, so that the next case shows the cold coil's error and not
    // the pair's again.
    s_->BattRE.Riga.PassoAlette = 2.5;
    // The cold coil's P40 height of no whole tubes.
    s_->BattFR.Riga.Geometria = 94;
    // The fixture's 1000 mm are 25 tubes of this geometry, so 40 mm each; 1010 / 40 = 25.25 is no
    // whole number.
    s_->BattFR.Riga.AltezzaAlettata = 1010;
    out += Caso(QStringLiteral("cold coil error"));
    EXPECT_TRUE(matchesGolden(
        out.toUtf8(), QStringLiteral("tests/sections/recovery/runaround/calcolo/golden/calcoli.txt")));
}

// Each handling kind of the component's codes and each refused input, as
// the scripted component and the checks give them.
TEST_F(GoldenRigenerativoTest, ErrorHandlingAndRefusals) {
    // The swap leaves the recorder in finto_, where it stays alive until TearDown exchanges the
    // two once more.
    finto_ = coilcalc::SetCoilComponent(std::move(finto_)); // the scripted component again
    auto* finto = dynamic_cast<ComponenteScriptato*>(&coilcalc::theCoilComponent());
    ASSERT_TRUE(finto);
    s_->Verifica = 0;
    QString out;
    for (int codice : {2101, 2008, 150, 11000, -99, -7, 7100, 8000, 12000}) {
        finto->codiceCoppia = codice;
        vista_ = VistaRegistrata();
        // The calculation object is kept in a variable because UltimoTesto is asked after the run;
        // the fixture's calcola() would have discarded it.
        auto c = calcolo();
        const EsitoRigenerativo e = c.OnCalcola();
        out += QStringLiteral("pair %1: outcome %2 text %3 box \"%4\"\n")
                   .arg(codice)
                   .arg(int(e))
                   .arg(c.UltimoTesto())
                   .arg(vista_.messaggi.join(QStringLiteral(" | ")));
    }
    // With the pair answering 0 again, the codes of the next loop can come from the single coils
    // alone.
    finto->codiceCoppia = 0;
    for (int codice : {2101, 2008, 150, 11000, -99, 0}) {
        // The code travels in position 24 of an otherwise missing result list, while the call
        // itself returns 0 each time. The last pass, with code 0, is thus a failed call that names
        // no error. The capture is by value because the rule stays in the component after the loop
        // variable is gone.
        finto->regola = [codice](const coilcalc::Richiesta&, coilcalc::Risultati& r) {
            r = ComponenteScriptato::Fallimento(codice);
            return 0;
        };
        vista_ = VistaRegistrata();
        auto c = calcolo();
        const EsitoRigenerativo e = c.OnCalcola();
        out += QStringLiteral("cold coil %1: outcome %2 text %3 box \"%4\" code left %5\n")
                   .arg(codice)
                   .arg(int(e))
                   .arg(c.UltimoTesto())
                   .arg(vista_.messaggi.join(QStringLiteral(" | ")))
                   .arg(coilcalc::CodiceErrore(s_->RisultatiFR));
    }
    // Without a rule the component answers each single coil with a good result, so the refusals
    // below stem from the inputs.
    finto->regola = {};
    struct Rifiuto {
        const char* nome;
        std::function<void(CRecupRigenerativoSect&)> prepara;
    };
    // Each row spoils one input of a good section. The heights are picked to meet one check each:
    // 2440 mm is 61 whole tubes of 40 mm and is only too high, while 1010 mm is low enough but not
    // whole.
    const std::vector<Rifiuto> rifiuti = {
        {"negative geometry", [](CRecupRigenerativoSect& s) { s.BattRM.Riga.Geometria = -1; }},
        {"geometry 13", [](CRecupRigenerativoSect& s) { s.BattRE.Riga.Geometria = 13; }},
        {"height above 2400", [](CRecupRigenerativoSect& s) { s.BattRE.Riga.AltezzaAlettata = 2440; }},
        {"not valid", [](CRecupRigenerativoSect& s) { s.Valida = 0; }},
        {"dpmax 0", [](CRecupRigenerativoSect& s) { s.dpmax = 0; }},
        {"air flow 0", [](CRecupRigenerativoSect& s) { s.portata = 0; }},
        {"hot air", [](CRecupRigenerativoSect& s) { s.tginRec = 60; }},
        {"cold air", [](CRecupRigenerativoSect& s) { s.tgin = -45; }},
        {"no whole tubes", [](CRecupRigenerativoSect& s) { s.BattRM.Riga.AltezzaAlettata = 1010; }},
        {"cold coil geometry 13", [](CRecupRigenerativoSect& s) { s.BattFR.Riga.Geometria = 13; }},
        {"cold coil air below its liquid", [](CRecupRigenerativoSect& s) { s.tginFredda = 6; }},
        {"cold coil hot air", [](CRecupRigenerativoSect& s) { s.tginFredda = 61; }},
        {"cold coil liquid outlet", [](CRecupRigenerativoSect& s) { s.tloutFredda = 6; }},
    };
    for (const Rifiuto& r : rifiuti) {
        // A newly built section supplies the default values. Every field that a row of the table
        // changes is restored here, so a new row that touches another field needs its own line, or
        // its change leaks into the rows after it.
        CRecupRigenerativoSect fresca;
        s_->Valida = 1;
        s_->portata = 9000;
        s_->dpmax = fresca.dpmax;
        s_->tgin = fresca.tgin;
        s_->tginRec = fresca.tginRec;
        s_->tginFredda = fresca.tginFredda;
        s_->tloutFredda = fresca.tloutFredda;
        // Has to precede prepara: it rewrites all three coils and would undo a row's change to
        // them.
        Righe(*s_);
        r.prepara(*s_);
        vista_ = VistaRegistrata();
        const EsitoRigenerativo e = calcola();
        out += QStringLiteral("refused, %1: outcome %2 box \"%3\"\n")
                   .arg(QLatin1String(r.nome))
                   .arg(int(e))
                   .arg(vista_.messaggi.join(QStringLiteral(" | ")));
    }
    EXPECT_TRUE(matchesGolden(out.toUtf8(),
                              QStringLiteral("tests/sections/recovery/runaround/calcolo/golden/errori.txt")));
}

} // namespace
