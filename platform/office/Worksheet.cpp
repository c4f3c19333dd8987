/*
 * Keeps the values and looks of a sheet in sparse maps and writes whole workbooks as xlsx files
 * through libxlsxwriter. The setters check position and range and store; nothing reaches the
 * library before Workbook::Salva. That method checks the sheet names, builds the file in a
 * temporary folder, sheet by sheet, and then hands its bytes to WriteFileAtomically for the real
 * path. Formati shares the library's formats among all sheets of one save, and FormatoEffettivo
 * decides which look a cell with a value gets.
 */
#include "platform/office/Worksheet.h"

#include "platform/fileio/AtomicFile.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <xlsxwriter.h>

namespace zan {

namespace {

// Positions are 0-based, so kMaxRighe and kMaxColonne themselves are already outside. The setters
// for a whole row or column pass 0 for the other coordinate.
bool DentroFoglio(int riga, int colonna) {
    return riga >= 0 && riga < Worksheet::kMaxRighe && colonna >= 0 && colonna < Worksheet::kMaxColonne;
}

// The library's formats of one workbook, one per distinct look.
class Formati {
public:
    // Lives for one save only. The formats belong to the library's workbook and are freed by
    // workbook_close, so the pointers handed out must not be used after it.
    Formati(lxw_workbook* wb, const Workbook& libro) : wb_(wb), libro_(libro) {}

    // Calibri 11 is what the library gives a cell without a format. For any other workbook font
    // even a plain cell needs a format to carry it.
    bool FontPredefinito() const {
        return libro_.font == QLatin1String("Calibri") && libro_.dimensione == 11;
    }

    lxw_format* Di(const FormatoCella& f) {
        // Equal looks share one format, so a thousand bold cells add a single one to the workbook.
        const auto it = fatti_.find(f);
        if (it != fatti_.end()) return it->second;
        lxw_format* x = workbook_add_format(wb_);
        if (!x) return nullptr;
        // An empty font name, or a size of 0 below, means that the look does not choose one, and
        // the workbook's own is used. The byte array is kept in a variable because the library
        // takes a plain pointer to its characters.
        const QByteArray font = (f.font.isEmpty() ? libro_.font : f.font).toUtf8();
        format_set_font_name(x, font.constData());
        format_set_font_size(x, f.dimensione > 0 ? f.dimensione : libro_.dimensione);
        if (f.grassetto) format_set_bold(x);
        if (f.corsivo) format_set_italic(x);
        if (f.aCapo) format_set_text_wrap(x);
        if (f.bordo) format_set_border(x, LXW_BORDER_THIN);
        switch (f.allineamento) {
        case FormatoCella::Sinistra:
            format_set_align(x, LXW_ALIGN_LEFT);
            break;
        case FormatoCella::Centro:
            format_set_align(x, LXW_ALIGN_CENTER);
            break;
        case FormatoCella::Destra:
            format_set_align(x, LXW_ALIGN_RIGHT);
            break;
        default:
            break;
        }
        // Bottom needs no call, as it is the file format's own default.
        if (f.verticale == FormatoCella::Alto) format_set_align(x, LXW_ALIGN_VERTICAL_TOP);
        if (f.verticale == FormatoCella::Mezzo) format_set_align(x, LXW_ALIGN_VERTICAL_CENTER);
        if (f.rotazione != 0) format_set_rotation(x, int16_t(f.rotazione));
        // A positive value is the index of a built-in number format; 0 leaves the general one.
        if (f.numero > 0) format_set_num_format_index(x, uint8_t(f.numero));
        if (f.sfondo >= 0) {
            // The background colour shows only together with a pattern, so the solid one is set
            // with it.
            format_set_pattern(x, LXW_PATTERN_SOLID);
            format_set_bg_color(x, lxw_color_t(f.sfondo));
        }
        fatti_.emplace(f, x);
        return x;
    }

private:
    lxw_workbook* wb_;
    const Workbook& libro_;
    std::map<FormatoCella, lxw_format*> fatti_;
};

// A date or time as the office programs count it: days since 30 December
// 1899, the time of day as a fraction; `formato` the built-in number format
// that shows it (date, time, date and time).
double GiornoFoglio(const QVariant& v, int& formato) {
    // With this day zero, 1 January 2000 is 36526, and 18:00 on that day is 36526.75. The count
    // agrees with the office programs from 1 March 1900, day 61, onward.
    static const QDate zero(1899, 12, 30);
    constexpr double kMsGiorno = 86400000.0;
    switch (v.typeId()) {
    case QMetaType::QDate:
        formato = 14;
        return double(zero.daysTo(v.toDate()));
    case QMetaType::QTime:
        formato = 21;
        return v.toTime().msecsSinceStartOfDay() / kMsGiorno;
    default: {
        formato = 22;
        // The date and time are taken as the value itself shows them, with no change of time zone.
        const QDateTime t = v.toDateTime();
        return double(zero.daysTo(t.date())) + t.time().msecsSinceStartOfDay() / kMsGiorno;
    }
    }
}

// Writes values first, then the cells that have only a look. The first call the library refuses
// stops the writing and makes the whole save fail. `celle` and `propri` are the sheet's own maps,
// passed in because this function cannot reach its private members.
bool ScriviFoglio(lxw_worksheet* ws, const Worksheet& f, Formati& formati,
                  const std::map<std::pair<int, int>, QVariant>& celle,
                  const std::map<std::pair<int, int>, FormatoCella>& propri) {
    bool ok = true;
    // A cell without a look of its own takes the workbook's font through a
    // format of its own, unless that font is the library's default.
    const FormatoCella base;
    const bool fontPredefinito = formati.FontPredefinito();
    auto formatoDi = [&](int r, int c) -> lxw_format* {
        const std::optional<FormatoCella> e = f.FormatoEffettivo(r, c);
        // A null format is the library's way of saying that the cell has no format of its own.
        if (!e && fontPredefinito) return nullptr;
        return formati.Di(e.value_or(base));
    };
    for (const auto& [pos, valore] : celle) {
        if (!ok) break;
        const lxw_row_t r = lxw_row_t(pos.first);
        const lxw_col_t c = lxw_col_t(pos.second);
        lxw_format* x = formatoDi(pos.first, pos.second);
        switch (valore.typeId()) {
        case QMetaType::QString:
            ok = worksheet_write_string(ws, r, c, valore.toString().toUtf8().constData(), x) == LXW_NO_ERROR;
            break;
        case QMetaType::Bool:
            ok = worksheet_write_boolean(ws, r, c, valore.toBool() ? 1 : 0, x) == LXW_NO_ERROR;
            break;
        case QMetaType::QDate:
        case QMetaType::QTime:
        case QMetaType::QDateTime: {
            // A date needs a number format to be shown as one, so this works on a copy of the
            // look. GiornoFoglio replaces its `numero`, whatever it was, and therefore has to run
            // before Di looks the format up. The stored look does not change.
            FormatoCella g = f.FormatoEffettivo(pos.first, pos.second).value_or(base);
            const double giorno = GiornoFoglio(valore, g.numero);
            ok = worksheet_write_number(ws, r, c, giorno, formati.Di(g)) == LXW_NO_ERROR;
            break;
        }
        default: {
            // A number the file format cannot hold (NaN, an infinity) goes
            // in as its text, so that the office programs open the file.
            const double d = valore.toDouble();
            const char* testo = std::isnan(d) ? "nan" : d > 0 ? "inf" : "-inf";
            if (std::isfinite(d))
                ok = worksheet_write_number(ws, r, c, d, x) == LXW_NO_ERROR;
            else
                ok = worksheet_write_string(ws, r, c, testo, x) == LXW_NO_ERROR;
            break;
        }
        }
    }
    // Cells with a look and no value.
    for (const auto& [pos, formato] : propri) {
        if (!ok) break;
        // A blank written at the same position would replace the value just written.
        if (celle.count(pos)) continue;
        ok = worksheet_write_blank(ws, lxw_row_t(pos.first), lxw_col_t(pos.second), formati.Di(formato)) ==
             LXW_NO_ERROR;
    }
    return ok;
}

} // namespace

bool Worksheet::Posizione(const QString& cella, int& riga, int& colonna) {
    // One to three column letters (either case), then the row number
    // without leading zeros; ASCII only.
    int i = 0, col = 0;
    // "AB12" gives 1, then 1 * 26 + 2 = 28, so column 27 and row 11 once both are 0-based. The
    // highest name, "XFD", reaches 16384.
    const int n = int(cella.size());
    while (i < n && i < 3) {
        const char16_t c = cella[i].unicode();
        if (c >= u'a' && c <= u'z')
            col = col * 26 + (c - u'a' + 1);
        else if (c >= u'A' && c <= u'Z')
            col = col * 26 + (c - u'A' + 1);
        else
            break;
        ++i;
    }
    // Refuses a text without letters, one without digits, and a row that starts with 0. The test
    // for the end comes before the access to cella[i], which would otherwise read past the text.
    if (i == 0 || i == n || cella[i] == u'0') return false;
    long long row = 0;
    for (int j = i; j < n; ++j) {
        const char16_t c = cella[j].unicode();
        // Also catches a fourth letter, as the loop above stops after three. At most seven digits
        // are taken, so the row cannot overflow before the range is checked.
        if (c < u'0' || c > u'9' || j - i >= 7) return false;
        row = row * 10 + (c - u'0');
    }
    if (col > kMaxColonne || row < 1 || row > kMaxRighe) return false;
    // Both results are written only here, after every check, so they keep their old values on
    // failure.
    riga = int(row - 1);
    colonna = col - 1;
    return true;
}

bool Worksheet::NomeValido(const QString& nome, QString* perche) {
    // `perche` may be null when only the answer matters.
    auto no = [perche](const QString& r) {
        if (perche) *perche = r;
        return false;
    };
    if (nome.isEmpty()) return no(QStringLiteral("a sheet name is empty"));
    if (nome.size() > kMaxNome)
        return no(
            QStringLiteral("the sheet name \"%1\" is longer than %2 characters").arg(nome).arg(kMaxNome));
    // Refuses the characters that the office programs do not allow in a sheet name, and control
    // characters.
    for (const QChar c : nome)
        if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20)
            return no(QStringLiteral("the sheet name \"%1\" holds the character \"%2\"").arg(nome, c));
    if (nome.startsWith(u'\'') || nome.endsWith(u'\''))
        return no(QStringLiteral("the sheet name \"%1\" starts or ends with an apostrophe").arg(nome));
    return true;
}

bool Worksheet::SetCella(const QString& cella, double valore) {
    int r, c;
    // The position is evaluated first; when it fails, the second call is skipped and r and c are
    // never read.
    return Posizione(cella, r, c) && SetCella(r, c, valore);
}

bool Worksheet::SetCella(const QString& cella, const QString& testo) {
    int r, c;
    return Posizione(cella, r, c) && SetCella(r, c, testo);
}

bool Worksheet::SetCella(int riga, int colonna, double valore) {
    if (!DentroFoglio(riga, colonna)) return false;
    celle_[{riga, colonna}] = valore;
    return true;
}

bool Worksheet::SetCella(int riga, int colonna, const QString& testo) {
    if (!DentroFoglio(riga, colonna)) return false;
    celle_[{riga, colonna}] = testo;
    return true;
}

// Reduces any variant to the few types that ScriviFoglio writes: text, boolean, double, and date
// or time. False means only that the position is outside the sheet; emptying a cell counts as
// success.
bool Worksheet::SetValore(int riga, int colonna, const QVariant& valore) {
    if (!DentroFoglio(riga, colonna)) return false;
    if (!valore.isValid() || valore.isNull()) {
        // Only the value goes. A look set for the cell stays, and the cell is then written as a
        // blank with that look.
        celle_.erase({riga, colonna});
        return true;
    }
    switch (valore.typeId()) {
    case QMetaType::Bool:
        celle_[{riga, colonna}] = valore.toBool();
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        // Spreadsheet numbers are doubles, so whole numbers beyond 9007199254740992 (2 to the
        // 53rd) may be rounded.
        celle_[{riga, colonna}] = valore.toDouble();
        return true;
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: {
        const bool valida = valore.typeId() == QMetaType::QDate   ? valore.toDate().isValid()
                            : valore.typeId() == QMetaType::QTime ? valore.toTime().isValid()
                                                                  : valore.toDateTime().isValid();
        // An invalid date or time has no day count to write, so it empties the cell as a null
        // value does.
        if (valida)
            celle_[{riga, colonna}] = valore;
        else
            celle_.erase({riga, colonna});
        return true;
    }
    default:
        celle_[{riga, colonna}] = valore.toString();
        return true;
    }
}

QVariant Worksheet::Cella(const QString& cella) const {
    int r, c;
    if (!Posizione(cella, r, c)) return {};
    return Cella(r, c);
}

QVariant Worksheet::Cella(int riga, int colonna) const {
    const auto it = celle_.find({riga, colonna});
    // An invalid variant stands both for an empty cell and for a position outside the sheet.
    return it == celle_.end() ? QVariant() : it->second;
}

bool Worksheet::SetFormato(int riga, int colonna, const FormatoCella& formato) {
    if (!DentroFoglio(riga, colonna)) return false;
    // Looks are kept apart from values, so the two can be set in either order. A new look replaces
    // the old one whole; the two are not merged.
    formati_[{riga, colonna}] = formato;
    return true;
}

bool Worksheet::SetAltezzaRiga(int riga, double altezza) {
    if (!DentroFoglio(riga, 0) || altezza < 0 || altezza > 409) return false;
    // Creates the row's entry if needed and leaves a look already stored in it, just as
    // SetFormatoRiga leaves the height.
    righe_[riga].altezza = altezza;
    return true;
}

bool Worksheet::SetFormatoRiga(int riga, const FormatoCella& formato) {
    if (!DentroFoglio(riga, 0)) return false;
    righe_[riga].formato = formato;
    return true;
}

bool Worksheet::SetLarghezzaColonna(int colonna, double larghezza) {
    if (!DentroFoglio(0, colonna) || larghezza < 0 || larghezza > 255) return false;
    colonne_[colonna].larghezza = larghezza;
    return true;
}

bool Worksheet::SetFormatoColonna(int colonna, const FormatoCella& formato) {
    if (!DentroFoglio(0, colonna)) return false;
    colonne_[colonna].formato = formato;
    return true;
}

std::optional<double> Worksheet::AltezzaRiga(int riga) const {
    const auto it = righe_.find(riga);
    // Empty when the row has no entry, and also when its entry holds only a look.
    return it == righe_.end() ? std::nullopt : it->second.altezza;
}

std::optional<double> Worksheet::LarghezzaColonna(int colonna) const {
    const auto it = colonne_.find(colonna);
    return it == colonne_.end() ? std::nullopt : it->second.larghezza;
}

// The cell's own look wins over the row's, and the row's over the column's. The first one found is
// taken whole: a cell with a look that is only bold does not get the fill of its row.
std::optional<FormatoCella> Worksheet::FormatoEffettivo(int riga, int colonna) const {
    if (const auto it = formati_.find({riga, colonna}); it != formati_.end()) return it->second;
    if (const auto it = righe_.find(riga); it != righe_.end() && it->second.formato)
        return it->second.formato;
    if (const auto it = colonne_.find(colonna); it != colonne_.end() && it->second.formato)
        return it->second.formato;
    return std::nullopt;
}

bool Worksheet::Salva(const QString& path, QString* errore) const {
    // Works on a copy in a workbook of one sheet, which uses the default workbook font.
    Workbook libro;
    libro.fogli.push_back(*this);
    // Cuts a long name instead of failing on it; the other rules for names are still checked by
    // Workbook::Salva.
    libro.fogli.back().nome_ = nome_.left(kMaxNome);
    return libro.Salva(path, errore);
}

bool Workbook::Salva(const QString& path, QString* errore) const {
    auto fallisci = [errore](const QString& perche) {
        if (errore) *errore = perche;
        return false;
    };
    if (fogli.empty()) return fallisci(QStringLiteral("the workbook has no sheet"));
    // Names are compared without regard to case, as the office programs do, so "Data" and "DATA"
    // clash. All names are checked before any file is made.
    QSet<QString> nomi;
    for (const Worksheet& f : fogli) {
        QString perche;
        if (!Worksheet::NomeValido(f.Nome(), &perche)) return fallisci(perche);
        const QString chiave = f.Nome().toCaseFolded();
        if (nomi.contains(chiave))
            return fallisci(QStringLiteral("two sheets are named \"%1\"").arg(f.Nome()));
        nomi.insert(chiave);
    }
    // The library writes a file of its own; it is made in a private folder
    // and then put in place atomically.
    QTemporaryDir dir;
    if (!dir.isValid()) return fallisci(QStringLiteral("no temporary folder"));
    // The C library needs the path as bytes in the system's file name encoding; decodeName turns
    // it back further down.
    const QByteArray temp = QFile::encodeName(dir.filePath(QStringLiteral("foglio.xlsx")));
    lxw_workbook* wb = workbook_new(temp.constData());
    if (!wb) return fallisci(QStringLiteral("the workbook cannot be made"));
    Formati formati(wb, *this);
    bool ok = true;
    for (const Worksheet& f : fogli) {
        if (!ok) break;
        lxw_worksheet* ws = workbook_add_worksheet(wb, f.Nome().toUtf8().constData());
        if (!ws) {
            ok = false;
            break;
        }
        for (const auto& [c, col] : f.colonne_) {
            if (!ok) break;
            lxw_format* x = col.formato ? formati.Di(*col.formato) : nullptr;
            // A column that has only a look still needs a width in this call, so it gets the
            // library's default. The same holds for row heights below.
            const double w = col.larghezza.value_or(LXW_DEF_COL_WIDTH);
            lxw_row_col_options opt{};
            // Width 0 is written as a hidden column.
            opt.hidden = w == 0 ? 1 : 0;
            ok = worksheet_set_column_opt(ws, lxw_col_t(c), lxw_col_t(c), w, x, &opt) == LXW_NO_ERROR;
        }
        for (const auto& [r, riga] : f.righe_) {
            if (!ok) break;
            lxw_format* x = riga.formato ? formati.Di(*riga.formato) : nullptr;
            ok = worksheet_set_row(ws, lxw_row_t(r), riga.altezza.value_or(LXW_DEF_ROW_HEIGHT), x) ==
                 LXW_NO_ERROR;
        }
        if (ok) ok = ScriviFoglio(ws, f, formati, f.celle_, f.formati_);
        // Cell A1 as the first scrolling cell freezes nothing, so the call is made only when a row
        // or a column is to stay.
        if (f.blocco_.first > 0 || f.blocco_.second > 0)
            worksheet_freeze_panes(ws, lxw_row_t(f.blocco_.first), lxw_col_t(f.blocco_.second));
        if (f.orizzontale_) worksheet_set_landscape(ws);
        // One page wide, and as many pages tall as the rows need.
        if (f.adatta_) worksheet_fit_to_pages(ws, 1, 0);
    }
    // Called even after a failure, because it also frees the workbook with its sheets and formats.
    // The file itself is written here, so its result counts as much as `ok`.
    const lxw_error chiuso = workbook_close(wb);
    if (!ok || chiuso != LXW_NO_ERROR) return fallisci(QStringLiteral("the workbook cannot be written"));
    QFile file(QFile::decodeName(temp));
    if (!file.open(QIODevice::ReadOnly)) return fallisci(QStringLiteral("the workbook cannot be read back"));
    // Up to this point nothing has touched `path`, so an earlier failure leaves an existing file
    // there as it was. The temporary folder is removed with `dir` on return.
    return WriteFileAtomically(path, file.readAll(), errore);
}

} // namespace zan
