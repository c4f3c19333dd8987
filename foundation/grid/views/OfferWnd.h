#pragma once
// CGXOfferWnd: the read-only list of offers in the offer selection dialog.
// It lists the current user's offers by year and number or by customer,
// newest first, and reports a double click as the dialog's OK.
#include "foundation/grid/OfferSearch.h"
#include "platform/db/Database.h"
#include "platform/grid/views/GridTableView.h"

namespace zan {

class CGXOfferWnd : public grid::GridTableView {
    Q_OBJECT
public:
    explicit CGXOfferWnd(QWidget* parent = nullptr);

    // The offers database, the current user and whether this is internal use.
    void SetSession(const db::Database& offers, const QString& userName, bool internalUse);

    virtual void OnInitialUpdate();
    // Both replace the rows; on failure the errors are shown one by one and
    // the list keeps its rows. True when the query ran.
    bool SearchByNumber(int year, int number, int company);
    bool SearchByCustomer(const QString& customer, int company, int year);

    grid::GridParam& param() { return param_; }

Q_SIGNALS:
    // A double click on any cell.
    void offerChosen();

private:
    bool run(const OfferQuery& query);
    void applyHeaders();

    grid::GridParam param_;
    db::Database offers_;
    QString user_;
    bool internal_ = false;
};

} // namespace zan
