#pragma once
// The stored executive panels of a unit row: the helpers their save and load
// share (COffer::SavePannelliEsecutivo and LoadPannelliEsecutivo, declared in
// offer/Offer.h).
#include <QString>

namespace zan {

// A stored code holds at most this many characters.
inline constexpr int kLunghezzaCodicePannello = 50;
// The wall panels stored are those of walls 1 to 6 (list entries 0 to 5).
inline constexpr int kPareteEsecutivoMax = 5;

// A double as the stored rows keep it: two decimals, an exact half rounded
// away from zero as every number the program prints (RoundTo).
double ValoreDueDecimali(double v);
// The code as stored: its first 50 characters (a character pair that the
// cut would split is left out whole).
QString CodicePannelloMemorizzato(const QString& codice);
// The warning shown when the stored panels exceed today's maximum panel
// sizes: the larger and the smaller of the stored maxima.
QString AvvisoDimensioniPannelli(double grande, double piccolo);

} // namespace zan
