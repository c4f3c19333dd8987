#pragma once
// The dialogs start-up shows on a desktop: the archive-path dialog in its
// start-up mode (built-in texts, the language database is not open yet).
namespace zan {

class CZanStartup;

void InstallStartupDialogs(CZanStartup& startup);

} // namespace zan
