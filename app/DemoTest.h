#pragma once
// The headless run's line of the offer regression test.
#include <QString>
#include <QTextStream>

namespace zan {

struct StartupInfo;

// Runs the regression test on copies of the shipped test offers and results
// databases in `cartella`/test/: a first run stored and validated as the
// tester would (its documents archived in test/RISULTATI/), a second run
// judged against it (POSITIVO), and a third after one price row of the
// price list (a copy of the prices database) was raised, judged NEGATIVO
// with the machines that differ and the PDF comparison of the first one's
// price detail (its report's path). The shipped databases stay as they are.
void PrintTestRegressioneDemo(const StartupInfo& info, const QString& cartella, QTextStream& out);

} // namespace zan
