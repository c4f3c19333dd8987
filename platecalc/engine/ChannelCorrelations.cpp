/*
 * Forms the Reynolds number of channel flow; millimetres over mPa s cancel their factors of 1000,
 * so no conversion appears.
 */
#include "platecalc/engine/ChannelCorrelations.h"

#include "platecalc/engine/Psychro.h"

namespace ostrel {

double ChannelReynolds(double temperature, double density, double velocity, double hydraulicDiameter) {
    return density * velocity * hydraulicDiameter / AirViscosity(temperature);
}

} // namespace ostrel
