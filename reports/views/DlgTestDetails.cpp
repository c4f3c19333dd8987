#include "reports/views/DlgTestDetails.h"

namespace zan {

int ApriDettaglioTest(const ContestoDettaglioTest&, QWidget*) {
    return 0;
}

} // namespace zan
