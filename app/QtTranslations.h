#pragma once
// Qt's own texts (the standard buttons of message boxes and dialogs, the
// toolkit's file, print and input dialogs, the edit fields' context menus)
// in the program's language, from the translations Qt installs.
#include <QLocale>
#include <QString>

namespace zan {

// The locale of a language of the language database (a LINGUAGGI name, the
// value of Options\Language): the language whose English or own name it is,
// compared without case ("Italiano", "English", "Deutsch"). The C locale
// when it names no language.
QLocale LocaleOfLanguage(const QString& language);

// Installs Qt's translation (qtbase_<language>.qm of Qt's translations
// folder) for the language on the application, in place of the one
// installed before. False when Qt has no translation for it: Qt's own texts
// are then English, which is no error. The first call also installs the
// translation of the lower layers' texts (the file writes' failures) from
// the screen language's text table.
bool InstallQtTranslations(const QString& language);

} // namespace zan
