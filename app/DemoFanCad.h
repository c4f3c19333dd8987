#pragma once
// The headless run's figures of the fans' casing and module drawing.
class QTextStream;

namespace zan {

// For each demo fan of the middle demo size, behind a plenum and a filter:
// its outlet openings, the panels it leaves out, the profiles it adds and
// the blocks of its module drawing.
void PrintFanCadDemo(QTextStream& out);

} // namespace zan
