#pragma once
// The rules of the controls sheet that need no window: the options the sheet
// stores and the roof and technical compartment that applying the controls
// asks for. Its choice lists and the template's fixed options are the
// catalogue's (sections/framework/CatalogueLists.h).
#include "offer/Offer.h"
#include "sections/framework/CatalogueLists.h"

#include <QString>

#include <vector>

namespace zan {

// The roof and technical compartment when the apply-controls box is
// ticked on product line 2: a unit with a roof material other than 0 and no
// technical compartment gets roof material 1 and a compartment of
// execution kind 2; any other unit is left alone.
void ApplicaRegolazioneTetto(COffer& offer, int productLine);

// What the sheet may change in the offer before OK: the apply flag, the
// roof and compartment the box changes, and the extra accessories.
class RegolazioneCopia {
public:
    explicit RegolazioneCopia(const COffer& offer);
    void Ripristina(COffer& offer) const;

private:
    int m_regolazione;
    short m_costruzione, m_vanoTecnico, m_esecVano;
    QMap<int, CAccessorioInfo> m_accessori;
    bool m_extra;
};

} // namespace zan
