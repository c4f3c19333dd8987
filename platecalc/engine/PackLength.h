#pragma once
// Longest plate pack that can be built, by series, material, size, pitch,
// by-pass kind, options and side-panel code, and the smallest side-panel code
// whose limit still holds a length.

namespace ostrel {

// Maximum plate-pack length in mm; 0 means not buildable.
double MaxPackLength(short serie, short materiale, short modello, short passo, short byPassKind, short opzAZ,
                     short opzRF, short opzXS, short codeFianco);
short MinSideCode(short firstCode, short lastCode, short serie, short modello, short passo, short materiale,
                  short opzAZ, short opzRF, short opzXS, short byPassKind, double length);
// Number of modules of equal length a chosen length needs: the chosen length
// over the maximum pack length, rounded up (a side code of 0 taken as 3). A
// chosen length of 0 needs 0 modules, a maximum of 0 one module. -1 when the
// count is no count: a chosen length below 0 or not finite, or a quotient
// beyond the 16-bit range.
short CalcNumeroModuli(short serie, short materiale, short modello, short passo, short byPassKind,
                       short opzAZ, short opzRF, short opzXS, short codeFianco, double lunghezzaScelta);

} // namespace ostrel
