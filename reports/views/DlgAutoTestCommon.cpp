#include "reports/views/DlgAutoTestCommon.h"

namespace zan {

int ApriDialogoTest(const ContestoDialogoTest&, QWidget*) {
    return 0;
}

} // namespace zan
