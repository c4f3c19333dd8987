#pragma once
// The headless run's cloud sharing: the demo offer shared, listed, opened by
// a second user (held), refused to a third, released and opened again, each
// step with the lock state the store keeps, then the status records these
// steps wrote.
#include <QTextStream>

namespace zan {

class CCloudManager;
struct CloudSettings;
struct StartupInfo;

// With the cloud switched off (`disabled`: Options NOCLOUD 1; Options
// CLOUDACT not 1; the manager not ready; the brand configuration without
// remote projects; no user number) one line says why and nothing else
// happens. Otherwise, all on the manager's company (its partition and
// container): the demo offer of the archive folder's offerteDemo.mdb,
// copied into a private temporary folder, shared by the profile's user
// (Options IDUTENTE, AGENZIA); the two users after it each open it into a
// private copy of the offers folder's empty offerte.mdb. The run's own
// databases are not touched. `settings` are the manager's (the status
// records are read with them).
void PrintCloudDemo(const StartupInfo& info, CCloudManager& cloud, bool disabled,
                    const CloudSettings& settings, QTextStream& out);

} // namespace zan
