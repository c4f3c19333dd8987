// The unit's formula variables and the evaluation of formula texts.
#include "casing/FormulaVariables.h"
#include "airprops/formula/FormulaParser.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/FormulaText.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "tests/casing/FixedSections.h"

#include <gtest/gtest.h>

namespace zantest {
namespace {

// A section whose variables and codes the test sets.
class Variabili : public Fissa {
public:
    Variabili() : Fissa(SezPlenum, 1000) {}
    double GetVariabile(const QString& name) override {
        auto it = valori.find(name);
        return it != valori.end() ? it->second : CBaseSect::GetVariabile(name);
    }
    QString GetCodiceVariabile(const QString& name) const override {
        auto it = codici.find(name);
        return it != codici.end() ? it->second : QStringLiteral("-1");
    }
    std::map<QString, double> valori;
    std::map<QString, QString> codici;
};

// A fan with its motor data.
class Ventilatore : public Fissa, public IDatiVentilatore {
public:
    explicit Ventilatore(double potenza) : Fissa(SezVentilatore, 1200), potenza_(potenza) {}
    double GetPotenzaMotore() const override { return potenza_; }
    double GetPotenzaMotore2() const override { return potenza_ / 2; }
    double GetPhifun() const override { return 0.456; }
    double potenza_;
};

// A controls object: option 7's value brings points of every kind, the kind
// number times the value id.
class Controlli : public CBaseSect, public IPuntiRegolazione {
public:
    int GetPuntiValore(int opzione, int valore, int tipo) const override {
        return opzione == 7 ? tipo * valore : 0;
    }
};

class FormulaVariables : public ::testing::Test {
protected:
    void SetUp() override {
        SetLineaProdotto(1);
        o.TestMode = false;
    }
    void TearDown() override { SetLineaProdotto(1); }
    double var(const char* name) { return o.GetVariabileFormula(QString::fromLatin1(name)); }
    Variabili* aggiungi() {
        auto s = std::make_unique<Variabili>();
        Variabili* p = s.get();
        s->Offerta = &o;
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        return p;
    }
    ScopedRecordingNotifier notes;
    COffer o;
};

TEST(FormulaText, NumbersEnterTheTextWithAtMostFourDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{12.5, "12.5"},   {3.0, "3"}, {0.123456, "0.1235"},
                 {2.50000, "2.5"}, {-4, "-4"}, {1e6, "1000000"}};
    for (const auto& c : cases) {
        SorgentiFormula s;
        s.variabile = [&](const QString&) { return c.value; };
        QString t = QStringLiteral("=@X@");
        ASSERT_TRUE(EspandiSegnaposti(t, s));
        EXPECT_EQ(t, QStringLiteral("=") + QString::fromLatin1(c.text)) << c.value;
    }
}

// A replacement is never read again: a code that holds "?" or its own
// placeholder stays as it came, and equal placeholders are looked up once.
TEST(FormulaText, ReadingGoesOnAfterTheReplacedText) {
    SorgentiFormula s;
    int lookups = 0;
    s.variabile = [&](const QString&) { return ++lookups; };
    s.codice = [](const QString& name) {
        return name == QLatin1String("SELF") ? QStringLiteral("?SELF?") : QStringLiteral("A?B");
    };
    QString t = QStringLiteral("?SELF?+?X?-?SELF?");
    ASSERT_TRUE(EspandiSegnaposti(t, s));
    EXPECT_EQ(t, QStringLiteral("?SELF?+A?B-?SELF?"));
    t = QStringLiteral("@A@*@A@+@B@");
    ASSERT_TRUE(EspandiSegnaposti(t, s));
    EXPECT_EQ(t, QStringLiteral("1*1+2"));
    t = QStringLiteral("$1+2$*$1+2$");
    ASSERT_TRUE(EspandiSegnaposti(t, s));
    EXPECT_EQ(t, QStringLiteral("3*3"));
}

// A malformed formula fails and is reported once per formula text, and an
// unknown name is not a failure. The section's own evaluation keeps the
// evaluator's value (-999 for a placeholder; a sub-expression it cannot read
// enters the formula with that value); the unit's answers -999 for every
// failure, with a section or without, so that no caller takes it for a
// figure.
TEST_F(FormulaVariables, AMalformedFormulaFailsAndIsReportedOnce) {
    const struct {
        const char* formula;
        double value;
    } cases[] = {{"@ALTBAC", -999}, {"=?CODE+1", -999}, {"=$1+2", -999}, {"=$X$*2", 0}, {"=$X$+5", 5},
                 {"=$2)$*3", 6},    {"=X+1", 0},        {"=2)", 2},      {"=IF(1;2", 0}};
    Variabili* s = aggiungi();
    for (const auto& c : cases) {
        const QString f = QString::fromLatin1(c.formula);
        notes->clear();
        const EsitoFormula propria = s->ValutaFormula(f);
        EXPECT_FALSE(propria.valida) << c.formula;
        EXPECT_EQ(propria.valore, c.value) << c.formula;
        for (CBaseSect* sezione : {static_cast<CBaseSect*>(s), static_cast<CBaseSect*>(nullptr)}) {
            const EsitoFormula e = o.ValutaFormula(f, sezione);
            EXPECT_FALSE(e.valida) << c.formula;
            EXPECT_EQ(e.valore, -999) << c.formula;
            EXPECT_EQ(o.EvaluateFormula(f, sezione), -999) << c.formula;
        }
        EXPECT_EQ(notes->texts(), QStringList{QStringLiteral("Error evaluating variable in formula ") + f})
            << c.formula;
    }
    EXPECT_EQ(o.GetFormuleErrate().size(), std::size(cases));
    // Without a unit every failure is shown.
    notes->clear();
    Variabili alone;
    EXPECT_EQ(alone.EvalFormula(QStringLiteral("@X")), -999);
    EXPECT_EQ(alone.EvalFormula(QStringLiteral("@X")), -999);
    EXPECT_EQ(notes->texts().size(), 2);
    // A unit in test mode records the formula without a message.
    notes->clear();
    o.TestMode = true;
    EXPECT_FALSE(o.ValutaFormula(QStringLiteral("=3)"), nullptr).valida);
    EXPECT_TRUE(notes->texts().isEmpty());
    EXPECT_TRUE(o.GetFormuleErrate().contains(QStringLiteral("=3)")));

    // Sound texts: an unknown unit name is -1, a code without a section "-1".
    notes->clear();
    EXPECT_EQ(o.ValutaFormula(QStringLiteral("=@NOSUCHNAME@*2"), nullptr).valore, -2);
    const EsitoFormula codice = o.ValutaFormula(QStringLiteral("=?ANY?+1"), nullptr);
    EXPECT_TRUE(codice.valida);
    EXPECT_EQ(codice.valore, 0);
    EXPECT_EQ(o.EvaluateFormula(QStringLiteral("$2*3$+1"), nullptr), 7);
    EXPECT_EQ(theFormulaParser.GetSection(), nullptr) << "no section given";
    s->codici[QStringLiteral("C")] = QStringLiteral("5");
    s->valori[QStringLiteral("V")] = 0.5;
    EXPECT_EQ(o.EvaluateFormula(QStringLiteral("=?C?*@V@"), s), 2.5);
    EXPECT_EQ(theFormulaParser.GetSection(), s);
    EXPECT_TRUE(notes->texts().isEmpty());

    // A unit reset (which drops the sections) reports them again.
    o.InitMacchina(false);
    o.TestMode = false;
    EXPECT_FALSE(o.ValutaFormula(QStringLiteral("@ALTBAC"), nullptr).valida);
    EXPECT_EQ(notes->texts().size(), 1);
}

TEST_F(FormulaVariables, DrainPanPieces) {
    const struct {
        int T, D, Lmax, Dmax;
        double lenbac, profbac, numbac;
    } cases[] = {
        {4800, 1800, 2300, 1500, 1600, 900, 6},  // (1 + 1) x (2 + 1)
        {2300, 1500, 2300, 1500, 1150, 750, 2},  // the length counted on 2260 mm: one piece long
        {2340, 1000, 2300, 1500, 1170, 1000, 2}, // 2300 / 2300 + 1 pieces along
        {0, 0, 2300, 1500, 0, 0, 0},             // 40 mm short of a piece
        {4800, 1800, 0, 1500, 0, 0, 0},          // no maximum: no pieces
    };
    for (const auto& c : cases) {
        o.LunghezzaBacinelle = c.T;
        o.LarghezzaBacinella = c.D;
        o.LunghezzaMaxBacinella = c.Lmax;
        o.LarghezzaMaxBacinella = c.Dmax;
        EXPECT_EQ(var("LENBAC"), c.lenbac) << c.T;
        EXPECT_EQ(var("profbac"), c.profbac) << c.T;
        EXPECT_EQ(var("NUMBAC"), c.numbac) << c.T;
    }
    o.matBacinella = 3;
    EXPECT_EQ(var("TIPOBAC"), 3);
    EXPECT_EQ(var("MATBAC"), 3);
}

TEST_F(FormulaVariables, TheCurrentModuleAndPanel) {
    o.Serie = 1; // profile 40
    EXPECT_EQ(o.EvaluateFormula(QStringLiteral("@LPANN@"), nullptr), 0) << "no current panel";
    o.Pannelli.resize(2);
    o.Pannelli[1].luceX = 700;
    o.Pannelli[1].luceY = 1100;
    o.Pannelli[0].quantita = 3;
    o.Pannelli[1].quantita = 4;
    o.PannelloCorrente = 1;
    EXPECT_EQ(var("LPANN"), 700);
    EXPECT_EQ(var("HPANN"), 1100);
    EXPECT_EQ(var("NTOTPANNELLI"), 7);
    o.PannelloCorrente = 2;
    EXPECT_EQ(var("LPANN"), 0);

    // No module: the neutral values.
    for (short i : {short(-1), short(0)}) {
        o.ModuloCorrente = i;
        EXPECT_EQ(var("LENMODULO"), 0);
        EXPECT_EQ(var("POSMODULO"), -1);
        EXPECT_EQ(var("ISVERT"), -1);
        EXPECT_EQ(var("SEZIONEREC"), -1);
    }
    o.Moduli.resize(2);
    infoPannelliSezione& m = o.Moduli[1];
    m.LunghezzaInterna = 2000;
    m.BaseModulo = 1000;
    m.AltezzaModulo = 1500;
    m.PesoModulo = 321;
    o.ModuloCorrente = 2;
    EXPECT_EQ(var("LENMODULO"), 0) << "the index equal to the count";
    EXPECT_EQ(var("POSMODULO"), -1);
    o.ModuloCorrente = 1;
    EXPECT_EQ(o.EvaluateFormula(QStringLiteral("=@LENMODULO@*2"), nullptr), 4160);
    EXPECT_EQ(var("LENMODULOINT"), 2000);
    EXPECT_EQ(var("BASEMODULO"), 1080);
    EXPECT_EQ(var("ALTMODULO"), 1500);
    EXPECT_EQ(var("PESOMODULO"), 321);
    EXPECT_DOUBLE_EQ(var("QTATRASPORTO"), 2280.0 * 1280 / 1e6);
    EXPECT_EQ(var("ISVERT"), -1) << "a module without sections";
    EXPECT_EQ(var("SEZIONEREC"), 0);
    EXPECT_EQ(var("POSMODULO"), 0);
    m.TipoModulo = 2;
    EXPECT_EQ(var("POSMODULO"), 2);

    // The base frame under the module: its bottom wall, else a stacked
    // module's first part; none on the upper deck.
    const double H = o.GetAltezzaBasamento(0);
    ASSERT_GT(H, 0);
    m.TipoModulo = 0;
    EXPECT_EQ(var("ALTBASMODULO"), H) << "the bottom wall";
    EXPECT_DOUBLE_EQ(var("VOLMODULO"), 2.08 * 1.08 * (1.5 + H / 1000));
    // Wall 6 (entry 5) is the floor, wall 5 (entry 4) the roof. The
    // stacking flag is the one the carpentry bill of materials reads for
    // the base frame; the drawings' raised flag is another matter.
    const struct {
        unsigned char pavimento, tetto, impilato, rialzato;
        int posizione;
        double altezza;
    } cases[] = {
        {1, 0, 0, 0, 0, H}, // the floor closed, the roof open
        {0, 1, 0, 0, 0, 0}, // the roof closed, the floor open
        {0, 0, 1, 0, 0, H}, // a stacked module's first part
        {0, 1, 1, 0, 1, 0}, // not the first part
        {0, 0, 0, 1, 0, 0}, // raised, not stacked
    };
    for (const auto& c : cases) {
        m.LatiChiusi[5] = c.pavimento;
        m.LatiChiusi[4] = c.tetto;
        m.Impilato = c.impilato;
        m.Rialzato = c.rialzato;
        m.TipoModulo = c.posizione;
        EXPECT_EQ(var("ALTBASMODULO"), c.altezza)
            << int(c.pavimento) << int(c.tetto) << int(c.impilato) << int(c.rialzato) << c.posizione;
    }
    m.Impilato = m.Rialzato = 0;
    m.LatiChiusi[4] = m.LatiChiusi[5] = 1;
    m.OnTopModulo = 1;
    EXPECT_EQ(var("ONTOPMODULO"), 1);
    EXPECT_EQ(var("ALTBASMODULO"), 0);
    // With the return line beside the supply line the panels take their
    // inspection side from the deck, and no module counts as on top.
    o.RipresaAffiancata = 1;
    EXPECT_EQ(var("ONTOPMODULO"), 0);
    EXPECT_EQ(var("ALTBASMODULO"), H);
    // The technical compartment's module always stands on its base frame.
    o.VanoTecnico = 1;
    o.NumModuliVanoTecnico = 1;
    o.RipresaAffiancata = 0;
    EXPECT_EQ(var("VANOTECNICO"), 1);
    EXPECT_EQ(var("ALTBASMODULO"), H);
    o.ModuloCorrente = 0;
    EXPECT_EQ(var("VANOTECNICO"), 0);
}

TEST_F(FormulaVariables, UnitRowValuesAndConstants) {
    const struct {
        const char* name;
        std::function<void(COffer&)> set;
        double value;
    } cases[] = {
        {"SPESPAN", [](COffer&) {}, 0.8},
        {"PANNVT", [](COffer&) {}, 25},
        {"PANN", [](COffer& o) { o.SpessorePannelli = 2; }, 42},
        {"TIPOTRASPORTO", [](COffer& o) { o.TIPOTRASPORTO = 3; }, 3},
        {"TIPOTRASPORTO", [](COffer& o) { o.TIPOTRASPORTO = 4; }, 0},
        {"PIEDINI", [](COffer& o) { o.PIEDINIREG = 5; }, 1},
        {"ISRIPRESA", [](COffer& o) { o.PosRipresa = -1; }, 0},
        {"ISREG", [](COffer& o) { o.REGOLAZIONE = 2; }, 1},
        {"MACCHINAONTOP", [](COffer& o) { o.MacchinaOnTop = true; }, 1},
        {"JOVPANN", [](COffer& o) { o.PANNINOXJov = 1; }, -1},
        {"USERLIV", [](COffer& o) { o.LivelloUtente = 3; }, 3},
        {"TIPOVANOTEC", [](COffer& o) { o.VanoTecnico = 0; }, -1},
        {"TIPOVANOTEC", [](COffer& o) { o.VanoTecnico = 1, o.ESECVANOTECNICO = 1; }, 3},
        {"TIPOVANOTEC", [](COffer& o) { o.VanoTecnico = 1, o.ESECVANOTECNICO = 4; }, -1},
        {"REGOPT3",
         [](COffer& o) {
             o.OpzioniRegolazione = {{2, 0, 20, {}}, {3, 0, 30, {}}, {3, 0, 31, {}}};
         },
         30},
        {"REGOPT4", [](COffer&) {}, -1},
        {"xrgaccx12", [](COffer&) {}, -1},
        {"RGACCX12",
         [](COffer& o) {
             o.OpzioniRegolazione.push_back({12, 0, 120, {}});
         },
         120},
        {"rgaccx12", [](COffer&) {}, 120},
        {"PUNTI_DO", [](COffer&) {}, 0},
        {"MANVENT1", [](COffer&) {}, 0},
        {"RIPVENT6", [](COffer&) {}, 0},
        {"NOSUCHNAME", [](COffer&) {}, -1},
    };
    for (const auto& c : cases) {
        c.set(o);
        EXPECT_EQ(var(c.name), c.value) << c.name;
    }
    SetLineaProdotto(2);
    EXPECT_EQ(var("JOVPANN"), 1);
    EXPECT_EQ(var("JOVCARP"), 0);
}

TEST_F(FormulaVariables, FansAndControlPoints) {
    auto supply = std::make_unique<Ventilatore>(7.456);
    auto ret = std::make_unique<Ventilatore>(3.0);
    ret->VentilatoreRipresa = 1;
    ret->OnTop = 1;
    for (auto* s : {supply.get(), ret.get()})
        s->Offerta = &o;
    Ventilatore* r = ret.get();
    ASSERT_TRUE(o.InsertSezione(0, std::move(ret)));
    ASSERT_TRUE(o.InsertSezione(1, std::move(supply)));
    EXPECT_EQ(var("MANVENT1"), 7.46) << "rounded to two decimals";
    EXPECT_EQ(var("MANVENT2"), 3.73);
    EXPECT_EQ(var("ManVent3"), 0.46);
    EXPECT_EQ(var("RIPVENT1"), 3);
    EXPECT_EQ(var("RIPVENT4"), -1) << "the fan kind's own NVENT; unknown here";
    // VENTONTOP counts the unit's fans, but, like the other deck
    // variables, only with a current module.
    EXPECT_EQ(var("VENTONTOP"), -1) << "no module";
    o.Moduli.resize(1);
    o.ModuloCorrente = 1;
    EXPECT_EQ(var("VENTONTOP"), -1) << "the index equal to the count";
    o.ModuloCorrente = 0;
    EXPECT_EQ(var("VENTONTOP"), 1) << "the return fan on the upper deck";
    o.Verticale = true;
    EXPECT_EQ(var("VENTONTOP"), 1) << "the return fan";
    r->VentilatoreRipresa = 0;
    EXPECT_EQ(var("VENTONTOP"), 0);

    // Control points: option 7 of the controls companions and of the extra
    // controls section; product line 2 only.
    auto controlli = std::make_unique<Controlli>();
    controlli->Accessori[7].valore = 2;
    controlli->Accessori[8].valore = 5;
    r->Gemella = std::move(controlli);
    auto extra = std::make_unique<Controlli>();
    extra->Accessori[7].valore = 10;
    o.RegolazioneExtra = std::move(extra);
    EXPECT_EQ(var("PUNTI_DO"), 0) << "product line 1";
    SetLineaProdotto(2);
    EXPECT_EQ(var("PUNTI_AI"), 12);
    EXPECT_EQ(var("PUNTI_DI"), 36);
    EXPECT_EQ(var("PUNTI_DO"), 48);
    EXPECT_EQ(var("PUNTI_BUS"), 60);
    EXPECT_EQ(o.GetPuntiRegolazione(6), 0);
    EXPECT_EQ(o.GetPuntiRegolazione(0), 0);
}

// A recovery section of a module: the recovery share of its selection, and
// whether its damper part recirculates (product line 2).
class Recupero : public Fissa, public IDatiRecupero {
public:
    Recupero() : Fissa(SezRecuperatoreStatico, 1500) {}
    int GetNumeroRisultati() const override { return risultati; }
    int GetRisultatoSelezionato() const override { return scelto; }
    int GetQuotaRecupero() const override { return quota; }
    double GetDimensioneScambiatore() const override { return 1000; }
    int risultati = 0, scelto = -1, quota = 50;
};

TEST_F(FormulaVariables, TheRecoveryOfTheCurrentModule) {
    Variabili* plenum = aggiungi();
    auto rec = std::make_unique<Recupero>();
    Recupero* r = rec.get();
    rec->Offerta = &o;
    ASSERT_TRUE(o.InsertSezione(1, std::move(rec)));
    o.Moduli.resize(1);
    o.Moduli[0].Sezioni = {plenum, r};
    o.ModuloCorrente = 0;
    EXPECT_EQ(var("SEZIONEREC"), SezRecuperatoreStatico);
    EXPECT_EQ(var("ISVERT"), 0);
    EXPECT_EQ(var("PORTATAREC"), 0) << "product line 1";
    EXPECT_EQ(var("RICIRCOLO"), 0);
    SetLineaProdotto(2);
    EXPECT_EQ(var("PORTATAREC"), 0) << "no result selected";
    r->risultati = 2;
    r->scelto = 1;
    EXPECT_EQ(var("PORTATAREC"), 50);
    r->quota = 70;
    EXPECT_EQ(var("PORTATAREC"), 100);
    EXPECT_EQ(var("RICIRCOLO"), 1);
    r->Accessori[121].valore = 316;
    EXPECT_EQ(var("RICIRCOLO"), 0);
    o.Moduli[0].Sezioni = {plenum};
    EXPECT_EQ(var("PORTATAREC"), 0);
    EXPECT_EQ(var("SEZIONEREC"), 0);
    // ISATEXOFF: the first section that answers 1.
    EXPECT_EQ(var("ISATEXOFF"), 0);
    plenum->valori[QStringLiteral("ISATEXSEZ")] = 1;
    EXPECT_EQ(var("ISATEXOFF"), 1);
}

} // namespace
} // namespace zantest
