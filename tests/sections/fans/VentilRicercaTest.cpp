// The selection run and the first maker's search: the fan arrangement, the
// checks that end a run early, the request the library is asked, the filters
// that keep or drop each fan it finds, the library's errors, the filter
// table, the series codes, the ErP figure and the recalculation with clean
// filters. A scripted library stands where each fan must be placed on
// purpose; the staged stand-in runs the demo units' searches.
#include "tests/sections/fans/VentPrezziFixture.h"

#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/FanSelectLibrary.h"
#include "sections/fans/VentilSelezione.h"
#include "sections/framework/FanRefresh.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/StartupTables.h"
#include "tests/casing/StagedLine.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>

using namespace zan;

namespace {

// ---- A scripted library: the fans each series answers ----------------------------

struct Finto {
    std::string designazione, telStd, codice;
    int diametro = 0;
    double rendimento = 70;
    int giri = 1400; // speed at the working point, rpm
};

struct Copione {
    std::map<std::string, std::vector<Finto>> serie; // fans by series code
    std::map<std::string, int> codici;               // a series answering a code instead
    std::vector<fanlib::infoCalcoloVent> richieste;  // every request asked
    std::vector<infoFunzionamento> ultimi;           // the fans of the last search
    double kwfunz = 2.0;                             // shaft power of every fan
    // The ErP call's arguments and its 2015 flag.
    double erpMotore = -1, erpInverter = -1, erpMotore2 = -1, erpTrasmissione = -1, erpKw = -1;
    int erpTipo = -1, erpGiri = -1, erpChiamate = 0, erpConforme = 1;
};
Copione* copione = nullptr;

infoFunzionamento Record(const Finto& f) {
    infoFunzionamento r;
    r.SetDesignazione(QString::fromStdString(f.designazione));
    r.SetNomVent(QString::fromStdString(f.designazione));
    r.SetTelStd(QString::fromStdString(f.telStd));
    r.SetCodiceArticolo(QString::fromStdString(f.codice.empty() ? "VE-" + f.designazione : f.codice));
    r.SetDiametro(f.diametro);
    r.SetNFunzi(f.giri);
    r.SetGiriMassimi(3000);
    r.SetEtafun(f.rendimento);
    r.SetRendimentoPlug(f.rendimento);
    r.Setkwfunz(copione->kwfunz);
    r.Setkwmcal(copione->kwfunz);
    r.Setptotfu(700);
    r.SetPstafu(600);
    return r;
}

std::int32_t CalcFanFinto(const fanlib::infoCalcoloVent* r) {
    copione->richieste.push_back(*r);
    copione->ultimi.clear();
    const std::string serie(r->serie, strnlen(r->serie, sizeof r->serie));
    if (const auto c = copione->codici.find(serie); c != copione->codici.end()) return c->second;
    const std::string modello(r->designazione, strnlen(r->designazione, sizeof r->designazione));
    for (const Finto& f : copione->serie[serie])
        if (modello.empty() || f.designazione == modello) copione->ultimi.push_back(Record(f));
    return std::int32_t(copione->ultimi.size());
}

std::int32_t DatiLavoroFinti(unsigned char* record, std::int32_t i) {
    if (i < 0 || i >= std::int32_t(copione->ultimi.size())) return fanlib::kErrIndice;
    std::memcpy(record, copione->ultimi[size_t(i)].Dati(), fanlib::funz::kDimensione);
    return fanlib::kOk;
}

void ErpFinto(const unsigned char*, const unsigned char*, double motore, double trasmissione, double inverter,
              double motore2, std::int32_t tipo, std::int32_t giri, std::int32_t, std::int32_t, double kw,
              double*, fanlib::ErpRendimenti*, fanlib::ErpEsiti* esiti, unsigned char*, unsigned char*) {
    Copione& c = *copione;
    c.erpMotore = motore, c.erpTrasmissione = trasmissione, c.erpInverter = inverter, c.erpMotore2 = motore2;
    c.erpTipo = tipo, c.erpGiri = giri, c.erpKw = kw;
    ++c.erpChiamate;
    esiti->valori[fanlib::kErpConforme2015] = c.erpConforme;
}

// Binds the scripted library for the life of the object; the entry points
// bound before (the staged stand-in's) are put back afterwards.
class LibreriaFinta {
public:
    LibreriaFinta()
        : calcFan_(theFanLibrary.calc_fan), datiLavoro_(theFanLibrary.get_working_data),
          erp_(theFanLibrary.get_erp) {
        copione = &c;
        theFanLibrary.calc_fan = CalcFanFinto;
        theFanLibrary.get_working_data = DatiLavoroFinti;
        theFanLibrary.get_erp = ErpFinto;
    }
    ~LibreriaFinta() {
        theFanLibrary.calc_fan = calcFan_;
        theFanLibrary.get_working_data = datiLavoro_;
        theFanLibrary.get_erp = erp_;
        copione = nullptr;
    }
    LibreriaFinta(const LibreriaFinta&) = delete;
    LibreriaFinta& operator=(const LibreriaFinta&) = delete;
    Copione c;

private:
    decltype(theFanLibrary.calc_fan) calcFan_;
    decltype(theFanLibrary.get_working_data) datiLavoro_;
    decltype(theFanLibrary.get_erp) erp_;
};

// The first maker's search entry points unbound for the life of the object
// (the staged stand-in's put back afterwards).
class SenzaLibreria {
public:
    SenzaLibreria() : calcFan_(theFanLibrary.calc_fan), datiLavoro_(theFanLibrary.get_working_data) {
        theFanLibrary.calc_fan = nullptr;
        theFanLibrary.get_working_data = nullptr;
    }
    ~SenzaLibreria() {
        theFanLibrary.calc_fan = calcFan_;
        theFanLibrary.get_working_data = datiLavoro_;
    }
    SenzaLibreria(const SenzaLibreria&) = delete;
    SenzaLibreria& operator=(const SenzaLibreria&) = delete;

private:
    decltype(theFanLibrary.calc_fan) calcFan_;
    decltype(theFanLibrary.get_working_data) datiLavoro_;
};

QStringList Designazioni(const CVentilSelezione& sel) {
    QStringList d;
    for (const auto& r : sel.risultati)
        d << r->Designazione();
    return d;
}

std::string Serie(const fanlib::infoCalcoloVent& r) {
    return std::string(r.serie, strnlen(r.serie, sizeof r.serie));
}

class VentilRicerca : public zantest::VentFixture {
protected:
    // The configuration tables of the demo catalogue (the filter table).
    void SetUp() override {
        VentFixture::SetUp();
        if (HasFatalFailure()) return;
        DatabasiAvvio d;
        for (db::Database* x : {&d.macchine, &d.macchineJov})
            ASSERT_TRUE(x->open(path(QStringLiteral("macchine.mdb")), db::Access::ReadOnly));
        for (db::Database* x : {&d.prezzi, &d.prezziJov})
            ASSERT_TRUE(x->open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
        {
            ScopedRecordingNotifier notes;
            ASSERT_TRUE(theTabelleAvvio().Carica(d, 1));
        }
        QString error;
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
        ASSERT_FALSE(theTabelleAvvio().EscludiVent().empty());
    }
    void TearDown() override {
        theFanLibrary.Chiudi();
        theTabelleAvvio().Svuota();
        VentFixture::TearDown();
    }
    // The demo unit of a size with its fan section, not chosen, of kind k.
    CVentMandata* Unita(COffer& o, int taglia, int k) {
        o.TestMode = true;
        QString why;
        if (!BuildDemoUnit(o, taglia, 7, &why)) {
            ADD_FAILURE() << why.toStdString();
            return nullptr;
        }
        for (int j = 0; j < o.GetNumSezioni(); ++j)
            if (auto* v = dynamic_cast<CVentMandata*>(o.GetSezione(j))) {
                zantest::Opzione(*v, opzvent::GenereVentilatore, k);
                zantest::Opzione(*v, opzvent::GenereMotore, 153);
                zantest::Opzione(*v, opzvent::Gemellare, opzvent::UnVentilatore);
                v->ditta = 0;
                v->SERIEVENTILATORE = 0;
                return v;
            }
        ADD_FAILURE() << "the demo unit has no fan section";
        return nullptr;
    }
    // The staged stand-in of the first maker's library, bound and open.
    void LegaLibreria() {
        QString why;
        ASSERT_TRUE(theFanLibrary.Carica(zantest::stage(QStringLiteral("COMEFRI/libaeobb32.so")), &why))
            << why.toStdString();
        ASSERT_TRUE(theFanLibrary.Lega(&why)) << why.toStdString();
        const QByteArray cartella = QFile::encodeName(zantest::stage(QStringLiteral("COMEFRI/database")));
        ASSERT_EQ(theFanLibrary.SETDLLPATH(cartella.constData()), 0);
        ASSERT_GT(theFanLibrary.InitODBC(), 0);
    }
    std::size_t Messaggi() { return notes_->messages().size(); }
};

// The selection computes the line's drops while its own fan is not valid:
// the unit keeps its outer sizes (the casing's, not the passage's).
TEST_F(VentilRicerca, TheLineDropsLeaveTheUnitsOuterSizes) {
    COffer o;
    CVentMandata* v = Unita(o, 1, opzvent::Housed146);
    ASSERT_TRUE(v);
    const int altezza = o.GetAltezza(99), base = o.GetBase(99);
    ASSERT_GT(altezza, o.Alt1);
    ASSERT_GT(base, o.Base1);
    v->Valida = 0;
    EXPECT_GE(v->CalcPerditeLinea(), 0);
    EXPECT_EQ(o.GetAltezza(99), altezza);
    EXPECT_EQ(o.GetBase(99), base);
    // A run of the selection, which takes the fan again.
    v->perditeInterne = 0;
    CVentilSelezione sel(*v);
    sel.OnCalcola();
    EXPECT_TRUE(v->IsVentilatoreScelto());
    EXPECT_EQ(o.GetAltezza(99), altezza);
    EXPECT_EQ(o.GetBase(99), base);
}

// ---- The filters of a search pass ----------------------------------------------------

// Each fan the library finds is kept or dropped for its own reason, in the
// order the filters are applied; a kept fan is a copy of its working data.
TEST_F(VentilRicerca, EachFanFoundIsKeptOrDroppedForItsReason) {
    COffer o;
    CVentMandata* v = Unita(o, 1, opzvent::Housed146);
    ASSERT_TRUE(v);
    v->perditeInterne = 100;
    LibreriaFinta lib;
    lib.c.serie["TLZ"] = {
        {"K-400", "T1", "", 400},
        {"X-450-EXCL", "T1", "VE-THLZ-450-T1", 450}, // the demo filter table's excluded code
        {"K-450", "T2", "", 450},
        {"X-450-SAME", "T1", "", 450}, // the same diameter as the fan kept last
        {"X-500-DASH", "-", "", 500},
        {"X-500-B", "B", "", 500},
        {"K-500", "T2", "", 500},
        {"X-710-T2", "T2", "", 710}, // frame T2 at 710
        {"K-710", "T1", "", 710},
        {"X-800-T7D", "T7D", "", 800},
        {"X-800-T27D", "T27D", "", 800},
        {"X-800-T37D", "T37D", "", 800},
        {"X-900-NAN", "T2", "", 900, std::nan("")}, // a figure not a number
        {"K-1000", "T2", "", 1000},                 // the housed fans' limit
        {"X-1001", "T2", "", 1001},
        {"X-NEG", "T2", "", -5},
    };
    CVentilSelezione sel(*v);
    sel.OnCalcola();
    EXPECT_EQ(Designazioni(sel), QStringList({"K-400", "K-450", "K-500", "K-710", "K-1000"}));
    EXPECT_TRUE(v->Valida);
    EXPECT_FALSE(sel.calcoloInCorso);
    EXPECT_TRUE(sel.grigliaRiempita);
    ASSERT_EQ(lib.c.richieste.size(), 1u) << "one pass for a housed fan of kind 146";
    // The kept fans carry the library's figures, their powers corrected by
    // the unit's power factor.
    infoCfgCoeffEurovent coeff;
    ASSERT_TRUE(o.GetCoeffEurovent(coeff));
    const double fattore = coeff.POT_VENT;
    EXPECT_NE(fattore, 1.0);
    for (const auto& r : sel.risultati) {
        EXPECT_EQ(r->CodiceArticolo(), QStringLiteral("VE-") + r->Designazione());
        EXPECT_DOUBLE_EQ(r->ptotfu(), 700);
        EXPECT_EQ(r->NFunzi(), 1400);
        EXPECT_DOUBLE_EQ(r->kwfunz(), 2.0 * fattore);
        EXPECT_DOUBLE_EQ(r->kwmcal(), 2.0 * fattore);
    }
}

// A plug fan (kind 478) must stand on frame S4 and may reach 1120 mm.
TEST_F(VentilRicerca, PlugFansNeedFrameS4AndReach1120) {
    COffer o;
    CVentMandata* v = Unita(o, 2, opzvent::PlugFan);
    ASSERT_TRUE(v);
    v->perditeInterne = 100;
    LibreriaFinta lib;
    lib.c.serie["NPA"] = {{"K-560", "S4", "", 560},     {"X-630", "T2", "", 630},
                          {"X-630-EMPTY", "", "", 630}, {"K-710", "XS4Y", "", 710},
                          {"K-1120", "S4", "", 1120},   {"X-1121", "S4", "", 1121}};
    CVentilSelezione sel(*v);
    sel.OnCalcola();
    EXPECT_EQ(Designazioni(sel), QStringList({"K-560", "K-710", "K-1120"}));
    // The search asks first; taking the fan found asks once more for its power.
    ASSERT_EQ(lib.c.richieste.size(), 2u);
    EXPECT_EQ(Serie(lib.c.richieste[0]), "NPA");
    EXPECT_EQ(lib.c.richieste[0].ingressoLibero, 1) << "a plug fan always has a free inlet";
}

// Kind 147 searches twice, TPF then NTH (THB and NTB for the B variant of
// the two-fan construction); the second pass starts with no diameter kept,
// and drops its fans below 500 mm.
TEST_F(VentilRicerca, Kind147SearchesTwoSeries) {
    struct Caso {
        const char* nome;
        int costruzione, variante;
        const char *prima, *seconda;
    } casi[] = {{"one fan", 0, 0, "TPF", "NTH"}, {"variant B", 2, 508, "THB", "NTB"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v = Unita(o, 2, opzvent::Housed147);
        ASSERT_TRUE(v);
        o.TipoCostruzione = c.costruzione;
        zantest::Opzione(*v, opzvent::VarianteDoppio, c.variante);
        v->perditeInterne = 100;
        LibreriaFinta lib;
        lib.c.serie[c.prima] = {{"P-450", "T1", "", 450}, {"P-500", "T2", "", 500}};
        lib.c.serie[c.seconda] = {
            {"S-450", "T1", "", 450}, {"S-500", "T2", "", 500}, {"S-560", "T2", "", 560}};
        CVentilSelezione sel(*v);
        sel.OnCalcola();
        EXPECT_EQ(Designazioni(sel), QStringList({"P-450", "P-500", "S-500", "S-560"}));
        // The two passes, then the recalculation of the fan taken.
        ASSERT_EQ(lib.c.richieste.size(), 3u);
        EXPECT_EQ(Serie(lib.c.richieste[0]), c.prima);
        EXPECT_EQ(Serie(lib.c.richieste[1]), c.seconda);
        EXPECT_EQ(v->percVentilatore, 100);
        EXPECT_EQ(v->numDoppio, 0);
    }
}

// ---- The arrangement and the request ----------------------------------------------

// The fan arrangement sets the share of the air flow one fan is asked for;
// side by side (582) the share is kept between 50 and 100, and the edit shows it.
TEST_F(VentilRicerca, TheArrangementSetsTheShareOneFanIsAskedFor) {
    struct Caso {
        const char* nome;
        int costruzione, variante, gemellare;
        double quotaData;
        double quota;
        int numDoppio;
        bool varianteB;
        const char* testo; // the share edit's text when the run puts the share back ("" not)
    } casi[] = {
        {"one fan", 0, 0, 583, 80, 100, 0, false, ""},
        {"twin 581 keeps 120", 0, 0, 581, 120, 120, 2, false, ""},
        {"twin 582 above 100", 0, 0, 582, 120, 100, 2, false, "100"},
        {"twin 582 below 50", 0, 0, 582, 40, 50, 2, false, "50"},
        {"twin 582 inside", 0, 0, 582, 70, 70, 2, false, ""},
        {"two fans, construction 2", 2, 0, 583, 80, 50, 1, false, ""},
        {"variant B, construction 2", 2, 508, 582, 120, 100, 0, true, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v = Unita(o, 1, opzvent::Housed146);
        ASSERT_TRUE(v);
        o.TipoCostruzione = c.costruzione;
        zantest::Opzione(*v, opzvent::VarianteDoppio, c.variante);
        zantest::Opzione(*v, opzvent::Gemellare, c.gemellare);
        v->PERCDOPPIOVENT = c.quotaData;
        v->perditeInterne = 100;
        v->portata = 8000;
        LibreriaFinta lib;
        CVentilSelezione sel(*v);
        sel.OnCalcola();
        EXPECT_DOUBLE_EQ(v->percVentilatore, c.quota);
        EXPECT_EQ(v->numDoppio, c.numDoppio);
        EXPECT_EQ(v->varianteB, c.varianteB);
        // A share put back is written into the edit and read from it again;
        // any other share the edit shows as the section holds it.
        if (*c.testo) {
            EXPECT_EQ(sel.controlli.Controllo(ctlvent::Percentuale).testo, QLatin1String(c.testo));
            EXPECT_DOUBLE_EQ(v->PERCDOPPIOVENT, c.quota);
        } else {
            EXPECT_DOUBLE_EQ(v->PERCDOPPIOVENT, c.quotaData);
        }
        ASSERT_EQ(lib.c.richieste.size(), 1u);
        EXPECT_DOUBLE_EQ(lib.c.richieste[0].portata, 8000 * c.quota / 100);
        EXPECT_EQ(Serie(lib.c.richieste[0]), c.varianteB ? "TLB" : "TLZ");
    }
}

// The request: the total pressure (line drops, useful static and extra
// pressure), the two densities from the unit's barometric pressure, the
// free-inlet flag (0 for a housed fan that is the unit's last section), an
// empty designation; drops of 0 are computed again, a stored 5 is kept.
TEST_F(VentilRicerca, TheRequestCarriesTheWorkingPoint) {
    for (const int perdite : {0, 5}) {
        SCOPED_TRACE(perdite);
        COffer o;
        CVentMandata* v = Unita(o, 1, opzvent::Housed146);
        ASSERT_TRUE(v);
        o.PressioneAria = 95000;
        v->temperaturaAria = 30;
        v->staticautile = 250;
        v->extrapress = 40;
        v->perditeInterne = perdite;
        LibreriaFinta lib;
        CVentilSelezione sel(*v);
        sel.OnCalcola();
        ASSERT_EQ(lib.c.richieste.size(), 1u);
        const fanlib::infoCalcoloVent& r = lib.c.richieste[0];
        if (perdite == 5)
            EXPECT_EQ(v->perditeInterne, 5);
        else {
            EXPECT_GE(v->perditeInterne, 1) << "the line's drops computed";
            EXPECT_EQ(sel.controlli.Controllo(ctlvent::PerditeInterne).testo,
                      QString::number(v->perditeInterne));
        }
        EXPECT_DOUBLE_EQ(v->pressioneTotale, v->perditeInterne + 250.0 + 40.0);
        EXPECT_DOUBLE_EQ(r.pressione, v->pressioneTotale);
        EXPECT_DOUBLE_EQ(r.densita, 95000 / (303.15 * 287));
        EXPECT_DOUBLE_EQ(r.densita20, 95000 / 84134.05);
        EXPECT_EQ(r.riservato0 | r.riservato1 | r.riservato2, 0);
        EXPECT_EQ(r.ingressoLibero, v->GetPosizione() == o.GetNumSezioni() - 1 ? 0 : 1);
        EXPECT_EQ(r.designazione[0], '\0');
        EXPECT_EQ(v->quotaSerranda, 140);
        EXPECT_EQ(v->prezzoVentilatore, COleCurrency::FailedPrice()) << "the price not found yet";
    }
    // A selection kind 3 of the first maker adds 0.6 v2 of the unit's passage.
    {
        COffer o;
        CVentMandata* v = Unita(o, 1, opzvent::Housed146);
        ASSERT_TRUE(v);
        v->perditeInterne = 100;
        v->tipoVentSel = 3;
        LibreriaFinta lib;
        CVentilSelezione sel(*v);
        sel.OnCalcola();
        const double u =
            v->portata / 3600 / (o.GetBase(v->GetPosizione()) * o.GetAltezza(v->GetPosizione()) / 1e6);
        EXPECT_NEAR(v->pressioneTotale, 100 + v->staticautile + v->extrapress + 0.6 * u * u, 1e-9);
    }
    // The last section of the unit, housed: no free inlet.
    COffer o;
    CVentMandata* v = Unita(o, 1, opzvent::Housed146);
    ASSERT_TRUE(v);
    v->perditeInterne = 100;
    v->Posizione = o.GetNumSezioni() - 1;
    LibreriaFinta lib;
    CVentilSelezione sel(*v);
    sel.OnCalcola();
    ASSERT_EQ(lib.c.richieste.size(), 1u);
    EXPECT_EQ(lib.c.richieste[0].ingressoLibero, 0);
}

// ---- Runs that end without a selection ---------------------------------------------

// No air flow, no machine, a motor type 172 for a housed fan or a plug fan
// of the first maker: an empty grid, no drops, no fan, and the library not asked.
TEST_F(VentilRicerca, ARunWithoutAWorkingPointEndsEmpty) {
    struct Caso {
        const char* nome;
        int kind, motore;
        double portata;
        int macchina;
    } casi[] = {
        {"no air flow", 146, 153, 0, 0},
        {"air flow not a number", 146, 153, std::nan(""), 0},
        {"negative air flow", 478, 153, -1, 0},
        {"no machine", 146, 153, 5000, -1},
        {"housed, motor 172", 146, 172, 5000, 0},
        {"plug fan, motor 172", 478, 172, 5000, 0},
        {"infinite air flow", 146, 153, INFINITY, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v = Unita(o, 1, c.kind);
        ASSERT_TRUE(v);
        zantest::Opzione(*v, opzvent::GenereMotore, c.motore);
        v->portata = c.portata;
        v->perditeInterne = 100;
        if (c.macchina < 0) o.NumeroMacchina = -1;
        LibreriaFinta lib;
        lib.c.serie["TLZ"] = lib.c.serie["NPA"] = {{"K-500", "S4", "", 500}};
        CVentilSelezione sel(*v);
        sel.risultati.push_back(std::make_unique<infoFunzionamento>()); // a former search's fan
        const std::size_t prima = Messaggi();
        sel.OnCalcola();
        EXPECT_TRUE(lib.c.richieste.empty());
        EXPECT_TRUE(sel.risultati.empty());
        EXPECT_EQ(sel.griglia.rowCount(), 0);
        EXPECT_EQ(v->perditeInterne, 0);
        EXPECT_FALSE(v->Valida);
        EXPECT_FALSE(sel.calcoloInCorso);
        EXPECT_EQ(Messaggi(), prima) << "nothing told";
    }
}

// A share or a pressure asked that is not a finite number: no search, and
// no figure derived from it kept in the section.
TEST_F(VentilRicerca, NoSearchForAShareOrPressureNotANumber) {
    for (const bool quota : {true, false}) {
        SCOPED_TRACE(quota ? "share" : "pressure");
        COffer o;
        CVentMandata* v = Unita(o, 1, opzvent::Housed146);
        ASSERT_TRUE(v);
        v->perditeInterne = 100;
        if (quota) {
            zantest::Opzione(*v, opzvent::Gemellare, 581);
            v->PERCDOPPIOVENT = std::nan("");
        } else
            v->staticautile = INFINITY;
        LibreriaFinta lib;
        lib.c.serie["TLZ"] = {{"K-500", "T2", "", 500}};
        CVentilSelezione sel(*v);
        sel.OnCalcola();
        EXPECT_TRUE(lib.c.richieste.empty());
        EXPECT_TRUE(sel.risultati.empty());
        EXPECT_FALSE(v->Valida);
        EXPECT_FALSE(sel.calcoloInCorso);
        EXPECT_TRUE(std::isfinite(v->percVentilatore));
        EXPECT_TRUE(std::isfinite(v->pressioneTotale));
    }
}

// The library's errors: a negative count (also of the second pass of kind
// 147, which leaves no fan of the first) and an unbound library are shown as
// "Errore <code>" (not on the test database); no fan found is a valid, empty run.
TEST_F(VentilRicerca, TheLibrarysErrorsAreShownAndLeaveNoFan) {
    struct Caso {
        const char* nome;
        int kind;
        bool legata;
        int codicePrima, codiceSeconda; // 1: the scripted fans
        bool test;
        const char* messaggio; // nullptr: none
        bool valida;
    } casi[] = {
        {"negative count", 146, true, -7, 1, false, "Errore -7", false},
        {"negative count, second pass", 147, true, 1, -3, false, "Errore -3", false},
        {"negative count, test database", 146, true, -7, 1, true, nullptr, false},
        {"library not bound", 146, false, 1, 1, false, "Errore -1", false},
        {"no fan", 146, true, 0, 1, false, nullptr, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v = Unita(o, 2, c.kind);
        ASSERT_TRUE(v);
        v->perditeInterne = 100;
        o.DatabaseTest = c.test;
        std::optional<LibreriaFinta> lib;
        std::optional<SenzaLibreria> senza;
        if (!c.legata) senza.emplace();
        if (c.legata) {
            lib.emplace();
            const char* prima = c.kind == 147 ? "TPF" : "TLZ";
            lib->c.serie[prima] = {{"P-500", "T2", "", 500}};
            lib->c.serie["NTH"] = {{"S-560", "T2", "", 560}};
            if (c.codicePrima != 1) lib->c.codici[prima] = c.codicePrima;
            if (c.codiceSeconda != 1) lib->c.codici["NTH"] = c.codiceSeconda;
        }
        CVentilSelezione sel(*v);
        const std::size_t prima = Messaggi();
        sel.OnCalcola();
        EXPECT_TRUE(sel.risultati.empty());
        EXPECT_EQ(bool(v->Valida), c.valida);
        EXPECT_FALSE(sel.calcoloInCorso);
        const auto m = notes_->messages();
        if (c.messaggio) {
            ASSERT_EQ(m.size(), prima + 1);
            EXPECT_EQ(m.back().text, QLatin1String(c.messaggio));
        } else
            EXPECT_EQ(m.size(), prima);
    }
}

// The fan-recalculation switch off, or a run in progress: nothing happens.
TEST_F(VentilRicerca, NoRunWhileSwitchedOffOrRunning) {
    for (const bool spento : {true, false}) {
        SCOPED_TRACE(spento ? "switch off" : "run in progress");
        COffer o;
        CVentMandata* v = Unita(o, 1, opzvent::Housed146);
        ASSERT_TRUE(v);
        v->perditeInterne = 100;
        v->Valida = 1;
        LibreriaFinta lib;
        CVentilSelezione sel(*v);
        sel.risultati.push_back(std::make_unique<infoFunzionamento>());
        sel.calcoloInCorso = !spento;
        FanRefreshScope interruttore(!spento);
        sel.OnCalcola();
        EXPECT_TRUE(lib.c.richieste.empty());
        EXPECT_EQ(sel.risultati.size(), 1u);
        EXPECT_TRUE(v->Valida);
        EXPECT_EQ(v->perditeInterne, 100);
    }
}

// ---- The filter table, the series codes ------------------------------------------

// The demo filter table: series 0 of the first maker excludes its listed
// fans, series 1 includes only its own; another maker or series has no rows.
TEST_F(VentilRicerca, TheFilterTableIncludesOrExcludes) {
    COffer o;
    CVentMandata* v = Unita(o, 1, opzvent::Housed146);
    ASSERT_TRUE(v);
    CVentilSelezione sel(*v);
    struct Caso {
        short ditta, serie;
        const char* codice;
        bool escluso;
    } casi[] = {
        {0, 0, "VE-THLZ-450-T1", true},  {0, 0, "VE-THLZ-450-T2", false}, {0, 1, "VE-THLZ-500-T2", false},
        {0, 1, "VE-TPF-500-T2", false},  {0, 1, "VE-THLZ-450-T1", true},  {0, 2, "VE-THLZ-450-T1", false},
        {3, 0, "VE-THLZ-450-T1", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.ditta << " " << c.serie << " " << c.codice);
        v->ditta = c.ditta;
        v->SERIEVENTILATORE = c.serie;
        EXPECT_EQ(sel.IsEsclusoVentilatore(QLatin1String(c.codice)), c.escluso);
    }
    // The view's series selection wins over the section's.
    v->ditta = 0;
    v->SERIEVENTILATORE = 0;
    sel.controlli.serie.Aggiungi(QStringLiteral("S1"), 1);
    sel.controlli.serie.scelta = 0;
    EXPECT_TRUE(sel.IsEsclusoVentilatore(QStringLiteral("VE-THLZ-400-T1")));
    EXPECT_FALSE(sel.IsEsclusoVentilatore(QStringLiteral("VE-TPF-500-T2")));
}

TEST_F(VentilRicerca, TheSeriesCodeFollowsTheKindAndVariant) {
    COffer o;
    CVentMandata* v = Unita(o, 1, opzvent::Housed146);
    ASSERT_TRUE(v);
    CVentilSelezione sel(*v);
    struct Caso {
        int kind;
        bool b;
        const char* designazione;
        short ditta;
        const char* serie;
    } casi[] = {
        {146, false, "", 0, "TLZ"},
        {146, true, "", 0, "TLB"},
        {999, false, "", 0, "TLZ"},
        {147, false, "", 0, "TPF"},
        {147, true, "", 0, "THB"},
        {147, false, "NTB-500", 0, "NTH"},
        {147, true, "X NTH 500", 0, "NTB"},
        {437, false, "", 0, "TZF"},
        {437, true, "", 0, "TZB"},
        {478, false, "", 0, "NPA"},
        {478, true, "", 0, "NPA"},
        {481, false, "", 0, "NTH"},
        {481, true, "", 0, "NTB"},
        {146, false, "NTH-500", 0, "TLZ"},
        {146, false, "", 3, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.b << " " << c.designazione << " " << c.ditta);
        zantest::Opzione(*v, opzvent::GenereVentilatore, c.kind);
        v->varianteB = c.b;
        v->ditta = c.ditta;
        EXPECT_EQ(sel.GetSerieComefri(QLatin1String(c.designazione)), QLatin1String(c.serie));
    }
}

// ---- ErP figure and clean-filter recalculation -------------------------------------

// The ErP call takes the motor and inverter efficiencies in %, 100 for one
// not given, the drive kind and the motor; its 2015 flag sets maxqui.
TEST_F(VentilRicerca, TheErPFigureAsksTheLibrary) {
    struct Caso {
        int kind;
        double motore, inverter;
        int conforme;
        double A, B;
        int tipo, maxqui;
    } casi[] = {
        {146, 0.9, 0.97, 1, 90, 97, 1, 2015},
        {478, 0, 0, 1, 100, 100, 2, 2015},
        {146, std::nan(""), -1, 0, 100, 100, 1, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.motore);
        COffer o;
        CVentMandata* v = Unita(o, 1, c.kind);
        ASSERT_TRUE(v);
        v->motore.rendimentoMotore = c.motore;
        v->motore.rendimentoInverter = c.inverter;
        v->motore.kw = 4;
        LibreriaFinta lib;
        lib.c.erpConforme = c.conforme;
        CVentilSelezione sel(*v);
        infoFunzionamento r;
        r.SetNFunzi(1450);
        r.Setmaxqui(7);
        sel.CalcolaErP(&r, true);
        EXPECT_EQ(lib.c.erpChiamate, 1);
        EXPECT_DOUBLE_EQ(lib.c.erpMotore, c.A);
        EXPECT_DOUBLE_EQ(lib.c.erpMotore2, c.A);
        EXPECT_DOUBLE_EQ(lib.c.erpInverter, c.B);
        EXPECT_DOUBLE_EQ(lib.c.erpTrasmissione, 0.9);
        EXPECT_EQ(lib.c.erpTipo, c.tipo);
        EXPECT_EQ(lib.c.erpGiri, 1450);
        EXPECT_DOUBLE_EQ(lib.c.erpKw, 4);
        EXPECT_EQ(r.maxqui(), c.maxqui);
        sel.CalcolaErP(nullptr, true);
        v->ditta = 3;
        sel.CalcolaErP(&r, true);
        EXPECT_EQ(lib.c.erpChiamate, 1) << "no record, or another maker: not asked";
    }
}

// The input power with clean filters: the chosen fan searched again at the
// pressure with clean filters, its shaft power over the efficiencies of its
// drive (0: 100 %), corrected for twin fans; 0 without a motor or a fan.
TEST_F(VentilRicerca, TheCleanFilterPowerRecalculatesTheChosenFan) {
    struct Caso {
        const char* nome;
        int kind, tipoMotore, numDoppio;
        double quota, trasmissione;
        int motore;
        bool trovato;
        double atteso;
    } casi[] = {
        {"housed, belt", 146, 154, 0, 100, 0.95, 7, true, 2.0 / 0.8 / 0.95},
        {"housed, inverter", 146, 153, 0, 100, 0.95, 7, true, 2.0 / 0.8 / 0.95 / 0.97},
        {"housed, drive not given", 146, 154, 0, 100, 0, 7, true, 2.0 / 0.8},
        {"plug fan", 478, 154, 0, 100, 0.95, 7, true, 2.0 / 0.8 / 0.97},
        {"two fans", 146, 154, 1, 50, 1, 7, true, 2.0 / 0.8 * 2},
        {"twin at 100", 146, 154, 2, 100, 1, 7, true, 2.0 / 0.8},
        {"twin at 80", 146, 154, 2, 80, 1, 7, true, 2.0 / 0.8 * 2 * 50 / 80},
        {"no motor", 146, 154, 0, 100, 1, -1, true, 0},
        {"fan not found", 146, 154, 0, 100, 1, 7, false, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v = Unita(o, 1, c.kind);
        ASSERT_TRUE(v);
        zantest::Opzione(*v, opzvent::GenereMotore, c.tipoMotore);
        v->numDoppio = c.numDoppio;
        v->percVentilatore = c.quota;
        v->motore.IdMotore = c.motore;
        v->motore.rendimentoMotore = 0.8;
        v->motore.rendimentoTrasmissione = c.trasmissione;
        v->motore.rendimentoInverter = 0.97;
        v->pressioneTotale = 700;
        v->perditaFiltriMedi = 150;
        v->perditaFiltriPuliti = 100;
        v->potenzaFiltriPuliti = 9;
        const QString nome = QStringLiteral("NTH-560-ABCDEFGHIJKLMNOPQRSTUVWXYZ"); // longer than 30
        v->datiFunzionamento.SetDesignazione(nome);
        LibreriaFinta lib;
        if (c.trovato)
            lib.c.serie[c.kind == 478 ? "NPA" : "TLZ"] = {{nome.left(30).toStdString(), "T2", "", 560}};
        CVentilSelezione sel(*v);
        sel.RicalcolaPotenza();
        EXPECT_NEAR(v->potenzaFiltriPuliti, c.atteso, 1e-12);
        ASSERT_EQ(lib.c.richieste.size(), 1u);
        const fanlib::infoCalcoloVent& r = lib.c.richieste[0];
        EXPECT_DOUBLE_EQ(r.pressione, 650);
        EXPECT_EQ(std::string(r.designazione), nome.left(30).toStdString());
    }
}

// ---- The staged library on the demo units ------------------------------------------

// Each kind on each demo size it fits: the run keeps the fans of the stand-in
// that pass its filters, with finite figures at the working point asked; the
// catalogue's fans to be dropped here never reach the list.
TEST_F(VentilRicerca, TheDemoUnitsSearchTheStagedLibrary) {
    LegaLibreria();
    if (HasFatalFailure()) return;
    struct Caso {
        int taglia, kind, gemellare;
        double quota;
    } casi[] = {
        {0, 146, 583, 100}, {1, 146, 583, 100}, {2, 146, 583, 100}, {3, 146, 583, 100}, {1, 147, 583, 100},
        {3, 147, 583, 100}, {0, 478, 583, 100}, {2, 478, 583, 100}, {2, 147, 582, 50},  {3, 478, 582, 50},
        {1, 437, 583, 100}, {2, 437, 583, 100}, {2, 481, 583, 100}, {3, 481, 583, 100},
    };
    const QStringList scartati = {QStringLiteral("THLZ-450-T1"), QStringLiteral("THLZ-710-T2"),
                                  QStringLiteral("THLZ-1120-T2")};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "size " << c.taglia << " kind " << c.kind << " share " << c.quota);
        COffer o;
        CVentMandata* v = Unita(o, c.taglia, c.kind);
        ASSERT_TRUE(v);
        zantest::Opzione(*v, opzvent::Gemellare, c.gemellare);
        v->PERCDOPPIOVENT = c.quota;
        v->perditeInterne = 0;
        CVentilSelezione sel(*v);
        const std::size_t prima = Messaggi();
        sel.OnCalcola();
        EXPECT_EQ(Messaggi(), prima);
        EXPECT_TRUE(v->Valida);
        ASSERT_FALSE(sel.risultati.empty());
        const double portata = v->portata * c.quota / 100;
        int ultimo = -1;
        for (const auto& r : sel.risultati) {
            SCOPED_TRACE(r->Designazione().toStdString());
            const int D = r->Diametro();
            EXPECT_GT(D, 0);
            EXPECT_LE(D, c.kind == 478 ? 1120 : 1000);
            EXPECT_NE(D, ultimo) << "consecutive fans of one diameter";
            ultimo = D;
            EXPECT_FALSE(scartati.contains(r->Designazione()));
            if (c.kind == 478) {
                EXPECT_TRUE(r->TelStd().contains(QLatin1String("S4")));
            }
            if (c.kind == 147 && r->NomVent().contains(QLatin1String("NTH"))) { // kind 481 keeps them
                EXPECT_GE(D, 500);
            }
            EXPECT_NEAR(r->portfu(), portata, portata * 1e-6);
            EXPECT_NEAR(r->ptotfu(), v->pressioneTotale, 1);
            for (const double x : {r->kwfunz(), r->kwmcal(), r->Etafun(), r->RendimentoPlug(), r->dcaFun(),
                                   r->LivelloMostrato()})
                EXPECT_TRUE(std::isfinite(x));
            EXPECT_GT(r->kwfunz(), 0);
            EXPECT_GT(r->NFunzi(), 0);
        }
    }
}

// The fans the catalogue holds to be dropped by the run are found by the
// library on the demo sizes and left out of every list: the excluded code,
// the 710 mm fan on frame T2, the one above 1000 mm. Those the result grid
// drops later (a diameter without an outlet, a fan too fast) stay in it.
TEST_F(VentilRicerca, TheCataloguesDroppedFansAreFoundAndLeftOut) {
    LegaLibreria();
    if (HasFatalFailure()) return;
    QStringList trovati, tenuti;
    for (int caso = 0; caso < 8; ++caso) {
        const int taglia = caso / 2;
        SCOPED_TRACE(taglia);
        COffer o;
        CVentMandata* v = Unita(o, taglia, opzvent::Housed146);
        ASSERT_TRUE(v);
        v->perditeInterne = 100;
        v->staticautile = caso % 2 ? 600 : 150; // 700 Pa, the demo fans' pressure, or 250 Pa
        CVentilSelezione sel(*v);
        sel.OnCalcola();
        ASSERT_TRUE(v->Valida);
        // The same request asked of the library directly.
        const double p = o.PressioneAria;
        fanlib::infoCalcoloVent r{};
        r.portata = v->portata;
        r.pressione = v->pressioneTotale;
        r.densita = p / ((v->temperaturaAria + 273.15) * 287);
        r.densita20 = p / 84134.05;
        r.ingressoLibero = 1;
        std::strcpy(r.serie, "TLZ");
        const int n = theFanLibrary.calc_fan(&r);
        ASSERT_GT(n, 0);
        QStringList qui;
        for (int i = 0; i < n; ++i) {
            infoFunzionamento x;
            ASSERT_EQ(theFanLibrary.get_working_data(x.Dati(), i), 0);
            qui << x.Designazione();
        }
        for (const QString& d : Designazioni(sel))
            EXPECT_TRUE(qui.contains(d)) << d.toStdString();
        trovati << qui;
        tenuti << Designazioni(sel);
        // Kept for the grid to drop: too fast at the smallest size, too wide
        // for it, too fast an outlet at 5000 m3/h.
        if (caso == 1) {
            EXPECT_TRUE(Designazioni(sel).contains(QStringLiteral("THLZ-200-T1")));
            EXPECT_TRUE(Designazioni(sel).contains(QStringLiteral("THLZ-355-T1")));
        }
        if (caso == 3) {
            EXPECT_TRUE(Designazioni(sel).contains(QStringLiteral("THLZ-250-T1")));
        }
        for (const auto& x : sel.risultati) {
            if (x->Designazione() == QLatin1String("THLZ-200-T1")) {
                EXPECT_GT(x->NFunzi(), x->GiriMassimi())
                    << "kept above its highest speed, for the grid to tell";
            }
        }
    }
    for (const char* d : {"THLZ-450-T1", "THLZ-710-T2", "THLZ-1120-T2"}) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(trovati.contains(QLatin1String(d))) << trovati.join(' ').toStdString();
        EXPECT_FALSE(tenuti.contains(QLatin1String(d)));
    }
    for (const char* d : {"THLZ-200-T1", "THLZ-600-T2"}) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(tenuti.contains(QLatin1String(d))) << tenuti.join(' ').toStdString();
    }
}

// The second maker finding no fan: text 1161099, not on the test database;
// its plug fans' outlet damper reference is 150 mm, every other 140 mm.
TEST_F(VentilRicerca, TheSecondMakerWithoutAFanTellsIt) {
    for (const bool test : {false, true}) {
        SCOPED_TRACE(test);
        COffer o;
        CVentMandata* v = Unita(o, 2, opzvent::PlugFan);
        ASSERT_TRUE(v);
        v->ditta = 3;
        v->tipoVentSel = opzvent::PlugFan;
        v->perditeInterne = 100;
        o.DatabaseTest = test;
        LibreriaFinta lib;
        // The second maker's catalogue is ready and answers no fan.
        const bool pronto = theFanSelectReady;
        theFanSelectReady = true;
        int richiesteZiehl = 0;
        theFanSelectLibrary().SetSostituto([&](const QString&) {
            ++richiesteZiehl;
            return QString();
        });
        CVentilSelezione sel(*v);
        const std::size_t prima = Messaggi();
        sel.OnCalcola();
        theFanSelectLibrary().SetSostituto(nullptr);
        theFanSelectReady = pronto;
        EXPECT_GT(richiesteZiehl, 0) << "the second maker's library asked";
        EXPECT_TRUE(lib.c.richieste.empty()) << "the first maker's library not asked";
        EXPECT_TRUE(sel.risultati.empty());
        EXPECT_FALSE(v->Valida);
        EXPECT_FALSE(sel.calcoloInCorso);
        EXPECT_EQ(v->quotaSerranda, 150);
        const auto m = notes_->messages();
        ASSERT_EQ(m.size(), prima + (test ? 0 : 1));
        if (!test) {
            EXPECT_EQ(m.back().text, theTextTable.Text(1161099));
        }
    }
}

// A run that chooses no fan, ending before its search or finding none,
// leaves the section without a chosen fan: the fan chosen before keeps
// neither its row nor its motor (a loading unit keeps its stored row). The run tells the pressure it searched
// at, or why it searched for none.
TEST_F(VentilRicerca, ARunThatChoosesNoFanLeavesNoFanChosen) {
    struct Caso {
        const char* nome;
        int kind, ditta, motore;
        double portata;
        bool senzaMacchina;
        int codice;         // the first maker's answer: 1 its fans, 0 none, below 0 a code
        const char* motivo; // nullptr: the run searched
        bool caricamento = false;
    } casi[] = {
        {"no air flow", 146, 0, 153, 0, false, 1, "the fan has no air flow"},
        {"no machine", 146, 0, 153, 5000, true, 1, "the unit has no machine at the fan's position"},
        {"housed, ATEX motor", 146, 0, 172, 5000, false, 1,
         "the maker offers no ATEX motor for this fan kind"},
        {"first maker, an error", 146, 0, 153, 5000, false, -7, nullptr},
        {"first maker, no fan", 146, 0, 153, 5000, false, 0, nullptr},
        {"second maker, no fan", opzvent::PlugFan, 3, 584, 5000, false, 1, nullptr},
        // A unit that loads keeps the stored row, which its next load takes again.
        {"second maker, no fan, while the unit loads", opzvent::PlugFan, 3, 584, 5000, false, 1, nullptr,
         true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v = Unita(o, 1, opzvent::Housed146);
        ASSERT_TRUE(v);
        ASSERT_TRUE(v->IsVentilatoreScelto()) << "the demo unit's fan, chosen before";
        o.DatabaseTest = true;
        zantest::Opzione(*v, opzvent::GenereVentilatore, c.kind);
        zantest::Opzione(*v, opzvent::GenereMotore, c.motore);
        v->ditta = short(c.ditta);
        v->tipoVentSel = c.kind;
        v->portata = c.portata;
        v->perditeInterne = 100;
        if (c.senzaMacchina) o.NumeroMacchina = -1;
        LibreriaFinta lib;
        lib.c.serie["TLZ"] = {{"K-500", "T2", "", 500}};
        if (c.codice != 1) lib.c.codici["TLZ"] = c.codice;
        const bool pronto = theFanSelectReady;
        theFanSelectReady = true;
        theFanSelectLibrary().SetSostituto([](const QString&) { return QStringLiteral("[]"); });
        const int riga = v->rigaselezionata;
        o.InCaricamento = c.caricamento;
        CVentilSelezione sel(*v);
        sel.OnCalcola();
        o.InCaricamento = false;
        theFanSelectLibrary().SetSostituto(nullptr);
        theFanSelectReady = pronto;
        EXPECT_TRUE(sel.risultati.empty());
        EXPECT_EQ(v->rigaselezionata, c.caricamento ? riga : -1);
        EXPECT_EQ(v->motore.IdMotore, -1);
        EXPECT_FALSE(v->IsVentilatoreScelto());
        EXPECT_FALSE(v->IsValida());
        if (c.motivo) {
            EXPECT_EQ(sel.pressioneRicerca, -1);
            EXPECT_EQ(sel.motivoSenzaRicerca, QLatin1String(c.motivo));
        } else {
            EXPECT_DOUBLE_EQ(sel.pressioneRicerca, v->pressioneTotale);
            EXPECT_DOUBLE_EQ(sel.pressioneRicerca, 100 + v->staticautile + v->extrapress);
            EXPECT_TRUE(sel.motivoSenzaRicerca.isEmpty());
        }
    }
}

// Product line 2: the fan kind becomes 147 unless it is a plug fan, and a
// fan found is kept only when it is a standard fan of the machine running at
// least at its lowest speed; no other filter applies.
TEST_F(VentilRicerca, LineTwoKeepsOnlyTheMachinesStandardFans) {
    zantest::StagedLine linea;
    ASSERT_TRUE(linea.Apri(2));
    COffer o;
    CVentMandata* v = Unita(o, 1, opzvent::Housed146);
    ASSERT_TRUE(v);
    CVentMandata& s = *v;
    s.perditeInterne = 100;
    s.LoadModelliStd();
    ASSERT_FALSE(s.modelliStd.empty());
    const VentModelInfo m = s.modelliStd.front();
    const std::string d = m.Descrizione.toStdString();
    LibreriaFinta lib;
    lib.c.serie["TPF"] = {
        {d, "-", "VE-THLZ-450-T1", 5000, 70, m.GIRIMIN}, // kept: no line-1 filter applies
        {d, "T2", "", 400, 70, m.GIRIMIN - 1},           // below the lowest speed
        {"NOT-STANDARD", "T2", "", 450, 70, 3000},
    };
    lib.c.serie["NTH"] = {{d, "T2", "", 400, 70, m.GIRIMIN + 100}}; // below 500, kept on line 2
    CVentilSelezione sel(s);
    sel.OnCalcola();
    EXPECT_EQ(s.GetValoreAccessorio(opzvent::GenereVentilatore), opzvent::Housed147);
    // The two passes, then the recalculation of the fan taken.
    ASSERT_EQ(lib.c.richieste.size(), 3u);
    EXPECT_EQ(Serie(lib.c.richieste[0]), "TPF");
    EXPECT_EQ(Serie(lib.c.richieste[1]), "NTH");
    ASSERT_EQ(sel.risultati.size(), 2u);
    EXPECT_EQ(sel.risultati[0]->NFunzi(), m.GIRIMIN);
    EXPECT_EQ(sel.risultati[1]->NFunzi(), m.GIRIMIN + 100);
    EXPECT_TRUE(s.Valida);
}

// Option 211 is released for the second maker or a motor type other than
// 154 and 172, and locked otherwise, before the run's checks end it.
TEST_F(VentilRicerca, Option211FollowsTheMakerAndTheMotorType) {
    struct Griglia : IGrigliaPagina {
        std::vector<std::pair<int, bool>> blocchi; // option, locked
        int SetValoreAccessorio(int, int) override { return 0; }
        void BloccaAccessorio(int o, int) override { blocchi.push_back({o, true}); }
        void SbloccaAccessorio(int o, int) override { blocchi.push_back({o, false}); }
        void UpdateValoriAccessori() override {}
        int ApplicaRighe() override { return 0; }
        QString GetTestoCella(int, int) const override { return {}; }
    };
    struct Caso {
        short ditta;
        int motore;
        bool bloccata;
    } casi[] = {{0, 153, false}, {0, 584, false}, {0, 154, true},
                {0, 172, true},  {3, 154, false}, {3, 172, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.ditta << " " << c.motore);
        COffer o;
        CVentMandata* v = Unita(o, 1, opzvent::Housed146);
        ASSERT_TRUE(v);
        zantest::Opzione(*v, opzvent::GenereMotore, c.motore);
        v->ditta = c.ditta;
        v->perditeInterne = 100;
        o.DatabaseTest = true;
        LibreriaFinta lib;
        Griglia griglia;
        CVentilSelezione sel(*v, &griglia);
        sel.OnCalcola();
        std::vector<bool> stati;
        for (const auto& [opzione, bloccata] : griglia.blocchi)
            if (opzione == 211) stati.push_back(bloccata);
        ASSERT_EQ(stati.size(), 1u);
        EXPECT_EQ(stati[0], c.bloccata);
    }
}

// A plate exchanger at the unit's return position is marked to calculate
// again and the views are told (hint 1100); without one nothing is.
TEST_F(VentilRicerca, APlateExchangerAtTheReturnIsRecalculated) {
    struct Vista : IVistaVentil {
        std::vector<long> hint;
        void InviaHint(long h, bool) override { hint.push_back(h); }
    };
    for (const bool recupero : {true, false}) {
        SCOPED_TRACE(recupero);
        COffer o;
        CVentMandata* v = Unita(o, 1, opzvent::Housed146);
        ASSERT_TRUE(v);
        ASSERT_GE(v->GetPosizione(), 2);
        v->perditeInterne = 100;
        CBaseSect* r = o.GetSezione(0);
        const int tipo = r->IdSezione;
        o.PosRipresa = 0;
        if (recupero) r->IdSezione = SezRecuperatoreStatico;
        r->DaAggiornare = 0;
        LibreriaFinta lib;
        Vista vista;
        int avvisi = 0; // message 1036 to the main window before the search asks the library
        const Connection ascolto = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam, LParam) {
            if (lib.c.richieste.empty()) ++avvisi;
            return LResult(0);
        });
        CVentilSelezione sel(*v, nullptr, &vista);
        sel.OnCalcola();
        r->IdSezione = tipo;
        EXPECT_EQ(r->DaAggiornare, recupero ? 1 : 0);
        EXPECT_EQ(avvisi, recupero ? 1 : 0);
        EXPECT_EQ(std::count(vista.hint.begin(), vista.hint.end(), 1100L), recupero ? 1 : 0);
        EXPECT_EQ(lib.c.richieste.size(), 1u);
    }
}

} // namespace
