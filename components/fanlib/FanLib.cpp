// libaeobb32: our stand-in for the first fan maker's calculation library.
// Its fans are the first maker's of the demo fan model (components/fanmodel),
// open when their folder's FAC.xml under the data folder lists them.
#include "components/fanlib/api/FanLib.h"
#include "components/fanmodel/FanModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Gives an entry point its exact exported symbol name. GCC takes an asm name on a declaration and
// not on a definition, so each entry point is declared just before it is defined. The number after
// the $ is the size of the arguments in bytes with 4-byte pointers: _GET_GRAPH_SOUND$28 takes
// three 32-bit integers and four pointers.
#define FANLIB_EXPORT(simbolo) __asm__(simbolo) __attribute__((visibility("default")))

using namespace fanlib;
namespace fm = fanmodel;

namespace {

// The state the entry points share, read and written with m held. The order of calls is
// _SETDLLPATH for the folder, _InitODBC to open the catalogue, then a search or a motor call that
// fills its list, then reads from that list by index. The other calculations need only the open
// catalogue. A new search or motor call replaces its previous list, so indexes do not outlive it.
struct Stato {
    std::mutex m;
    std::filesystem::path cartella;                    // the data folder
    bool aperto = false;                               // the catalogue is open
    std::map<std::string, double> pesi;                // open fans by designation: weight from FAC.xml
    std::vector<std::vector<unsigned char>> risultati; // working data of the last search
    std::vector<DatiMotore> motori;                    // motors of the last motor call
};

Stato& stato() {
    static Stato s;
    return s;
}

bool finitoPositivo(double x) {
    return std::isfinite(x) && x > 0;
}

// Rounds halves away from zero: 1.23456 with 3 decimals becomes 1234.56, then 1235, then 1.235.
// NaN and results that overflow become 0, so the fields rounded here stay finite.
double arrotonda(double x, int decimali) {
    const double k = std::pow(10.0, decimali);
    const double r = std::round(x * k) / k;
    return std::isfinite(r) ? r : 0.0;
}

// A zero-terminated text of a field of `n` bytes (no terminator needed within it).
std::string testo(const char* p, std::size_t n) {
    std::size_t l = 0;
    // The length is tested first, so a full field without a terminator is not read past its end.
    while (l < n && p[l] != 0)
        ++l;
    return std::string(p, l);
}

std::string trim(std::string s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Clears the whole field, then copies at most cap - 1 bytes, so the text ends in a zero and a
// longer one is cut. cap must be at least 1.
void scriviTesto(unsigned char* r, std::size_t offset, std::size_t cap, const std::string& t) {
    std::memset(r + offset, 0, cap);
    std::memcpy(r + offset, t.data(), std::min(t.size(), cap - 1));
}
// Copies bytes, as an offset need not be aligned for T. T decides how many bytes are written, so
// callers name it.
template <class T> void scrivi(unsigned char* r, std::size_t offset, T v) {
    std::memcpy(r + offset, &v, sizeof v);
}
template <class T> T leggi(const unsigned char* r, std::size_t offset) {
    T v{};
    std::memcpy(&v, r + offset, sizeof v);
    return v;
}
void copiaTesto(char* dest, std::size_t cap, const std::string& t) {
    std::memset(dest, 0, cap);
    std::memcpy(dest, t.data(), std::min(t.size(), cap - 1));
}

// An open fan of the first maker by designation.
const fm::Ventilatore* ventilatoreAperto(const Stato& s, const std::string& designazione) {
    if (!s.aperto || !s.pesi.count(designazione)) return nullptr;
    return fm::TrovaVentilatore(designazione);
}

// The working-data record of a fan at a working point.
std::vector<unsigned char> record(const fm::Ventilatore& v, const fm::Funzionamento& f, double rho,
                                  double rho20) {
    // Starts as zeros, so positions not written below read as 0. The length must stay kDimensione,
    // as _get_working_data copies that many bytes.
    std::vector<unsigned char> r(funz::kDimensione, 0);
    unsigned char* d = r.data();
    const fm::Serie& s = *fm::TrovaSerie(v.serie);
    scriviTesto(d, funz::Designazione, funz::DesignazioneCap, v.designazione);
    scriviTesto(d, funz::NomVent, funz::NomVentCap, v.nome);
    scriviTesto(d, funz::TelStd, funz::TelStdCap, v.telaio);
    scriviTesto(d, funz::CodiceArticolo, funz::CodiceArticoloCap, v.CodiceArticolo());
    scriviTesto(d, funz::Famiglia, funz::FamigliaCap, v.famiglia);
    scrivi<std::int32_t>(d, funz::Palava, s.pale);
    scrivi<std::int32_t>(d, funz::GiriMassimi, v.giriMax);
    // Stored as the nearest whole speed. ventilatoreDelRecord reads it back, so the density it
    // works out comes from this rounded figure.
    scrivi<std::int32_t>(d, funz::NFunzi, std::int32_t(std::lround(f.giri)));
    scrivi<std::int32_t>(d, funz::maxqui, 0);
    scrivi<std::int32_t>(d, funz::Diametro, v.diametro);
    scrivi<double>(d, funz::Phifun, arrotonda(f.phi, 3));
    scrivi<double>(d, funz::Etafun, arrotonda(f.eta * 100, 2));
    scrivi<double>(d, funz::RendimentoPlug, arrotonda(f.eta * 100, 2));
    scrivi<double>(d, funz::UFunzi, arrotonda(f.u, 1));
    // The chart's power lines end at the first motor step above the shaft
    // power at the highest speed on this flow coefficient (or at the working
    // speed, for a fan asked above its highest speed).
    const double kwMax = f.potenza * std::pow(std::max(1.0, v.giriMax / f.giri), 3);
    // The last step is the answer when none reaches kwMax. The loop takes the first match, so the
    // steps have to be in ascending order.
    float limite = float(fm::kGradiniPotenza.back());
    for (double g : fm::kGradiniPotenza)
        if (g >= kwMax) {
            limite = float(g);
            break;
        }
    scrivi<float>(d, funz::EtichettaMaxPotenza, limite);
    // Pressure and power are proportional to density at the same speed and flow. From 1.0 to 1.2
    // the factor is 1.2, and 500 Pa becomes 600 Pa.
    const double k20 = rho20 / rho;
    scrivi<double>(d, funz::kwfunz, arrotonda(f.potenza, 3));
    scrivi<double>(d, funz::kwfu20, arrotonda(f.potenza * k20, 3));
    scrivi<double>(d, funz::kwmcal, arrotonda(f.potenza, 3));
    // A 10 % margin on the shaft power: 2 kW asks for the first step of at least 2.2 kW, or the
    // last step if none is that large.
    double kwMoto = fm::kGradiniPotenza.back();
    for (double g : fm::kGradiniPotenza)
        if (g >= f.potenza * 1.1) {
            kwMoto = g;
            break;
        }
    scrivi<double>(d, funz::kwmoto, kwMoto);
    scrivi<double>(d, funz::ptotfu, arrotonda(f.pressioneTotale, 1));
    scrivi<double>(d, funz::Pstafu, arrotonda(f.pressioneStatica, 1));
    scrivi<double>(d, funz::Pdynfu, arrotonda(f.pressioneDinamica, 1));
    scrivi<double>(d, funz::portfu, arrotonda(f.portata, 1));
    scrivi<double>(d, funz::ptfu20, arrotonda(f.pressioneTotale * k20, 1));
    scrivi<double>(d, funz::psfu20, arrotonda(f.pressioneStatica * k20, 1));
    const auto aspirazione = fm::PotenzaSonora(v, f, false);
    const auto mandata = fm::PotenzaSonora(v, f, true);
    for (std::size_t k = 0; k < 8; ++k) {
        scrivi<double>(d, funz::Spettro1 + 8 * k, arrotonda(aspirazione[k], 1));
        scrivi<double>(d, funz::Spettro2 + 8 * k, arrotonda(mandata[k], 1));
        scrivi<double>(d, funz::Spettro3 + 8 * k, arrotonda(mandata[k], 1));
        scrivi<double>(d, funz::Spettro4 + 8 * k, arrotonda(aspirazione[k], 1));
    }
    // The totals are summed from the unrounded bands, so they can differ slightly from a sum over
    // the stored ones.
    scrivi<double>(d, funz::dbFunz, arrotonda(fm::SommaBande(aspirazione, false), 1));
    scrivi<double>(d, funz::dbaFun, arrotonda(fm::SommaBande(aspirazione, true), 1));
    scrivi<double>(d, funz::Dcfunz, arrotonda(fm::SommaBande(mandata, false), 1));
    scrivi<double>(d, funz::dcaFun, arrotonda(fm::SommaBande(mandata, true), 1));
    scrivi<double>(d, funz::LivelloMostrato, arrotonda(fm::SommaBande(mandata, true), 1));
    return r;
}

// The fan a stored working-data record names, with the density its point implies.
const fm::Ventilatore* ventilatoreDelRecord(const Stato& s, const unsigned char* r, double* rho) {
    const fm::Ventilatore* v = ventilatoreAperto(
        s, testo(reinterpret_cast<const char*>(r + funz::Designazione), funz::DesignazioneCap));
    if (!v) return nullptr;
    *rho = fm::DensitaDelPunto(*v, leggi<double>(r, funz::portfu), leggi<double>(r, funz::ptotfu),
                               double(leggi<std::int32_t>(r, funz::NFunzi)));
    return v;
}

// Lays the curves out in one flat block: a leading value, then kValoriRecord values for each
// curve, of which the first nine are set from valore, the six c, x0 and x1. The second curve
// therefore starts at 1 + kValoriRecord. buf must hold kValoriCurve values and the curves must fit
// in them.
std::int32_t rispostaCurve(const std::vector<fm::Curva>& curve, std::int32_t* n, std::int32_t* k,
                           double* buf) {
    // Also turns the leading 1 set by grafico back to 0, so buf[0] is 0 after an answer and 1
    // after a failure.
    std::fill(buf, buf + kValoriCurve, 0.0);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        double* p = buf + 1 + kValoriRecord * i;
        p[0] = curve[i].valore;
        for (std::size_t j = 0; j < 6; ++j)
            p[1 + j] = curve[i].c[j];
        p[7] = curve[i].x0;
        p[8] = curve[i].x1;
    }
    for (int i = 0; i < kValoriCurve; ++i)
        if (!std::isfinite(buf[i])) buf[i] = 0;
    if (n) *n = std::int32_t(curve.size());
    if (k) *k = kValoriRecord;
    return kOk;
}

// A chart call: the curves of the record's fan, or a code with no curves.
template <class F>
std::int32_t grafico(const unsigned char* r, std::int32_t* n, std::int32_t* k, double* buf, F curve) {
    if (!buf) return kErrRichiesta;
    Stato& s = stato();
    std::lock_guard lock(s.m);
    // Set before the checks below, so a failure from here on leaves 1 at the front and the rest of
    // the buffer as it was.
    buf[0] = 1;
    if (!s.aperto) return kErrNonAperto;
    if (!r) return kErrRichiesta;
    double rho = fm::kDensitaNominale;
    const fm::Ventilatore* v = ventilatoreDelRecord(s, r, &rho);
    if (!v) return kErrModello;
    // curve runs with the lock held. std::mutex is not recursive, so it must not call an entry
    // point that takes the lock again.
    return rispostaCurve(curve(*v, rho), n, k, buf);
}

void aggiungiVoce(RispostaDisegno& r, const char* nome, double valore) {
    if (r.conteggio >= kVociDisegno) return;
    VoceDisegno& e = r.voci[r.conteggio++];
    copiaTesto(e.nome, sizeof e.nome, nome);
    e.valore = std::round(valore);
}

// Every file name of a folder compared without case: the shipped names keep
// their case, a copied catalogue may not.
std::optional<std::filesystem::path> trovaSenzaCaso(const std::filesystem::path& cartella,
                                                    const std::string& nome) {
    std::error_code ec;
    const std::filesystem::path esatto = cartella / nome;
    if (std::filesystem::exists(esatto, ec)) return esatto;
    auto minuscolo = [](std::string t) {
        for (char& c : t)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    // Errors go to ec and are not thrown, which matters because the caller is a C entry point. A
    // folder that cannot be read ends the loop and gives no result.
    for (auto it = std::filesystem::directory_iterator(cartella, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (minuscolo(it->path().filename().string()) == minuscolo(nome)) return it->path();
    return std::nullopt;
}

} // namespace

extern "C" {

std::int32_t fanlib_SetDllPath(const char* cartella) FANLIB_EXPORT("_SETDLLPATH$4");
std::int32_t fanlib_SetDllPath(const char* cartella) {
    if (!cartella) return kCartellaRifiutata;
    const std::size_t n = ::strnlen(cartella, kLunghezzaCartella + 1);
    if (n == 0 || n > kLunghezzaCartella) return kCartellaRifiutata;
    // The program writes Windows separators: "\" is a separator here too,
    // and repeated ones count once.
    std::string t(cartella, n);
    std::replace(t.begin(), t.end(), '\\', '/');
    std::error_code ec;
    const std::filesystem::path p =
        std::filesystem::absolute(std::filesystem::path(t).lexically_normal(), ec);
    if (ec || !std::filesystem::is_directory(p, ec)) return kCartellaRifiutata;
    Stato& s = stato();
    std::lock_guard lock(s.m);
    // Only remembers the folder. An open catalogue stays as it is until _InitODBC reads again, and
    // a refused path leaves the earlier folder in place.
    s.cartella = p;
    return kOk;
}

std::int32_t fanlib_InitODBC() FANLIB_EXPORT("_InitODBC$0");
std::int32_t fanlib_InitODBC() {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    // Closed and emptied before anything is read, so a failed opening leaves no fans or results of
    // the previous one.
    s.aperto = false;
    s.pesi.clear();
    s.risultati.clear();
    s.motori.clear();
    if (s.cartella.empty()) return kErrNonAperto;
    // Tells an empty catalogue from a missing one. One readable FAC.xml is enough to open: if it
    // lists no usable fan the call returns 0 with the catalogue open, while no readable file gives
    // kErrNonAperto.
    bool letto = false;
    for (const std::string& c : fm::Cartelle()) {
        const auto sotto = trovaSenzaCaso(s.cartella, c);
        if (!sotto) continue;
        const auto file = trovaSenzaCaso(*sotto, "FAC.xml");
        std::error_code ec;
        if (!file || !std::filesystem::is_regular_file(*file, ec)) continue;
        std::ifstream in(*file, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        letto = true;
        for (const auto& [d, peso] : fm::LeggiFacXml(ss.str())) {
            const fm::Ventilatore* v = fm::TrovaVentilatore(d);
            // Only the folder's own fans of the first maker.
            if (v && v->Cartella() == c && fm::TrovaSerie(v->serie)->costruttore == 0) s.pesi[d] = peso;
        }
    }
    if (!letto) return kErrNonAperto;
    s.aperto = true;
    return std::int32_t(s.pesi.size());
}

std::int32_t fanlib_CloseODBC() FANLIB_EXPORT("_CloseODBC$0");
std::int32_t fanlib_CloseODBC() {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    // The data folder is kept, so _InitODBC can open the catalogue again without another
    // _SETDLLPATH.
    s.aperto = false;
    s.pesi.clear();
    s.risultati.clear();
    s.motori.clear();
    return kOk;
}

std::int32_t fanlib_CalcFan(const infoCalcoloVent* r) FANLIB_EXPORT("_calc_fan$4");
std::int32_t fanlib_CalcFan(const infoCalcoloVent* r) {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    // Cleared before the checks, so after a refused request _get_working_data finds no old
    // results.
    s.risultati.clear();
    if (!s.aperto) return kErrNonAperto;
    if (!r) return kErrRichiesta;
    if (!finitoPositivo(r->portata) || !finitoPositivo(r->pressione) || !finitoPositivo(r->densita))
        return kErrRichiesta;
    // Without a usable second density the working one serves for both, and the values converted by
    // record() equal the plain ones.
    const double rho20 = finitoPositivo(r->densita20) ? r->densita20 : r->densita;
    const std::string serie = testo(r->serie, sizeof r->serie);
    const fm::Serie* se = fm::TrovaSerie(serie);
    if (!se || se->costruttore != 0) return kErrSerie;
    // Blanks around the designation are ignored, while the series above has to match as it stands.
    // An empty designation searches the whole series.
    const std::string modello = trim(testo(r->designazione, sizeof r->designazione));
    for (const fm::Ventilatore& v : fm::Catalogo()) {
        if (v.serie != serie || !s.pesi.count(v.designazione)) continue;
        if (!modello.empty() && v.designazione != modello) continue;
        const auto f = fm::PuntoDiLavoro(v, r->portata, r->pressione, r->densita);
        // A fan without a working point for this request is left out. That is not an error, so the
        // answer may be 0.
        if (!f) continue;
        s.risultati.push_back(record(v, *f, r->densita, rho20));
    }
    return std::int32_t(s.risultati.size());
}

std::int32_t fanlib_GetWorkingData(unsigned char* out, std::int32_t indice)
    FANLIB_EXPORT("_get_working_data$8");
std::int32_t fanlib_GetWorkingData(unsigned char* out, std::int32_t indice) {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    if (!s.aperto) return kErrNonAperto;
    if (!out) return kErrRichiesta;
    if (indice < 0 || std::size_t(indice) >= s.risultati.size()) return kErrIndice;
    std::memcpy(out, s.risultati[std::size_t(indice)].data(), funz::kDimensione);
    return kOk;
}

std::int32_t fanlib_GetDrawing(const RichiestaDisegno* r, RispostaDisegno* out)
    FANLIB_EXPORT("_get_drawing$8");
std::int32_t fanlib_GetDrawing(const RichiestaDisegno* r, RispostaDisegno* out) {
    if (!out) return kErrRichiesta;
    // Zeroed before the other checks, so a refused request shows a count of 0. aggiungiVoce counts
    // up from that 0.
    std::memset(out, 0, sizeof *out);
    Stato& s = stato();
    std::lock_guard lock(s.m);
    if (!s.aperto) return kErrNonAperto;
    if (!r || testo(r->unita, sizeof r->unita) != "mm") return kErrRichiesta;
    const fm::Ventilatore* v = ventilatoreAperto(s, trim(testo(r->designazione, sizeof r->designazione)));
    if (!v) return kErrModello;
    const double D = v->diametro;
    const double albero = D <= 280 ? 20 : D <= 400 ? 25 : D <= 500 ? 30 : D <= 630 ? 35 : 40;
    if (fm::TrovaSerie(v->serie)->plug) {
        aggiungiVoce(*out, "D", 1.15 * D); // height of the impeller axis
        aggiungiVoce(*out, "A", 0.62 * D);
        aggiungiVoce(*out, "K", 0.72 * D); // inlet ring
        aggiungiVoce(*out, "e", 0.72 * D);
        aggiungiVoce(*out, "f", 0.12 * D);
        aggiungiVoce(*out, "C", 1.45 * D); // width
        aggiungiVoce(*out, "P", 0.90 * D);
        aggiungiVoce(*out, "p", 0.30 * D);
        aggiungiVoce(*out, "B", 1.20 * D);
        aggiungiVoce(*out, "j", 0.20 * D);
        aggiungiVoce(*out, "c", 0.10 * D);
        aggiungiVoce(*out, "od", albero);
    } else {
        const int a = fm::LarghezzaBocca(v->diametro);
        // Without a positive width from the model the side is 1.27 times the diameter: 315 gives
        // 400.05, which aggiungiVoce rounds to 400.
        const double lato = a > 0 ? a : 1.27 * D;
        aggiungiVoce(*out, "a", 1.5 * D);  // outlet top above the base
        aggiungiVoce(*out, "b", 1.18 * D); // outlet bottom above the base
        aggiungiVoce(*out, "f", 0.12 * D); // outlet flange depth
        aggiungiVoce(*out, "k", lato);     // outlet width
        aggiungiVoce(*out, "e", lato);     // outlet height
        aggiungiVoce(*out, "o", 1.36 * D); // fan width
        aggiungiVoce(*out, "q1", 0.06 * D);
        aggiungiVoce(*out, "g", 0.5 * D);
        aggiungiVoce(*out, "j", 0.2 * D);
        aggiungiVoce(*out, "c", 0.1 * D);
        aggiungiVoce(*out, "x", 0.8 * D);
        aggiungiVoce(*out, "Dd", albero);
    }
    return kOk;
}

std::int32_t fanlib_GetConfiguration(const RichiestaConfigurazione* r, RispostaConfigurazione* out)
    FANLIB_EXPORT("_get_configuration$8");
std::int32_t fanlib_GetConfiguration(const RichiestaConfigurazione* r, RispostaConfigurazione* out) {
    if (!out) return kErrRichiesta;
    std::memset(out, 0, sizeof *out);
    Stato& s = stato();
    std::lock_guard lock(s.m);
    if (!s.aperto) return kErrNonAperto;
    if (!r || testo(r->chiave, sizeof r->chiave) != "PRBASE") return kErrRichiesta;
    const std::string d = trim(testo(r->designazione, sizeof r->designazione));
    if (!ventilatoreAperto(s, d)) return kErrModello;
    out->valore = s.pesi[d];
    return kOk;
}

std::int32_t fanlib_CalcMotors(const RichiestaMotori* r) FANLIB_EXPORT("_calc_motors$4");
std::int32_t fanlib_CalcMotors(const RichiestaMotori* r) {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    s.motori.clear();
    if (!s.aperto) return kErrNonAperto;
    if (!r || !std::isfinite(r->kwfunz) || r->kwfunz < 0) return kErrRichiesta;
    const std::string poli = trim(testo(r->poli, sizeof r->poli));
    const int p = poli == "2" ? 2 : poli == "4" ? 4 : poli == "6" ? 6 : poli == "8" ? 8 : 0;
    if (p == 0) return kErrRichiesta;
    if (!ventilatoreAperto(s, trim(testo(r->designazione, sizeof r->designazione)))) return kErrModello;
    // The motors of the pole count that can drive the fan's shaft power.
    for (const fm::Motore& m : fm::Motori(p)) {
        // No margin is added, unlike kwmoto in record(): a motor of exactly the shaft power is
        // kept. A power of 0 is accepted too.
        if (m.kw < r->kwfunz) continue;
        DatiMotore d{};
        copiaTesto(d.grandezza, sizeof d.grandezza, std::to_string(m.grandezza));
        copiaTesto(d.poli, sizeof d.poli, std::to_string(m.poli));
        d.giri = std::int16_t(m.giri);
        d.albero = std::int16_t(m.albero);
        d.kw = float(m.kw);
        copiaTesto(d.classe, sizeof d.classe, m.classe);
        d.corrente = float(m.corrente);
        d.rendimento = float(m.rendimento);
        d.peso = float(m.peso);
        d.lunghezza = float(m.lunghezza);
        d.larghezza = float(m.larghezza);
        s.motori.push_back(d);
    }
    return std::int32_t(s.motori.size());
}

std::int32_t fanlib_GetMotorData(DatiMotore* out, std::int32_t indice) FANLIB_EXPORT("_get_motor_data$8");
std::int32_t fanlib_GetMotorData(DatiMotore* out, std::int32_t indice) {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    if (!out) return kErrRichiesta;
    // Zeroed first, so an error after this point leaves an all-zero motor, where _get_working_data
    // leaves the caller's bytes as they were.
    std::memset(out, 0, sizeof *out);
    if (!s.aperto) return kErrNonAperto;
    if (indice < 0 || std::size_t(indice) >= s.motori.size()) return kErrIndice;
    *out = s.motori[std::size_t(indice)];
    return kOk;
}

void fanlib_GetErp(const unsigned char* r, const unsigned char*, double em, double ed, double ei, double,
                   std::int32_t trasmissione, std::int32_t giri, std::int32_t, std::int32_t, double,
                   double* complessivo, ErpRendimenti* b1, ErpEsiti* b2, unsigned char* b3, unsigned char* b4)
    FANLIB_EXPORT("_get_erp$84");
void fanlib_GetErp(const unsigned char* r, const unsigned char*, double em, double ed, double ei, double,
                   std::int32_t trasmissione, std::int32_t giri, std::int32_t, std::int32_t, double,
                   double* complessivo, ErpRendimenti* b1, ErpEsiti* b2, unsigned char* b3,
                   unsigned char* b4) {
    // The call returns no code, so the outputs are zeroed first and zeros are what a caller sees
    // when it fails. Each output may be null. b3 and b4 get nothing beyond these zeros and need
    // room for kErpBlocco3 and kErpBlocco4 bytes.
    if (complessivo) *complessivo = 0;
    if (b1) std::memset(b1, 0, sizeof *b1);
    if (b2) std::memset(b2, 0, sizeof *b2);
    if (b3) std::memset(b3, 0, kErpBlocco3);
    if (b4) std::memset(b4, 0, kErpBlocco4);
    Stato& s = stato();
    std::lock_guard lock(s.m);
    if (!s.aperto || !r) return;
    double rho = fm::kDensitaNominale;
    const fm::Ventilatore* v = ventilatoreDelRecord(s, r, &rho);
    if (!v || giri <= 0) return;
    // Efficiencies not given (not above 0) count as 100 %; a drive figure
    // counts only for a belt drive.
    const double m = finitoPositivo(em) ? std::min(em, 100.0) / 100.0 : 1.0;
    const double t = trasmissione == 1 && finitoPositivo(ed) ? std::min(ed, 1.0) : 1.0;
    const double i = finitoPositivo(ei) ? std::min(ei, 100.0) / 100.0 : 1.0;
    const fm::Serie& se = *fm::TrovaSerie(v->serie);
    // The fan's best point at the working speed.
    const double u = fm::VelocitaPeriferica(*v, giri);
    const double q = se.phiOpt * fm::Area(*v) * u;
    const double pt = fm::Psi(se, se.phiOpt) * rho * u * u / 2;
    // Flow times pressure is the air power in watts: 2 * 500 = 1000, divided by an etaMax of 0.8
    // and by 1000, gives 1.25 kW at the shaft.
    const double kwAlbero = q * pt / v->etaMax / 1000.0;
    const double eta = v->etaMax * m * t * i * 100.0;
    // The same factors that multiply the efficiency divide the power: 1.25 / 0.82935 is about
    // 1.507 kW.
    const double kwIngresso = kwAlbero / (m * t * i);
    const double o13 = fm::RendimentoObiettivo(se.plug, kwIngresso, 2013);
    const double o15 = fm::RendimentoObiettivo(se.plug, kwIngresso, 2015);
    if (complessivo) *complessivo = arrotonda(eta, 2);
    if (b1) {
        b1->rendimentoComplessivo = arrotonda(eta, 2);
        b1->obiettivo2013 = arrotonda(o13, 2);
        b1->obiettivo2015 = arrotonda(o15, 2);
        b1->potenzaIngresso = arrotonda(kwIngresso, 3);
    }
    if (b2) {
        // Compared before rounding, so an efficiency shown equal to its target can still come out
        // as 0.
        b2->valori[kErpConforme2013] = eta >= o13 ? 1 : 0;
        b2->valori[kErpConforme2015] = eta >= o15 ? 1 : 0;
    }
}

void fanlib_GetInverterData(const RichiestaInverter* r, RispostaInverter* out)
    FANLIB_EXPORT("_get_inverter_data$8");
void fanlib_GetInverterData(const RichiestaInverter* r, RispostaInverter* out) {
    if (!out) return;
    std::memset(out, 0, sizeof *out);
    Stato& s = stato();
    std::lock_guard lock(s.m);
    // giriMotore divides below, so it must be above 0. There is no return code: an all-zero answer
    // is the failure.
    if (!s.aperto || !r || r->giriMotore <= 0 || r->NFunzi <= 0 || !finitoPositivo(r->kwMotore)) return;
    const fm::Ventilatore* v = ventilatoreAperto(s, trim(testo(r->designazione, sizeof r->designazione)));
    if (!v) return;
    const double f0 = r->frequenza > 0 ? r->frequenza : 50;
    // The inverter: the first size of the motor steps 10 % above the motor.
    double taglia = fm::kGradiniPotenza.back();
    for (double g : fm::kGradiniPotenza)
        if (g >= r->kwMotore * 1.1) {
            taglia = g;
            break;
        }
    // The highest speed: the fan's, within twice the supply frequency.
    const double giriMax = std::min<double>(v->giriMax, 2.0 * r->giriMotore);
    out->potenzaInverter = taglia;
    out->frequenzaLavoro = arrotonda(f0 * r->NFunzi / r->giriMotore, 1);
    // Three-phase current at 400 V from the power in watts: 11 kW gives 11000 / 588.9 = 18.7 A.
    out->correnteInverter = arrotonda(taglia * 1000.0 / (std::sqrt(3.0) * 400.0 * 0.85), 1);
    out->frequenzaMassima = arrotonda(f0 * giriMax / r->giriMotore, 1);
    out->giriMassimi = std::round(giriMax);
}

std::int32_t fanlib_GraphRpm(const unsigned char* r, std::int32_t* n, std::int32_t* k, double* buf)
    FANLIB_EXPORT("_GET_GRAPH_RPM$16");
std::int32_t fanlib_GraphRpm(const unsigned char* r, std::int32_t* n, std::int32_t* k, double* buf) {
    return grafico(r, n, k, buf, [](const fm::Ventilatore& v, double rho) { return fm::CurveGiri(v, rho); });
}

std::int32_t fanlib_GraphEta(const unsigned char* r, std::int32_t* n, std::int32_t* k, double* buf)
    FANLIB_EXPORT("_GET_GRAPH_ETA$16");
std::int32_t fanlib_GraphEta(const unsigned char* r, std::int32_t* n, std::int32_t* k, double* buf) {
    return grafico(r, n, k, buf,
                   [](const fm::Ventilatore& v, double rho) { return fm::CurveRendimento(v, rho); });
}

std::int32_t fanlib_GraphPower(const unsigned char* r, std::int32_t* n, std::int32_t* k, double* buf)
    FANLIB_EXPORT("_GET_GRAPH_POWER$16");
std::int32_t fanlib_GraphPower(const unsigned char* r, std::int32_t* n, std::int32_t* k, double* buf) {
    return grafico(r, n, k, buf,
                   [](const fm::Ventilatore& v, double rho) { return fm::CurvePotenza(v, rho); });
}

std::int32_t fanlib_GraphSound(std::int32_t lato, std::int32_t, std::int32_t pesataA, const unsigned char* r,
                               std::int32_t* n, std::int32_t* k, double* buf)
    FANLIB_EXPORT("_GET_GRAPH_SOUND$28");
std::int32_t fanlib_GraphSound(std::int32_t lato, std::int32_t, std::int32_t pesataA, const unsigned char* r,
                               std::int32_t* n, std::int32_t* k, double* buf) {
    return grafico(r, n, k, buf, [&](const fm::Ventilatore& v, double rho) {
        // Only the value 1 switches an option on; another number counts as off. Capturing by
        // reference works because grafico runs the lambda before it returns.
        return fm::CurveSuono(v, rho, lato == 1, pesataA == 1);
    });
}

// The entry points the program never calls.
std::int32_t fanlib_GraphArea(const unsigned char*, std::int32_t*, std::int32_t*, double* buf)
    FANLIB_EXPORT("_GET_GRAPH_AREA$16");
std::int32_t fanlib_GraphArea(const unsigned char*, std::int32_t*, std::int32_t*, double* buf) {
    // The same leading 1 as a failed chart call, so a caller that looks only at the buffer sees no
    // curves.
    if (buf) buf[0] = 1;
    return kNonSupportato;
}
std::int32_t fanlib_CallCatalogue(void*) FANLIB_EXPORT("_call_catalogue$4");
// This and the entry points below answer without taking the lock or using their arguments, so the
// result is the same whether or not the catalogue is open.
std::int32_t fanlib_CallCatalogue(void*) {
    return kNonSupportato;
}
std::int32_t fanlib_GetCatalogue(void*, void*) FANLIB_EXPORT("_get_catalogue$8");
std::int32_t fanlib_GetCatalogue(void*, void*) {
    return kNonSupportato;
}
std::int32_t fanlib_CalcTrans(void*, void*) FANLIB_EXPORT("_calc_trans$8");
std::int32_t fanlib_CalcTrans(void*, void*) {
    return kNonSupportato;
}
std::int32_t fanlib_GetTransData(void*, void*) FANLIB_EXPORT("_get_trans_data$8");
std::int32_t fanlib_GetTransData(void*, void*) {
    return kNonSupportato;
}
std::int32_t fanlib_CalcFanWi(void*, void*) FANLIB_EXPORT("_calc_fan_wi$8");
std::int32_t fanlib_CalcFanWi(void*, void*) {
    return kNonSupportato;
}
std::int32_t fanlib_CalcEffPerformance(void*, void*) FANLIB_EXPORT("_calc_eff_performance$8");
std::int32_t fanlib_CalcEffPerformance(void*, void*) {
    return kNonSupportato;
}
std::int32_t fanlib_GetFanCometerData(void*, void*, void*, void*, void*, void*, void*, void*, void*)
    FANLIB_EXPORT("_get_fan_cometer_data$36");
std::int32_t fanlib_GetFanCometerData(void*, void*, void*, void*, void*, void*, void*, void*, void*) {
    return kNonSupportato;
}
std::int32_t fanlib_CalcFanW(void*, void*) FANLIB_EXPORT("_calc_fan_w$8");
std::int32_t fanlib_CalcFanW(void*, void*) {
    return kNonSupportato;
}

} // extern "C"
