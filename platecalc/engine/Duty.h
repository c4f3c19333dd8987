#pragma once
// The air an exchanger works on: one air stream at a face of a plate pack
// (its flow with its moist-air state) and the duty of a rating, the fresh
// and the exhaust stream at their inlets at one ambient pressure. Flows in
// m3/h, temperatures in deg C, relative humidity in percent, pressure in atm.

namespace ostrel {

// One air stream: its flow, temperature and relative humidity.
struct AirState {
    double portata = 0.0;
    double temp = 0.0;
    double umid = 0.0;
};

// The two streams of a rating at their inlets: side 1 the fresh air, side 2
// the exhaust air.
struct Duty {
    double pressure = 0.0;
    AirState rinnovo{};
    AirState espulsa{};
};

// The duty with the fresh air entering at temperature t (a trial of a frost
// search).
inline Duty WithFreshTemp(const Duty& d, double t) {
    Duty trial = d;
    trial.rinnovo.temp = t;
    return trial;
}

// The duty of one of n packs that share both streams: both flows divided by n.
inline Duty SharedBy(const Duty& d, double n) {
    Duty one = d;
    one.rinnovo.portata = d.rinnovo.portata / n;
    one.espulsa.portata = d.espulsa.portata / n;
    return one;
}

} // namespace ostrel
