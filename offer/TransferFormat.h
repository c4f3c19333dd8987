#pragma once
// The offer transfer file (*.txp), the parts its writer and its reader share:
// the list of a unit row's child tables, the kinds of the carried columns,
// and the SQL-like literals of a values line.
//
// The file is UTF-16LE text without byte-order mark, one line feed after
// every line. A values line joins one literal per carried column with ",":
//   NULL                 a NULL of any kind
//   -12, 0.125           numbers, full stop as the decimal mark, no exponent
//   #12-31-2019#         a date, month-day-year
//   'L''unità, sala 2'   a text, its single quotes doubled; a line break
//                        inside a text is written as it is, so a values line
//                        goes on over the following lines while a quote is open
// Files of the older writer carry NULL as 0, 0.0, '' or #12-31-88#; the last
// reads as a NULL date. A memo goes into a block of its own after the row:
// "[MEMO=column]" and the memo as one text literal (older files: the raw
// text between two quotes, ending at the first line that ends with a quote).
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace zan::txp {

// A child table of a unit row: its name, the column that holds the unit-row
// key, and the 1-based position of its own key column (0: it has none).
struct TabellaFiglia {
    const char* nome;
    const char* colonnaRiga;
    int posizioneChiave;
};
// In the order the writer visits them for every unit row.
extern const std::array<TabellaFiglia, 21> kTabelleFiglie;
// The entry of a table name (without regard to case); null for a table
// outside the list.
const TabellaFiglia* TrovaTabellaFiglia(const QString& nome);

// The kind of a column, from its declared type in the offers schema.
enum class TipoColonna { Intero, Reale, Valuta, Data, Testo, Memo };
// INTEGER, REAL, CURRENCY, DATE TEXT, MEMO TEXT, TEXT (without regard to
// case); nothing for any other declaration.
std::optional<TipoColonna> TipoDaDichiarazione(const QString& dichiarato);

// The link columns, written negated: IDSezOfferta, IDOFFER, IDOFFERRIGHE,
// IDOFFERTA (without regard to case).
bool IsColonnaLegame(const QString& colonna);

// A name that may enter a statement: letters, digits and underscores only.
bool IsNomeSemplice(QStringView nome);

// ---- Writing ---------------------------------------------------------------------
QString LetteraleNull();
QString LetteraleIntero(qint64 valore);
// The shortest decimal text that reads back as the same double; NULL for a
// value that is not finite.
QString LetteraleReale(double valore);
// Ten-thousandths of a currency unit, with five decimals (12.5 → 12.50000).
QString LetteraleValuta(qint64 decimillesimi);
QString LetteraleData(const QDate& data);
QString LetteraleTesto(const QString& testo);
// The literal of a stored value of a column of the kind (a null value gives
// NULL). Link columns go negated: pass negato. A stored value that does not
// fit the kind is written by what it holds (a number as a number, anything
// else as a text), so nothing is lost.
QString Letterale(TipoColonna tipo, const QVariant& valore, bool negato = false);

// ---- Reading ---------------------------------------------------------------------
// One literal of a values line.
struct Valore {
    enum class Tipo { Null, Numero, Data, Testo };
    Tipo tipo = Tipo::Null;
    QString testo; // a number as written, or a text with its quotes undoubled
    QDate data;
};

// Splits a values text into its literals; false with the reason on anything
// that is not a list of literals.
bool LeggiValori(QStringView testo, std::vector<Valore>& valori, QString* errore = nullptr);
// One text literal standing alone (a memo block); nothing when the text is
// not exactly one.
std::optional<QString> LeggiTestoSolo(QStringView testo);
// Whether the text ends inside a quoted text (a values line goes on).
bool QuotaAperta(QStringView testo);

// The value a literal stores in a column of the kind: a whole number for
// INTEGER, a double for REAL, a double rounded to ten-thousandths for
// CURRENCY, ISO "yyyy-MM-dd" for a date (a text that is an ISO date, or date
// and time, or empty, is kept as it is), the text for texts and memos; a null
// QVariant for NULL. Nothing, with the reason, for a literal that does not
// suit the column (a text into a number column, a fraction into a whole
// number, a number out of range).
std::optional<QVariant> ValorePerColonna(const Valore& valore, TipoColonna tipo, QString* errore = nullptr);

// The lines of a decoded file, split at line feeds only.
class LettoreRighe {
public:
    explicit LettoreRighe(const QString& testo);
    bool Fine() const { return prossima_ >= righe_.size(); }
    // The next line without taking it (empty at the end).
    QString Guarda() const;
    // Takes the next line; false at the end.
    bool Leggi(QString& riga);
    // Takes a values text: the next line, and the following ones while a
    // quote is open (joined with line feeds). False at the end, or when the
    // file ends inside a quote.
    bool LeggiValoriRiga(QString& testo);
    // Takes a memo: one text literal over one or more lines, else the older
    // writer's raw form (up to the first line that ends with a quote, the
    // text between the first and the last character, lines joined with line
    // feeds). Nothing, and nothing taken, when neither form is there.
    std::optional<QString> LeggiMemo();
    // 1-based number of the line taken last.
    int NumeroRiga() const { return int(prossima_); }

private:
    QStringList righe_;
    qsizetype prossima_ = 0;
};

// A tag line "[KEY = value]": the key and the value (both trimmed), or
// nothing for a line that is not a tag.
struct Tag {
    QString chiave;
    QString valore;
};
std::optional<Tag> LeggiTag(const QString& riga);

// UTF-16LE bytes without byte-order mark → text; nothing for an odd length,
// a broken surrogate pair or a NUL character.
std::optional<QString> DecodificaUtf16(const QByteArray& byte);
// Text → UTF-16LE bytes without byte-order mark.
QByteArray CodificaUtf16(const QString& testo);

} // namespace zan::txp
