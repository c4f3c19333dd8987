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

} // namespace ostrel
