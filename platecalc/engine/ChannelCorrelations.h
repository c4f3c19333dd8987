#pragma once
// Channel heat-transfer correlations.

namespace ostrel {

// Reynolds number of a channel flow: density (kg/m3) x velocity (m/s) x
// hydraulic diameter (mm) / viscosity of air at the temperature (mPa s).
double ChannelReynolds(double temperature, double density, double velocity, double hydraulicDiameter);

} // namespace ostrel
