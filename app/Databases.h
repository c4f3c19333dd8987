#pragma once
// The database step of the start: the nine application data sources opened
// from the archive and offers folders, in the usual order, and the four text
// tables opened on the language databases.
#include <QString>
#include <QTextStream>

namespace zan {

struct StartupInfo;

// Opens the data sources (the test offers only in internal use and when the
// file is there) and the text tables. On failure returns false with the text
// the user must see ("Unable to open macchine MDB", ...); what was opened
// stays open until CloseApplicationDatabases.
bool OpenApplicationDatabases(const StartupInfo& info, QString& errorText);
void CloseApplicationDatabases();

// What the start-up tables hold (rows of each table, -1 for a recordset that
// is not open), and the tables that failed to load.
void PrintStartupTables(QTextStream& out);

// Loads the section catalogue from the opened machines and prices databases
// of the product line, builds the demo unit of the demo range and prints its
// sections with their figures. False with the reason when that fails.
bool PrintDemoUnit(const StartupInfo& info, QTextStream& out, QString& errorText);

} // namespace zan
