#pragma once
// The demo offer of several units stored in the offers database as one
// offer, unit row after unit row, as the save command stores a new row
// beside the ones before: what the complete-offer print tests and the print
// benchmark walk.
#include "offer/DemoOffer.h"
#include "offer/Offer.h"
#include "ui/InfoOffer.h"

#include <QString>

namespace zantest {

// Builds the demo offer of `unita` units and saves it; the last unit stays
// the offer's current one. False, with the reason where there is one, when a
// unit cannot be built or stored.
inline bool SalvaOffertaDemo(zan::COffer& offer, int unita, QString* why = nullptr) {
    zan::SetTestataDemoOfferta(offer, unita);
    int idOffer = -1;
    for (int i = 0; i < unita; ++i) {
        if (!zan::BuildDemoOffertaUnita(offer, i, unita, why)) return false;
        // The rows stored so far, so that the new row takes the next letter.
        offer.RigheOfferta.clear();
        if (i > 0) {
            offer.IDOffer = idOffer;
            if (!offer.LoadRigheOfferta(idOffer)) return false;
            zan::ApplicaSceltaSalvataggio(offer, zan::NuovaRigaScelta);
        }
        if (!offer.SaveOfferta()) return false;
        idOffer = offer.IDOffer;
    }
    return offer.LoadRigheOfferta(idOffer) && int(offer.RigheOfferta.size()) == unita;
}

} // namespace zantest
