// libfanselect: our stand-in for the second fan maker's selection library.
// Its fans are the second maker's plug fans of the demo fan model
// (components/fanmodel); requests are read and replies written with the
// project's JSON helpers (foundation/util).
#include "components/fanselect/api/FanSelect.h"
#include "components/fanmodel/FanModel.h"
#include "components/fanselect/Png.h"
#include "foundation/util/ConstantTables.h"
#include "foundation/util/Json.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#define FANSELECT_EXPORT(simbolo) __asm__(simbolo) __attribute__((visibility("default")))

namespace fm = fanmodel;

namespace {

constexpr double kTensione = 400;       // V
constexpr double kFrequenza = 50;       // Hz
constexpr double kCosPhi = 0.85;        // power factor of the motor current
constexpr double kElettronicaEC = 0.96; // efficiency of an EC motor's electronics

struct Errore {
    const char* motivo;
};

// ---- Reading the request ----

// The member's value as text, trimmed; empty when absent.
QString valore(const QString& richiesta, const char* chiave) {
    return zan::GetJsonValue(richiesta, QLatin1Char('"') + QLatin1String(chiave)).trimmed();
}

// A member read as a number (C locale, the whole text); nothing when absent.
std::optional<double> numero(const QString& richiesta, const char* chiave) {
    const QString t = valore(richiesta, chiave);
    if (t.isEmpty()) return std::nullopt;
    const QByteArray b = t.toLatin1();
    double x = 0;
    const auto r = std::from_chars(b.constData(), b.constData() + b.size(), x);
    if (r.ec != std::errc() || r.ptr != b.constData() + b.size() || !std::isfinite(x))
        throw Errore{"a member read as a number is not a number"};
    return x;
}

double positivo(const QString& richiesta, const char* chiave, const char* motivo) {
    const auto x = numero(richiesta, chiave);
    if (!x || *x <= 0) throw Errore{motivo};
    return *x;
}

// ---- Writing the reply ----

std::string fisso(double x, int decimali) {
    if (!std::isfinite(x)) x = 0;
    const double k = std::pow(10.0, decimali);
    x = std::round(x * k) / k;
    if (x == 0) x = 0; // no "-0"
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimali);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

class Oggetto {
public:
    void testo(const char* chiave, const std::string& t) {
        membro(chiave, zan::JsonStringLiteral(QString::fromStdString(t)).toStdString());
    }
    void numero(const char* chiave, double x, int decimali) { membro(chiave, fisso(x, decimali)); }
    std::string fine() const { return m_testo + "}"; }

private:
    void membro(const char* chiave, const std::string& letterale) {
        m_testo += m_testo.size() > 1 ? "," : "";
        m_testo += '"';
        m_testo += chiave;
        m_testo += "\":";
        m_testo += letterale;
    }
    std::string m_testo = "{";
};

std::string errore(const char* motivo) {
    Oggetto o;
    o.testo(fanselect::kErrore, motivo);
    return o.fine();
}

std::string bande(const std::array<double, 8>& b) {
    std::string out;
    for (std::size_t k = 0; k < b.size(); ++k)
        out += (k ? "," : "") + fisso(b[k], 1);
    return out;
}

// ---- The fans ----

bool delSecondoCostruttore(const fm::Ventilatore& v) {
    const fm::Serie* s = fm::TrovaSerie(v.serie);
    return s && s->costruttore == 3;
}

bool ec(const fm::Ventilatore& v) {
    return v.serie == "ZAEC";
}

// The fans a search names: one article, the series its selection string
// names, or every fan of the maker.
std::vector<const fm::Ventilatore*> scelti(const QString& articolo) {
    std::vector<const fm::Ventilatore*> out;
    const std::string a = articolo.toStdString();
    if (const fm::Ventilatore* v = fm::TrovaVentilatore(a); v && delSecondoCostruttore(*v)) return {v};
    for (const fm::Ventilatore& v : fm::Catalogo())
        if (delSecondoCostruttore(v) && (a.empty() || a.find(v.serie) != std::string::npos))
            out.push_back(&v);
    return out;
}

// The total pressure at which the fan gives the static pressure asked.
double pressioneTotale(const fm::Ventilatore& v, double q, double ps, double rho) {
    const double c = q / 3600.0 / fm::AreaBocca(v);
    return ps + std::min(rho / 2.0 * c * c, ps);
}

// The motor: the first IE3 4-pole step at or above the shaft power with its margin.
std::optional<fm::Motore> motore(double kw) {
    for (const fm::Motore& m : fm::Motori(4))
        if (m.classe == "IE3" && m.kw >= kw) return m;
    return std::nullopt;
}

// Efficiency of motor and drive from the mains, fraction.
double rendimentoMotore(const fm::Ventilatore& v, const fm::Motore& m) {
    return ec(v) ? std::min(0.97, (m.rendimento + 2.0) / 100.0) * kElettronicaEC : m.rendimento / 100.0;
}

struct Richiesta {
    double q = 0, ps = 0, rho = fm::kDensitaNominale, margine = 0;
    double altezza = 0, larghezza = 0; // installation space, mm (0: any)
    int parete = 1;                    // fans of a fan wall sharing q (1: one fan)
};

std::optional<std::string> fan(const fm::Ventilatore& v, const Richiesta& r) {
    const fm::Serie& s = *fm::TrovaSerie(v.serie);
    // A fan wall: each fan runs at its share of the flow; the powers, current
    // and sound of the reply are the wall's, the weight one fan's.
    const double n = r.parete;
    const double q1 = r.q / n;
    const double pt = pressioneTotale(v, q1, r.ps, r.rho);
    const auto f = fm::PuntoDiLavoro(v, q1, pt, r.rho);
    if (!f) return std::nullopt;
    const double larghezza = std::round(1.55 * v.diametro + 120),
                 lunghezza = std::round(0.85 * v.diametro + 300);
    if ((r.larghezza > 0 && larghezza > r.larghezza) || (r.altezza > 0 && larghezza > r.altezza))
        return std::nullopt;
    // An EC fan's motor is rated by its electric input: the first step whose
    // rating covers the input power (through motor and electronics) with
    // the margin, which is how the caller checks it.
    auto m = motore(f->potenza * (1 + r.margine / 100.0));
    if (ec(v))
        while (m && f->potenza / rendimentoMotore(v, *m) * (1 + r.margine / 100.0) > m->kw)
            m = motore(m->kw * 1.0001);
    if (!m) return std::nullopt;
    const double etaM = rendimentoMotore(v, *m);
    const double p1 = f->potenza / etaM; // kW
    const double etaS = f->eta * f->pressioneStatica / f->pressioneTotale;
    // The regulation's grade at the best point at the working speed.
    const double qb = s.phiOpt * fm::Area(v) * f->u;
    const double ptb = fm::Psi(s, s.phiOpt) * r.rho * f->u * f->u / 2.0;
    const double p1b = qb * ptb / v.etaMax / 1000.0 / etaM;
    const double etaErp = v.etaMax * etaM * 100.0;
    const char* erp = etaErp >= fm::RendimentoObiettivo(true, p1b, 2015)   ? "2015"
                      : etaErp >= fm::RendimentoObiettivo(true, p1b, 2013) ? "2013"
                                                                           : "nein";
    const double giriMotore = ec(v) ? v.giriMax : m->giri;
    const double fbp = ec(v) ? 0 : kFrequenza * f->giri / giriMotore;
    const double fMax = ec(v) ? 0 : kFrequenza * v.giriMax / giriMotore;
    const double tensione = ec(v) ? kTensione : std::min(kTensione, kTensione * fbp / kFrequenza);
    const double corrente = p1 * 1000.0 / (std::sqrt(3.0) * kTensione * kCosPhi);
    const double k = std::round(0.9 * v.diametro * v.diametro / 1000.0);
    auto lw5 = fm::PotenzaSonora(v, *f, false), lw6 = fm::PotenzaSonora(v, *f, true);
    for (auto* b : {&lw5, &lw6})
        for (double& x : *b)
            x += 10 * std::log10(n);

    Oggetto o;
    o.testo("ARTICLE_NO", v.designazione);
    o.testo("TYPE", v.nome);
    o.numero("IS_VALID", 1, 0);
    o.testo("CIRCUIT", ec(v) ? "E" : "D");
    o.numero("ZA_UN", kTensione, 0);
    o.numero("ZA_BG", v.diametro, 0);
    o.testo("ERP_CLASS", erp);
    o.numero("ZA_N", f->giri, 1);
    o.numero("ZA_NMAX", v.giriMax, 0);
    o.numero("ZA_PF", f->pressioneTotale, 1);
    o.numero("ZA_PD", f->pressioneDinamica, 1);
    o.numero("ZA_PL", n * f->potenza * 1000.0, 0);
    o.numero("ZA_PSYS", n * p1 * 1000.0, 0);
    o.numero("ZA_P1", n * p1 * 1000.0, 0);
    o.numero("ZA_ETASF_L", etaS * 100, 1);
    o.numero("ZA_ETASF_L_MAINS_OPERATED", etaS * 100, 1);
    o.numero("ZA_ETAF_SYS", f->eta * etaM * 100, 1);
    o.numero("ZA_ETAF_SYS_MAINS_OPERATED", f->eta * etaM * 100, 1);
    o.numero("ZA_ETASF_SYS_MAINS_OPERATED", etaS * etaM * 100, 1);
    o.numero("ZA_FBP", fbp, 1);
    o.numero("MAX_FREQUENCY", fMax, 1);
    o.numero("CALC_N_RATED", f->u * 10, 0);
    o.numero("ZA_LWA5", fm::SommaBande(lw5, true), 1);
    o.numero("ZA_LWA6", fm::SommaBande(lw6, true), 1);
    o.testo("CALC_LW5_OKT", bande(lw5));
    o.testo("CALC_LW6_OKT", bande(lw6));
    o.numero("ZA_SFP", p1 / (q1 / 3600.0), 2);
    o.numero("ZA_U", tensione, 0);
    o.numero("ZA_I", n * corrente, 2);
    o.numero("POWER_INPUT_KW", m->kw, 2);
    o.numero("POWER_OUTPUT_KW", m->kw, 2);
    o.numero("NOMINAL_SPEED", giriMotore, 0);
    o.numero("NOMINAL_IECMOTOR_EFFICIENCY", etaM * 100, 1);
    o.numero("NOMINAL_CURRENT", m->corrente, 2);
    o.numero("MIN_CURRENT", m->corrente, 2);
    o.numero("MAX_CURRENT", m->corrente, 2);
    o.numero("NOMINAL_VOLTAGE", kTensione, 0);
    o.numero("NOMINAL_FREQUENCY", kFrequenza, 0);
    o.numero("CURRENT_PHASE", 3, 0);
    o.testo("MOTOR_IE_CLASS", ec(v) ? "IE4" : "IE3");
    o.numero("MOTOR_SIZE", m->grandezza, 0);
    o.testo("PROTECTION_CLASS_IP", "IP55");
    o.numero("KFACTOR", k, 0);
    o.numero("CALC_NOZZLE_PRESSURE", std::pow(q1 / k, 2), 1);
    o.numero("MIN_TEMPERATURE_C", -20, 0);
    o.numero("MAX_TEMPERATURE_C", ec(v) ? 40 : 60, 0);
    o.numero("INSTALLATION_WIDTH_MM", larghezza, 0);
    o.numero("INSTALLATION_HEIGHT_MM", larghezza, 0);
    o.numero("INSTALLATION_LENGTH_MM", lunghezza, 0);
    // The weight of one fan with its motor, also in a fan wall: the caller
    // counts the fans of the wall.
    o.numero("ZA_WEIGHT", v.peso + m->peso, 1);
    return o.fine();
}

std::string ricerca(const QString& t) {
    Richiesta r;
    r.q = positivo(t, "qv", "the air flow is not above 0");
    r.ps = positivo(t, "psf", "the pressure is not above 0");
    if (const auto d = numero(t, "air_density")) {
        if (*d <= 0) throw Errore{"the air density is not above 0"};
        r.rho = *d;
    }
    if (const auto m = numero(t, "motor_safety_margin")) r.margine = std::max(0.0, *m);
    r.altezza = numero(t, "installation_height_mm").value_or(0);
    r.larghezza = numero(t, "installation_width_mm").value_or(0);
    // Read and checked, used by no rule of the catalogue.
    for (const char* k :
         {"nominal_frequency", "search_tolerance", "ambient_temperature", "voltage", "current_phase"})
        (void)numero(t, k);
    // A fan wall of zawall_size fans shares the flow asked.
    if (const auto n = numero(t, "zawall_size"); n && valore(t, "zawall_mode") == QLatin1String("ZAWALL")) {
        if (!(*n >= 1 && *n <= 64) || *n != std::floor(*n)) throw Errore{"the fan wall size is not 1 to 64"};
        r.parete = int(*n);
    }
    std::string out = "[";
    for (const fm::Ventilatore* v : scelti(valore(t, "article_no")))
        if (const auto o = fan(*v, r)) out += (out.size() > 1 ? "," : "") + *o;
    return out + "]";
}

// ---- The chart ----

// The library's own picture folder: made private to the user, refused when
// it is a link or another user's.
std::filesystem::path cartellaGrafici() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::temp_directory_path(ec);
    if (ec) throw Errore{"no temporary folder"};
    p /= "fanselect-" + std::to_string(::getuid());
    ::mkdir(p.c_str(), 0700);
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        throw Errore{"the chart folder cannot be used"};
    return p;
}

std::string nomeFile(const std::string& designazione) {
    std::string n = "chart-";
    for (char c : designazione)
        n += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    return n + ".png";
}

std::string grafico(const QString& t) {
    const double q = positivo(t, "qv", "the air flow is not above 0");
    const double ps = positivo(t, "psf", "the pressure is not above 0");
    double rho = fm::kDensitaNominale;
    if (const auto d = numero(t, "air_density")) {
        if (*d <= 0) throw Errore{"the air density is not above 0"};
        rho = *d;
    }
    const double w = std::clamp(numero(t, "chart_width").value_or(850), 200.0, 4000.0);
    const double h = std::clamp(numero(t, "chart_height").value_or(700), 200.0, 4000.0);
    (void)numero(t, "ambient_temperature");
    // A fan of a wall of zawall_size fans runs at its share of the flow.
    double n = 1;
    if (const auto z = numero(t, "zawall_size"); z && valore(t, "zawall_mode") == QLatin1String("ZAWALL")) {
        if (!(*z >= 1 && *z <= 64) || *z != std::floor(*z)) throw Errore{"the fan wall size is not 1 to 64"};
        n = *z;
    }
    const fm::Ventilatore* v = fm::TrovaVentilatore(valore(t, "article_no").toStdString());
    if (!v || !delSecondoCostruttore(*v)) return "[]";
    const double q1 = q / n;
    const auto f = fm::PuntoDiLavoro(*v, q1, pressioneTotale(*v, q1, ps, rho), rho);
    const std::vector<unsigned char> png = fanselect::DisegnaGrafico(
        int(w), int(h), fm::CurveGiri(*v, rho), fm::CurveRendimento(*v, rho),
        f ? std::optional<std::pair<double, double>>({f->portata, f->pressioneTotale}) : std::nullopt);
    const std::filesystem::path file = cartellaGrafici() / nomeFile(v->designazione);
    if (!fanselect::ScriviFile(file, png)) throw Errore{"the chart cannot be written"};
    Oggetto o;
    o.testo("ARTICLE_NO", v->designazione);
    o.testo("TYPE", v->nome);
    o.testo("CHART_FILE", file.string());
    return o.fine();
}

std::string rispondi(const char16_t* p) {
    if (!p) return errore("no request");
    std::size_t n = 0;
    while (n <= fanselect::kLunghezzaMassima && p[n] != 0)
        ++n;
    if (n > fanselect::kLunghezzaMassima) return errore("the request is too long");
    const QString t = QString::fromUtf16(p, qsizetype(n));
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(t.toUtf8(), &e);
    if (e.error != QJsonParseError::NoError || !d.isObject())
        return errore("the request is not a JSON object");
    try {
        if (valore(t, "username").isEmpty() || valore(t, "password").isEmpty()) return errore("no account");
        const QString cmd = valore(t, "cmd");
        if (cmd == QLatin1String("search")) return ricerca(t);
        if (cmd == QLatin1String("get_chart")) return grafico(t);
        return errore("unknown command");
    } catch (const Errore& x) {
        return errore(x.motivo);
    }
}

struct Stato {
    std::mutex m;
    std::u16string risposta; // the last reply, owned until the next call
};

Stato& stato() {
    static Stato s;
    return s;
}

const char16_t kErroreInterno[] = u"{\"ERROR_JSON\":\"internal error\"}";

} // namespace

extern "C" const char16_t* FanSelectRichiesta(const char16_t* richiesta) noexcept
    FANSELECT_EXPORT("FanSelectOrdinal5");

extern "C" const char16_t* FanSelectRichiesta(const char16_t* richiesta) noexcept {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    try {
        const QString r = QString::fromStdString(rispondi(richiesta));
        s.risposta.assign(reinterpret_cast<const char16_t*>(r.utf16()), std::size_t(r.size()));
        return s.risposta.c_str();
    } catch (...) {
        s.risposta.clear();
        return kErroreInterno;
    }
}
