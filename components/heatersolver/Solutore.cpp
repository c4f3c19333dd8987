// The heater solver: a duct heater of finned tubular elements dimensioned for
// the power, air flow, face and stages the program asks for.
//
// Construction:
// - The frame fills the face it is given: its width and height are the
//   request's LBase and LAltezza. Its sides are 25 mm sheet profiles.
// - The elements are hairpins of steel-sheathed tube, 8.5 mm across, with a
//   wound steel fin, laid across the width: each leg is heated over the
//   frame's inner width less 40 mm unheated at either end, so one element is
//   heated over 2 x (width - 2 x 25 - 2 x 40) mm.
// - An element carries at most the rated surface load of 4.0 W per cm2 of its
//   sheath (pi x 0.85 cm x heated length in cm).
// - Each stage is a balanced three-phase group: a multiple of three equal
//   elements. Elements per stage = 3 x ceil(stage power / (3 x the most one
//   element carries)); all elements carry the same power.
// - The smallest element the range makes is 250 W.
// - The legs sit 50 mm apart across the inner height: a row holds
//   floor(inner height / 50) / 2 elements (rounded down); rows =
//   ceil(elements / elements per row), at most six.
// - Depth = 50 mm per row plus 50 mm, and never below 150 mm.
//
// Errors, checked in this order (the first that holds is answered):
// 5  the request cannot be read: no file, larger than 64 KiB, no "[DATIIN]"
//    first, a key missing or given twice, a value that is not a whole number
//    or is outside its domain (power 0 to 10 MW, flow 0 to 10 million m3/h,
//    sizes 0 to 100 000 mm, stages 1 to 99: a zero figure is answered by the
//    rule it breaks below);
// 4  the face is outside the frame range: width 400 to 3000 mm, height 300
//    to 2400 mm;
// 2  the face velocity (flow / face area) is below 1.5 m/s: the elements
//    would overheat in still air;
// 3  a stage (power / stages) is below three of the smallest element
//    (750 W): a three-phase stage cannot be made that small;
// 1  the power per face area is above the elements' limit: the elements
//    needed at the rated surface load do not fit in six rows of the face;
// 6  the price and weight tables beside the solver cannot be read, or hold no
//    element class as long as the elements.
// An answer with an error carries the request's power, flow, stages, width
// and height back (0 when it could not be read) and 0 everywhere else.
//
// Price and weight, from the tables: the elements by their length class, the
// frame's sheet (the casing around the face, its two 30 mm flanges and the
// two tube plates at the element ends) by weight, the terminal box with its
// stage terminals, the safety cut-outs and the assembly; the price times the
// overhead factor. The weight is answered in grams.
#include "components/heatersolver/Solutore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace heatersolver {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTuboCm = 0.85;          // sheath diameter, cm
constexpr double kCaricoNominale = 4.0;   // W/cm2
constexpr long long kProfilo = 25;        // frame side, mm
constexpr long long kFreddo = 40;         // unheated end of a leg, mm
constexpr long long kPassoGambe = 50;     // legs across the height, mm
constexpr long long kPassoRanghi = 50;    // rows along the air, mm
constexpr long long kProfonditaMin = 150; // mm
constexpr long long kRanghiMax = 6;
constexpr long long kFlangia = 30;   // mm
constexpr double kElementoMin = 250; // W
constexpr double kVelocitaMin = 1.5; // m/s
constexpr long long kBaseMin = 400, kBaseMax = 3000, kAltezzaMin = 300, kAltezzaMax = 2400;

// The text's lines without their line ends (LF or CR LF); the callers bound
// the text's size first.
std::vector<std::string_view> Righe(std::string_view t) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i <= t.size()) {
        size_t j = t.find('\n', i);
        if (j == std::string_view::npos) j = t.size();
        std::string_view r = t.substr(i, j - i);
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        out.push_back(r);
        i = j + 1;
    }
    return out;
}

std::string_view Pulita(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool Uguale(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto minuscola = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (minuscola(a[i]) != minuscola(b[i])) return false;
    }
    return true;
}

// A whole number of at most 18 digits with an optional sign.
std::optional<long long> Intero(std::string_view s) {
    s = Pulita(s);
    bool negativo = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negativo = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.size() > 18) return std::nullopt;
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return negativo ? -v : v;
}

std::optional<double> Numero(std::string_view s) {
    s = Pulita(s);
    if (s.empty() || s.size() > 32) return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The fields of a table line, blank-separated, a "#" starting a comment.
std::vector<std::string_view> Campi(std::string_view riga) {
    if (const size_t c = riga.find('#'); c != std::string_view::npos) riga = riga.substr(0, c);
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < riga.size()) {
        while (i < riga.size() && (riga[i] == ' ' || riga[i] == '\t'))
            ++i;
        size_t j = i;
        while (j < riga.size() && riga[j] != ' ' && riga[j] != '\t')
            ++j;
        if (j > i) out.push_back(riga.substr(i, j - i));
        i = j;
    }
    return out;
}

std::string Decimale(double v, int decimali) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimali);
    std::string s(buf, r.ptr);
    if (const size_t p = s.find('.'); p != std::string::npos) s[p] = ',';
    return s;
}

} // namespace

std::optional<Richiesta> LeggiRichiesta(std::string_view testo) {
    if (testo.size() > kMaxRichiesta) return std::nullopt;
    if (testo.substr(0, 3) == "\xEF\xBB\xBF") testo.remove_prefix(3);
    const std::vector<std::string_view> righe = Righe(testo);
    Richiesta r;
    long long* campi[] = {&r.watt, &r.portata, &r.base, &r.altezza, &r.stadi};
    const std::string_view chiavi[] = {"WTotali", "McH", "LBase", "LAltezza", "NrStadi"};
    const long long minimi[] = {0, 0, 0, 0, 1};
    const long long massimi[] = {10'000'000, 10'000'000, 100'000, 100'000, 99};
    bool visto[5] = {};
    bool intestazione = false;
    for (std::string_view riga : righe) {
        riga = Pulita(riga);
        if (riga.empty()) continue;
        if (!intestazione) {
            if (!Uguale(riga, "[DATIIN]")) return std::nullopt;
            intestazione = true;
            continue;
        }
        const size_t uguale = riga.find('=');
        if (uguale == std::string_view::npos) return std::nullopt;
        const std::string_view chiave = Pulita(riga.substr(0, uguale));
        for (int k = 0; k < 5; ++k) {
            if (!Uguale(chiave, chiavi[k])) continue;
            const std::optional<long long> v = Intero(riga.substr(uguale + 1));
            if (visto[k] || !v || *v < minimi[k] || *v > massimi[k]) return std::nullopt;
            *campi[k] = *v;
            visto[k] = true;
        }
    }
    if (!std::all_of(std::begin(visto), std::end(visto), [](bool b) { return b; })) return std::nullopt;
    return r;
}

std::optional<Listino> LeggiListino(std::string_view testo) {
    if (testo.size() > kMaxListino) return std::nullopt;
    Listino l;
    bool lamiera = false, scatola = false, termostati = false, manodopera = false, ricarico = false;
    for (std::string_view riga : Righe(testo)) {
        const std::vector<std::string_view> c = Campi(riga);
        if (c.empty()) continue;
        std::vector<double> v;
        for (size_t i = 1; i < c.size(); ++i) {
            const std::optional<double> n = Numero(c[i]);
            if (!n || *n < 0) return std::nullopt;
            v.push_back(*n);
        }
        const auto conta = [&](size_t n) { return v.size() == n; };
        if (c[0] == "elemento" && conta(3)) {
            if (!l.elementi.empty() && v[0] <= l.elementi.back().lunghezzaMax) return std::nullopt;
            l.elementi.push_back({v[0], v[1], v[2]});
        } else if (c[0] == "lamiera" && conta(3) && !lamiera) {
            l.lamieraSpessore = v[0], l.lamieraDensita = v[1], l.lamieraEuroKg = v[2], lamiera = true;
        } else if (c[0] == "scatola" && conta(3) && !scatola) {
            l.scatolaEuro = v[0], l.scatolaEuroStadio = v[1], l.scatolaGrammi = v[2], scatola = true;
        } else if (c[0] == "termostati" && conta(2) && !termostati) {
            l.termostatiEuro = v[0], l.termostatiGrammi = v[1], termostati = true;
        } else if (c[0] == "manodopera" && conta(2) && !manodopera) {
            l.manodoperaEuro = v[0], l.manodoperaEuroElemento = v[1], manodopera = true;
        } else if (c[0] == "ricarico" && conta(1) && !ricarico) {
            l.ricarico = v[0], ricarico = true;
        } else {
            return std::nullopt;
        }
    }
    if (l.elementi.empty() || !lamiera || !scatola || !termostati || !manodopera || !ricarico)
        return std::nullopt;
    return l;
}

Risposta Dimensiona(const std::optional<Richiesta>& richiesta, const std::optional<Listino>& listino) {
    Risposta a;
    if (!richiesta) return a;
    const Richiesta& q = *richiesta;
    a.watt = q.watt, a.portata = q.portata, a.stadi = q.stadi, a.base = q.base, a.altezza = q.altezza;
    const auto errore = [&](Errore e) {
        Risposta x;
        x.errore = e;
        x.watt = q.watt, x.portata = q.portata, x.stadi = q.stadi, x.base = q.base, x.altezza = q.altezza;
        return x;
    };
    if (q.base < kBaseMin || q.base > kBaseMax || q.altezza < kAltezzaMin || q.altezza > kAltezzaMax)
        return errore(FacciaFuoriCampo);
    const double area = double(q.base) * double(q.altezza) / 1e6; // m2
    a.velocita = double(q.portata) / 3600.0 / area;
    if (a.velocita < kVelocitaMin) return errore(VelocitaBassa);
    const double stadio = double(q.watt) / double(q.stadi);
    if (stadio < 3 * kElementoMin) return errore(StadioSottoMinimo);

    a.lunghezzaRiscaldata = 2 * (q.base - 2 * kProfilo - 2 * kFreddo);
    const double superficie = kPi * kTuboCm * double(a.lunghezzaRiscaldata) / 10.0; // cm2
    const double massimoElemento = kCaricoNominale * superficie;
    // A stage that just fills its groups is not given one more for a rounding.
    const double gruppi = std::ceil(stadio / (3 * massimoElemento) - 1e-9);
    a.elementiStadio = 3 * (long long)gruppi;
    a.elementi = a.elementiStadio * q.stadi;
    a.elementiRango = (q.altezza - 2 * kProfilo) / kPassoGambe / 2;
    if (a.elementi > kRanghiMax * a.elementiRango) return errore(CaricoOltreLimite);
    const double wattElemento = double(q.watt) / double(a.elementi);
    a.wattElemento = std::llround(wattElemento);
    a.caricoSuperficiale = wattElemento / superficie;
    a.ranghi = (a.elementi + a.elementiRango - 1) / a.elementiRango;
    a.profondita = std::max(kProfonditaMin, kPassoRanghi * (a.ranghi + 1));

    if (!listino) return errore(ListinoIlleggibile);
    const Listino& l = *listino;
    const auto classe = std::find_if(l.elementi.begin(), l.elementi.end(), [&](const ClasseElemento& c) {
        return c.lunghezzaMax >= double(a.lunghezzaRiscaldata);
    });
    if (classe == l.elementi.end()) return errore(ListinoIlleggibile);
    const double n = double(a.elementi);
    const double giro = 2.0 * double(q.base + q.altezza);                       // mm
    const double lamieraMm2 = giro * double(a.profondita) + 2 * giro * kFlangia // casing, flanges
                              + 2.0 * double(q.altezza) * double(a.profondita); // tube plates
    const double lamieraKg = lamieraMm2 / 1e6 * l.lamieraSpessore / 1000.0 * l.lamieraDensita;
    const double costo = n * classe->euro + lamieraKg * l.lamieraEuroKg + l.scatolaEuro +
                         l.scatolaEuroStadio * double(q.stadi) + l.termostatiEuro + l.manodoperaEuro +
                         l.manodoperaEuroElemento * n;
    a.prezzo = costo * l.ricarico;
    a.grammi = n * classe->grammi + lamieraKg * 1000.0 + l.scatolaGrammi + l.termostatiGrammi;
    a.errore = Ok;
    return a;
}

std::string ScriviRisposta(const Risposta& r) {
    const auto riga = [](const char* chiave, const std::string& valore) {
        return std::string(chiave) + "=" + valore + "\n";
    };
    const auto n = [](long long v) { return std::to_string(v); };
    std::string s;
    s += riga("Versione", "1");
    s += riga("WTotali", n(r.watt));
    s += riga("McH", n(r.portata));
    s += riga("NrStadi", n(r.stadi));
    s += riga("NrElementi", n(r.elementi));
    s += riga("ElementiStadio", n(r.elementiStadio));
    s += riga("WElemento", n(r.wattElemento));
    s += riga("CaricoSuperficiale", Decimale(r.caricoSuperficiale, 2));
    s += riga("VelocitaFrontale", Decimale(r.velocita, 2));
    s += riga("LBase", n(r.base));
    s += riga("LAltezza", n(r.altezza));
    s += riga("LunghezzaRiscaldata", n(r.lunghezzaRiscaldata));
    s += riga("ElementiRango", n(r.elementiRango));
    s += riga("Profondita", n(r.profondita));
    s += riga("NrRanghi", n(r.ranghi));
    s += riga("Prezzo", Decimale(r.prezzo, 2));
    s += riga("Peso", Decimale(r.grammi, 1));
    s += riga("Errore", n(r.errore));
    return s;
}

} // namespace heatersolver
