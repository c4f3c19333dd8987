#pragma once
// The headless run's sheet-metal files of the demo unit.
#include <QString>
#include <QTextStream>

#include <memory>

namespace zan {

class Profile;

// The demo unit built and its panels prepared as the production drawing
// prepares them; both trees of the sheet-metal pane filled and exported as
// the pane's commands export them: one DXF per part of each tab and the
// sheet information file of each tab below `cartella`/lamiere/<unit
// folder>/, the workshop workbook (and the offer's workshop files) in
// `cartella`/lamiere/officina/. Prints one line per kind of file with the
// count and where they are, and the messages told.
void ScriviLamiereDemo(const std::shared_ptr<Profile>& profile, const QString& cartella, QTextStream& out);

} // namespace zan
