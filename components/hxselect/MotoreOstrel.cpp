#include "components/hxselect/MotoreOstrel.h"

#include "components/hxselect/CHxSelect.h"
#include "platecalc/comlite/ClassRegistry.h"
#include "platecalc/comlite/ClientKit.h"
#include "platecalc/comlite/Identifiers.h"
#include "platecalc/comlite/Piastre.h"
#include "platecalc/comlite/PiastreMembers.h"

#include "airprops/gas/Gas.h"

#include <cmath>
#include <cstring>

namespace zan::hxselect {

using namespace ostrel;

namespace {

constexpr const char* kProgId = "Ostrel.Piastre";
constexpr int kMaxResults = 500;
// A value the program sends for an empty slot of a season's state.
constexpr double kVuoto = 0.0001;

constexpr const char* kSconti[] = {"Sconto_F07_12", "Sconto_F14_16",     "Sconto_F18_24", "Sconto_B03_06",
                                   "Sconto_Z07_12", "Sconto_E0706_1211", "Sconto_Z14_17", "Sconto_E1413_1614",
                                   "Sconto_Z18_24", "Sconto_E1816_2422", "Sconto_A03_06"};

double Arrotonda(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

// The plate material the library computes with: codes 1 to 3 as its short
// input rounds them, anything else aluminium (1). The designation names the
// same material.
int Materiale(double code) {
    const double r = std::round(code);
    return r >= 1 && r <= 3 ? int(r) : 1;
}

// The state of one season: the four temperatures and humidities the program
// sends, empty when all of them are the empty-guard value or 0.
bool StagionePresente(const InputRecord& in, int t1, int r1, int t2, int r2) {
    for (int k : {t1, r1, t2, r2}) {
        if (std::fabs(in[k]) > kVuoto) return true;
    }
    return false;
}

// The inputs both modes share, with this season's or the other season's
// states.
std::vector<OstrelInput> Comuni(const InputRecord& in, int customerCode, bool altraStagione) {
    const double rho = OstrelDensita(in[2]);
    const int tEsp = altraStagione ? 44 : 3, rEsp = altraStagione ? 45 : 4;
    const int tRin = altraStagione ? 41 : 7, rRin = altraStagione ? 42 : 8;
    const int qRin = altraStagione ? 40 : 5, qEsp = altraStagione ? 43 : 1;
    std::vector<OstrelInput> v = {
        {"CodiceCliente", double(customerCode)},
        {"PressioneAtmosferica", in[2] * 1000.0},
        {"AltitudineSulMare", 0},
        {"PortataAriaRinnovo", in[qRin] / rho},
        {"TempInAriaRinnovo", in[tRin]},
        {"UmidRelRinnovoIN", in[rRin]},
        {"PortataAriaEspulsa", in[qEsp] / rho},
        {"TempInAriaEspulsa", in[tEsp]},
        {"UmidRelEspulsaIn", in[rEsp]},
        {"EffUmid", 0},
        {"Materiale", double(Materiale(in[19]))},
        {"TemperatureRange", 0},
        {"GruppoCommerciale", in[91] > 0 ? in[91] : 1},
        {"MoltiplicatorePrezzi", in[98] > 0 ? in[98] : 1},
        {"CodiceTipoByPass", in[36]},
        {"LatoByPass", in[60]},
        {"DataLunghezzaByPass", 0},
        {"NumeroDiSerrande", in[61]},
        {"OpzioneSC", in[34]},
        {"OpzioneTV", 0},
        {"OpzioneRF", in[83]},
        {"OpzioneAZ", in[81]},
        {"OpzioneCP", 0},
        {"OpzioneCS", 0},
        {"OpzioneNS", in[82]},
        {"OpzionePV", 0},
        {"OpzioneXS", 0},
        {"OpzioneCD", in[90]},
        {"Opz_AF", in[89]},
        {"OpzioneOspedale", 0},
        {"OpzioneFiancoCliente", 0},
        {"FiancoForzato", 0},
        {"ApparecchiModulari", 0},
        {"DivisioneDueModuli", 0},
        {"NumeroApparecchiInSerie", 1},
        {"ModoCalcolo", in[78]},
        {"SafetyFactor", 0},
        {"Taglio", 0},
        {"ScMo", 0},
        {"OrigineCliente", 0},
        {"DP_diff_int", in[63]},
        {"f_trsp", 0},
        {"f_cambio", 1},
    };
    for (const char* s : kSconti)
        v.push_back({s, 1});
    return v;
}

const PiastreMember* Put(std::string_view name) {
    for (const PiastreMember& m : kPiastreMembers) {
        if (m.kind == MemberKind::Put && std::strlen(m.params) == 1 && name == m.name) return &m;
    }
    return nullptr;
}

HRESULT PutByName(IDispatch* d, const OstrelInput& input) {
    const PiastreMember* m = Put(input.name);
    if (m == nullptr) return DISP_E_UNKNOWNNAME;
    std::u16string wide(input.name.begin(), input.name.end());
    LPOLESTR names[] = {wide.data()};
    DISPID dispid = DISPID_UNKNOWN;
    HRESULT hr = d->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &dispid);
    if (FAILED(hr)) return hr;
    VARIANT value;
    VariantInit(&value);
    if (m->params[0] == 's') {
        const double r = std::round(input.value);
        if (!(r >= -32768 && r <= 32767)) return DISP_E_OVERFLOW;
        value.vt = VT_I2;
        value.iVal = static_cast<SHORT>(r);
    } else {
        value.vt = VT_R8;
        value.dblVal = input.value;
    }
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&value, &named, 1, 1};
    return d->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                     nullptr);
}

// Result getters through the virtual table; a refused call leaves 0.
double D(HRESULT (IPiastre::*get)(SHORT, double*), IPiastre* p, SHORT i) {
    double v = 0;
    if (FAILED((p->*get)(i, &v)) || !std::isfinite(v)) return 0;
    return v;
}
short S(HRESULT (IPiastre::*get)(SHORT, SHORT*), IPiastre* p, SHORT i) {
    SHORT v = 0;
    if (FAILED((p->*get)(i, &v))) return 0;
    return v;
}

// The humidity ratio (g/kg) of an outlet state at the run's pressure.
double X(double t, double rh, double bar) {
    const double x = CGas().GetHumidityRatio(t, rh, bar);
    return std::isfinite(x) && x >= 0 ? x : 0;
}

struct Letto {
    int serie = 0, modello = 0, passo = 0, numero = 0, byPassCode = 0;
    double lunghezza = 0, lunghezzaByPass = 0, altezza = 0;
};

// Set once the client kit's table of loaded libraries may have ended: at
// the end of the process, static objects end in the reverse order of their
// making, and a component kept in a static was made before the table (made
// with the first library loaded), so it ends after it. Constant-initialised,
// so it is readable to the very end.
bool kitChiuso = false;

// Made right after an object of the library is made, so after the kit's
// table: it ends before the table and says so.
struct SentinellaKit {
    ~SentinellaKit() { kitChiuso = true; }
};

void SegnaKitAperto() {
    static SentinellaKit sentinella;
}

} // namespace

double OstrelDensita(double bar) {
    return Arrotonda(bar * 100000.0 / 84134.05, 3);
}

std::vector<OstrelInput> OstrelInputsSelezione(const InputRecord& in, int customerCode) {
    std::vector<OstrelInput> v = {{"SelezioneVerifica", 1}};
    const std::vector<OstrelInput> c = Comuni(in, customerCode, false);
    v.insert(v.end(), c.begin(), c.end());
    v.push_back({"SerieScelta", in[9]});
    v.push_back({"CodiceDelPassoScelto", in[11]});
    v.push_back({"PermessoPassiEstesi", in[54]});
    v.push_back({"MaxPerditaCaricoAmmessa", in[16]});
    v.push_back({"RendimentoMinimo", in[17]});
    v.push_back({"TipoRendimentoMin", in[76]});
    v.push_back({"LimiteLunghezzaEsterna", in[30]});
    v.push_back({"LimiteAltezzaRecuperatore", in[31]});
    v.push_back({"TipoAltezzaLimite", 0});
    v.push_back({"ModelloScelto", 0});
    v.push_back({"LunghezzaScelta", 0});
    v.push_back({"TipoLunghezzaScelta", 0});
    return v;
}

std::vector<OstrelInput> OstrelInputsVerifica(const InputRecord& in, int customerCode, int serie, int modello,
                                              int passo, double lunghezza, int numero,
                                              double lunghezzaByPass) {
    std::vector<OstrelInput> v = {{"SelezioneVerifica", 2}};
    const std::vector<OstrelInput> c = Comuni(in, customerCode, true);
    v.insert(v.end(), c.begin(), c.end());
    for (OstrelInput& x : v) {
        if (x.name == "DataLunghezzaByPass") x.value = lunghezzaByPass * std::max(numero, 1);
    }
    v.push_back({"SerieScelta", double(serie)});
    v.push_back({"ModelloScelto", double(modello)});
    v.push_back({"CodiceDelPassoScelto", double(passo)});
    v.push_back({"LunghezzaScelta", lunghezza * std::max(numero, 1)});
    v.push_back({"TipoLunghezzaScelta", 0});
    v.push_back({"MaxPerditaCaricoAmmessa", in[16]});
    v.push_back({"RendimentoMinimo", 0});
    v.push_back({"TipoRendimentoMin", in[76]});
    v.push_back({"PermessoPassiEstesi", in[54]});
    v.push_back({"LimiteLunghezzaEsterna", 0});
    v.push_back({"LimiteAltezzaRecuperatore", 0});
    v.push_back({"TipoAltezzaLimite", 0});
    return v;
}

QString SiglaPiastra(int serie, int materiale, int passo, double altezza, double lunghezza, int numero,
                     bool byPass) {
    const char* lettere = "XZ";
    switch (serie) {
    case 12:
        lettere = "UZ";
        break;
    case 1:
        lettere = "WZ";
        break;
    case 2:
        lettere = "OZ";
        break;
    case 3:
        lettere = "SZ";
        break;
    case 5:
        lettere = "KZ";
        break;
    case 7:
        lettere = "TZ";
        break;
    case 10:
    case 11:
        lettere = "HZ";
        break;
    default:
        break;
    }
    const char* mat = materiale == 1 ? "AL" : materiale == 2 ? "AE" : materiale == 3 ? "IX" : "XX";
    const char p = passo <= 0 ? '0' : passo <= 26 ? char('A' + passo - 1) : '9';
    auto cifre = [](double v, int n) {
        const long r = std::isfinite(v) ? std::lround(v) : 0;
        const long top = n == 4 ? 9999 : 99;
        return QStringLiteral("%1").arg(std::clamp(r, 0L, top), n, 10, QLatin1Char('0'));
    };
    return QString::fromLatin1(lettere) + u' ' + QString::fromLatin1(mat) + QChar::fromLatin1(p) +
           cifre(altezza, 4) + cifre(lunghezza, 4) + u'-' + cifre(numero, 2) + (byPass ? u'B' : u'N');
}

bool DimensioniSerie12(int modello, bool byPass, double& altezza, double& profondita, double& diagonale) {
    // Sizes 7 to 20: outer height, its by-pass form, outer depth, diagonal
    // and its by-pass form (mm); 0 where the size has no such form.
    struct Row {
        double h, hBp, depth, diag, diagBp;
    };
    static constexpr Row kRows[] = {
        {571, 0, 997, 807, 0},
        {0, 0, 0, 0, 0},
        {671, 575, 1139, 948, 813},
        {0, 0, 0, 0, 0},
        {771, 675, 1280, 1090, 955},
        {871, 775, 1422, 1231, 1096},
        {1071, 975, 1704, 1514, 1379},
        {1276, 0, 1995, 1805, 0},
        {0, 0, 0, 0, 0},
        {0, 1102, 2277, 0, 1952},
        {0, 0, 0, 0, 0},
        {0, 1302, 2560, 0, 2235},
        {0, 1502, 2843, 0, 2518},
        {0, 1902, 3409, 0, 3084},
    };
    if (modello < 7 || modello > 20) return false;
    const Row& r = kRows[modello - 7];
    // A size offered only in one form answers that form.
    const double h = byPass && r.hBp > 0 ? r.hBp : r.h > 0 ? r.h : r.hBp;
    const double d = byPass && r.diagBp > 0 ? r.diagBp : r.diag > 0 ? r.diag : r.diagBp;
    if (h <= 0 || d <= 0) return false;
    altezza = h;
    profondita = r.depth;
    diagonale = d;
    return true;
}

CMotoreOstrel::CMotoreOstrel() = default;

QString CMotoreOstrel::Stato() {
    CMotoreOstrel probe;
    if (!probe.Oggetto()) return probe.m_error;
    double version = 0;
    probe.m_object->CallVersion(&version);
    return QStringLiteral("ready (version %1)").arg(std::lround(version));
}

CMotoreOstrel::~CMotoreOstrel() {
    // The library stays mapped to the end of the process: its object can be
    // released at any time.
    if (m_object != nullptr) m_object->Release();
    m_object = nullptr;
    // Unloading asks the kit's table, which is gone once the process ends
    // its static objects; the process unloads the library itself then.
    if (!kitChiuso) CoFreeUnusedLibraries();
}

bool CMotoreOstrel::Oggetto() {
    if (m_object != nullptr) return true;
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(kProgId, clsid);
    if (FAILED(hr)) {
        m_error = QStringLiteral("the plate library is not in the class registry (%1)")
                      .arg(QString::fromStdString(ClassRegistryPath()));
        return false;
    }
    void* p = nullptr;
    hr = CoCreateInstance(clsid, nullptr, IID_IPiastre, &p);
    if (FAILED(hr) || p == nullptr) {
        m_error = QStringLiteral("the plate library's object could not be made (0x%1)")
                      .arg(static_cast<unsigned>(hr), 8, 16, QLatin1Char('0'));
        return false;
    }
    m_object = static_cast<IPiastre*>(p);
    SegnaKitAperto();
    return true;
}

int CMotoreOstrel::Esegui(const std::vector<OstrelInput>& inputs) {
    for (const OstrelInput& input : inputs) {
        const HRESULT hr = PutByName(m_object, input);
        if (hr == DISP_E_OVERFLOW) {
            m_error = QStringLiteral("the value of %1 is not a whole number from -32768 to 32767")
                          .arg(QString::fromStdString(input.name));
            return -kErrDatiNonValidi;
        }
        if (FAILED(hr)) {
            m_error = QStringLiteral("the plate library refused the input %1 (0x%2)")
                          .arg(QString::fromStdString(input.name))
                          .arg(static_cast<unsigned>(hr), 8, 16, QLatin1Char('0'));
            return -kErrLibreria;
        }
    }
    SHORT n = -1;
    if (FAILED(m_object->Selezione(&n))) {
        m_error = QStringLiteral("the plate library's selection failed");
        return -kErrLibreria;
    }
    return n;
}

int CMotoreOstrel::Seleziona(const InputRecord& in) {
    m_results.clear();
    m_models.clear();
    m_error.clear();
    if (!(in[2] > 0) || !(in[1] > 0) || !(in[5] > 0)) {
        m_error = QStringLiteral("flows and pressure must be above 0");
        return -kErrDatiNonValidi;
    }
    if (in[18] != 1) {
        m_error = QStringLiteral("the plates are selected freely only ([18] = 1)");
        return -kErrDatiNonValidi;
    }
    if (!(OstrelDensita(in[2]) > 0)) {
        m_error = QStringLiteral("the pressure gives no air density");
        return -kErrDatiNonValidi;
    }
    if (!Oggetto()) return -kErrMotoreAssente;
    const int n = Esegui(OstrelInputsSelezione(in, m_customer));
    if (n == -kErrLibreria || n == -kErrDatiNonValidi) return n;
    if (n < 0) {
        m_error = QStringLiteral("the plate library found no result for the input");
        return -kErrRifiutato;
    }
    if (n >= 900) return -n;
    if (n > kMaxResults) {
        m_error = QStringLiteral("the plate library answered more results than it holds");
        return -kErrLibreria;
    }
    const double bar = in[2];
    IPiastre* p = m_object;
    std::vector<Letto> letti;
    for (SHORT i = 0; i < n; ++i) {
        OutputRecord o{};
        Letto l;
        l.serie = S(&IPiastre::get_CodiceSerie, p, i);
        l.modello = S(&IPiastre::get_CodiceModello, p, i);
        l.passo = S(&IPiastre::get_CodicePasso, p, i);
        l.numero = S(&IPiastre::get_NumeroRecuperatori, p, i);
        l.lunghezza = D(&IPiastre::get_LunghezzaAlettata, p, i);
        l.lunghezzaByPass = D(&IPiastre::get_LunghezzaByPass, p, i);
        const double tRin = D(&IPiastre::get_TempRinnovoOut, p, i);
        const double uRin = D(&IPiastre::get_UReRinnovoOut, p, i);
        const double tEsp = D(&IPiastre::get_TempEspulsaOut, p, i);
        const double uEsp = D(&IPiastre::get_UReEspulsaOut, p, i);
        const double ratio = D(&IPiastre::get_TemperatureRatio, p, i);
        o[1] = l.serie;
        o[2] = D(&IPiastre::get_DPaRinnovo, p, i);
        o[3] = tRin;
        o[4] = X(tRin, uRin, bar);
        o[5] = uRin;
        o[6] = D(&IPiastre::get_VelocitaFrontaleRinnovo, p, i);
        o[7] = l.modello;
        o[8] = l.passo;
        o[9] = D(&IPiastre::get_DPaEspulsa, p, i);
        o[10] = tEsp;
        o[11] = X(tEsp, uEsp, bar);
        o[12] = uEsp;
        o[13] = D(&IPiastre::get_VelocitaFrontaleEspulsa, p, i);
        o[15] = D(&IPiastre::get_Potenza, p, i) * 1000.0;
        o[17] = D(&IPiastre::get_EtaDry, p, i);
        o[18] = D(&IPiastre::get_TempStartFrost, p, i);
        o[19] = D(&IPiastre::get_PesoTotale, p, i);
        o[20] = D(&IPiastre::get_LunghezzaTotale, p, i);
        o[21] = D(&IPiastre::get_Prezzo, p, i);
        o[22] = D(&IPiastre::get_Rendimento, p, i);
        double altezza = 0, profondita = 0, diagonale = 0;
        p->AltezzaModelloScelto(i, &altezza);
        p->ProfonditaModelloScelto(i, &profondita);
        p->DiagonaleModelloScelto(i, &diagonale);
        const bool byPass = in[36] > 0;
        if (l.serie == 12 && (altezza <= 0 || profondita <= 0 || diagonale <= 0)) {
            double h = 0, d = 0, g = 0;
            if (DimensioniSerie12(l.modello, byPass, h, d, g)) {
                if (altezza <= 0) altezza = h;
                if (profondita <= 0) profondita = d;
                if (diagonale <= 0) diagonale = g;
            }
        }
        if (!std::isfinite(altezza)) altezza = 0;
        if (!std::isfinite(profondita)) profondita = 0;
        if (!std::isfinite(diagonale)) diagonale = 0;
        l.altezza = altezza;
        // Counter-flow packs stand on their edge: the program reads their
        // diagonal here and takes the height from it.
        o[24] = l.serie == 12 ? diagonale : altezza;
        o[25] = profondita;
        o[26] = diagonale;
        o[27] = altezza;
        o[58] = D(&IPiastre::get_Calc_DryEta_bal_designT, p, i);
        o[59] = ratio;
        o[60] = D(&IPiastre::get_EtaDry, p, i);
        o[62] = o[2];
        o[63] = o[9];
        o[68] = o[22];
        o[69] = D(&IPiastre::get_PotenzaSensibile, p, i);
        o[100] = ratio;
        o[101] = ratio;
        o[106] = l.lunghezzaByPass;
        const double dpByPass = D(&IPiastre::get_DP_ByPass, p, i);
        o[108] = dpByPass;
        o[109] = D(&IPiastre::get_PercentFrostRinnovo, p, i);
        o[110] = D(&IPiastre::get_PercentFrostEspulsa, p, i);
        // The pressure difference between the two streams the exchanger
        // admits, Pa: the caller's figure ([99]); the library's
        // differential-pressure increment is a plate figure, not a limit.
        o[111] = in[99];
        o[112] = l.numero;
        o[114] = l.lunghezza;
        o[115] = dpByPass;
        l.byPassCode = byPass ? 1 : 0;
        m_models.push_back(SiglaPiastra(l.serie, Materiale(in[19]), l.passo, l.altezza, l.lunghezza, l.numero,
                                        l.lunghezzaByPass > 0));
        m_results.push_back(o);
        letti.push_back(l);
    }
    // The other season: each result verified at its states (the library's
    // records are replaced by each verification, so the free selection's are
    // all read first).
    if (StagionePresente(in, 41, 42, 44, 45) && in[40] > 0 && in[43] > 0) {
        for (std::size_t k = 0; k < letti.size(); ++k) {
            const Letto& l = letti[k];
            // The free selection sizes series-2 packs of size 7 and above as
            // series-3 packs; the verification takes them as such.
            const int serie = l.serie == 2 && l.modello >= 7 ? 3 : l.serie;
            const int v = Esegui(OstrelInputsVerifica(in, m_customer, serie, l.modello, l.passo, l.lunghezza,
                                                      l.numero, l.lunghezzaByPass));
            if (v == -kErrLibreria || v == -kErrDatiNonValidi) {
                m_results.clear();
                m_models.clear();
                return v;
            }
            if (v < 1 || v >= 900) continue;
            OutputRecord& o = m_results[k];
            const double tRin = D(&IPiastre::get_TempRinnovoOut, p, 0);
            const double uRin = D(&IPiastre::get_UReRinnovoOut, p, 0);
            const double tEsp = D(&IPiastre::get_TempEspulsaOut, p, 0);
            const double uEsp = D(&IPiastre::get_UReEspulsaOut, p, 0);
            const double ratio = D(&IPiastre::get_TemperatureRatio, p, 0);
            o[42] = D(&IPiastre::get_DPaRinnovo, p, 0);
            o[43] = D(&IPiastre::get_DPaEspulsa, p, 0);
            o[44] = tRin;
            o[45] = X(tRin, uRin, bar);
            o[46] = tEsp;
            o[47] = X(tEsp, uEsp, bar);
            o[48] = D(&IPiastre::get_Potenza, p, 0);
            o[70] = o[42];
            o[71] = o[43];
            o[86] = ratio;
            o[88] = D(&IPiastre::get_Rendimento, p, 0);
            o[102] = ratio;
            o[103] = ratio;
            o[121] = D(&IPiastre::get_VelocitaFrontaleRinnovo, p, 0);
            o[123] = D(&IPiastre::get_VelocitaFrontaleEspulsa, p, 0);
        }
    }
    return n;
}

bool CMotoreOstrel::Risultato(int i, OutputRecord& out) const {
    if (i < 1 || i > int(m_results.size())) return false;
    out = m_results[std::size_t(i - 1)];
    return true;
}

QString CMotoreOstrel::Modello(int i) const {
    if (i < 1 || i > int(m_models.size())) return {};
    return m_models[std::size_t(i - 1)];
}

QString CMotoreOstrel::Motore(int) const {
    return {};
}

QString CMotoreOstrel::Avviso(int) const {
    return {};
}

} // namespace zan::hxselect
