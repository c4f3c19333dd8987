#pragma once
// What the print-text files of the offer share: the text tables and the
// number formats of the field codes.
#include <QLocale>
#include <QString>

namespace zan::stampa {

// Print text and edition print text by number (a blank while the table is
// closed, empty when the text is missing).
QString Testo(int id);
QString TestoEdizione(int id);
// A single blank for an empty text.
QString Vuoto(const QString& t);
// "%.0f" of the value, and of the value rounded half away from zero first.
QString F0(double v);
QString F0Arrotondato(double v);
// The screen language is Italian (Options\Language, "Italiano" when unset).
bool LinguaItaliana();
// The locale of the document's language, the print texts' table (a
// language named in its own words or in English: "Italiano", "English");
// the user's locale when the table is closed or names no known language.
QLocale LocaleDocumento();
QLocale LocaleLingua(const QString& lingua);

} // namespace zan::stampa
