// The printed report of a unit and its price summary line.
#include "offer/Offer.h"
#include "offer/ReportStampa.h"

namespace zan {

void COffer::BuildReportStampa(IReportStampa*, int, IWaitProgress*) {}

} // namespace zan
