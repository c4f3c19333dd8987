// Droplet separators: the bank of pieces across a section's net passage,
// its price from the separator price list, its weight and its air velocity.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// Pieces wider than this, or higher than the second figure, are split
// into pieces of at most the third; adjacent pieces are 80 mm apart.
constexpr int kLarghezzaMax = 2500;
constexpr int kAltezzaMax = 2420;
constexpr double kPezzoMax = 2275;
constexpr int kDistanza = 80;

// Prices are by height steps of 50 mm from 500 mm: column 5 holds heights
// up to 500 mm, each further column 50 mm more.
constexpr int kAltezzaBase = 500;
constexpr int kPasso = 50;
constexpr int kColonnaBase = 5;

// Guards both price and weight. The last branch of the weight formula relies on it: after types 6
// and 3 only type 1 can get there.
bool TipoNoto(int tipo) {
    return tipo == 1 || tipo == 3 || tipo == 6;
}

// Up to and including the limit the measure stays in one piece, even above kPezzoMax: a width of
// 2500 gives 1, a width of 2600 gives ceil(2600 / 2275) = 2.
int Pezzi(int misura, int limite) {
    return misura > limite ? int(std::ceil(misura / kPezzoMax)) : 1;
}

} // namespace

// Returns the number of pieces and writes the size of one piece. A net passage of 3000 x 1000
// gives two pieces of (3000 - 80) / 2 = 1460 by 1000. Sizes are rounded down so that pieces and
// gaps never exceed the passage. Without a section everything is 0.
int COffer::CalcolaDimSeparatore(CBaseSect* sezione, int& larghezza, int& altezza) const {
    larghezza = altezza = 0;
    if (!sezione) return 0;
    const int W = GetBase1(sezione->Posizione);
    const int H = GetAlt1(sezione->Posizione);
    const int nW = Pezzi(W, kLarghezzaMax);
    const int nH = Pezzi(H, kAltezzaMax);
    larghezza = int(std::floor(double(W - (nW - 1) * kDistanza) / nW));
    altezza = int(std::floor(double(H - (nH - 1) * kDistanza) / nH));
    return nW * nH;
}

// Materials 2 and 3 have discount rows of their own; all others share the row of material 0. False
// means the query could not run, while a missing row is a valid discount of 0.
bool COffer::GetScontoSeparatore(int materiale, double& sconto) {
    sconto = 0;
    CPrezzi rs;
    const int chiave = materiale == 2 || materiale == 3 ? materiale : 0;
    if (!rs.Open(QStringLiteral("SELECT SCONTO FROM [SCONTI SEPARATORI] WHERE MATERIALE = ?"), 1, {chiave}))
        return false;
    if (rs.HasRow()) sconto = rs.GetDouble(1);
    return true;
}

// Gives the list price of one piece, less the discount; the number of pieces is not multiplied in.
// Every case without a price ends in FailedPrice, not in zero.
COleCurrency COffer::GetPrezzoSeparatore(CBaseSect* sezione, int tipo, int materiale) {
    if (materiale == -1 || !TipoNoto(tipo) || !sezione) return COleCurrency::FailedPrice();
    int larghezza = 0, altezza = 0;
    CalcolaDimSeparatore(sezione, larghezza, altezza);
    if (larghezza <= 0 || altezza <= 0) return COleCurrency::FailedPrice();
    // The height is rounded up to the next step: 730 becomes 750, and (750 - 500) / 50 + 5 selects
    // column 10. A height of 500 or less uses column 5.
    const int hPrezzo =
        altezza <= kAltezzaBase ? kAltezzaBase : int(std::ceil(double(altezza) / kPasso)) * kPasso;
    const int colonna = (hPrezzo - kAltezzaBase) / kPasso + kColonnaBase;

    // A query that cannot run has shown its error records already.
    auto mancante = [&](const QString& perche, bool mostra = true) {
        // The key holds the rounded height, so separators within the same height step count as one
        // missing price and are reported once.
        const QString chiave =
            QStringLiteral("%1/%2/%3/%4").arg(tipo).arg(materiale).arg(larghezza).arg(hPrezzo);
        if (!SeparatoriMancanti.contains(chiave)) {
            SeparatoriMancanti << chiave;
            if (mostra && !TestMode)
                MessageBox(
                    QStringLiteral("Prezzo separatore non trovato (tipo %1, materiale %2, %3 x %4 mm): %5")
                        .arg(tipo)
                        .arg(materiale)
                        .arg(larghezza)
                        .arg(altezza)
                        .arg(perche));
        }
        return COleCurrency::FailedPrice();
    };

    // Rows are sorted by rising LEN, so the first row is the narrowest listed size that still
    // covers the piece.
    CPrezzi rs;
    if (!rs.Open(QStringLiteral("SELECT * FROM [PREZZI SEPARATORI] WHERE TIPO = ? AND MATERIALE = ? AND "
                                "LEN >= ? ORDER BY LEN"),
                 1, {tipo, materiale, larghezza}))
        return mancante(QStringLiteral("listino non leggibile"), false);
    if (!rs.HasRow()) return mancante(QStringLiteral("nessuna riga"));
    // A column the row lacks, or an empty one, has no price.
    if (rs.GetString(colonna).isEmpty()) return mancante(QStringLiteral("altezza oltre il listino"));
    double sconto = 0;
    if (!GetScontoSeparatore(materiale, sconto))
        return mancante(QStringLiteral("sconti non leggibili"), false);
    // The discount is a fraction, not a percentage: 0.1 leaves 90 % of the list price.
    return DoubleToCurrency(rs.GetDouble(colonna) * (1 - sconto));
}

// Weight of one piece, or of the whole bank when perPezzo is false. An unknown type, no material
// or no section weighs 0, so a sum over sections can go on.
double COffer::GetPesoSeparatore(CBaseSect* sezione, int tipo, int materiale, bool perPezzo) {
    if (materiale == -1 || !TipoNoto(tipo) || !sezione) return 0;
    int larghezza = 0, altezza = 0;
    const int pezzi = CalcolaDimSeparatore(sezione, larghezza, altezza);
    const double w = larghezza / 1000.0, h = altezza / 1000.0;
    // The factor for the fins is a variable of the section, and type 6 reads a different one from
    // types 1 and 3.
    const double F =
        sezione->GetVariabile(tipo == 6 ? QStringLiteral("ALETTERAD") : QStringLiteral("ALETTESEP"));
    // Perimeter of one piece in metres plus a fixed 0.16: a piece of 1000 x 500 mm gives 2 + 1 +
    // 0.16 = 3.16.
    const double P = 2 * w + 2 * h + 0.16;
    const double alette = (h + 0.075) * F;
    double peso;
    if (tipo == 6)
        peso = alette * 0.19 * 2.7 + P * 0.205 * 2.7 * 2;
    else if (tipo == 3)
        peso = materiale == 2 ? alette * 0.25 * 2.7 + P * 0.275 * 2.7 * 2
                              : P * 0.275 * 7.81 * 1.5 + alette * 0.25 * 7.81;
    else
        peso = materiale == 2 ? alette * 0.135 * 2.7 + P * 0.16 * 2.7 * 2
                              : P * 0.16 * 7.81 * 1.5 + alette * 0.135 * 7.81;
    return perPezzo ? peso : peso * pezzi;
}

// Divides the airflow by the pieces' own area, leaving out the gaps between them. Two pieces of
// 1460 x 1000 mm have 2.92 square metres, so a flow of 21024 gives 21024 / (2.92 * 3600) = 2.
double COffer::GetVelocitaSeparatore(CBaseSect* sezione) const {
    int larghezza = 0, altezza = 0;
    const int pezzi = CalcolaDimSeparatore(sezione, larghezza, altezza);
    const double A = double(pezzi) * larghezza * altezza / 1000000.0;
    // Written as a negation so that an area of zero returns here, before the division.
    if (!(A * 3600 > 0)) return 0;
    return std::max(0.0, RoundTo(GetPortata(sezione->Posizione) / (A * 3600), 2));
}

} // namespace zan
