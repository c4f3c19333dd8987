#pragma once
// The factors an exchanger's price is made with: the price factor, the
// size-band discount, and the transport and exchange-rate factors that
// divide the damper price.

namespace ostrel {

struct PriceFactors {
    double priceFactor = 1.0;
    double discount = 1.0;
    double fTrsp = 1.0;
    double fCambio = 1.0;
};

} // namespace ostrel
