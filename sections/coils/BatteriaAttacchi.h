#pragma once
// The coil connection sizes: the texts the coil component gives a coil's
// connections (a nominal size "DN50", a metric size "42 mm", an inch size
// followed by the inch mark, or two sizes joined by the letter x) and the
// three tables that convert them (outer diameters, connection names and
// codes, inch sizes as decimals). The formula variables, the price codes,
// the drawing and the views read them from here.
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace zan {

// A row of the pipe-size table: the size text, the outer diameter in mm (as
// text) and a size index.
struct MisuraTubo {
    const char16_t* misura;
    const char16_t* diametro;
    int indice;
};
// The 41 rows; a look-up scans from the first row and takes the first match.
const std::array<MisuraTubo, 41>& TabellaMisureTubo();
// The row whose size is the text exactly; null when none.
const MisuraTubo* TrovaMisuraTubo(QStringView misura);

// A row of the connection-name table: the same size as an inch, a metric and
// a DN size (a blank where the size has none) and its connection code.
struct NomeAttacco {
    int numero;
    const char16_t* pollici;
    const char16_t* metrico;
    const char16_t* dn;
    int codice;
};
const std::array<NomeAttacco, 15>& TabellaNomiAttacchi();
// The first row whose column holds the text exactly; null when none.
enum class ColonnaAttacco { Pollici, Metrico, Dn };
const NomeAttacco* TrovaNomeAttacco(ColonnaAttacco colonna, QStringView testo);

// An inch size as its decimal text: "1 1/2" is "1.50" (14 pairs, the two
// with the one-half sign included); nothing for a size of no pair.
std::optional<QString> PolliciDecimali(QStringView pollici);

} // namespace zan
