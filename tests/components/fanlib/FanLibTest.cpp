// libaeobb32 as the program reaches it: loaded by path from the staged
// program folder, its 24 entry points bound by the names of the binding
// table, its catalogue opened in the staged data folder; every call with the
// records of the shared header.
#include "components/fanlib/api/FanLib.h"
#include "components/fanmodel/FanModel.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace fanlib;

// The loaded library and its 24 addresses, kept in the order of kPuntiIngresso, so the number in
// each wrapper is a row of that table. Reordering the table without changing these numbers would
// still compile and would call the wrong function. Entry points 10 to 22 have no wrapper; the
// tests reach them through fn with the matching type.
struct Libreria {
    void* handle = nullptr;
    void* punti[24] = {};
    // The cast is unchecked: F has to be the type of entry point i, and a slot left null would be
    // called as it is. The fixture asserts the slots before a test body runs.
    template <class F> F fn(int i) const { return reinterpret_cast<F>(punti[i]); }
    std::int32_t SetPath(const char* c) const { return fn<SetDllPathFn>(23)(c); }
    std::int32_t Init() const { return fn<InitODBCFn>(0)(); }
    std::int32_t Close() const { return fn<CloseODBCFn>(1)(); }
    std::int32_t CalcFan(const infoCalcoloVent* r) const { return fn<CalcFanFn>(2)(r); }
    std::int32_t WorkingData(unsigned char* r, int i) const { return fn<GetWorkingDataFn>(3)(r, i); }
    std::int32_t Drawing(const RichiestaDisegno* r, RispostaDisegno* o) const {
        return fn<GetDrawingFn>(4)(r, o);
    }
    std::int32_t CalcMotors(const RichiestaMotori* r) const { return fn<CalcMotorsFn>(5)(r); }
    std::int32_t MotorData(DatiMotore* o, int i) const { return fn<GetMotorDataFn>(6)(o, i); }
    GetErpFn Erp() const { return fn<GetErpFn>(7); }
    void Inverter(const RichiestaInverter* r, RispostaInverter* o) const { fn<GetInverterDataFn>(8)(r, o); }
    std::int32_t Configuration(const RichiestaConfigurazione* r, RispostaConfigurazione* o) const {
        return fn<GetConfigurationFn>(9)(r, o);
    }
};

std::string stage(const char* p) {
    return zantest::stage(QString::fromUtf8(p)).toStdString();
}

// Loaded on first use and shared by the tests of this process. The handle is not closed here, so
// the library's own state (folder taken, open catalogue, last list of results) carries over from
// one test to the next; SetUp therefore sets the folder and opens the catalogue again.
const Libreria& lib() {
    static const Libreria l = [] {
        Libreria x;
        x.handle = dlopen(stage("COMEFRI/libaeobb32.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        // On Linux a null handle given to dlsym means the default search scope, which could find a
        // symbol of the same name elsewhere. Skipping the loop leaves the slots null, and the
        // tests stop on the null handle.
        if (x.handle)
            for (int i = 0; i < 24; ++i)
                x.punti[i] = dlsym(x.handle, kPuntiIngresso[i].simbolo);
        return x;
    }();
    return l;
}

const std::string& database() {
    static const std::string d = stage("COMEFRI/database");
    return d;
}

// Each test starts with the staged catalogue open.
class FanLib : public ::testing::Test {
protected:
    // The folder has to be set before Init, which opens the catalogue found there and answers the
    // number of fans opened. A failed ASSERT here keeps the test body from running, so the bodies
    // can call through the table without checking it.
    void SetUp() override {
        ASSERT_NE(lib().handle, nullptr) << dlerror();
        for (void* p : lib().punti)
            ASSERT_NE(p, nullptr);
        ASSERT_EQ(lib().SetPath(database().c_str()), 0);
        ASSERT_GT(lib().Init(), 0);
    }
};

// The number Init should answer for the staged catalogue: the model's fans whose series has
// costruttore 0. Fans of another maker are in the model but not in this library. The result of
// TrovaSerie is used unchecked, so each catalogue fan needs a known series.
int primoCostruttore() {
    int n = 0;
    for (const auto& v : fanmodel::Catalogo())
        n += fanmodel::TrovaSerie(v.serie)->costruttore == 0;
    return n;
}

// A valid request that the tests then spoil one field at a time. Both densities come to about
// 1.2043, since (20 + 273.15) * 287 = 84134.05, so figures at 20 C equal the working ones here.
// The record starts zeroed and strncpy stops one byte short, which keeps both names terminated; a
// longer name is cut. An empty modello searches the whole series.
infoCalcoloVent richiesta(double q, double p, const char* serie, const char* modello = "") {
    infoCalcoloVent r{};
    r.portata = q;
    r.pressione = p;
    r.densita = 101325.0 / ((20 + 273.15) * 287);
    r.densita20 = 101325.0 / 84134.05;
    r.ingressoLibero = 1;
    std::strncpy(r.designazione, modello, sizeof r.designazione - 1);
    std::strncpy(r.serie, serie, sizeof r.serie - 1);
    return r;
}

// One working-data record as raw bytes, read by the offsets in funz. get copies the bytes out, so
// an offset need not be aligned for T. T has to be the type stored there: NFunzi is a 32-bit
// integer, EtichettaMaxPotenza a float, kwfunz a double. Nothing checks the offset or the type.
struct Record {
    unsigned char d[funz::kDimensione];
    template <class T> T get(std::size_t o) const {
        T v;
        std::memcpy(&v, d + o, sizeof v);
        return v;
    }
    std::string testo(std::size_t o) const { return reinterpret_cast<const char*>(d + o); }
};

// The records of a search, in the library's order.
std::vector<Record> cerca(const infoCalcoloVent& r) {
    std::vector<Record> out;
    // The list belongs to the last CalcFan, so it is copied out before another search replaces it.
    // A result of zero or below gives an empty vector: a caller that needs to tell an error from
    // no match has to call CalcFan itself.
    const int n = lib().CalcFan(&r);
    for (int i = 0; i < n; ++i) {
        Record x{};
        EXPECT_EQ(lib().WorkingData(x.d, i), 0);
        out.push_back(x);
    }
    return out;
}

// A search for one named model, which should find just that fan. Otherwise the expectation fails
// but the test goes on with a zeroed record, so there is no read past the end of an empty vector.
Record primo(const char* modello, const char* serie, double q = 10000, double p = 700) {
    const auto r = cerca(richiesta(q, p, serie, modello));
    EXPECT_EQ(r.size(), 1u) << modello;
    return r.empty() ? Record{} : r[0];
}

// Runs without the fixture, as neither the table nor the unsupported entry points need an open
// catalogue.
TEST(FanLibBinding, EveryEntryPointOfTheTableIsExportedAndTheUnusedOnesSayNotSupported) {
    ASSERT_NE(lib().handle, nullptr) << dlerror();
    for (int i = 0; i < 24; ++i) {
        EXPECT_NE(lib().punti[i], nullptr) << kPuntiIngresso[i].nome;
        // The exported symbol is the table's name with '@' turned into '$', so a name ending in @8
        // is exported with $8. The line below indexes with the result of find, so each name has to
        // contain an '@'.
        std::string atteso = kPuntiIngresso[i].nome;
        atteso[atteso.find('@')] = '$';
        EXPECT_EQ(atteso, kPuntiIngresso[i].simbolo);
    }
    int x = 0;
    EXPECT_EQ(lib().fn<NonSupportato1Fn>(10)(&x), kNonSupportato);
    // The groups follow the number of pointers taken: one for 10, two for these six, nine for 16.
    // Entry point 22 has the signature of the chart calls and is tried apart, because it must also
    // set the first value of the buffer.
    for (int i : {11, 12, 13, 14, 15, 17})
        EXPECT_EQ(lib().fn<NonSupportato2Fn>(i)(&x, &x), kNonSupportato) << kPuntiIngresso[i].nome;
    EXPECT_EQ(lib().fn<NonSupportato9Fn>(16)(&x, &x, &x, &x, &x, &x, &x, &x, &x), kNonSupportato);
    std::vector<double> buf(kValoriCurve, 0.0);
    Record r{};
    EXPECT_EQ(lib().fn<GraphFn>(22)(r.d, nullptr, nullptr, buf.data()), kNonSupportato);
    EXPECT_NE(buf[0], 0) << "no curves";
}

TEST_F(FanLib, DataFolderIsRefusedOrTaken) {
    QTemporaryDir t;
    const std::string file = t.filePath("file").toStdString();
    std::ofstream(file) << "x";
    // The slash makes this path one character longer than kLunghezzaCartella, so it is refused for
    // its length.
    const std::string lungo = "/" + std::string(kLunghezzaCartella, 'a');
    const std::string doppio = database() + "//";
    std::string rovescio = database();
    for (char& c : rovescio)
        if (c == '/') c = '\\';
    struct {
        const char* cartella;
        std::int32_t atteso;
    } const cases[] = {
        {nullptr, kCartellaRifiutata},
        {"", kCartellaRifiutata},
        {lungo.c_str(), kCartellaRifiutata},
        {"/no/such/folder/database", kCartellaRifiutata},
        {file.c_str(), kCartellaRifiutata},
        {rovescio.c_str(), kOk},
        {doppio.c_str(), kOk},
        {database().c_str(), kOk},
    };
    // The order matters: the staged database is the last folder taken, so it is the one that the
    // refused call after this loop must leave in place. The count from Init then shows that it
    // did.
    for (const auto& c : cases)
        EXPECT_EQ(lib().SetPath(c.cartella), c.atteso) << (c.cartella ? c.cartella : "null");
    // A refused folder leaves the one taken before.
    EXPECT_EQ(lib().SetPath("/no/such/folder"), kCartellaRifiutata);
    EXPECT_EQ(lib().Init(), primoCostruttore());
}

TEST_F(FanLib, CatalogueOpensWhatItsFilesList) {
    EXPECT_EQ(lib().Init(), primoCostruttore());
    QTemporaryDir t;
    const std::string d = t.path().toStdString();
    // An empty folder is accepted as a path; the lack of a catalogue shows only when Init looks
    // for the files.
    EXPECT_EQ(lib().SetPath(d.c_str()), 0);
    EXPECT_EQ(lib().Init(), kErrNonAperto) << "no catalogue file";
    std::filesystem::create_directories(d + "/TPF/FAC.xml");
    EXPECT_EQ(lib().Init(), kErrNonAperto) << "a folder in the file's place is no catalogue file";
    infoCalcoloVent r = richiesta(2500, 700, "TLZ");
    EXPECT_EQ(lib().CalcFan(&r), kErrNonAperto);
    // One folder (its name in another case), two rows, a row of another folder,
    // and a row cut short.
    std::filesystem::create_directories(d + "/thl");
    std::ofstream(d + "/thl/FAC.xml") << "<rs:data><z:row t_carfig='THLZ-250-T1' t_pesnet='21'/>"
                                         "<z:row t_carfig='THLZ-355-T1' t_pesnet='30'/>"
                                         "<z:row t_carfig='TPF-280-T1' t_pesnet='9'/><z:row t_carfig='THL";
    // Two of the four rows count. The TPF row stands in the thl folder and is passed over, the
    // last row has no end, and the TPF folder made earlier still holds a directory where its file
    // should be.
    EXPECT_EQ(lib().Init(), 2);
    const auto f = cerca(r);
    ASSERT_FALSE(f.empty());
    // The search is limited to the opened rows: other TLZ fans of the model could meet 2500 at
    // 700, but they are not in this catalogue.
    for (const Record& x : f)
        EXPECT_TRUE(x.testo(funz::Designazione) == "THLZ-250-T1" ||
                    x.testo(funz::Designazione) == "THLZ-355-T1");
    RichiestaConfigurazione c{};
    std::strcpy(c.designazione, "THLZ-250-T1");
    std::strcpy(c.chiave, "PRBASE");
    RispostaConfigurazione o{};
    EXPECT_EQ(lib().Configuration(&c, &o), 0);
    // 21 is the t_pesnet written in the row above, which shows that the weight is read from the
    // opened file and not from a built-in figure.
    EXPECT_EQ(o.valore, 21);
    std::strcpy(c.designazione, "TPF-280-T1");
    EXPECT_EQ(lib().Configuration(&c, &o), kErrModello) << "a row of another folder is not opened";
    // Closed: every call says so.
    EXPECT_EQ(lib().Close(), 0);
    EXPECT_EQ(lib().CalcFan(&r), kErrNonAperto);
    EXPECT_EQ(lib().Configuration(&c, &o), kErrNonAperto);
    // The library outlives this test while the temporary folder does not, so the staged folder is
    // set again. The catalogue stays closed until a later Init.
    ASSERT_EQ(lib().SetPath(database().c_str()), 0);
}

TEST_F(FanLib, ShippedCatalogueFilesAreTheModelsWeights) {
    for (const std::string& c : fanmodel::Cartelle()) {
        std::ifstream in(database() + "/" + c + "/FAC.xml", std::ios::binary);
        ASSERT_TRUE(in) << c;
        // The file is compared byte for byte with the text the model generates, so a weight
        // changed in the model needs the shipped file written again. The extra parentheses around
        // the first iterator keep this line from being parsed as a function declaration.
        const std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(testo, fanmodel::FacXml(c)) << c;
    }
}

TEST_F(FanLib, SearchAnswersTheFansOfTheSeriesOrACode) {
    const infoCalcoloVent buona = richiesta(2500, 700, "TLZ");
    struct {
        const char* caso;
        infoCalcoloVent r;
        std::int32_t atteso; // -100: at least one fan
    } cases[] = {
        {"housed", buona, -100},
        {"plug", richiesta(10000, 700, "NPA"), -100},
        {"one model", richiesta(2500, 700, "TLZ", "THLZ-250-T1"), 1},
        {"model of another series", richiesta(2500, 700, "TPF", "THLZ-250-T1"), 0},
        {"no fan meets it", richiesta(2500, 1e6, "TLZ"), 0},
        {"unknown series", richiesta(2500, 700, "XYZ"), kErrSerie},
        {"empty series", richiesta(2500, 700, ""), kErrSerie},
        {"not a series", richiesta(2500, 700, "ZAA"), kErrSerie},
        {"a second maker's fan", richiesta(2500, 700, "NPA", "ZP45-3E-EC"), 0},
        {"no flow", richiesta(0, 700, "TLZ"), kErrRichiesta},
        {"negative flow", richiesta(-1, 700, "TLZ"), kErrRichiesta},
        {"flow not a number", richiesta(NAN, 700, "TLZ"), kErrRichiesta},
        {"infinite pressure", richiesta(2500, INFINITY, "TLZ"), kErrRichiesta},
    };
    cases[0].r.densita20 = 0; // the 20 C density falls back to the working one
    infoCalcoloVent senzaDensita = buona;
    senzaDensita.densita = 0;
    // Unlike densita20, the working density has no fallback: zero is refused as a bad request.
    EXPECT_EQ(lib().CalcFan(&senzaDensita), kErrRichiesta);
    EXPECT_EQ(lib().CalcFan(nullptr), kErrRichiesta);
    for (const auto& c : cases) {
        const std::int32_t n = lib().CalcFan(&c.r);
        if (c.atteso == -100)
            EXPECT_GT(n, 0) << c.caso;
        else
            EXPECT_EQ(n, c.atteso) << c.caso;
    }
    // Indexes outside the last list.
    const int n = lib().CalcFan(&buona);
    Record r{};
    // The search just above filled the list again after the last case had failed, so n is the
    // first index past its end.
    EXPECT_EQ(lib().WorkingData(r.d, -1), kErrIndice);
    EXPECT_EQ(lib().WorkingData(r.d, n), kErrIndice);
    EXPECT_EQ(lib().WorkingData(nullptr, 0), kErrRichiesta);
    // A search that fails empties the list.
    infoCalcoloVent cattiva = buona;
    cattiva.portata = -1;
    lib().CalcFan(&cattiva);
    EXPECT_EQ(lib().WorkingData(r.d, 0), kErrIndice);
}

TEST_F(FanLib, WorkingDataFollowsTheModel) {
    const infoCalcoloVent q = richiesta(2500, 700, "TLZ");
    const auto f = cerca(q);
    ASSERT_FALSE(f.empty());
    bool trovato = false;
    for (const Record& r : f) {
        const fanmodel::Ventilatore* v = fanmodel::TrovaVentilatore(r.testo(funz::Designazione));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->serie, "TLZ");
        // The expected figures are computed again from the model at the requested flow, pressure
        // and density, then compared with the record. The tolerances leave room for rounding: 0.05
        // suits a figure kept to one decimal and 5e-4 one kept to three.
        const auto w = fanmodel::PuntoDiLavoro(*v, 2500, 700, q.densita);
        ASSERT_TRUE(w);
        EXPECT_EQ(r.get<std::int32_t>(funz::NFunzi), std::lround(w->giri));
        EXPECT_NEAR(r.get<double>(funz::kwfunz), w->potenza, 5e-4);
        EXPECT_NEAR(r.get<double>(funz::ptotfu), 700, 0.05);
        // Two figures are added here, each of which may be off by 0.05, so the sum may miss 700 by
        // 0.1; 0.11 allows for that.
        EXPECT_NEAR(r.get<double>(funz::Pstafu) + r.get<double>(funz::Pdynfu), 700, 0.11);
        EXPECT_NEAR(r.get<double>(funz::portfu), 2500, 0.05);
        // At 20 C the figures scale with the density.
        EXPECT_NEAR(r.get<double>(funz::ptfu20), 700 * q.densita20 / q.densita, 0.06);
        EXPECT_EQ(r.get<std::int32_t>(funz::Diametro), v->diametro);
        EXPECT_EQ(r.get<std::int32_t>(funz::GiriMassimi), v->giriMax);
        EXPECT_EQ(r.testo(funz::CodiceArticolo), "VE-" + v->designazione);
        EXPECT_GT(r.get<float>(funz::EtichettaMaxPotenza), r.get<double>(funz::kwfunz));
        EXPECT_GT(r.get<double>(funz::dcaFun), 50);
        EXPECT_EQ(r.get<double>(funz::LivelloMostrato), r.get<double>(funz::dcaFun));
        for (std::size_t o :
             {funz::Etafun, funz::kwfunz, funz::ptotfu, funz::Pstafu, funz::Pdynfu, funz::portfu,
              funz::ptfu20, funz::psfu20, funz::Dcfunz, funz::dcaFun, funz::dbFunz, funz::dbaFun})
            EXPECT_TRUE(std::isfinite(r.get<double>(o))) << o;
        trovato |= v->designazione == "THLZ-250-T1";
    }
    EXPECT_TRUE(trovato);
}

TEST_F(FanLib, DrawingListsTheFansDimensions) {
    struct {
        const char* modello;
        const char* vista;
        std::vector<std::string> nomi;
    } const cases[] = {
        {"THLZ-355-T1", "LG0", {"a", "b", "f", "k", "e", "o", "q1", "g", "j", "c", "x", "Dd"}},
        {"NPA-560", "LG", {"D", "A", "K", "e", "f", "C", "P", "p", "B", "j", "c", "od"}},
    };
    for (const auto& c : cases) {
        RichiestaDisegno r{};
        std::strcpy(r.designazione, c.modello);
        std::strcpy(r.vista, c.vista);
        std::strcpy(r.unita, "mm");
        RispostaDisegno o;
        // The reply is filled with a pattern first, so a count or a name that the library failed
        // to write would not pass for a zero or an empty text.
        std::memset(&o, 0x5a, sizeof o);
        ASSERT_EQ(lib().Drawing(&r, &o), 0) << c.modello;
        ASSERT_EQ(o.conteggio, int(c.nomi.size()));
        for (int i = 0; i < o.conteggio; ++i) {
            // The position counts as well as the name: the dimensions have to come in the order
            // listed above.
            EXPECT_EQ(std::string(o.voci[i].nome), c.nomi[size_t(i)]);
            EXPECT_GT(o.voci[i].valore, 0);
        }
    }
    // The housed outlet is the housing's: 453 mm for 355.
    RichiestaDisegno r{};
    std::strcpy(r.designazione, "THLZ-355-T1");
    std::strcpy(r.unita, "mm");
    RispostaDisegno o{};
    ASSERT_EQ(lib().Drawing(&r, &o), 0);
    // Entry 3 is "k" in the list of the housed fan above. The view is left empty in this request,
    // and the drawing is answered all the same.
    EXPECT_EQ(o.voci[3].valore, 453);
    std::strcpy(r.unita, "in");
    EXPECT_EQ(lib().Drawing(&r, &o), kErrRichiesta);
    std::strcpy(r.unita, "mm");
    std::strcpy(r.designazione, "ZP45-3E-EC");
    EXPECT_EQ(lib().Drawing(&r, &o), kErrModello) << "the second maker's fans are not this library's";
    // A refused request leaves a count of 0, so a reply reused after a good call does not go on
    // listing the earlier fan's dimensions.
    EXPECT_EQ(o.conteggio, 0);
    EXPECT_EQ(lib().Drawing(nullptr, &o), kErrRichiesta);
    EXPECT_EQ(lib().Drawing(&r, nullptr), kErrRichiesta);
}

TEST_F(FanLib, ConfigurationGivesTheWeight) {
    RichiestaConfigurazione c{};
    std::strcpy(c.designazione, "TPF-400-T1");
    std::strcpy(c.chiave, "PRBASE");
    std::strcpy(c.valuta, "EUR");
    RispostaConfigurazione o;
    EXPECT_EQ(lib().Configuration(&c, &o), 0);
    EXPECT_EQ(o.valore, fanmodel::TrovaVentilatore("TPF-400-T1")->peso);
    std::strcpy(c.chiave, "PRXX");
    EXPECT_EQ(lib().Configuration(&c, &o), kErrRichiesta);
    // The reply held the weight from the call before; a key that is not known sets it back to 0
    // along with the error code.
    EXPECT_EQ(o.valore, 0);
    EXPECT_EQ(lib().Configuration(nullptr, &o), kErrRichiesta);
}

// A request with workable figures, in which the tests vary only the poles, the fan and the power.
// The texts go in by strcpy, so they have to fit their fields.
RichiestaMotori motori(const char* poli, const char* modello, double kw) {
    RichiestaMotori r{};
    std::strcpy(r.codice, "SIMOTOP");
    r.tensione = 400;
    r.frequenza = 50;
    std::strcpy(r.poli, poli);
    std::strcpy(r.designazione, modello);
    r.NFunzi = 1400;
    r.kwfunz = kw;
    r.uno = 1;
    std::strcpy(r.classe, "I");
    r.densita = 1.2;
    return r;
}

TEST_F(FanLib, MotorWalkIsBoundedByTheCount) {
    const RichiestaMotori r = motori("4", "NPA-560", 3.2);
    const int n = lib().CalcMotors(&r);
    ASSERT_GT(n, 0);
    float ultimo = 0;
    for (int i = 0; i < n; ++i) {
        DatiMotore m;
        ASSERT_EQ(lib().MotorData(&m, i), 0) << i;
        // The list starts at the power asked for and rises: no motor is below 3.2 kW, and none is
        // smaller than the one before it.
        EXPECT_GE(m.kw, 3.2f);
        EXPECT_GE(m.kw, ultimo);
        ultimo = m.kw;
        EXPECT_EQ(std::string(m.poli), "4");
        EXPECT_TRUE(std::string(m.classe) == "IE2" || std::string(m.classe) == "IE3");
        EXPECT_GT(m.rendimento, 50);
        // A 4-pole motor on 50 Hz has a synchronous speed of 120 * 50 / 4 = 1500 rpm, and its
        // rated speed lies a little below that.
        EXPECT_GT(m.giri, 1300);
        EXPECT_GT(std::atoi(m.grandezza), 60);
    }
    DatiMotore m;
    EXPECT_EQ(lib().MotorData(&m, n), kErrIndice) << "the walk ends on the count";
    EXPECT_EQ(lib().MotorData(&m, -1), kErrIndice);
    EXPECT_EQ(lib().MotorData(nullptr, 0), kErrRichiesta);
    struct {
        RichiestaMotori r;
        std::int32_t atteso;
    } const cases[] = {
        {motori("5", "NPA-560", 3), kErrRichiesta},   {motori("", "NPA-560", 3), kErrRichiesta},
        {motori("4", "NPA-560", NAN), kErrRichiesta}, {motori("4", "NPA-560", -1), kErrRichiesta},
        {motori("4", "NOPE", 3), kErrModello},        {motori("2", "NPA-560", 500), 0}, // above every motor
    };
    // The last case is no error: 500 kW is a valid request that no motor meets, so the answer is a
    // count of 0 rather than a code.
    for (const auto& c : cases)
        EXPECT_EQ(lib().CalcMotors(&c.r), c.atteso) << c.r.poli << ' ' << c.r.kwfunz;
    EXPECT_EQ(lib().MotorData(&m, 0), kErrIndice) << "a failed call empties the list";
}

TEST_F(FanLib, InverterDataOfAPlugFan) {
    RichiestaInverter r{};
    std::strcpy(r.designazione, "NPA-560");
    r.NFunzi = 1400;
    r.giriMotore = 1450;
    r.frequenza = 50;
    r.kwfunz = 3.2;
    r.kwMotore = 4;
    r.uno = 1;
    RispostaInverter o;
    lib().Inverter(&r, &o);
    EXPECT_EQ(o.potenzaInverter, 5.5); // the first step above 4.4 kW
    // The frequency follows the speed: 1400 rpm from a motor that turns 1450 at 50 Hz needs about
    // 48.3 Hz.
    EXPECT_NEAR(o.frequenzaLavoro, 50.0 * 1400 / 1450, 0.05);
    const double giriMax = fanmodel::TrovaVentilatore("NPA-560")->giriMax;
    // 2900 is twice the motor's 1450 rpm. The lower of that and the fan's own limit applies, so
    // the highest frequency checked below is at most 50 * 2900 / 1450 = 100 Hz.
    EXPECT_EQ(o.giriMassimi, std::min(giriMax, 2900.0));
    EXPECT_NEAR(o.frequenzaMassima, 50 * o.giriMassimi / 1450, 0.05);
    // The plus sign turns each lambda into a plain function pointer; without it the three would
    // have different types and the braced list could not be deduced.
    for (auto rompi :
         {+[](RichiestaInverter& x) { x.giriMotore = 0; }, +[](RichiestaInverter& x) { x.kwMotore = NAN; },
          +[](RichiestaInverter& x) { std::strcpy(x.designazione, "NOPE"); }}) {
        RichiestaInverter x = r;
        rompi(x);
        // This call returns nothing, so a failure shows only as zeros in the reply. o still holds
        // the figures of an earlier call, which makes the zeros below proof that it was written.
        lib().Inverter(&x, &o);
        EXPECT_EQ(o.potenzaInverter, 0);
        EXPECT_EQ(o.giriMassimi, 0);
    }
    lib().Inverter(nullptr, &o);
    lib().Inverter(&r, nullptr); // no crash
}

TEST_F(FanLib, ErpFlagsTheRegulationGrade) {
    const Record rec = primo("NPA-560", "NPA");
    const std::int32_t giri = rec.get<std::int32_t>(funz::NFunzi);
    struct {
        double em, ei;
    } const cases[] = {{90, 97}, {0, 0}, {100, 100}, {-1, NAN}, {40, 50}};
    // Results are kept by position in cases, and the checks after the loop use indexes 0 to 3. A
    // new case belongs at the end, or those indexes have to move.
    double risultati[std::size(cases)];
    int i = 0;
    for (const auto& c : cases) {
        ErpRendimenti b1;
        ErpEsiti b2;
        unsigned char b3[kErpBlocco3], b4[kErpBlocco4];
        double eta = -1;
        lib().Erp()(rec.d, rec.d, c.em, 0.9, c.ei, c.em, 2, giri, 0, 0, 4, &eta, &b1, &b2, b3, b4);
        EXPECT_EQ(eta, b1.rendimentoComplessivo);
        // The flags are checked against the targets that the same call returned, so this holds for
        // whatever targets apply to the fan; equality with the target counts as met.
        EXPECT_EQ(b2.valori[kErpConforme2015], eta >= b1.obiettivo2015 ? 1 : 0) << c.em;
        EXPECT_EQ(b2.valori[kErpConforme2013], eta >= b1.obiettivo2013 ? 1 : 0) << c.em;
        EXPECT_TRUE(std::isfinite(eta) && std::isfinite(b1.potenzaIngresso));
        risultati[i++] = eta;
    }
    EXPECT_EQ(risultati[1], risultati[2]) << "efficiencies not given count as 100 %";
    EXPECT_EQ(risultati[3], risultati[2]);
    // 71 * 0.9 * 0.97 is about 61.98. The call passes both em = 90 and a separate 0.9, but one
    // factor of 0.9 enters; with both the result would be about 55.8.
    EXPECT_NEAR(risultati[0], 71 * 0.9 * 0.97, 0.01) << "direct drive: the drive figure does not count";
    ErpEsiti basso;
    double eta = 0;
    // Efficiencies of 40 and 50 % leave about 71 * 0.4 * 0.5 = 14.2, well short of the target.
    // Three of the reply blocks are null, and the flags still have to be written.
    lib().Erp()(rec.d, rec.d, 40, 0.9, 50, 40, 2, giri, 0, 0, 4, &eta, nullptr, &basso, nullptr, nullptr);
    EXPECT_EQ(basso.valori[kErpConforme2015], 0);
    // Nothing to say about an unknown record: zeros, no crash on null blocks.
    Record vuoto{};
    lib().Erp()(vuoto.d, vuoto.d, 90, 0.9, 97, 90, 1, 1000, 0, 0, 4, &eta, nullptr, &basso, nullptr, nullptr);
    EXPECT_EQ(eta, 0);
    EXPECT_EQ(basso.valori[kErpConforme2015], 0);
    lib().Erp()(nullptr, nullptr, 90, 0.9, 97, 90, 1, 1000, 0, 0, 4, nullptr, nullptr, nullptr, nullptr,
                nullptr);
}

// The layout of a chart reply: b[0] is the status, 0 when there are curves, and record i starts at
// 1 + kValoriRecord * i. In a speed curve, value 0 is the speed, 1 to 6 are the coefficients, and
// 7 and 8 are the lower and upper ends.
double valore(const std::vector<double>& b, int record, int k) {
    return b[size_t(1 + kValoriRecord * record + k)];
}
// A polynomial of degree 5, lowest power first: at x = 0 only the first coefficient, value 1 of
// the record, is left.
double curva(const std::vector<double>& b, int record, double x) {
    double y = 0;
    for (int k = 0; k < 6; ++k)
        y += valore(b, record, 1 + k) * std::pow(x, k);
    return y;
}

TEST_F(FanLib, ChartRepliesHoldTheirRecordsAroundTheWorkingPoint) {
    for (const auto& [modello, serie] : {std::pair{"THLZ-500-T2", "TLZ"}, std::pair{"NPA-560", "NPA"}}) {
        const Record rec = primo(modello, serie);
        struct {
            int curve;
            GraphFn f;
        } const famiglie[] = {{kCurveGiri, lib().fn<GraphFn>(18)},
                              {kCurveRendimento, lib().fn<GraphFn>(19)},
                              {kCurvePotenza, lib().fn<GraphFn>(21)}};
        for (const auto& f : famiglie) {
            std::vector<double> b(kValoriCurve, 0.0);
            std::int32_t n = 0, k = 0;
            ASSERT_EQ(f.f(rec.d, &n, &k, b.data()), 0);
            EXPECT_EQ(b[0], 0);
            EXPECT_EQ(n, f.curve);
            EXPECT_EQ(k, kValoriRecord);
            for (int i = 0; i < n; ++i)
                EXPECT_LT(valore(b, i, 7), valore(b, i, 8)) << modello << " record " << i;
            // The buffer was zeroed before the call, so this shows that nothing was written after
            // the last record.
            for (int i = 1 + kValoriRecord * n; i < kValoriCurve; ++i)
                EXPECT_EQ(b[size_t(i)], 0);
        }
        std::vector<double> b(kValoriCurve, 0.0);
        ASSERT_EQ(lib().fn<GraphSoundFn>(20)(1, 0, 1, rec.d, nullptr, nullptr, b.data()), 0);
        EXPECT_EQ(b[0], 0);
        EXPECT_GT(valore(b, 31, 0), valore(b, 0, 0));
        // The working point lies between the speed curves around its speed.
        std::vector<double> g(kValoriCurve, 0.0);
        ASSERT_EQ(lib().fn<GraphFn>(18)(rec.d, nullptr, nullptr, g.data()), 0);
        const double n = rec.get<std::int32_t>(funz::NFunzi), q = rec.get<double>(funz::portfu);
        const double p = rec.get<double>(funz::ptotfu);
        int sotto = -1;
        // Finds the last curve at or below the working speed; this relies on the speeds rising
        // from record to record. With curves at 1000, 1200 and 1400 rpm and a fan at 1300, sotto
        // would be 1. The two asserts after the loop make sure that there is a curve on either
        // side.
        for (int i = 0; i < kCurveGiri; ++i)
            if (valore(g, i, 0) <= n) sotto = i;
        ASSERT_GE(sotto, 0);
        ASSERT_LT(sotto, kCurveGiri - 1);
        EXPECT_LE(curva(g, sotto, q), p);
        EXPECT_GE(curva(g, sotto + 1, q), p);
        // The fan laws between the two: p at the working speed.
        const double s = n / valore(g, sotto, 0);
        // With the speed ratio s, flow grows by s and pressure by s squared, so the lower curve is
        // read at q / s and the result multiplied by s * s. For s = 1.1 and a flow of 10000 that
        // means reading at about 9091 and multiplying by 1.21. The tolerance is 1 %, or 7 at a
        // pressure of 700.
        EXPECT_NEAR(curva(g, sotto, q / s) * s * s, p, 0.01 * p) << modello;
        EXPECT_EQ(valore(g, kCurveGiri - 1, 0), rec.get<std::int32_t>(funz::GiriMassimi));
    }
}

TEST_F(FanLib, ChartCallsThatFailSayNoCurves) {
    const Record rec = primo("THLZ-500-T2", "TLZ");
    Record ignoto = rec;
    // Five bytes are the four letters and the terminator, which ends the name before what remains
    // of the old one. The rest of the record stays valid, so the name alone causes the error.
    std::memcpy(ignoto.d, "NOPE", 5);
    struct {
        const char* caso;
        const unsigned char* r;
        bool chiuso;
        std::int32_t atteso;
    } const cases[] = {
        {"unknown fan", ignoto.d, false, kErrModello},
        {"no record", nullptr, false, kErrRichiesta},
        {"catalogue closed", rec.d, true, kErrNonAperto},
    };
    for (const auto& c : cases) {
        // Nothing reopens the catalogue within this test, so the closed case has to stay last.
        if (c.chiuso) lib().Close();
        for (int i : {18, 19, 21}) {
            std::vector<double> b(kValoriCurve, 0.0);
            EXPECT_EQ(lib().fn<GraphFn>(i)(c.r, nullptr, nullptr, b.data()), c.atteso) << c.caso;
            // The buffer starts at zero, which would mean that curves are there; a value other
            // than zero has to come from the failing call itself.
            EXPECT_NE(b[0], 0) << c.caso;
        }
        std::vector<double> b(kValoriCurve, 0.0);
        EXPECT_EQ(lib().fn<GraphSoundFn>(20)(0, 0, 1, c.r, nullptr, nullptr, b.data()), c.atteso) << c.caso;
        EXPECT_NE(b[0], 0) << c.caso;
    }
    // The catalogue is closed by now, yet the answer is kErrRichiesta: a missing buffer is
    // reported ahead of the closed catalogue.
    EXPECT_EQ(lib().fn<GraphFn>(18)(rec.d, nullptr, nullptr, nullptr), kErrRichiesta);
}

TEST_F(FanLib, SpeedCurveReplyMatchesTheGolden) {
    const Record rec = primo("THLZ-500-T2", "TLZ");
    std::vector<double> b(kValoriCurve, 0.0);
    ASSERT_EQ(lib().fn<GraphFn>(18)(rec.d, nullptr, nullptr, b.data()), 0);
    QByteArray out;
    // The status stands alone on the first line, as 0 % kValoriRecord is 0; after it each line
    // holds one record, since record 0 ends at index kValoriRecord. Ten digits hide differences in
    // the last bits. The unused tail is written too, so a change of kValoriCurve changes the
    // golden file.
    for (int i = 0; i < kValoriCurve; ++i)
        out += QByteArray::number(b[size_t(i)], 'g', 10) + (i % kValoriRecord == 0 ? "\n" : " ");
    EXPECT_TRUE(
        zantest::matchesGolden(out, QStringLiteral("tests/components/fanlib/golden/giri-THLZ-500-T2.txt")));
}

} // namespace
