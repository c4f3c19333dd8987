#pragma once
// What the fan chart dialog and its printout need of a fan section.
#include <QString>

class CGXFanGraphControl;

class IFanChartSection {
public:
    virtual ~IFanChartSection() = default;
    // Fills the chart with the fan's curves.
    virtual void DrawGrafico(CGXFanGraphControl& chart) = 0;
    // The technical description of a grid-label code ("/v%d").
    virtual QString GetDescrizioneTecnica(const QString& code) = 0;
    // The fan lies in the return-air part of the unit.
    virtual bool IsRipresa() const = 0;
    // Of the section's offer: its year and its progressive number in the year.
    virtual int OfferYear() const = 0;
    virtual int OfferNumber() const = 0;
};
