#pragma once
// Input records of the three catalogue product codes as the selection fills
// them, for one ordinary duty: 5000 m3/h both ways at sea level, winter
// outdoor -5 °C 80 %, return 22 °C 50 %, summer outdoor 32 °C 40 %, return
// 26 °C 50 %.
#include "components/hxselect/HxSelect.h"

namespace catalogotest {

using zan::hxselect::InputRecord;

inline void Aria(InputRecord& in, double q) {
    in[1] = in[5] = q;
    in[2] = in[6] = in[20] = 1.01325;
    in[3] = 22;
    in[4] = 50;
    in[7] = -5;
    in[8] = 80;
    in[80] = 32;
    in[81] = 40;
    in[82] = 26;
    in[83] = 50;
}

// Hoval plates: free side 1400 mm, free length 3000 mm, 250 Pa, 50 %.
inline InputRecord PiastraHoval(double q = 5000) {
    InputRecord in{};
    in[0] = 17;
    Aria(in, q);
    in[14] = 1400;
    in[15] = 3000;
    in[16] = 250;
    in[17] = 50;
    in[18] = 1;
    in[32] = -1; // every series
    in[33] = 0;
    in[34] = 0;
    in[35] = 2;
    in[36] = 0; // no bypass
    in[41] = -1;
    in[50] = 50;
    in[62] = in[63] = 250;
    in[64] = 2;
    return in;
}

// ERI plates, the first series run: free height 2000 mm.
inline InputRecord PiastraERI(double q = 5000) {
    InputRecord in{};
    in[0] = 20;
    Aria(in, q);
    in[13] = 4;
    in[14] = 2000;
    in[15] = 3000;
    in[16] = 250;
    in[17] = 60;
    in[18] = 1;
    in[37] = -1;
    in[38] = -1;
    in[50] = 50;
    in[53] = 100;
    return in;
}

// Hoval wheels: hygroscopic, constant speed, the first matrix that fits.
inline InputRecord RuotaHoval(double q = 5000) {
    InputRecord in{};
    in[0] = 19;
    Aria(in, q);
    in[10] = 10;
    in[13] = in[50] = 50;
    in[16] = 200;
    in[17] = 70;
    in[18] = in[23] = in[77] = 1;
    in[19] = 2;
    in[21] = in[38] = 2;
    in[22] = 1;
    in[26] = 3;
    in[27] = 6;
    in[52] = 2500;
    in[62] = in[63] = 250;
    in[84] = 2;
    in[87] = in[88] = -1;
    return in;
}

} // namespace catalogotest
