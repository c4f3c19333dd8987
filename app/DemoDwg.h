#pragma once
// The headless run's line of the production drawing.
#include <QString>
#include <QTextStream>

namespace zan {

class COffer;
struct StartupInfo;

// Opens the production template of the product line for the unit, puts a
// row of the block library's blocks on it with one dimension of each kind
// (horizontal, vertical, leader), and writes it as DXF and PNG into
// `cartella`/produzione.dxf and .png, printing what it drew and the paths.
void PrintDisegnoProduzioneDemo(const StartupInfo& info, COffer& offer, const QString& cartella,
                                QTextStream& out);

} // namespace zan
