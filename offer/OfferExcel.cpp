// The spreadsheet exports: the bill-of-materials grid copied as shown, and
// the labour minutes and cost of the unit per cost centre (a summary sheet
// after one sheet per transport module). Both build an .xlsx workbook from a
// template layout of the program folder's EXCEL/ folder and write it whole
// into the Excel folder (Path\ExcelPath), or where the save chooser says.
#include "offer/OfferExcel.h"

#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/gdi/ShippedFiles.h"
#include "platform/office/WorkbookLayout.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <functional>

namespace zan {

namespace {

// Columns of the labour-time sheets (0-based): B block titles, C labels,
// D to W the twenty cost centres, X centres 1 to 3, Y centres 4 to 20, Z all.
constexpr int kColTitolo = 1, kColEtichetta = 2, kColCentri = 3, kColX = 23, kColY = 24, kColZ = 25;
// The time tables of COffer are arrays of 20 as well, and the sum columns start right after this
// many centre columns (3 + 20 = 23), so the number cannot change alone.
constexpr int kCentri = 20;
// The structure-time rows the summary lists.
constexpr int kRigheStruttura = 12;
// The controls time counts in this cost centre.
constexpr int kCentroRegolazione = 7;
// Height (points) of the header row and of a caption row of the bill of materials.
constexpr double kAltezzaRiga = 35;

using Centri = std::array<double, kCentri>;

QString Pt(int id) {
    QString s;
    thePrintTextTable.GetText(id, s);
    return s;
}
// A figure as the sheets show it: rounded to two decimals, as text.
QString Cifra(double v) {
    return FormatNumber(RoundTo(v, 2), 2);
}

void Fallita(const QString& perche) {
    MessageBox(QStringLiteral("Export failed!\nError: %1").arg(perche), QStringLiteral("Error"),
               MsgButtons::Ok, MsgIcon::Error);
}

// The Excel folder: Path\ExcelPath, or (as start-up sets it when that is
// empty or relative) the documents folder's EXCEL folder. Empty when neither
// gives an absolute folder.
QString CartellaExcel(const COffer& o) {
    const IImpostazioniOfferta* imp = o.Impostazioni();
    // Without settings both folders come out empty, and the result is empty too, which Esporta
    // reports as a missing folder.
    QString c = imp ? imp->Cartella(QStringLiteral("ExcelPath"), QString()) : QString();
    if (c.isEmpty() || c.startsWith(u'.')) {
        const QString doc = imp ? imp->Cartella(QStringLiteral("DocPath"), QString()) : QString();
        c = doc.isEmpty() ? QString() : doc + QStringLiteral("\\EXCEL\\");
    }
    // The separators are converted before the path is cleaned, because the fallback above is built
    // with backslashes. A relative value without a leading dot passes the first test and is
    // refused by the absolute path test below.
    c = QDir::cleanPath(ToLocalSeparators(c));
    if (c.isEmpty() || !QDir::isAbsolutePath(c)) return {};
    return c;
}

// The file `nome` (cleaned) in `cartella`; empty when the name is none or
// would leave the folder.
QString PercorsoNelFolder(COffer& o, const QString& cartella, QString nome) {
    // nome is a copy, so the cleaning does not change the caller's string.
    o.CleanNomeFile(nome);
    for (const QChar c : nome)
        if (c.unicode() < 0x20) return {};
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")) return {};
    const QString dir = QDir::cleanPath(cartella);
    const QString path = QDir::cleanPath(dir + QLatin1Char('/') + nome);
    // The parent of the cleaned path must be the folder itself. A name still holding "../x.xlsx"
    // in /data/excel would become /data/x.xlsx, whose parent is /data, and is refused. Both sides
    // go through cleanPath, otherwise equal folders could compare as different.
    if (QFileInfo(path).path() != dir) return {};
    return path;
}

// The common road of both exports: name, chooser, template, build, save and
// the messages. `costruisci` fills the workbook from the layout; false, with
// the reason, stops the export (an empty reason: the plain "Export failed!").
QString Esporta(COffer& o, bool silent, const QString& nome, const QString& modello,
                const std::function<bool(const WorkbookLayout&, Workbook&, QString&)>& costruisci) {
    // Nothing is written before the last step, so a wrong folder, a missing template or a failed
    // build leaves no new file. The result is the path written, or an empty string on failure or
    // cancel. silent skips just the save chooser; the messages are issued in both modes.
    const QString cartella = CartellaExcel(o);
    if (cartella.isEmpty()) {
        Fallita(QStringLiteral("no Excel folder is set (Path\\ExcelPath)"));
        return {};
    }
    // Checked before the chooser opens, since this path is also the one it proposes.
    QString path = PercorsoNelFolder(o, cartella, nome);
    if (path.isEmpty()) {
        Fallita(QStringLiteral("the file name \"%1\" cannot be used in %2").arg(nome, cartella));
        return {};
    }
    if (!silent) {
        SaveFileRequest richiesta;
        richiesta.proposedPath = path;
        richiesta.defaultExtension = QStringLiteral("xlsx");
        richiesta.filter = QStringLiteral("Excel Files (*.xlsx);;All Files (*)");
        richiesta.confirmOverwrite = true;
        const std::optional<QString> scelto = ChooseSaveFile(richiesta);
        // A cancelled chooser ends the export without a message.
        if (!scelto) return {};
        const QFileInfo fi(ToLocalSeparators(*scelto));
        const QString dir = fi.absolutePath();
        // The chosen file passes the same name check, this time against the folder the user
        // picked, so the cleaned name may differ from the one typed.
        path = PercorsoNelFolder(o, dir, fi.fileName());
        if (path.isEmpty()) {
            Fallita(QStringLiteral("the file name \"%1\" cannot be used in %2").arg(fi.fileName(), dir));
            return {};
        }
    }
    // The template: shipped with the program, never looked for in the
    // current folder.
    const QString programma = theCartellaProgramma();
    if (programma.isEmpty()) {
        Fallita(
            QStringLiteral("the program folder is not known, so the template %1 is not found").arg(modello));
        return {};
    }
    // The lookup ignores case, so the folder and the template are found on file systems where case
    // matters even if they are spelt differently.
    const QString file = ResolvePathNoCase(QDir(programma).filePath(QStringLiteral("EXCEL/") + modello));
    WorkbookLayout layout;
    QString errore;
    if (!WorkbookLayout::Leggi(file, layout, &errore)) {
        Fallita(errore);
        return {};
    }
    Workbook libro;
    layout.ApplicaFont(libro);
    // The builder works on the workbook in memory. It must return false to stop the export, as a
    // text left in errore is not looked at after true.
    if (!costruisci(layout, libro, errore)) {
        if (errore.isEmpty())
            MessageBox(QStringLiteral("Export failed!"));
        else
            Fallita(errore);
        return {};
    }
    if (!libro.Salva(path, &errore)) {
        Fallita(errore);
        return {};
    }
    MessageBox(QStringLiteral("Export completed!"), QStringLiteral("Export"));
    return path;
}

// ---- Labour times -------------------------------------------------------------

double Tariffa(int centro) {
    // Centres are numbered from 1 here, while the arrays start at 0, so loops pass c + 1.
    return theCatalogoSezioni().GetCostoCentro(centro);
}

// A row of twenty figures with their sums X (centres 1 to 3), Y (4 to 20), Z.
struct RigaCentri {
    // The sums are not kept up to date by themselves: whoever fills v calls Somme() or sets x, y
    // and z by hand before the row is written.
    Centri v{};
    double x = 0, y = 0, z = 0;
    void Somme() {
        x = y = 0;
        // Indexes 0 to 2 are centres 1 to 3 and go to x, the other seventeen go to y.
        for (int c = 0; c < kCentri; ++c)
            (c < 3 ? x : y) += v[size_t(c)];
        z = x + y;
    }
};

// A section's minutes and cost per cost centre from its summary rows; the
// sums of the row add the rounded minutes of those rows.
struct TempiSezione {
    // v keeps the unrounded minutes while x, y and z add rounded ones, so Somme() must not be
    // called on this row. Two entries of 1.004 minutes in centre 1 show as 2.01 in the centre's
    // column but as 2.00 in the sums.
    RigaCentri minuti;
    Centri costo{};
};
TempiSezione DiSezione(const COffer& o, int indice) {
    // indice is the 0-based position of the section. Several summary rows may fall in the same
    // centre, so minutes and costs are added, not assigned.
    TempiSezione t;
    CSortingTempiRiepilogoArray righe;
    o.FillRiepilogoTempiSezione(indice, righe, true);
    for (const RiepTempi& r : righe) {
        // The range test protects the array index below. A row without positive minutes is dropped
        // whole, its cost included.
        if (r.centroCosto < 1 || r.centroCosto > kCentri || r.minuti <= 0) continue;
        const size_t c = size_t(r.centroCosto - 1);
        t.minuti.v[c] += r.minuti;
        t.costo[c] += r.costo;
        const double m = RoundTo(r.minuti, 2);
        (c < 3 ? t.minuti.x : t.minuti.y) += m;
        t.minuti.z += m;
    }
    return t;
}

// Writes the labour rows into one sheet. It keeps a reference, so the sheet must stay where it is
// in memory while this object is used.
class FoglioTempi {
public:
    explicit FoglioTempi(Worksheet& f) : f_(f) {}

    // Rows are given as numbered in the spreadsheet, from 1, and columns from 0: Testo(2, 3, t)
    // fills cell D2.
    void Testo(int riga, int col, const QString& t) { f_.SetCella(riga - 1, col, t); }
    void Intestazione() {
        // The text ids run in step with the centres, from 154001 for the first to 154020 for the
        // last.
        for (int c = 0; c < kCentri; ++c)
            Testo(2, kColCentri + c, Pt(154001 + c));
        Testo(2, kColX, Pt(154121));
        Testo(2, kColY, Pt(154122));
        Testo(2, kColZ, Pt(154123));
    }
    // The hourly rates, formatted without rounding first.
    void Tariffe(int riga, int titolo) {
        // An id of 0 means no block title; the module sheets use it, since their title stands on
        // the next row.
        if (titolo) Testo(riga, kColTitolo, Pt(titolo));
        Testo(riga, kColEtichetta, Pt(154000));
        for (int c = 0; c < kCentri; ++c)
            Testo(riga, kColCentri + c, FormatNumber(Tariffa(c + 1), 2));
    }
    // The sums are written as they stand in r and not computed here, which lets a section's row
    // keep its sums of rounded minutes.
    void Cifre(int riga, const QString& etichetta, const RigaCentri& r) {
        Testo(riga, kColEtichetta, etichetta);
        for (int c = 0; c < kCentri; ++c)
            Testo(riga, kColCentri + c, Cifra(r.v[size_t(c)]));
        Testo(riga, kColX, Cifra(r.x));
        Testo(riga, kColY, Cifra(r.y));
        Testo(riga, kColZ, Cifra(r.z));
    }

private:
    Worksheet& f_;
};

// Turns a stored table row into a printable one, with the sums made from the unrounded values.
RigaCentri DaArray(const std::array<double, 20>& a) {
    RigaCentri r;
    for (int c = 0; c < kCentri; ++c)
        r.v[size_t(c)] = a[size_t(c)];
    r.Somme();
    return r;
}
// The cost of minutes per centre at the centres' rates.
RigaCentri Costo(const Centri& minuti) {
    RigaCentri r;
    // Rates are per hour and times in minutes: 90 minutes at 30 an hour cost 45.
    for (int c = 0; c < kCentri; ++c)
        r.v[size_t(c)] = Tariffa(c + 1) * minuti[size_t(c)] / 60.0;
    r.Somme();
    return r;
}

// Fills the summary in three blocks whose rows shift with the number of modules N and sections S.
// With N = 2 and S = 3 the modules take rows 22 and 23 and their totals 24 and 25; the third block
// has its rates on row 28, the structure on 29, the sections on 30 to 32 and the totals on 33 and
// 34. nomi needs an entry for each module, in the same order.
void Riepilogo(const COffer& o, const std::vector<NomeModuloTempi>& nomi, Worksheet& foglio) {
    FoglioTempi f(foglio);
    const int N = int(o.Moduli.size());
    const int S = o.GetNumSezioni();
    f.Intestazione();

    // 1. The structure, rows 0 to 11 of its time table.
    f.Tariffe(4, 155150);
    // Collects the unrounded minutes per centre; they are used for the block's total, for its cost
    // and again as the start of the third block.
    Centri struttura{};
    for (int k = 0; k < kRigheStruttura; ++k) {
        // A table with fewer rows counts as zero for the missing ones, so the block keeps its
        // twelve lines and the fixed rows below stay right.
        const std::array<double, 20> riga =
            size_t(k) < o.TempiStruttura.size() ? o.TempiStruttura[size_t(k)] : std::array<double, 20>{};
        // The row labels lie ten ids apart: 155000 for the first, 155110 for the twelfth, on rows
        // 5 to 16.
        f.Cifre(5 + k, Pt(155000 + 10 * k), DaArray(riga));
        for (int c = 0; c < kCentri; ++c)
            struttura[size_t(c)] += riga[size_t(c)];
    }
    RigaCentri totStruttura;
    totStruttura.v = struttura;
    totStruttura.Somme();
    f.Cifre(17, Pt(153970), totStruttura);
    f.Cifre(18, Pt(153990), Costo(struttura));

    // 2. The modules.
    f.Tariffe(21, 155155);
    RigaCentri moduli;
    double zModuli = 0;
    for (int j = 0; j < N; ++j) {
        const std::array<double, 20> t =
            size_t(j) < o.TempiModuli.size() ? o.TempiModuli[size_t(j)] : std::array<double, 20>{};
        const RigaCentri r = DaArray(t);
        f.Cifre(22 + j, nomi[size_t(j)].riepilogo, r);
        for (int c = 0; c < kCentri; ++c)
            moduli.v[size_t(c)] += r.v[size_t(c)];
        zModuli += r.z;
    }
    moduli.Somme();
    // Somme() has just set z from the centres; it is replaced by the sum of the modules' own
    // totals.
    moduli.z = zModuli;
    f.Cifre(22 + N, Pt(153970), moduli);
    f.Cifre(23 + N, Pt(153990), Costo(moduli.v));

    // 3. Structure, sections and controls.
    f.Tariffe(26 + N, 155160);
    f.Cifre(27 + N, Pt(155150), totStruttura);
    // The grand total starts from the structure. The module times of the second block are not
    // added to it.
    RigaCentri minuti = totStruttura;
    Centri costo = Costo(struttura).v;
    for (int i = 0; i < S; ++i) {
        const CBaseSect* s = o.GetSezione(i);
        const TempiSezione t = DiSezione(o, i);
        // A null section still takes its row, with an empty name, so the rows after it and the
        // totals keep their places.
        f.Cifre(28 + N + i, s ? s->GetNomeSezione(0) : QString(), t.minuti);
        for (int c = 0; c < kCentri; ++c) {
            // The centres add up unrounded, so the total row can differ in the last digit from the
            // sum of the figures shown above it.
            minuti.v[size_t(c)] += t.minuti.v[size_t(c)];
            // The sections' costs come from their summary rows and are not worked out again from
            // minutes and rate.
            costo[size_t(c)] += t.costo[size_t(c)];
        }
    }
    // The controls time is kept in hours; it counts as minutes of its centre.
    const double minutiRegolazione = o.OreRegolazione * 60.0;
    // Centre 7 is index 6. 1.5 hours add 90 minutes there and, at a rate of 40, a cost of 60. They
    // get no row of their own and appear just in the totals, so they must be added before Somme().
    minuti.v[kCentroRegolazione - 1] += minutiRegolazione;
    costo[kCentroRegolazione - 1] += Tariffa(kCentroRegolazione) * minutiRegolazione / 60.0;
    minuti.Somme();
    RigaCentri costi;
    costi.v = costo;
    costi.Somme();
    f.Cifre(28 + N + S, Pt(153970), minuti);
    f.Cifre(29 + N + S, Pt(153980), costi);
}

// Fills the sheet of module j: the module's own time on row 5, then its sections, then the totals.
void FoglioModulo(const COffer& o, int j, Worksheet& foglio) {
    FoglioTempi f(foglio);
    const infoPannelliSezione& m = o.Moduli[size_t(j)];
    f.Intestazione();
    f.Tariffe(4, 0);
    const RigaCentri modulo =
        DaArray(size_t(j) < o.TempiModuli.size() ? o.TempiModuli[size_t(j)] : std::array<double, 20>{});
    f.Testo(5, kColTitolo, Pt(155155));
    f.Cifre(5, Pt(155150), modulo);
    RigaCentri minuti = modulo;
    Centri costo = Costo(modulo.v).v;
    // The next free row. Two sections take rows 6 and 7 and push the totals to 8 and 9; a module
    // whose type is not 0 lists no section and has its totals on 6 and 7.
    int riga = 6;
    if (m.TipoModulo == 0) {
        for (const CBaseSect* s : m.Sezioni) {
            if (!s) continue;
            // Posizione counts from 1 over the whole unit, while DiSezione wants the 0-based
            // index.
            const TempiSezione t = DiSezione(o, s->Posizione - 1);
            f.Testo(riga, kColTitolo, s->GetNomeSezione(0));
            f.Cifre(riga, Pt(153960), t.minuti);
            for (int c = 0; c < kCentri; ++c) {
                minuti.v[size_t(c)] += t.minuti.v[size_t(c)];
                costo[size_t(c)] += t.costo[size_t(c)];
            }
            ++riga;
        }
    }
    minuti.Somme();
    RigaCentri costi;
    costi.v = costo;
    costi.Somme();
    f.Cifre(riga, Pt(153970), minuti);
    f.Cifre(riga + 1, Pt(153980), costi);
}

} // namespace

// Makes one name pair per module, in the order of tipi. Type 0 opens a new letter, and higher
// types are further parts of the same module. For types 0, 1, 0 the summary names end in "A 1/2",
// "A 2/2" and "B", the sheet names in "A 1", "A 2" and "B".
std::vector<NomeModuloTempi> NomiModuliTempi(const std::vector<int>& tipi, int moduliVano,
                                             const QString& parola) {
    std::vector<NomeModuloTempi> out;
    const int n = int(tipi.size());
    // Starts one before A because the first type 0 advances it; the list is expected to begin with
    // a 0.
    char16_t lettera = u'A' - 1;
    int W = 1;
    for (int i = 0; i < n; ++i) {
        const int tipo = tipi[size_t(i)];
        if (tipo == 0) {
            ++lettera;
            W = 1;
        }
        const bool seguito = i + 1 < n && tipi[size_t(i + 1)] > 0;
        // W is the number of parts shown after the slash, and it carries over to the following
        // parts until the next type 0. With types 0, 1, 2, 3 the first already sees a type above 1
        // two places on, so all four names show "/4".
        if (seguito) W = (i + 2 < n && tipi[size_t(i + 2)] > 1) || tipo == 2 ? 4 : 2;
        const QChar l(lettera);
        NomeModuloTempi nome;
        nome.riepilogo = W > 1 ? QStringLiteral("%1 %2 %3/%4").arg(parola, l).arg(tipo + 1).arg(W)
                               : QStringLiteral("%1 %2").arg(parola, l);
        // The modules of the technical compartment are the last ones of the list: with 5 modules
        // and moduliVano 2 these are indexes 3 and 4. The mark goes into the summary name and not
        // into the sheet name.
        if (moduliVano > 0 && i >= n - moduliVano) nome.riepilogo += QStringLiteral(" VTEC");
        // The part number stands without the total, because a slash is not allowed in a sheet
        // name.
        nome.foglio = tipo > 0 || seguito ? QStringLiteral("%1 %2 %3").arg(parola, l).arg(tipo + 1)
                                          : QStringLiteral("%1 %2").arg(parola, l);
        out.push_back(nome);
    }
    return out;
}

QString COffer::ExportDistintaBaseExcel(bool silent, const QString& base) {
    return Esporta(*this, silent, QStringLiteral("%1_BOM.xlsx").arg(base),
                   QStringLiteral("inputDBase.layout"),
                   [this](const WorkbookLayout& layout, Workbook& libro, QString& errore) {
                       const CGridModel* g = GrigliaDistintaBase;
                       if (!g) {
                           // An empty reason makes Esporta show the plain failure message.
                           errore.clear();
                           return false;
                       }
                       Worksheet f = layout.NuovoFoglio();
                       const int colonne = g->GetColCount();
                       // The row test uses >= because the header takes one row of the sheet
                       // besides the grid's.
                       if (colonne > Worksheet::kMaxColonne || g->GetRowCount() >= Worksheet::kMaxRighe) {
                           errore = QStringLiteral("the grid is larger than a sheet");
                           return false;
                       }
                       // The header row from the second column on; the first
                       // header cell keeps the template's text.
                       for (int i = 1; i < colonne; ++i) {
                           f.SetAltezzaRiga(0, kAltezzaRiga);
                           const CGridModel::Colonna& c = g->GetColonna(i);
                           // A hidden column is kept at width 0 and not left out, so that column
                           // numbers stay the same in grid and sheet.
                           if (!c.visibile) f.SetLarghezzaColonna(i, 0);
                           f.SetCella(0, i, c.nome);
                       }
                       for (int n = 0; n < g->GetRowCount(); ++n) {
                           // Row 0 is the header, so grid row n goes to sheet row n + 1.
                           const int r = n + 1;
                           const CGridModel::Riga& riga = g->GetRiga(n);
                           if (riga.didascalia) {
                               f.SetAltezzaRiga(r, kAltezzaRiga);
                               f.SetCella(r, 0, riga.testo);
                               // A caption has its text in the first cell alone, and its grid
                               // cells are not read.
                               continue;
                           }
                           for (int c = 0; c < colonne; ++c) {
                               const CGridModel::Voce* v = g->GetVoce(n, c);
                               // Cells that are absent or have no width are left as the template
                               // has them.
                               if (v && v->larghezza > 0) f.SetValore(r, c, v->valore);
                           }
                       }
                       libro.fogli.push_back(std::move(f));
                       return true;
                   });
}

QString COffer::ExportTempiExcel(bool silent, const QString& base) {
    QString nome;
    // The given base is used for the silent name only. With the chooser, the proposal is built
    // from user, year and number: user "ab", ANNO 24 and PROGR 17 give TIMES_ab24-17.xlsx.
    if (silent) {
        nome = QStringLiteral("%1_TIMES.xlsx").arg(base);
    } else {
        const QString utente = Impostazioni() ? Impostazioni()->UserName() : QString();
        nome = QStringLiteral("TIMES_%1%2-%3.xlsx").arg(utente).arg(ANNO).arg(PROGR);
    }
    return Esporta(*this, silent, nome, QStringLiteral("inputTime.layout"),
                   [this](const WorkbookLayout& layout, Workbook& libro, QString& errore) {
                       std::vector<int> tipi;
                       for (const infoPannelliSezione& m : Moduli)
                           tipi.push_back(m.TipoModulo);
                       // One name per module in the order of Moduli; the sheets below are matched
                       // to the modules by this index.
                       const std::vector<NomeModuloTempi> nomi =
                           NomiModuliTempi(tipi, VanoTecnico != 0 ? NumModuliVanoTecnico : 0, Pt(31040));
                       // The sheet names must be ones the office programs take,
                       // and all different.
                       std::vector<QString> fogli;
                       for (const NomeModuloTempi& n : nomi)
                           fogli.push_back(n.foglio);
                       // The summary keeps the template's sheet name, so it takes part in the
                       // checks as well.
                       fogli.push_back(layout.foglio);
                       for (size_t a = 0; a < fogli.size(); ++a) {
                           QString perche;
                           if (!Worksheet::NomeValido(fogli[a], &perche)) {
                               errore = perche;
                               return false;
                           }
                           // Each name is compared with those before it, so each pair is tested
                           // once. Case is ignored because Excel treats names that differ just in
                           // case as the same.
                           for (size_t b = 0; b < a; ++b)
                               if (fogli[a].compare(fogli[b], Qt::CaseInsensitive) == 0) {
                                   errore = QStringLiteral("two sheets would be named \"%1\"").arg(fogli[a]);
                                   return false;
                               }
                       }
                       // A filled sheet must not serve as a template for the next, so each one is
                       // a copy of this untouched sheet.
                       const Worksheet modello = layout.NuovoFoglio();
                       for (size_t j = 0; j < nomi.size(); ++j) {
                           libro.fogli.push_back(modello);
                           libro.fogli.back().SetNome(nomi[j].foglio);
                       }
                       libro.fogli.push_back(modello);
                       // The sheets are filled once all of them are in the vector: a later
                       // push_back could move them and break the references held while writing.
                       Riepilogo(*this, nomi, libro.fogli.back());
                       for (int j = int(nomi.size()) - 1; j >= 0; --j)
                           FoglioModulo(*this, j, libro.fogli[size_t(j)]);
                       return true;
                   });
}

// Builds a bill-of-materials grid from the unit's sections, with a caption before each module. The
// Key column is created hidden, so the export gives it width 0.
CGridModel DemoGrigliaDistintaBase(COffer& o) {
    CGridModel g;
    g.AddColonna(QStringLiteral("Pos."));
    g.AddColonna(QStringLiteral("Code"));
    g.AddColonna(QStringLiteral("Description"));
    g.AddColonna(QStringLiteral("Quantity"));
    g.AddColonna(QStringLiteral("Unit"));
    g.AddColonna(QStringLiteral("Weight [kg]"));
    g.AddColonna(QStringLiteral("Key"), false);
    auto righe = [&](const std::vector<CBaseSect*>& sezioni) {
        for (CBaseSect* s : sezioni) {
            if (!s) continue;
            // The values must follow the order of the columns added above.
            g.AddRiga({s->Posizione, s->GetCodiceTipo(), s->GetNomeSezione(0), 1, QStringLiteral("pc"),
                       RoundTo(s->GetPeso(), 2), QStringLiteral("S%1").arg(s->IdSezione)});
        }
    };
    std::vector<int> tipi;
    for (const infoPannelliSezione& m : o.Moduli)
        tipi.push_back(m.TipoModulo);
    const std::vector<NomeModuloTempi> nomi =
        NomiModuliTempi(tipi, o.VanoTecnico != 0 ? o.NumModuliVanoTecnico : 0, Pt(31040));
    // A unit not yet divided into modules gets a single caption followed by all its sections.
    if (o.Moduli.empty()) {
        g.AddDidascalia(Pt(31040));
        std::vector<CBaseSect*> tutte;
        for (int i = 0; i < o.GetNumSezioni(); ++i)
            tutte.push_back(o.GetSezione(i));
        righe(tutte);
    }
    for (size_t j = 0; j < o.Moduli.size(); ++j) {
        g.AddDidascalia(nomi[j].riepilogo);
        // Sections are listed under the type 0 part of a module; the other parts show their
        // caption alone.
        if (o.Moduli[j].TipoModulo == 0) righe(o.Moduli[j].Sezioni);
    }
    return g;
}

} // namespace zan
