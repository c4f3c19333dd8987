#pragma once
// The series-3 exchanger the engine tests start from: size 9, pitch 4, no
// by-pass, on a winter duty (fresh air -5 deg C 80 %, exhaust 22 deg C 40 %,
// 5000 m3/h each).

namespace ostreltest {

struct Series3Duty {
    short model = 9;
    short pitch = 4;
    short byPassSide = 0;
    double byPassLength = 0.0;
    double qf = 5000.0, tf = -5.0, uf = 80.0, qe = 5000.0, te = 22.0, ue = 40.0;
};

} // namespace ostreltest
