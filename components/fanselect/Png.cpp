#include "components/fanselect/Png.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fanselect {

namespace {

std::uint32_t crc32(const unsigned char* p, std::size_t n, std::uint32_t c = 0) {
    static const std::array<std::uint32_t, 256> tabella = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t x = i;
            for (int k = 0; k < 8; ++k)
                x = (x & 1) ? 0xEDB88320u ^ (x >> 1) : x >> 1;
            t[i] = x;
        }
        return t;
    }();
    c = ~c;
    for (std::size_t i = 0; i < n; ++i)
        c = tabella[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

void be32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<unsigned char>(v >> s));
}

void blocco(std::vector<unsigned char>& out, const char tipo[5], const std::vector<unsigned char>& dati) {
    be32(out, std::uint32_t(dati.size()));
    const std::size_t inizio = out.size();
    out.insert(out.end(), tipo, tipo + 4);
    out.insert(out.end(), dati.begin(), dati.end());
    be32(out, crc32(out.data() + inizio, out.size() - inizio));
}

// A 5 x 7 pixel font of the few characters the chart's scales and units
// need; each row a 5-bit pattern, the leftmost pixel the highest bit.
struct Glifo {
    char c;
    unsigned char righe[7];
};
constexpr Glifo kFont[] = {
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'.', {0, 0, 0, 0, 0, 12, 12}},      {'/', {1, 1, 2, 4, 8, 16, 16}},
    {'[', {14, 8, 8, 8, 8, 8, 14}},      {']', {14, 2, 2, 2, 2, 2, 14}},
    {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'m', {0, 0, 26, 21, 21, 17, 17}},
    {'h', {16, 16, 22, 25, 17, 17, 17}}, {'p', {0, 0, 30, 17, 30, 16, 16}},
    {'t', {8, 8, 28, 8, 8, 9, 6}},       {'P', {30, 17, 17, 30, 16, 16, 16}},
    {'a', {0, 0, 14, 1, 15, 17, 15}},
};

struct Raster {
    int w, h;
    std::vector<unsigned char> px;
    void punto(int x, int y, std::array<unsigned char, 3> c) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        std::copy(c.begin(), c.end(), px.begin() + (std::size_t(y) * w + x) * 3);
    }
    void linea(double x0, double y0, double x1, double y1, std::array<unsigned char, 3> c) {
        const int passi = int(std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1.0}));
        for (int i = 0; i <= passi; ++i) {
            const double t = double(i) / passi;
            punto(int(std::lround(x0 + (x1 - x0) * t)), int(std::lround(y0 + (y1 - y0) * t)), c);
        }
    }

    // Text at a scale of k pixels per font pixel, its top left corner at (x, y).
    void testo(int x, int y, const std::string& t, int k, std::array<unsigned char, 3> c) {
        for (const char ch : t) {
            for (const Glifo& g : kFont)
                if (g.c == ch)
                    for (int r = 0; r < 7; ++r)
                        for (int b = 0; b < 5; ++b)
                            if (g.righe[r] & (16 >> b))
                                for (int dy = 0; dy < k; ++dy)
                                    for (int dx = 0; dx < k; ++dx)
                                        punto(x + b * k + dx, y + r * k + dy, c);
            x += 6 * k;
        }
    }
};

// The step of a scale: 1, 2, 2.5 or 5 times a power of ten, about a sixth of the range.
double Passo(double range) {
    const double grezzo = range / 6;
    const double e = std::pow(10.0, std::floor(std::log10(grezzo)));
    const double f = grezzo / e;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 2.5 ? 2.5 : f <= 5 ? 5 : 10) * e;
}

std::string Numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, v == std::floor(v) ? "%.0f" : "%.1f", v);
    return b;
}

} // namespace

std::vector<unsigned char> CodificaPng(int width, int height, const std::vector<unsigned char>& rgb) {
    // The filtered rows: a filter byte 0 before each row.
    std::vector<unsigned char> grezzi;
    grezzi.reserve(std::size_t(height) * (std::size_t(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        grezzi.push_back(0);
        const auto riga = rgb.begin() + std::ptrdiff_t(y) * width * 3;
        grezzi.insert(grezzi.end(), riga, riga + std::ptrdiff_t(width) * 3);
    }
    // A zlib stream of stored blocks, then its Adler-32.
    std::vector<unsigned char> z = {0x78, 0x01};
    std::size_t pos = 0;
    do {
        const std::size_t n = std::min<std::size_t>(65535, grezzi.size() - pos);
        z.push_back(pos + n == grezzi.size() ? 1 : 0);
        z.push_back(static_cast<unsigned char>(n));
        z.push_back(static_cast<unsigned char>(n >> 8));
        z.push_back(static_cast<unsigned char>(~n));
        z.push_back(static_cast<unsigned char>(~n >> 8));
        z.insert(z.end(), grezzi.begin() + std::ptrdiff_t(pos), grezzi.begin() + std::ptrdiff_t(pos + n));
        pos += n;
    } while (pos < grezzi.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : grezzi) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    be32(z, (b << 16) | a);

    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    be32(ihdr, std::uint32_t(width));
    be32(ihdr, std::uint32_t(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, deflate, no interlace
    blocco(out, "IHDR", ihdr);
    blocco(out, "IDAT", z);
    blocco(out, "IEND", {});
    return out;
}

namespace {

// Where the plot and its scales lie in a picture of width x height for
// flows up to qMax and pressures up to pMax (the scales' ends).
struct Impaginazione {
    int k = 1; // pixels per font pixel
    double sinistra = 0, m = 0, l = 0, a = 0;
    double qMax = 1, pMax = 1;
    bool valida = false;
    double X(double q) const { return sinistra + q / qMax * l; }
    double Y(double p) const { return m + a - p / pMax * a; }
};

Impaginazione impagina(int width, int height, double qMax, double pMax) {
    Impaginazione g;
    g.qMax = std::isfinite(qMax) && qMax > 0 ? qMax : 1;
    g.pMax = std::isfinite(pMax) && pMax > 0 ? pMax : 1;
    // Room for the pressure scale on the left and the flow scale below.
    g.k = std::max(1, height / 350);
    g.sinistra = 8 + 6 * g.k * 6;
    g.m = 40;
    const double sotto = 20 + 18 * g.k;
    g.l = width - g.sinistra - g.m;
    g.a = height - g.m - sotto;
    g.valida = g.l > 0 && g.a > 0;
    return g;
}

int larghezzaTesto(const std::string& t, int k) {
    return int(t.size()) * 6 * k - k;
}

std::vector<Etichetta> etichette(const Impaginazione& g) {
    std::vector<Etichetta> out;
    if (!g.valida) return out;
    const int k = g.k, alto = 7 * k;
    const int asse = int(g.m + g.a);
    // The flow figures in a row below the axis, centred on their lines.
    const double passoQ = Passo(g.qMax), passoP = Passo(g.pMax);
    for (double q = 0; q <= g.qMax + 1e-9; q += passoQ) {
        const std::string t = Numero(q);
        out.push_back({int(g.X(q)) - larghezzaTesto(t, k) / 2, asse + 6, larghezzaTesto(t, k), alto, t});
    }
    // The pressure figures left of the axis, centred on their lines but none
    // below the axis, where the flow figures stand.
    for (double p = 0; p <= g.pMax + 1e-9; p += passoP) {
        const std::string t = Numero(p);
        const int y = std::min(int(g.Y(p)) - alto / 2, asse - 1 - alto);
        out.push_back({int(g.sinistra) - 4 - larghezzaTesto(t, k), y, larghezzaTesto(t, k), alto, t});
    }
    // The units: the flow's in a row of its own below the figures, ending at
    // the plot's right end; the pressure's above the plot.
    const std::string q = "Q [m3/h]", p = "pt [Pa]";
    out.push_back({int(g.sinistra + g.l) - larghezzaTesto(q, k), asse + 6 + alto + 3 * k,
                   larghezzaTesto(q, k), alto, q});
    out.push_back({int(g.sinistra) - 4 * 6 * k / 2, int(g.m) - 10 * k, larghezzaTesto(p, k), alto, p});
    return out;
}

// The scales' ends for the curves and the working point.
std::pair<double, double> estremi(const std::vector<fanmodel::Curva>& giri,
                                  std::optional<std::pair<double, double>> punto) {
    double qMax = 0, pMax = 0;
    for (const auto& c : giri) {
        qMax = std::max(qMax, c.x0 + fanmodel::kFrazioneDisegnata * (c.x1 - c.x0));
        pMax = std::max(pMax, fanmodel::Valuta(c.c, c.x0));
    }
    if (punto) {
        qMax = std::max(qMax, punto->first);
        pMax = std::max(pMax, punto->second);
    }
    qMax = std::isfinite(qMax) && qMax > 0 ? qMax * 1.05 : 1;
    pMax = std::isfinite(pMax) && pMax > 0 ? pMax * 1.1 : 1;
    return {qMax, pMax};
}

} // namespace

std::vector<Etichetta> EtichetteGrafico(int width, int height, double qMax, double pMax) {
    return etichette(impagina(width, height, qMax, pMax));
}

std::vector<unsigned char> DisegnaGrafico(int width, int height, const std::vector<fanmodel::Curva>& giri,
                                          const std::vector<fanmodel::Curva>& rendimento,
                                          std::optional<std::pair<double, double>> punto) {
    Raster r{width, height, std::vector<unsigned char>(std::size_t(width) * height * 3, 255)};
    const auto [qMax, pMax] = estremi(giri, punto);
    const Impaginazione g = impagina(width, height, qMax, pMax);
    if (!g.valida) return CodificaPng(width, height, r.px);
    const double sinistra = g.sinistra, m = g.m, l = g.l, a = g.a;
    auto x = [&](double q) { return g.X(q); };
    auto y = [&](double p) { return g.Y(p); };
    const std::array<unsigned char, 3> griglia{225, 225, 225}, nero{0, 0, 0};
    const double passoQ = Passo(g.qMax), passoP = Passo(g.pMax);
    for (double q = 0; q <= g.qMax + 1e-9; q += passoQ)
        r.linea(x(q), m, x(q), m + a, griglia);
    for (double p = 0; p <= g.pMax + 1e-9; p += passoP)
        r.linea(sinistra, y(p), sinistra + l, y(p), griglia);
    r.linea(sinistra, m, sinistra, m + a, nero);
    r.linea(sinistra, m + a, sinistra + l, m + a, nero);
    for (const Etichetta& e : etichette(g))
        r.testo(e.x, e.y, e.testo, g.k, nero);
    // A curve between two flows; a speed curve as far as the program's chart
    // draws it (the usable range's end).
    auto curva = [&](const fanmodel::Curva& c, double fine, std::array<unsigned char, 3> colore) {
        constexpr int n = 80;
        for (int i = 0; i < n; ++i) {
            const double q0 = c.x0 + (fine - c.x0) * i / n, q1 = c.x0 + (fine - c.x0) * (i + 1) / n;
            const double p0 = fanmodel::Valuta(c.c, q0), p1 = fanmodel::Valuta(c.c, q1);
            if (std::isfinite(p0) && std::isfinite(p1)) r.linea(x(q0), y(p0), x(q1), y(p1), colore);
        }
    };
    for (const auto& c : rendimento)
        curva(c, c.x1, {40, 150, 60});
    for (const auto& c : giri)
        curva(c, c.x0 + fanmodel::kFrazioneDisegnata * (c.x1 - c.x0), {0, 0, 128});
    if (punto)
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                r.punto(int(std::lround(x(punto->first))) + dx, int(std::lround(y(punto->second))) + dy,
                        {200, 0, 0});
    return CodificaPng(width, height, r.px);
}

bool ScriviFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::filesystem::path tmp = file;
    tmp += ".part" + std::to_string(::getpid());
    {
        std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
        if (!o) return false;
        o.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!o) {
            o.close();
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) std::filesystem::remove(tmp, ec);
    return !ec;
}

} // namespace fanselect
