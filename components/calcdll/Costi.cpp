#include "components/calcdll/Costi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace calcdll {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Misura {
    const char* testo;
    double diametro; // outside, mm
    double parete;   // mm
    int indice;      // pipe-size table index
    int codice;      // connection code
};

// Threaded connections (medium-series tube, EN 10255), steel and stainless
// butt-weld ends (EN 10220 outside diameters) and copper tube ends (EN 1057),
// by the size texts and indexes of the program's connection tables.
const std::vector<Misura>& Misure(Forma f) {
    static const std::vector<Misura> pollici = {
        {"3/4\"", 26.9, 2.6, 3, 2},   {"1\"", 33.7, 3.2, 4, 3},   {"1 1/4\"", 42.4, 3.2, 5, 4},
        {"1 1/2\"", 48.3, 3.2, 6, 5}, {"2\"", 60.3, 3.6, 7, 6},   {"2 1/2\"", 76.1, 3.6, 8, 7},
        {"3\"", 88.9, 4.0, 9, 8},     {"4\"", 114.3, 4.5, 10, 9}, {"5\"", 141.3, 5.0, 11, 10}};
    static const std::vector<Misura> dn = {{"DN15", 21.3, 2.0, 2, 2},    {"DN20", 26.9, 2.3, 3, 2},
                                           {"DN25", 33.7, 2.6, 4, 3},    {"DN32", 42.4, 2.6, 5, 4},
                                           {"DN40", 48.3, 2.6, 6, 5},    {"DN50", 60.3, 2.9, 7, 6},
                                           {"DN65", 76.1, 2.9, 8, 7},    {"DN80", 88.9, 3.2, 9, 8},
                                           {"DN100", 114.3, 3.6, 10, 9}, {"DN125", 141.3, 4.0, 11, 10}};
    static const std::vector<Misura> mm = {{"18 mm", 18, 1.0, 1, 2}, {"22 mm", 22, 1.0, 2, 2},
                                           {"28 mm", 28, 1.0, 3, 2}, {"35 mm", 35, 1.2, 4, 3},
                                           {"42 mm", 42, 1.2, 5, 4}, {"54 mm", 54, 1.5, 7, 6},
                                           {"76 mm", 76, 2.0, 8, 6}, {"108 mm", 108, 2.5, 10, 9}};
    return f == Forma::Pollici ? pollici : f == Forma::DN ? dn : mm;
}

Attacco DaMisura(const Misura& m, bool doppio) {
    Attacco a;
    a.testo = (doppio ? std::string("2x") : std::string()) + m.testo;
    a.diametro = m.diametro;
    a.indice = m.indice;
    a.ok = true;
    return a;
}

double Valore(const Tabelle& t, const std::string& chiave, size_t i, bool* ok) {
    const std::vector<double>* v = t.Prezzo(chiave);
    if (!v || v->size() <= i) {
        *ok = false;
        return 0;
    }
    return (*v)[i];
}

} // namespace

Attacco ScegliAttacco(Forma forma, double portataVolume, double velocitaMax) {
    const auto& lista = Misure(forma);
    for (int doppio = 0; doppio < 2; ++doppio) {
        const double q = portataVolume / (doppio ? 2 : 1);
        for (const Misura& m : lista) {
            const double di = (m.diametro - 2 * m.parete) / 1000;
            if (q / (kPi * di * di / 4) <= velocitaMax) return DaMisura(m, doppio == 1);
        }
    }
    return {};
}

Attacco AttaccoDiCodice(Forma forma, int codice) {
    for (const Misura& m : Misure(forma))
        if (m.codice == codice) return DaMisura(m, false);
    return {};
}

double DiametroDiIndice(int indice) {
    static const double d[] = {17.2, 21.3, 26.9, 33.7, 42.4, 48.3, 60.3, 76.1, 88.9, 114.3, 141.3, 168.3};
    return indice >= 1 && indice <= 12 ? d[indice - 1] : 0;
}

int CodiceTelaio(int materiale, double spessore) {
    static const double spessori[] = {1.5, 2.0, 2.5, 3.0, 4.0};
    static const int codici[4][5] = {
        {11, 12, 13, 14, 43}, {16, 17, 18, 39, 41}, {25, 36, 37, 38, 42}, {-1, 15, 40, -1, -1}};
    if (materiale < 0 || materiale > 3) return -1;
    for (int i = 0; i < 5; ++i)
        if (std::abs(spessore - spessori[i]) < 1e-6) return codici[materiale][i];
    return -1;
}

Prezzo PrezzoBatteria(const Tabelle& t, const Costruzione& c) {
    Prezzo out;
    bool ok = true;
    const std::string tubo = "tubo " + std::to_string(c.materialeTubo);
    const std::string telaio = "telaio " + std::to_string(c.codiceTelaio);
    const std::string collettore = "collettore " + std::to_string(c.materialeCollettori);
    // Geometry: tube pitch, row pitch and diameter, mm.
    double pt = 0, pl = 0, d = 0;
    switch (c.geometria) {
    case 1:
        pt = 60, pl = 52, d = 16;
        break;
    case 2:
        pt = 30, pl = 26, d = 12;
        break;
    case 13:
        pt = 30, pl = 26, d = 16;
        break;
    case 94:
        pt = 40, pl = 34.64, d = 16;
        break;
    case 113:
        pt = 25, pl = 21.65, d = 10;
        break;
    default:
        return out;
    }
    if (c.lunghezza <= 0 || c.altezza <= 0 || c.ranghi <= 0 || c.circuiti <= 0 || c.parete <= 0 ||
        !std::isfinite(c.lunghezza + c.altezza + c.parete + c.profondita + c.moltiplicatore))
        return out;
    const double L = c.lunghezza / 1000, H = c.altezza / 1000, s = c.parete / 1000, dm = d / 1000;
    const double tubiFila = std::floor(c.altezza / pt + 1e-6);
    const double tubi = tubiFila * c.ranghi;
    const double curve = std::max(tubi - c.circuiti, 0.0);
    const double areaTubo = kPi * (dm - s) * s; // wall section, m2
    // Tubes (40 mm beyond the fins at each end) and return bends (half a turn of the tube pitch).
    const double kgTubi = (tubi * (L + 0.08) + curve * kPi * pt / 2000) * areaTubo * Valore(t, tubo, 1, &ok);
    double kgAlette = 0;
    if (c.materialeAletta > 0) {
        const double alette = c.passoAlette > 0 ? L / (c.passoAlette / 1000) : 0;
        const double area = H * c.ranghi * pl / 1000 - tubi * kPi * dm * dm / 4;
        kgAlette = alette * area * c.spessoreAletta / 1000 *
                   Valore(t, "aletta " + std::to_string(c.materialeAletta), 1, &ok);
    }
    // Frame: side plates and top and bottom channels 20 mm beyond the pack each side.
    const double profondita = std::max(c.profondita, c.ranghi * pl + 40) / 1000;
    const double kgTelaio = 2 * (H + L + 0.1) * (profondita + 0.04) * Valore(t, telaio, 0, &ok) / 1000 *
                            Valore(t, telaio, 2, &ok);
    // Headers: two per pair, each the face height plus 100 mm of the connection's tube.
    const double dIn = std::max(DiametroDiIndice(c.indiceIngresso), 21.3) / 1000;
    const double dOut = std::max(DiametroDiIndice(c.indiceUscita), 21.3) / 1000;
    const double pareteColl = Valore(t, collettore, 2, &ok) / 1000;
    const double kgCollettori = c.coppieCollettori * (H + 0.1) * kPi * pareteColl *
                                ((dIn - pareteColl) + (dOut - pareteColl)) * Valore(t, collettore, 1, &ok);
    if (!ok) return out;
    const double euro =
        kgTubi * Valore(t, tubo, 0, &ok) +
        kgAlette *
            (c.materialeAletta > 0 ? Valore(t, "aletta " + std::to_string(c.materialeAletta), 0, &ok) : 0) +
        kgTelaio * Valore(t, telaio, 1, &ok) + kgCollettori * Valore(t, collettore, 0, &ok);
    const double lavoro =
        Valore(t, "lavoro fisso", 0, &ok) + tubi * Valore(t, "lavoro tubo", 0, &ok) +
        curve * Valore(t, "lavoro curva", 0, &ok) + c.circuiti * Valore(t, "lavoro circuito", 0, &ok) +
        c.coppieCollettori *
            (Valore(t, "lavoro collettore", 0, &ok) + 2 * Valore(t, "lavoro attacco", 0, &ok) +
             (std::max(c.indiceIngresso, 1) + std::max(c.indiceUscita, 1)) *
                 Valore(t, "lavoro attacco", 1, &ok));
    const double distributori = c.distributori * Valore(t, "distributore", 0, &ok) +
                                c.usciteDistributori * Valore(t, "distributore", 1, &ok);
    if (!ok) return out;
    const double ricarico = Valore(t, "ricarico", 0, &ok);
    if (!ok) return out;
    const double moltiplicatore = c.moltiplicatore > 0 ? c.moltiplicatore : 1.0;
    out.prezzo = std::round((euro + lavoro + distributori) * ricarico * moltiplicatore * 100) / 100;
    out.peso = std::round((kgTubi + kgAlette + kgTelaio + kgCollettori) * 10) / 10;
    out.ok = std::isfinite(out.prezzo) && std::isfinite(out.peso) && out.prezzo > 0;
    return out;
}

std::string Numero(double v, int decimali) {
    if (!std::isfinite(v)) v = 0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimali);
    return std::string(buf, r.ptr);
}

} // namespace calcdll
