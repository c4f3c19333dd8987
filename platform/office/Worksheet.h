#pragma once
// A worksheet of numbers and texts addressed by cell names ("B108") or by
// 0-based row and column, with the look a template gives it (fonts, column
// widths, row heights, frozen panes, page set-up), and a workbook of several
// sheets. Both are saved as an .xlsx file written to a temporary file and put
// in place whole or not at all.
#include <QString>
#include <QVariant>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace zan {

// How a cell looks. Fields left at their defaults take the workbook's.
struct FormatoCella {
    enum Allineamento : int { Generale = 0, Sinistra, Centro, Destra };
    enum Verticale : int { Basso = 0, Alto, Mezzo };
    QString font;          // empty: the workbook's font
    double dimensione = 0; // points; 0: the workbook's size
    bool grassetto = false, corsivo = false, aCapo = false, bordo = false;
    int allineamento = Generale;
    int verticale = Basso;
    int rotazione = 0; // degrees, -90 to 90
    int sfondo = -1;   // 0xRRGGBB, -1 none
    int numero = 0;    // a built-in number format of the office programs (14 a date); 0 general
    bool operator==(const FormatoCella&) const = default;
    bool operator<(const FormatoCella& o) const {
        return std::tie(font, dimensione, grassetto, corsivo, aCapo, bordo, allineamento, verticale,
                        rotazione, sfondo, numero) < std::tie(o.font, o.dimensione, o.grassetto, o.corsivo,
                                                              o.aCapo, o.bordo, o.allineamento, o.verticale,
                                                              o.rotazione, o.sfondo, o.numero);
    }
};

class Worksheet {
public:
    // Excel's limits: 1048576 rows, 16384 columns, names of 31 characters.
    static constexpr int kMaxRighe = 1048576;
    static constexpr int kMaxColonne = 16384;
    static constexpr int kMaxNome = 31;

    explicit Worksheet(QString nome = QStringLiteral("Foglio1")) : nome_(std::move(nome)) {}

    // Sets a cell to a number or a text; false, and nothing set, for a name
    // that is not a cell ("A1" to "XFD1048576").
    bool SetCella(const QString& cella, double valore);
    bool SetCella(const QString& cella, const QString& testo);
    // The same by 0-based row and column; false outside the sheet.
    bool SetCella(int riga, int colonna, double valore);
    bool SetCella(int riga, int colonna, const QString& testo);
    // A value keeping its type: numbers stay numbers, booleans booleans,
    // texts (and everything else, by its text form) texts; an invalid or null
    // value empties the cell. A NaN or an infinity is saved as its text;
    // dates and times as the office programs' day numbers in a date format.
    bool SetValore(int riga, int colonna, const QVariant& valore);
    // The cell's value; invalid for an empty cell or a bad name.
    QVariant Cella(const QString& cella) const;
    QVariant Cella(int riga, int colonna) const;
    int NumeroCelle() const { return int(celle_.size()); }
    const QString& Nome() const { return nome_; }
    void SetNome(QString nome) { nome_ = std::move(nome); }

    // The look: a cell's own format, a row's height (points) and format, a
    // column's width (characters; 0 hides it) and format. False outside the sheet.
    bool SetFormato(int riga, int colonna, const FormatoCella& formato);
    bool SetAltezzaRiga(int riga, double altezza);
    bool SetFormatoRiga(int riga, const FormatoCella& formato);
    bool SetLarghezzaColonna(int colonna, double larghezza);
    bool SetFormatoColonna(int colonna, const FormatoCella& formato);
    std::optional<double> AltezzaRiga(int riga) const;
    std::optional<double> LarghezzaColonna(int colonna) const;
    // The format a cell is shown with: its own, else its row's, else its column's.
    std::optional<FormatoCella> FormatoEffettivo(int riga, int colonna) const;
    // Rows above `riga` and columns left of `colonna` stay in place.
    void SetBlocco(int riga, int colonna) { blocco_ = {riga, colonna}; }
    // Printed landscape (else portrait), as wide as one page when asked.
    void SetPagina(bool orizzontale, bool unaPaginaInLarghezza) {
        orizzontale_ = orizzontale;
        adatta_ = unaPaginaInLarghezza;
    }

    // Writes the sheet as an .xlsx workbook; false with the reason in `errore`.
    // The name is cut to 31 characters.
    bool Salva(const QString& path, QString* errore = nullptr) const;

    // Row and column (0-based) of a cell name; false for a bad name.
    static bool Posizione(const QString& cella, int& riga, int& colonna);
    // A sheet name the office programs take: 1 to 31 characters, none of
    // []:*?/\ and no apostrophe at either end. False, with the reason.
    static bool NomeValido(const QString& nome, QString* perche = nullptr);

private:
    friend class Workbook;
    struct Riga {
        std::optional<double> altezza;
        std::optional<FormatoCella> formato;
    };
    struct Colonna {
        std::optional<double> larghezza;
        std::optional<FormatoCella> formato;
    };
    QString nome_;
    std::map<std::pair<int, int>, QVariant> celle_; // (row, column) -> value
    std::map<std::pair<int, int>, FormatoCella> formati_;
    std::map<int, Riga> righe_;
    std::map<int, Colonna> colonne_;
    std::pair<int, int> blocco_{0, 0};
    bool orizzontale_ = false, adatta_ = false;
};

// Sheets in order, with the workbook's font.
class Workbook {
public:
    std::vector<Worksheet> fogli;
    QString font = QStringLiteral("Calibri");
    double dimensione = 11;

    // Writes every sheet; false with the reason in `errore` (also for a sheet
    // name the office programs refuse or two names alike but for case), and
    // nothing written then.
    bool Salva(const QString& path, QString* errore = nullptr) const;
};

} // namespace zan
