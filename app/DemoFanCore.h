#pragma once
// The headless run's lines of the demo fans' own figures: the chosen fan,
// its working data, its SFP and the Eurovent class and ErP tier of the unit
// it is priced in.
#include <QString>
#include <QTextStream>

namespace zan {

class COffer;
class CVentMandata;

// Demo fan n in the demo unit of its size (seven sections), taken into the
// unit's fan section as the fan selection takes a fan; null with the reason
// when the unit cannot be built or has no fan section.
CVentMandata* VentDemoNellaSuaUnita(COffer& o, int n, QString* why);

// Each demo fan in the demo unit of its size (seven sections), the unit
// priced: the fan, its working point and motor, its SFP line, and the unit's
// Eurovent class, SFPint and ErP tier; a figure left blank says why.
void PrintVentiDatiDemo(QTextStream& out);

} // namespace zan
