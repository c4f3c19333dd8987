#pragma once
// The rows of the unit property pane: a read-only summary of the current
// unit (offer header, controls status of line 2, Ecodesign figures and the
// transport modules), built without widgets so that it can be checked
// directly.
#include <QString>

#include <optional>
#include <vector>

namespace zan {

class COffer;

struct UnitPropertyRow {
    enum Colour { Plain, Good, Bad }; // Good: RGB(0,128,0), Bad: RGB(128,0,0)
    QString name, value;
    Colour colour = Plain;
};

struct UnitPropertyGroup {
    QString name;
    std::vector<UnitPropertyRow> rows;
    bool expanded = true;
    bool erp = false; // the Ecodesign group (its expanded state is kept)
};

// The groups of the pane for the offer's current unit: the header, the
// controls status (product line 2), the Ecodesign group when the offer
// computes Ecodesign data (expanded as `erpExpanded`) and the modules.
// Nothing when the unit's sections are not all calculated.
std::optional<std::vector<UnitPropertyGroup>> UnitPropertyGroups(COffer& offer, int productLine,
                                                                 bool erpExpanded);

// The module rows alone (the fourth step of the fill).
std::vector<UnitPropertyRow> UnitModuleRows(COffer& offer, int productLine);

} // namespace zan
