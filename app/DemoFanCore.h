#pragma once
// The headless run's lines of the demo fans' own figures: the chosen fan,
// its working data, its SFP and the Eurovent class and ErP tier of the unit
// it is priced in.
#include <QTextStream>

namespace zan {

// Each demo fan in the demo unit of its size (seven sections), the unit
// priced: the fan, its working point and motor, its SFP line, and the unit's
// Eurovent class, SFPint and ErP tier; a figure left blank says why.
void PrintVentiDatiDemo(QTextStream& out);

} // namespace zan
