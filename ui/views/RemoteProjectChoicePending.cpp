// Stands in for the remote project dialog until it is built: nothing is
// chosen.
#include "ui/views/RemoteProjectChoice.h"

namespace zan {

bool ChooseRemoteProject(QWidget*, RemoteProjectChoice&) {
    return false;
}

} // namespace zan
