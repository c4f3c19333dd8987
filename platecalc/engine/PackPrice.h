#pragma once
// List price of one plate pack from the list-price tables, with the options,
// material, temperature class and commercial group, in the currency of a
// price row; and the small group factors of the price paths. Amounts are
// rounded with RoundPrice (Numeric.h).

namespace ostrel {

// Price of the pack in the currency of the price row; 0 when the model and
// pitch have no list-price row. opzionePV and opzioneCS are not used.
double PackListPrice(short priceRow, short material, short family, short model, short pitch,
                     short temperatureClass, short byPassCode, double packLength, short opzioneSC,
                     short opzioneTV, short opzioneRF, short opzioneXS, short opzionePV, short opzioneAZ,
                     short opzioneCP, short opzioneCS, short opzioneNS, short group);
double GroupFamilyPriceFactor(short priceRow, short family);
// A per-metre rate of price family 2 rescaled from its reference pitch.
double PitchRescaledRate(short model, short pitch, double rate);
double GroupSeriesFactor(short priceRow, short family, short flag);
short IsConvertedCurrency(short currencyCode);
short GroupCurrencyCode(short priceRow);
short GroupReleaseCode(short priceRow);

} // namespace ostrel
