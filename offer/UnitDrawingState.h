#pragma once
// The unit layout drawing: what the last drawing left for the unit view and the
// reports, and the drawing and print settings stored with the unit row.
// Owned by offer/OfferDraw.cpp (the unit view and the report cells read it);
// COffer derives from it.
#include <QRect>
#include <array>

namespace zan {

struct OffertaDisegno {
    bool DisegnoVersoSinistra = false; // set by the unit drawing for the sections it draws right to left
    // What the last drawing left: the rise (largest symbol height, or the
    // running bottom beside a stacking position), the two measured extents,
    // the unit outline and the split symbol's box.
    struct StatoDisegno {
        int xRiga = 0, xRipresa = 0, xMandata = 0;
        int offSopraRip = 0, offSopraMand = 0, offSopraRip0 = 0, offSopraMand0 = 0;
        int estensione1 = 0, estensione2 = 0;
        int altezza = 0;
        std::array<int, 4> contorno{};
        QRect rettDivisione;
        bool registra = false;
        int ultimoX = 0, ultimaEstensione = 0;
    } Disegno;
    // The upper extent the unit view reads after a drawing (the rise), and
    // the width of the extra items drawn beside the unit.
    int GetAltezzaSopra() const { return Disegno.altezza; }
    int LarghezzaExtra = 0;
    // A further layout flag: set, the unit view keeps the larger top margin.
    int LayoutExtra = 0;

    // Unit drawing and print settings stored with the unit row
    int Zoomfactor = 100;
    double Rappyx = 1.0;
    bool PrintScaledPrn = true, DrawXScaledPrn = false;
};

} // namespace zan
