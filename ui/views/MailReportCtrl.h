#pragma once
// The report grid the bill-of-materials view lists its rows in, grouped by
// its columns (the bill: the module label, then the group caption), with a
// background colour per row and check-box cells. Rows dated on the same
// calendar day fall into one group of the date columns (7 and 8), captioned
// "column: date".
#include "reports/views/ReportCtrl.h"

namespace zan {

class CMailReportCtrl : public CReportCtrl {
    Q_OBJECT
public:
    static constexpr int kDateColumns[] = {7, 8};

    explicit CMailReportCtrl(QWidget* parent = nullptr);
    ~CMailReportCtrl() override;

    // Date columns compare by calendar day; other columns as the report grid.
    int CompareGroup(const Row& row1, const Row& row2, int column) const override;
    QString GetGroupName(int column, const QVariant& item) const override;
    // Dates shown in the user's locale.
    QVariant DisplayValue(int column, const QVariant& value) const override;
};

} // namespace zan
