#pragma once
// The remote project dialog as the main frame's open command calls it: the
// user picks a shared offer of the cloud store; true with the choice filled
// on OK, false when the dialog was closed otherwise.
#include "cloud/RemoteSync.h"

class QWidget;

namespace zan {

bool ChooseRemoteProject(QWidget* parent, RemoteProjectChoice& out);

} // namespace zan
