/*
 * Turns component codes into screen text ids and interpret a call's results for its callers. The
 * code table is built at compile time, and IdAvvisoCalcolo looks up a warning in it through
 * TestoDelCodice. SegnaChiamataFallita and IsChiamataFallita share a marker price: one writes it,
 * the other recognises it. The rest is a stateless classification of the pair's codes and an air
 * flow conversion.
 */
#include "components/coilcalc/CoilBlocks.h"

#include <cmath>
#include <limits>

namespace zan::coilcalc {

namespace {

// Position decides the text: code 150 at index 3 gets 1140640 + 10 x 2 = 1140660. A code inserted
// in the middle would shift the texts of the rows after it, and 11490 must stay last, outside the
// first kRigheCodici rows.
constexpr std::array<int, kRigheCodiciCoppia> kCodici = {
    -99,   130,   131,   150,   151,   10100, 10200, 10300, 10305, 10306, 10310, 10400, 10500, 10600,
    10700, 10750, 10800, 10900, 11000, 11010, 11020, 11030, 11040, 11050, 11070, 11080, 11090, 11100,
    11200, 11300, 11310, 11320, 11330, 11340, 11350, 11360, 11370, 11380, 11390, 11400, 11401, 11402,
    11403, 11404, 11405, 11410, 11420, 11430, 11440, 11450, 11460, 11470, 11480, 19000, 40000, 41000,
    41110, 41120, 41140, 41150, 41160, 41170, 41180, 41190, 41100, 11490};

// Row 0 has text 1140000, rows 1 to 64 1140640 on in steps of 10; the
// pair's last row skips one step (1141290).
constexpr std::array<RigaCodice, kRigheCodiciCoppia> costruisci() {
    std::array<RigaCodice, kRigheCodiciCoppia> righe{};
    for (int i = 0; i < kRigheCodiciCoppia; ++i) {
        int testo = i == 0 ? 1140000 : 1140640 + 10 * (i - 1);
        if (i == kRigheCodici) testo = 1141290;
        righe[std::size_t(i)] = {kCodici[std::size_t(i)], testo};
    }
    return righe;
}

constexpr std::array<RigaCodice, kRigheCodiciCoppia> kTabella = costruisci();

} // namespace

const std::array<RigaCodice, kRigheCodiciCoppia>& TabellaCodici() {
    return kTabella;
}

int TestoDelCodice(int codice, bool conRigaCoppia) {
    const int righe = conRigaCoppia ? kRigheCodiciCoppia : kRigheCodici;
    for (int i = 0; i < righe; ++i)
        if (kTabella[std::size_t(i)].codice == codice) return kTabella[std::size_t(i)].testo;
    return 0;
}

namespace {

// A double that is a whole number in the range of int.
bool InteroValido(double v) {
    return std::isfinite(v) && v == std::trunc(v) && v >= double(std::numeric_limits<int>::min()) &&
           v <= double(std::numeric_limits<int>::max());
}

} // namespace

// A fraction is cut off, so 150.7 reads as 150, while IdAvvisoCalcolo rejects it. The range test
// comes before the cast because converting an out-of-range double to int is undefined.
int CodiceErrore(const Risultati& risultati) {
    const std::optional<double> v = risultati[ris::CodiceErrore].Numero();
    if (!v || !std::isfinite(*v) || std::abs(*v) > double(std::numeric_limits<int>::max())) return 0;
    return int(*v);
}

int IdAvvisoCalcolo(const Risultati& risultati) {
    const std::optional<double> v = risultati[ris::CodiceAvviso].Numero();
    if (!v || !(*v > 0) || !InteroValido(*v)) return 0;
    return TestoDelCodice(int(*v));
}

void SegnaChiamataFallita(Risultati& risultati) {
    // Must come first: run after the next line, it would wipe the marker.
    PresetMancanti(risultati);
    risultati[ris::Prezzo] = Valore::DiNumero(kPrezzoChiamataFallita);
}

bool IsChiamataFallita(const Risultati& risultati) {
    // An empty optional compares unequal to the marker, so a missing price does not count as a
    // failed call.
    return risultati[ris::Prezzo].Numero() == kPrezzoChiamataFallita;
}

EsitoCoppia EsitoDellaCoppia(int codice) {
    switch (codice) {
    case 0:
    case kCodiceFineSilenziosa:
    case 41100:
    case 41110:
    case 41120:
        return EsitoCoppia::Riuscita;
    case kCodiceAvvisoCategoria2:
        return EsitoCoppia::RiuscitaConAvviso;
    default:
        return codice < 0 ? EsitoCoppia::FallitaNegativa : EsitoCoppia::Fallita;
    }
}

double PortataAriaComponente(double portataM3h, double pressionePa) {
    return portataM3h * (pressionePa / kRTAriaStandard) / kDensitaAriaStandard;
}

} // namespace zan::coilcalc
