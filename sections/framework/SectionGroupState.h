#pragma once
// A section's place in its joined group of sections (product line 2): the group,
// the section's index and shares in it, the group's total length and texts.
// Owned by offer/OfferParameters.cpp (LoadGruppiSezioni, LoadDettaglioGruppo); read
// by sections/framework/BaseSectGeometry.cpp and the module drawing. CBaseSect derives from it.
#include <QString>

namespace zan {

struct SezioneGruppo {
    // The closing section of the group in list order, the group id (-1 none), the
    // section's 1-based index (0 on the head), its length and drain-pan span shares,
    // the group's total length (on the head), a value the module split reads, the
    // group row's text, membership, and the closing section against list order.
    unsigned char FineGruppo = 0;
    int IdGruppo = -1;
    int IndiceGruppo = -1;
    int QuotaLunghezzaGruppo = 0;
    int QuotaCampata = 0;
    int LunghezzaGruppo = 0;
    int ValoreGruppo = 0;
    QString TestoGruppo;
    unsigned char MembroGruppo = 0;
    unsigned char FineGruppoInverso = 0;
};

} // namespace zan
