#pragma once
// Two identical plate packs in series: the performance of the pair from the
// dry efficiency of one pack, with condensation on the warm side and a frost
// test when the cold inlet is below 0 deg C. Side 1 is the colder air.
// Temperatures in deg C, relative humidities in percent, flows in m3/h,
// pressure in atm, powers in kW, lengths in mm.

namespace ostrel {

struct PiastreResult;

// Latent heat of vaporisation of water at t, kcal/kg.
double LatentHeat(double t);

// Mode 1 writes the pair's figures into results[index] (and doubles its
// pressure drops, the record holding those of one pack); any other mode only
// computes. Side code 1: side 1 is the fresh air and side 2 the exhaust;
// any other value: the reverse. Writes the side-1 outlet temperature and
// returns 1 when frost forms, else 0. A condensing pair whose efficiency
// would pass 96.5 % is rated at that cap (outlets, power, condensate and
// efficiency), before the frost test.
//
// Flows that are not both positive exchange nothing (efficiency 0, outlets
// = inlets); equal inlet temperatures give ratios of 0. An input that is not
// a number, a missing array or an index outside it leaves the records
// untouched.
short PairedPackExchange(short mode, short series, short model, short pitch, double packLength,
                         double dryEfficiency, double pressure, short side, double q1, double t1, double phi1,
                         double q2, double t2, double phi2, PiastreResult* results, short index,
                         double& t1Out);

} // namespace ostrel
