#pragma once
// Longest single plate pack of one exchanger of series 1, 2, 3 or 10, mm. A
// limit of 0 means every positive length is too long.

namespace ostrel {

// callerCode and az do not change the result; af is the AF option flag, sc
// and tv the values of the SC and TV options.
double SinglePackLengthLimit(short series, short callerCode, short model, short pitch, short byPassKind,
                             short az, short rf, short xs, short sidePanel, short af, short sc, short tv);
double PackLengthLimitSerie1(short model, short pitch, short sidePanel, short k, short xs, short rf,
                             short af);
double PackLengthLimitSerie2(short model, short pitch, short sidePanel, short k);
double PackLengthLimitSerie3(short model, short pitch, short sidePanel, short k);
double PackLengthLimitSerie10(short model);

} // namespace ostrel
