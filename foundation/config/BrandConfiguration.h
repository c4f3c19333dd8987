#pragma once
// Option lookups and the brand configuration.
//
// What differs between the brands (profile key, names shown, release text,
// customer codes, numeric engineering parameters) comes from the brand
// configuration file that ships enciphered beside the program. Start-up
// deciphers it in memory (DecipherFile), reads it into the global option maps
// (ReadBrandConfiguration), and from then on the program asks the maps
// through GetConfigNumber and GetConfigString.
//
// The file, once deciphered, is text of lines: "[NAME]" section headers and
// key=value lines; 8-bit (UTF-8, or Latin-1 when it is not valid UTF-8) or
// UTF-16 (little or big endian, with or without a byte-order mark). Section
// names and keys are case-sensitive. Where a section's lines go:
//   MENUITEMTODELETE     value as integer appended to theMenuItemsToDelete
//   SETAHU_CTRLSTOHIDE   value as integer appended to theSizeDialogHiddenControls
//   PRINTOFFER           thePrintOfferOptions[key] = value as integer
//   KEY, CLOUD, REMOTE, WS_MUNTERS   theConfigStrings[key] = value
//   CFGBRAND             theConfigStrings["CFGBRAND_" + key] = value, except
//                        BRANDCOMPANY: theConfigNumbers["CFGBRAND"] = integer;
//                        the header itself sets theConfigNumbers["CFGBRAND"] = 1
//   INFO                 theConfigStrings["INFO_" + key] = value
//   any other, and lines before the first header
//                        theConfigNumbers[key] = value as integer
// A line is trimmed; the key is the text before the first "=" as it stands
// (so "KEY =1" stores "KEY "), the value the trimmed text after it. Blank
// lines are key lines with an empty key and value. "As integer" takes the
// leading decimal digits with an optional sign; anything else gives 0.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// The global option maps and lists: empty until start-up fills them.
extern QMap<QString, double> theConfigNumbers;
extern QMap<QString, QString> theConfigStrings;
extern QMap<QString, qint32> thePrintOfferOptions;
extern QList<qint32> theMenuItemsToDelete;
extern QList<qint32> theSizeDialogHiddenControls;

// Why a brand configuration could not be read.
enum class BrandConfigFailure {
    None,
    CannotOpen,           // the file cannot be opened or read
    NotConfigurationText, // the bytes are no configuration text (e.g. a wrong pass phrase)
    Truncated,            // UTF-16 text cut inside a character
};

// A short description of the failure, for logs (no file content).
QString BrandConfigFailureText(BrandConfigFailure failure);

// Reads a plain brand configuration file into the maps. False when the file
// cannot be opened or its bytes are not configuration text; the maps are
// then left exactly as they were. On success the lists, thePrintOfferOptions
// and theConfigStrings are emptied first; theConfigNumbers keeps its entries,
// which the file's keys overwrite.
bool ReadBrandConfiguration(const QString& path, BrandConfigFailure* failure = nullptr);
// Empties every map a brand configuration fills (a read keeps the numbers
// of an earlier one).
void ClearBrandConfiguration();
// The same for the bytes of a configuration in memory (e.g. deciphered).
bool ReadBrandConfiguration(const QByteArray& bytes, BrandConfigFailure* failure = nullptr);

// Decodes the bytes of a configuration into text and checks that they are
// configuration text: no NUL or control characters other than tab, line
// feed, carriage return, vertical tab and form feed, valid UTF-16 where the
// bytes are UTF-16, and at least one "[" header line.
bool DecodeBrandConfigurationText(const QByteArray& bytes, QString& text,
                                  BrandConfigFailure* failure = nullptr);

// A configuration value read as an integer: the leading decimal digits with
// an optional sign (after leading blanks), clamped to 32 bits; otherwise 0.
qint32 ConfigValueToInt(QStringView value);

// The number stored under key in theConfigNumbers, -1 when absent.
double GetConfigNumber(const QString& key);
// The text stored under key in theConfigStrings, empty when absent.
QString GetConfigString(const QString& key);

// The field of text that begins at position, up to the separator; position
// moves past the separator (by one character). At or past the end of the
// text: empty, position unchanged. No separator after position: the rest of
// the text, and position moves to the end. A negative position counts as 0.
QString CutField(const QString& text, int& position, const QString& separator);

// Deciphers the enciphered file source into plain (RC4 keyed by the MD5 of
// the pass phrase's bytes). 1 on success; 0 when the file cannot be read or a
// cryptography step fails (plain is then empty). error, when given, says why
// (never the pass phrase).
int DecipherFile(const QString& source, QByteArray& plain, const QByteArray& passPhrase,
                 QString* error = nullptr);

// The pass phrase of the brand configuration, from the first of:
//   the environment variable ZAN_CONFIG_PASSPHRASE,
//   [Security] ConfigPassPhrase in $XDG_CONFIG_HOME/Zan/Zan.ini,
//   [Security] ConfigPassPhrase in Zan.ini in the program's folder.
// Its UTF-8 bytes; empty when none is set. Never log or show it.
QByteArray ConfigPassPhrase(const QString& programFolder);
