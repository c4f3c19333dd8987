#pragma once
// The report print view as the offer drives it when it builds the printed
// report of a unit: the view implements this (in reports/), the offer's
// report build calls it, the sections append their grids through the
// IStampaReport part.
#include "sections/framework/ReportSheet.h"

#include <QString>

namespace zan {

class COffer;
class IStatusProgress;

class IReportStampa : public IStampaReport {
public:
    // Empties the report (a report of one row).
    virtual void ClearReport() = 0;
    // The unit's cover layouts, then a page break.
    virtual void StartReport(COffer* offer, IStatusProgress* progress) = 0;
    // The module page head; the offer holds the current module's print values.
    virtual void AddModuleHeader(COffer* offer, IStatusProgress* progress) = 0;
    // The unit's footer pages (footer, glossary, Ecodesign page, module list,
    // diagram and CAD pages as the print options ask).
    virtual void AddReportFooter() = 0;
    // A forced page break after the last row.
    virtual void AddPageBreak() = 0;
    // The footer layout name; empty skips the footer layout.
    virtual void SetReportFooterName(const QString& name) = 0;
    virtual QString GetReportFooterName() const = 0;
    // Set while the report is built.
    virtual void SetLocked(bool locked) = 0;
};

} // namespace zan
