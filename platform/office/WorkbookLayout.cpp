/*
 * Parses the text of a template layout line by line and turns the result into a ready Worksheet.
 * Leggi reads the file and passes its bytes to Analizza, which feeds the lines that are neither
 * blank nor comments to one Lettore. Lettore splits each line into words with Parole, picks a
 * handler by the first word and fills a WorkbookLayout. Lines are handled strictly in order: the
 * version comes first, and a style must stand above the lines that use it. NuovoFoglio later
 * replays the collected columns, rows and texts on a new sheet; the workbook font is not part of
 * that sheet and is given separately.
 */
#include "platform/office/WorkbookLayout.h"

#include <QFile>
#include <QStringList>

namespace zan {

namespace {

// The words of a line; a quoted text is one word. False for an open quote.
bool Parole(const QString& riga, QStringList& out) {
    out.clear();
    int i = 0;
    const int n = int(riga.size());
    while (i < n) {
        while (i < n && riga[i].isSpace())
            ++i;
        if (i >= n) break;
        // Each pass of the outer loop adds one word, even an empty one, so the two quotes in text
        // A1 "" still count as the text argument.
        QString parola;
        bool apertaVirgolette = false;
        // A word runs to the next blank outside quotes: size=12, "a b",
        // font="Liberation Sans".
        while (i < n && (apertaVirgolette || !riga[i].isSpace())) {
            const QChar c = riga[i];
            if (c == u'"') {
                // Only inside quotes does a pair of quotes stand for one. In "say ""hi""" the
                // first quote opens, each inner pair adds one quote and the last closes, which
                // gives say "hi".
                if (apertaVirgolette && i + 1 < n && riga[i + 1] == u'"') {
                    parola += u'"';
                    i += 2;
                    continue;
                }
                apertaVirgolette = !apertaVirgolette;
                ++i;
                continue;
            }
            parola += c;
            ++i;
        }
        if (apertaVirgolette) return false;
        out << parola;
    }
    return true;
}

// A column name ("A" to "XFD") as a 0-based index; -1 when it is none.
int Colonna(const QString& nome) {
    // The row 1 is added only so that Posizione can do the parsing: "D" is tried as "D1" and gives
    // 3.
    int r, c;
    return Worksheet::Posizione(nome + QLatin1Char('1'), r, c) ? c : -1;
}

// Both limits are included, and `out` is written only on success, so the caller's value survives a
// refused text.
bool Numero(const QString& testo, double minimo, double massimo, double& out) {
    bool ok = false;
    const double v = testo.toDouble(&ok);
    if (!ok || v < minimo || v > massimo) return false;
    out = v;
    return true;
}

// Reads one layout into `l_`, keeping between lines whether the version and a sheet name have been
// seen. The handlers return true to go on, or the false of no(), which ends the reading. Both the
// layout and the error text belong to the caller and must outlive this object.
class Lettore {
public:
    Lettore(WorkbookLayout& l, QString* errore) : l_(l), errore_(errore) {}

    bool Riga(int numero, const QString& testo) {
        // Set before anything can fail, because no() puts this number into its message.
        numero_ = numero;
        QStringList w;
        if (!Parole(testo, w)) return no(QStringLiteral("a quoted text is not closed"));
        if (w.isEmpty()) return true;
        const QString cosa = w.takeFirst();
        // The first line that reaches this point must be exactly "layout 1". After it, "layout" is
        // an unknown word like any other, so the version cannot be given twice.
        if (!versione_) {
            if (cosa != QLatin1String("layout") || w != QStringList{QStringLiteral("1")})
                return no(QStringLiteral("the first line must be \"layout 1\""));
            versione_ = true;
            return true;
        }
        if (cosa == QLatin1String("sheet")) return foglio(w);
        if (cosa == QLatin1String("font")) return font(w);
        if (cosa == QLatin1String("style")) return stile(w);
        if (cosa == QLatin1String("column")) return colonna(w);
        if (cosa == QLatin1String("row")) return riga(w);
        if (cosa == QLatin1String("freeze")) return blocco(w);
        if (cosa == QLatin1String("page")) return pagina(w);
        if (cosa == QLatin1String("text")) return testoFisso(w);
        return no(QStringLiteral("unknown word \"%1\"").arg(cosa));
    }
    // Must be called after the last line, since what is lacking shows only then. With no line
    // read, `numero_` is still 0 and the message carries no line number; a layout without a sheet
    // is reported with the last line read.
    bool Fine() {
        if (!versione_) return no(QStringLiteral("the layout is empty"));
        if (!foglio_) return no(QStringLiteral("the layout names no sheet"));
        return true;
    }

private:
    // Returns false in every case, so that a handler can report and leave in one statement.
    // `errore_` may be null.
    bool no(const QString& perche) {
        if (errore_) *errore_ = numero_ > 0 ? QStringLiteral("line %1: %2").arg(numero_).arg(perche) : perche;
        return false;
    }
    bool foglio(const QStringList& w) {
        if (w.size() != 1) return no(QStringLiteral("\"sheet\" takes one name"));
        QString perche;
        if (!Worksheet::NomeValido(w[0], &perche)) return no(perche);
        // A further "sheet" line replaces the name, as a further "font" line replaces the font.
        l_.foglio = w[0];
        foglio_ = true;
        return true;
    }
    bool font(const QStringList& w) {
        double d = 0;
        if (w.size() != 2 || w[0].isEmpty() || !Numero(w[1], 1, 409, d))
            return no(QStringLiteral("\"font\" takes a name and a size from 1 to 409"));
        l_.font = w[0];
        l_.dimensione = d;
        return true;
    }
    // The options of a style; `chiave=valore` words other than a style's go
    // back to the caller in `resto`.
    bool opzioniStile(const QStringList& w, FormatoCella& f) {
        // A value out of range fails its own test and falls through the chain to the last branch,
        // so size=500 is reported as no style option. When an option is repeated, the last one
        // counts.
        for (const QString& p : w) {
            // The value is everything after the first equals sign, so a value may hold further
            // ones.
            const QString k = p.section(u'=', 0, 0), v = p.section(u'=', 1);
            double d = 0;
            if (p == QLatin1String("bold"))
                f.grassetto = true;
            else if (p == QLatin1String("italic"))
                f.corsivo = true;
            else if (p == QLatin1String("wrap"))
                f.aCapo = true;
            else if (p == QLatin1String("border"))
                f.bordo = true;
            else if (k == QLatin1String("size") && Numero(v, 1, 409, d))
                f.dimensione = d;
            else if (k == QLatin1String("font") && !v.isEmpty())
                f.font = v;
            else if (k == QLatin1String("align") &&
                     (v == QLatin1String("left") || v == QLatin1String("center") ||
                      v == QLatin1String("right")))
                f.allineamento = v == QLatin1String("left")     ? FormatoCella::Sinistra
                                 : v == QLatin1String("center") ? FormatoCella::Centro
                                                                : FormatoCella::Destra;
            else if (k == QLatin1String("valign") &&
                     (v == QLatin1String("top") || v == QLatin1String("center") ||
                      v == QLatin1String("bottom")))
                f.verticale = v == QLatin1String("top")      ? FormatoCella::Alto
                              : v == QLatin1String("center") ? FormatoCella::Mezzo
                                                             : FormatoCella::Basso;
            else if (k == QLatin1String("rotate") && Numero(v, -90, 90, d))
                f.rotazione = int(d);
            else if (k == QLatin1String("fill") && v.size() == 6) {
                // The six hex digits are read as one number with red in the highest byte: FF8000
                // becomes 16744448.
                bool ok = false;
                const int rgb = v.toInt(&ok, 16);
                if (!ok) return no(QStringLiteral("\"%1\" is no colour").arg(v));
                f.sfondo = rgb;
            } else
                return no(QStringLiteral("\"%1\" is no style option").arg(p));
        }
        return true;
    }
    bool stile(const QStringList& w) {
        // A name with an equals sign is refused, which catches a line such as "style size=12"
        // where the name was left out.
        if (w.isEmpty() || w[0].contains(u'=')) return no(QStringLiteral("\"style\" takes a name first"));
        if (l_.stili.count(w[0])) return no(QStringLiteral("the style \"%1\" is defined twice").arg(w[0]));
        // Filled apart from `l_.stili` and stored only when all its options are understood.
        FormatoCella f;
        if (!opzioniStile(w.mid(1), f)) return false;
        l_.stili[w[0]] = f;
        return true;
    }
    // width=, height= and style= of a column or row.
    bool misuraStile(const QStringList& w, const char* chiaveMisura, double massimo,
                     std::optional<double>& misura, std::optional<FormatoCella>& formato) {
        // Shared by columns, rows and fixed texts, which differ only in the key of the measure and
        // its upper limit. What the line does not give stays unset, and NuovoFoglio then leaves it
        // alone.
        for (const QString& p : w) {
            const QString k = p.section(u'=', 0, 0), v = p.section(u'=', 1);
            double d = 0;
            if (k == QLatin1String(chiaveMisura)) {
                if (!Numero(v, 0, massimo, d))
                    return no(QStringLiteral("%1 must be a number from 0 to %2").arg(k).arg(massimo));
                misura = d;
            } else if (k == QLatin1String("style")) {
                // The style is copied here, not referred to by name, so it has to be defined on an
                // earlier line. As stile() refuses a second definition, the copy cannot differ
                // from the stored style.
                const auto it = l_.stili.find(v);
                if (it == l_.stili.end()) return no(QStringLiteral("no style \"%1\" above").arg(v));
                formato = it->second;
            } else
                return no(QStringLiteral("\"%1\" is not understood here").arg(p));
        }
        return true;
    }
    bool colonna(const QStringList& w) {
        if (w.isEmpty()) return no(QStringLiteral("\"column\" takes a column or a range"));
        WorkbookLayout::Colonne c;
        // "D-W" gives 3 and 22. A lone "D" has no hyphen and serves as both ends.
        const QString primo = w[0].section(u'-', 0, 0), ultimo = w[0].section(u'-', 1);
        c.prima = Colonna(primo);
        c.ultima = w[0].contains(u'-') ? Colonna(ultimo) : c.prima;
        // Refuses a bad first column, a reversed range such as "W-D", and a bad last column too,
        // since its -1 is less than any valid first one.
        if (c.prima < 0 || c.ultima < c.prima)
            return no(QStringLiteral("\"%1\" is no column range").arg(w[0]));
        if (!misuraStile(w.mid(1), "width", 255, c.larghezza, c.formato)) return false;
        l_.colonne.push_back(c);
        return true;
    }
    bool riga(const QStringList& w) {
        bool ok = false;
        // With no words `ok` stays false, so the test below also catches a bare "row".
        const int n = w.isEmpty() ? 0 : w[0].toInt(&ok);
        if (!ok || n < 1 || n > Worksheet::kMaxRighe) return no(QStringLiteral("\"row\" takes a row number"));
        WorkbookLayout::Riga r;
        // The layout counts rows from 1, the sheet from 0.
        r.riga = n - 1;
        if (!misuraStile(w.mid(1), "height", 409, r.altezza, r.formato)) return false;
        l_.righe.push_back(r);
        return true;
    }
    bool blocco(const QStringList& w) {
        // Posizione sets these only when it returns true, so they are read only past the test
        // below.
        int r, c;
        if (w.size() != 1 || !Worksheet::Posizione(w[0], r, c))
            return no(QStringLiteral("\"freeze\" takes a cell"));
        // The 0-based position of the first scrolling cell is also the number of frozen rows and
        // columns: D5 gives 4 rows and 3 columns.
        l_.bloccoRiga = r;
        l_.bloccoColonna = c;
        return true;
    }
    bool pagina(const QStringList& w) {
        // Options apply from left to right, so the last of portrait and landscape wins. A "page"
        // line without options is accepted and changes nothing.
        for (const QString& p : w) {
            if (p == QLatin1String("landscape"))
                l_.orizzontale = true;
            else if (p == QLatin1String("portrait"))
                l_.orizzontale = false;
            else if (p == QLatin1String("fitwidth"))
                l_.unaPaginaInLarghezza = true;
            else
                return no(QStringLiteral("\"%1\" is no page option").arg(p));
        }
        return true;
    }
    bool testoFisso(const QStringList& w) {
        WorkbookLayout::Testo t;
        if (w.size() < 2 || !Worksheet::Posizione(w[0], t.riga, t.colonna))
            return no(QStringLiteral("\"text\" takes a cell and a text"));
        t.testo = w[1];
        // A fixed text has no measure. The key "-" makes width= and height= end in the error for
        // words not understood, and leaves style= as the useful option.
        std::optional<double> nessuna;
        if (!misuraStile(w.mid(2), "-", 0, nessuna, t.formato)) return false;
        l_.testi.push_back(t);
        return true;
    }

    WorkbookLayout& l_;
    QString* errore_;
    int numero_ = 0;
    bool versione_ = false, foglio_ = false;
};

} // namespace

bool WorkbookLayout::Analizza(const QByteArray& testo, WorkbookLayout& out, QString* errore) {
    // Everything is gathered here and moved to `out` only after Fine() agrees, so a failed reading
    // leaves the caller's layout as it was.
    WorkbookLayout l;
    Lettore lettore(l, errore);
    const QString tutto = QString::fromUtf8(testo);
    const QStringList righe = tutto.split(u'\n');
    for (int i = 0; i < righe.size(); ++i) {
        QString r = righe[i];
        if (r.endsWith(u'\r')) r.chop(1);
        const QString t = r.trimmed();
        // A # starts a comment only as the first character that is not a blank; later in a line it
        // is part of a word. Skipped lines still count in the number passed on, so messages match
        // what an editor shows.
        if (t.isEmpty() || t.startsWith(u'#')) continue;
        if (!lettore.Riga(i + 1, r)) return false;
    }
    if (!lettore.Fine()) return false;
    out = std::move(l);
    return true;
}

bool WorkbookLayout::Leggi(const QString& path, WorkbookLayout& out, QString* errore) {
    QFile f(path);
    // A template layout is a few lines; anything far larger is no layout.
    constexpr qint64 kMassimo = 1 << 20;
    // The size is checked before anything is read, so a huge file is never loaded. Exactly 1048576
    // bytes still pass.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMassimo) {
        if (errore) *errore = QStringLiteral("the template layout %1 cannot be read").arg(path);
        return false;
    }
    QString perche;
    if (!Analizza(f.readAll(), out, &perche)) {
        if (errore) *errore = QStringLiteral("the template layout %1, %2").arg(path, perche);
        return false;
    }
    return true;
}

Worksheet WorkbookLayout::NuovoFoglio() const {
    Worksheet f(foglio);
    // Entries apply in file order and set only what they give. After "column A-D width=9
    // style=num" a line "column B width=3" narrows B but leaves its style. The setters' results
    // are not looked at, as Analizza applies the same limits of 255 and 409.
    for (const Colonne& c : colonne)
        for (int k = c.prima; k <= c.ultima; ++k) {
            if (c.larghezza) f.SetLarghezzaColonna(k, *c.larghezza);
            if (c.formato) f.SetFormatoColonna(k, *c.formato);
        }
    for (const Riga& r : righe) {
        if (r.altezza) f.SetAltezzaRiga(r.riga, *r.altezza);
        if (r.formato) f.SetFormatoRiga(r.riga, *r.formato);
    }
    for (const Testo& t : testi) {
        // Stored as text even when it looks like a number, because the QString overload is the one
        // chosen.
        f.SetCella(t.riga, t.colonna, t.testo);
        if (t.formato) f.SetFormato(t.riga, t.colonna, *t.formato);
    }
    f.SetBlocco(bloccoRiga, bloccoColonna);
    f.SetPagina(orizzontale, unaPaginaInLarghezza);
    return f;
}

} // namespace zan
