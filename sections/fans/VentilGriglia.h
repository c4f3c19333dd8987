#pragma once
// Columns of the fan selection's result grid (row 0 holds the headings), as
// the grid's filling writes them and taking a fan reads them back.
namespace zan::colvent {
inline constexpr int Scelta = 1;                            // check box: 1 on the chosen row
inline constexpr int Nome = 2;                              // fan name as the view shows it
inline constexpr int Potenza = 3;                           // shaft power, kW
inline constexpr int Giri = 4;                              // speed, rpm
inline constexpr int Pressione = 5;                         // total pressure, Pa
inline constexpr int Suono = 6;                             // sound figure, dB(A)
inline constexpr int Rendimento = 7;                        // efficiency, %, in the user's number format
inline constexpr int Indice = 8;                            // index of the row's record in the result list
inline constexpr int Peso = 10;                             // fan weight, kg
inline constexpr int Prezzo = 11;                           // fan price, filled when the row is chosen
inline constexpr int Trasmissione = 14;                     // drive text
inline constexpr int TrasmissioneCodice = 15;               // 1 with the first drive text, else 0
inline constexpr int LarghezzaBocca = 16;                   // "k": outlet width
inline constexpr int AltezzaBocca = 17;                     // "e": outlet height
inline constexpr int QuotaBoccaAlta = 18;                   // "a"
inline constexpr int QuotaBocca = 19;                       // "b"
inline constexpr int DiametroAlbero = 20;                   // fan shaft diameter
inline constexpr int LarghezzaVent = 21;                    // "o": overall fan width
inline constexpr int ProfonditaBocca = 22;                  // "f"
inline constexpr int QuotaP = 24, Quotap = 25, QuotaB = 26; // plug fan "P", "p", "B"
inline constexpr int OffsetBocca = 27;                      // "q1"
inline constexpr int QuotaG = 28;                           // "g"
inline constexpr int Velocita = 29;                         // outlet air velocity, m/s
inline constexpr int QuotaJ = 30;                           // "j"
inline constexpr int QuotaC = 31;                           // "c"
inline constexpr int CodiceGenere = 34;                     // fan kind code
inline constexpr int FiguraX = 35;                          // "x"
inline constexpr int VelocitaConsigliata = 36;              // recommended velocity, m/s
} // namespace zan::colvent
