#pragma once
// The headless run's lines of the fan selection on the demo units.
#include <QTextStream>

namespace zan {

// Each demo fan's choices (kind, maker, series, twin, fan wall) in the demo
// unit of its size, the selection run on them as "Seleziona" runs it: the
// fans found, the one taken with its speed, power, efficiency, motor, sound
// and SFP; a fan not chosen says why.
void PrintVentiSelezioneDemo(QTextStream& out);

} // namespace zan
