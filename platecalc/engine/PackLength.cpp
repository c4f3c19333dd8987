#include "platecalc/engine/PackLength.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"

#include <cmath>
#include <optional>

namespace ostrel {

namespace {

enum class Group { None, Centre, Side };

// A limit given for plate pitches at or above a threshold and below it.
struct Pair {
    double wide;
    double narrow;
};
constexpr Pair Both(double v) {
    return {v, v};
}

double Pick(const Pair& pair, double pitch, double threshold) {
    return pitch >= threshold ? pair.wide : pair.narrow;
}

double Serie1Limit(short modello, Group g, short opzAZ, short codeFianco) {
    if (opzAZ == 1 || codeFianco == 1) {
        return 0.0;
    }
    const bool f2 = codeFianco == 2;
    const bool small = modello >= 4 && modello <= 6;
    switch (g) {
    case Group::None:
        if (modello == 3) {
            return 1540.0;
        }
        if (small) {
            return f2 ? 1760.0 : 2460.0;
        }
        return f2 ? 0.0 : 2500.0;
    case Group::Centre:
        if (modello == 3) {
            return 0.0;
        }
        return f2 ? 0.0 : 3000.0;
    case Group::Side:
        if (modello == 3) {
            return 2000.0;
        }
        if (small) {
            return f2 ? 2000.0 : 2800.0;
        }
        return f2 ? 0.0 : 2800.0;
    }
    return 0.0;
}

double Serie2Limit(short modello, Group g, bool b1, double pitch, short opzXS) {
    if (modello < 2 || modello > 6) {
        return 0.0;
    }
    const double tXS = opzXS == 1 ? 4.0 : 3.125;
    if (g == Group::None) {
        // b1 pair, F2 and std value, threshold.
        struct Row {
            Pair b1;
            double other;
            double threshold;
        };
        const Row rows[5] = {
            {{702, 502}, 0, 3.125}, {Both(702), 940, tXS},   {Both(702), 1240, 3.125},
            {Both(702), 1340, 3.8}, {{702, 502}, 1440, 3.8},
        };
        const Row& r = rows[modello - 2];
        return b1 ? Pick(r.b1, pitch, r.threshold) : r.other;
    }
    static constexpr double kWithByPass[5] = {0, 1200, 1500, 1600, 1700};
    return b1 ? 0.0 : kWithByPass[modello - 2];
}

double Serie3SmallLimit(short modello, Group g, bool b1, bool f2, short codeFianco, double pitch,
                        short opzXS) {
    const bool large = modello == 7 || modello == 14;
    if (large && (codeFianco == 1 || b1)) {
        return 0.0;
    }
    const double tByPass = opzXS == 1 ? 7.1 : 5.5;
    if (g == Group::None) {
        if (large) {
            return 1800.0;
        }
        static constexpr double kNone[5] = {702, 940, 1240, 1340, 1440};
        return b1 ? Pick({702, 502}, pitch, 4.55) : kNone[modello - 2];
    }
    if (b1) {
        return 0.0;
    }
    if (g == Group::Centre) {
        return (large && !f2) ? 3000.0 : 0.0;
    }
    if (large) {
        return f2 ? Pick({2000, 1740}, pitch, tByPass) : 2400.0;
    }
    static constexpr double kSide[5] = {0, 940, 1240, 1340, 1700};
    return kSide[modello - 2];
}

double Serie3LargeLimit(short passo, short kind) {
    // Rows: no by-pass, side kinds, centre kinds; columns: passo 1-3, 4, 5, 8.
    static constexpr double kRows[3][4] = {
        {2800, 2200, 2600, 1800},
        {2800, 2600, 2800, 2200},
        {2800, 2400, 2800, 2100},
    };
    int row = -1;
    switch (kind) {
    case 0:
        row = 0;
        break;
    case 1:
    case 2:
    case 5:
    case 20:
    case 21:
    case 23:
    case 24:
        row = 1;
        break;
    case 3:
    case 4:
    case 6:
    case 22:
    case 25:
        row = 2;
        break;
    default:
        return 0.0;
    }
    switch (passo) {
    case 1:
    case 2:
    case 3:
        return kRows[row][0];
    case 4:
        return kRows[row][1];
    case 5:
        return kRows[row][2];
    case 8:
        return kRows[row][3];
    default:
        return 0.0;
    }
}

double Serie10Limit(short modello, short byPassKind, short codeFianco) {
    if (codeFianco == 1) {
        return 500.0;
    }
    static constexpr Pair kRows[4] = {{540, 600}, {740, 1000}, {940, 1200}, {1040, 1300}};
    if (modello < 3 || modello > 6) {
        return 0.0;
    }
    const Pair& r = kRows[modello - 3];
    return byPassKind == 0 ? r.wide : r.narrow;
}

} // namespace

double MaxPackLength(short serie, short materiale, short modello, short passo, short byPassKind, short opzAZ,
                     short opzRF, short opzXS, short codeFianco) {
    // The pitch is that of the pack's own series; size 6 of series 2 and 3
    // only borrows the other series' table.
    double pitch = 0.0;
    if (serie == 3 || serie == 12) {
        pitch = PlatePitchOf(modello, passo);
    } else if (serie == 2) {
        pitch = PlatePitchValue(2, modello, passo);
    }
    if ((serie == 2 || serie == 3) && modello == 6) {
        serie = (passo == 3 || passo == 6 || passo == 7) ? 3 : 2;
    }
    if (materiale == 4) {
        return 1280.0;
    }
    if (opzRF == 1) {
        return 2500.0;
    }
    short kind = byPassKind;
    if (kind == 12) {
        kind = 4;
    } else if (kind == 11) {
        kind = 1;
    }
    const Group g = kind == 0 ? Group::None : (IsCentreByPass(kind) ? Group::Centre : Group::Side);
    const short b = codeFianco == 1 ? 1 : opzAZ;
    const bool b1 = b == 1;
    const bool f2 = codeFianco == 2;

    switch (serie) {
    case 1:
        return Serie1Limit(modello, g, opzAZ, codeFianco);
    case 2:
        return Serie2Limit(modello, g, b1, pitch, opzXS);
    case 3:
    case 12:
        if ((modello >= 2 && modello <= 7) || modello == 14) {
            return Serie3SmallLimit(modello, g, b1, f2, codeFianco, pitch, opzXS);
        }
        if ((modello >= 8 && modello <= 13) || (modello >= 15 && modello <= 20)) {
            return Serie3LargeLimit(passo, kind);
        }
        return 0.0;
    case 10:
    case 11:
        return Serie10Limit(modello, kind, codeFianco);
    default:
        return 0.0;
    }
}

short MinSideCode(short firstCode, short lastCode, short serie, short modello, short passo, short materiale,
                  short opzAZ, short opzRF, short opzXS, short byPassKind, double length) {
    if (serie == 10) {
        return byPassKind <= 0 ? 1 : 3;
    }
    if (opzRF == 1 || serie == 1 || ((serie == 2 || serie == 3) && modello > 7)) {
        return 3;
    }
    for (int code = firstCode; code <= lastCode; ++code) {
        const short c = static_cast<short>(code);
        const short az = c == 1 ? 1 : opzAZ;
        if (MaxPackLength(serie, materiale, modello, passo, byPassKind, az, opzRF, opzXS, c) >= length) {
            return c;
        }
    }
    return 3;
}

short CalcNumeroModuli(short serie, short materiale, short modello, short passo, short byPassKind,
                       short opzAZ, short opzRF, short opzXS, short codeFianco, double lunghezzaScelta) {
    if (!(lunghezzaScelta >= 0.0) || !std::isfinite(lunghezzaScelta)) {
        return -1;
    }
    const short side = codeFianco == 0 ? 3 : codeFianco;
    const double m = MaxPackLength(serie, materiale, modello, passo, byPassKind, opzAZ, opzRF, opzXS, side);
    // A maximum of 0 makes the quotient infinite (integer part 0, one module);
    // a chosen length of 0 needs no module.
    const double q = lunghezzaScelta == 0.0 ? 0.0 : lunghezzaScelta / m;
    const std::optional<short> whole = ShortIntegerPart(q);
    if (!whole) {
        return -1;
    }
    if (q > *whole) {
        if (*whole == 32767) {
            return -1;
        }
        return static_cast<short>(*whole + 1);
    }
    return *whole;
}

} // namespace ostrel
