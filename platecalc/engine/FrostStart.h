#pragma once
// Frost start of a plate pack: the tests the frost-start searches and the
// pack ratings share. Side 1 is the fresh air, side 2 the exhaust air;
// temperatures in deg C, relative humidity in percent.

namespace ostrel {

// True when the warmer of the two streams carries humidity: the exhaust
// when T1 < T2, else (equal temperatures included) the fresh air.
bool WarmStreamHumid(double t1, double rh1, double t2, double rh2);

} // namespace ostrel
