#pragma once
// A section's symbol in the unit drawing and the unit view: its picture, the box
// it was last drawn in, its extensions and offsets, the status marks and the
// unit view's flags.
// Owned by sections/framework/BaseSectSymbol.cpp and offer/OfferDraw.cpp (the unit
// view, ui/views/ZanView.cpp, reads it); CBaseSect derives from it.
#include <QRect>
#include <memory>

namespace zan {

class CEMF;

struct SezioneSimbolo {
    std::shared_ptr<CEMF> Immagine; // picture in the unit view
    // The box of the symbol last drawn, and its extensions above and below the casing.
    QRect RettSimbolo;
    double EstensioneSopra = 0, EstensioneSotto = 0;
    // The picture's vertical offset and the symbol's width percentage (20 to 120).
    int OffsetImmagineY = 0;
    int PercLarghezzaSimbolo = 0;
    // The status marks: a calculation warning, a face velocity above the alert value.
    unsigned char ErroreCalcolo = 0;
    unsigned char VelocitaAlta = 0;
    // The closing and the opening picture are drawn.
    unsigned char DisegnaChiusura = 1, DisegnaApertura = 1;
    // The unit view's flags: the section can be dragged, has a context menu,
    // can be hit (a junction the check inserts has none of them).
    unsigned char Trascinabile = 1, MenuContestuale = 1, Selezionabile = 1;
    // ---- unit drawing (offer/OfferDraw.cpp) ----
    // The section gets a status mark in the unit drawing; the height of its
    // label above an upper-level symbol; the inspection side (2: an
    // inspection section attached before it, 3: after it).
    unsigned char MostraStato = 1;
    double AltezzaEtichetta = 0;
    int LatoIspezione = 0;
};

} // namespace zan
