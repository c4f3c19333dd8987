#pragma once
// What the air-treatment sheet needs of the offer: its list of chart points,
// which the offer owns and rebuilds. The sheet holds the list only weakly, so
// a list that went away with its offer is never drawn.
#include "airprops/charts/ChartPoints.h"

#include <functional>
#include <memory>

class IPuntiDiagrammaOwner {
public:
    virtual ~IPuntiDiagrammaOwner() = default;
    // Rebuilds the list from the air states of the unit's sections.
    virtual void FillPuntiDiagramma() = 0;
    // The list as it stands (never null while the owner lives).
    virtual std::shared_ptr<const PuntiDiagramma> GetPuntiDiagramma() const = 0;
};

// The offer of the document active in the main window, or null when none is open.
using ActiveOfferProvider = std::function<IPuntiDiagrammaOwner*()>;
