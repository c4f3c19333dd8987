#pragma once
// The rules of the price dialog that need no window: extra-price amounts
// read exactly (cents kept), the figures beside the price, the fan check of
// a controlled unit, and the copy of what the dialog may change in the
// offer, which Cancel puts back.
#include "foundation/util/Currency.h"
#include "offer/Offer.h"

#include <QString>

#include <optional>
#include <vector>

namespace zan {

// An amount as typed or shown: an optional sign, digits and at most one
// decimal separator ("." or ","); with both kinds present the last one is
// the decimal separator and the others group digits. Up to four decimals
// are kept exactly, further ones rounded half away from zero. Nothing for
// a text that is no amount.
std::optional<COleCurrency> LeggiImporto(const QString& testo);
// An extra-price cell: an empty or non-numeric text counts as 0.
COleCurrency ImportoExtra(const QString& testo);

// The SFP line: "A %.2f W/l/s - B %.2f W/l/s", or "A N.A. - B ..." when the
// first figure is not above 0.
QString TestoSfp(double sfp0, double sfp3, const QString& a, const QString& b);
// The Ecodesign line of the offer (empty without the unit's Ecodesign check).
QString TestoEcodesign(COffer& offer);
// The Eurovent line: text 20027 and the winter class, " - ", text 20028 and
// the summer class.
QString TestoEurovent(const COffer& offer);

// The supply and return fans of a controlled unit with a return split do
// not match: one has the EC option (value 478 of option 51) and the other
// not, or both have it with different ECBLUE values. False when the check
// does not apply or a fan is missing.
bool VentilatoriNonCompatibili(COffer& offer);

// What the price dialog may change in the offer; Cancel puts it back.
class PrezziCopia {
public:
    explicit PrezziCopia(const COffer& offer);
    void Ripristina(COffer& offer) const;
    // True when the offer holds other values than the copy.
    bool Diversa(const COffer& offer) const;

private:
    int m_idValuta;
    double m_cambio, m_moltiplicatore;
    int m_imballaggio;
    short m_resa;
    int m_idRegione;
    COleCurrency m_trasporto;
    std::vector<PrezzoExtra> m_extra;
};

} // namespace zan
