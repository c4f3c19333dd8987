// The stored production data of a unit row: the sizes and offsets of the
// sections, the outer sizes, the module sizes and wall flags, the omega
// profiles of every wall, and the production details of dampers, filter
// banks, silencers and fans, in nine tables keyed by IDOFFERRIGHE beside the
// stored panels. The save replaces every row of the unit row in one
// transaction and stops at the first statement refused; the load reads and
// checks every row before it changes the unit. Every value is bound.
#include "casing/ExecutiveData.h"

#include "casing/ExecutivePanels.h"
#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentMandata.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "sections/silencer/Silenziatore.h"

#include <cmath>
#include <limits>
#include <optional>

namespace zan {

namespace {

// Number of walls a module can have: the highest wall index plus one, since walls count from 0.
// Loops over walls also test the size of Pareti, which may be shorter.
constexpr int kPareti = kPareteEsecutivoMax + 1;
const QString kNessunaInformazione = QStringLiteral("Nessuna informazione salvata.\nOperazione annullata");

// A text of the language table; the fixed text when it is empty or blank.
QString testo(int id, const QString& fisso) {
    const QString t = theTextTable.Text(id);
    return t.trimmed().isEmpty() ? fisso : t;
}
// A text naming a section: (V1) its position, (V2) its name; the fixed
// text's two fields take the same values.
QString testoSezione(int id, const char* fisso, int posizione, const QString& nome) {
    // The language text is filled by replacing its markers, the fixed one through %1 and %2. With
    // position 3 and name Fan, "[(V1),(V2)]" and "[%1,%2]" both become "[3,Fan]".
    QString t = theTextTable.Text(id);
    if (t.trimmed().isEmpty()) return QString::fromUtf8(fisso).arg(posizione).arg(nome);
    return t.replace(QStringLiteral("(V1)"), QString::number(posizione))
        .replace(QStringLiteral("(V2)"), nome);
}

// Module, omega, outer and silencer sizes are stored with two decimals: 1.236 is written as 1.24.
// A loaded value can therefore differ slightly from the one the unit had when it was saved.
double d2(double v) {
    return RoundTo(v, 2);
}
double d6(double v) {
    return RoundTo(v, 6);
}
// Booleans are stored as 1 or 0. The load takes any non-zero number as true, so a stored -1 counts
// as set too.
int flag(bool b) {
    return b ? 1 : 0;
}

// True for the section types that have at least one damper slot, so a type added to
// SerrandeEsecutivo is saved and loaded without a change here.
bool IsSerrande(int tipo) {
    return SerrandeEsecutivo(tipo) > 0;
}
bool IsRecupero(int tipo) {
    return tipo == SezRecuperatoreStatico || tipo == SezRecuperatoreRotativo;
}
// Heat recovery sections count as filter banks because they can carry filters of their own; the
// save and the load then fetch those from the section instead of casting the section itself. The
// pointer must not be null.
bool IsBancoFiltri(const CBaseSect* s) {
    return COffer::IsFiltro(s) || s->IdSezione == SezFiltroAssoluto || IsRecupero(s->IdSezione);
}

// The four values of a section's row of the sections grid: production
// length and height, custom length and custom width.
struct ValoriSezione {
    // The fields go to the columns LENGTH, HEIGHT, DELTAXESECUTIVO and DELTAYESECUTIVO in this
    // order. A section position without a section is saved with these zeros.
    double lunghezza = 0, altezza = 0, lunghezzaCustom = 0, baseCustom = 0;
};
// ScriviSezione is the exact mirror of this pairing: what is taken here from LunghezzaProduzione
// goes back there to LunghezzaProduzione. A change to one of the two needs the same change in the
// other, or a save followed by a load would swap sizes between fields.
ValoriSezione LeggiSezione(const CBaseSect& s) {
    return {s.LunghezzaCustom, s.AltezzaCustom, s.LunghezzaProduzione, s.BaseProduzione};
}
void ScriviSezione(CBaseSect& s, const ValoriSezione& v) {
    s.LunghezzaCustom = v.lunghezza;
    s.AltezzaCustom = v.altezza;
    s.LunghezzaProduzione = v.lunghezzaCustom;
    s.BaseProduzione = v.baseCustom;
}

// ---- Reading ----------------------------------------------------------------------------

// The rows of one query, read at once, with their column names.
struct Tabella {
    QStringList colonne;
    std::vector<std::vector<QVariant>> righe;
    bool letta = false;
};
// Copies the whole result into memory and closes the query, so the next table can be read through
// the same command. If the query cannot be opened, letta stays false; this tells a failed read
// from a table that simply has no rows for the unit row, where letta is true and righe is empty.
Tabella Leggi(CDBCmdBase& cmd, const QString& sql, int chiave) {
    Tabella t;
    if (!cmd.OpenQuery(sql, {chiave})) return t;
    for (int c = 1; c <= cmd.GetColumnCount(); ++c) // columns are 1-based
        t.colonne << cmd.GetColumnName(c);
    for (bool r = cmd.HasRow(); r; r = cmd.MoveNext()) {
        std::vector<QVariant> riga;
        for (int c = 0; c < t.colonne.size(); ++c) {
            bool nullo = false;
            const QVariant v = cmd.GetValue(c + 1, &nullo);
            // A database NULL becomes an invalid QVariant, which Valori recognises through isNull
            // and replaces with the default of the field.
            riga.push_back(nullo ? QVariant() : v);
        }
        t.righe.push_back(std::move(riga));
    }
    cmd.CloseQuery();
    t.letta = true;
    return t;
}

// The numbers of one stored row by column name. NULL reads as the default;
// a text that is not a number, a double that is not finite or a value its
// field cannot hold marks the row bad, with the column named.
class Valori {
public:
    // Keeps references to the table and to one of its rows, so the Tabella must outlive this
    // object, and the row index must exist because it is not checked here.
    Valori(const Tabella& t, size_t riga, QString nome) : t_(t), r_(t.righe[riga]), nome_(std::move(nome)) {}
    bool ha(const char* colonna) const { return indice(colonna) >= 0; }
    // A column that is absent from the result counts as null as well, which lets the load treat an
    // unwritten and an unknown column alike.
    bool nullo(const char* colonna) const {
        const int i = indice(colonna);
        return i < 0 || r_[size_t(i)].isNull();
    }
    // An absent column gives the default silently, like NULL. A bad value also gives the default
    // but is recorded in errori, so the caller can go on reading the row and report every bad
    // column at once.
    double reale(const char* colonna, double predefinito = 0) {
        const int i = indice(colonna);
        if (i < 0 || r_[size_t(i)].isNull()) return predefinito;
        bool ok = false;
        const double v = r_[size_t(i)].toDouble(&ok);
        if (!ok || !std::isfinite(v)) return male(colonna, predefinito);
        return v;
    }
    // Reads through a double and then compares with the limits of T, so the final cast cannot
    // overflow: 40000 read as short is recorded as bad, as 32767 is the largest value. A fraction
    // within the range is cut off, 2.7 giving 2.
    template <class T = int> T intero(const char* colonna, T predefinito = 0) {
        const int i = indice(colonna);
        if (i < 0 || r_[size_t(i)].isNull()) return predefinito;
        bool ok = false;
        const double v = r_[size_t(i)].toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < double(std::numeric_limits<T>::min()) ||
            v > double(std::numeric_limits<T>::max()))
            return male(colonna, predefinito);
        return T(v);
    }
    // A key column (module, wall, section): NULL is bad too.
    int chiave(const char* colonna) {
        // A key has no usable default, since a row without its module, wall or section cannot be
        // placed. A missing column is therefore an error here, unlike in reale and intero.
        if (nullo(colonna)) return male(colonna, -1);
        return intero(colonna, -1);
    }
    const QStringList& errori() const { return errori_; }

private:
    // Column names are matched without regard to case, so the spelling of the names in the
    // database may differ from that used by the code.
    int indice(const char* colonna) const {
        const QLatin1String nome(colonna);
        for (int i = 0; i < t_.colonne.size(); ++i)
            if (t_.colonne[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    // Records "table: column" and hands back the given value, which lets the readers report and
    // return in a single statement.
    template <class T> T male(const char* colonna, T v) {
        errori_ << QStringLiteral("%1: %2").arg(nome_, QString::fromLatin1(colonna));
        return v;
    }
    const Tabella& t_;
    const std::vector<QVariant>& r_;
    QString nome_;
    QStringList errori_;
};

// ---- Saving -----------------------------------------------------------------------------

// Runs the statements of one save in order, stopping at the first refused.
class Scrittura {
public:
    // Holds a reference to the command, which must stay alive. It neither begins nor ends a
    // transaction; that is left to SaveEsecutivo.
    explicit Scrittura(CDBCmdBase& cmd) : cmd_(cmd) {}
    bool operator()(const QString& sql, const QVariantList& valori) {
        // After one refusal, later statements are skipped without reaching the database, so a
        // caller may issue a whole series and test ok() once at the end.
        if (!ok_) return false;
        ok_ = cmd_.ExecuteSql(sql, valori);
        return ok_;
    }
    bool ok() const { return ok_; }

private:
    CDBCmdBase& cmd_;
    bool ok_ = true;
};

// Builds an INSERT with one placeholder for each column: the columns A and B end in "(A,B) VALUES
// (?,?)". Values are bound by position, so the caller must extend its column list and its value
// list in step. The table name is quoted, the column names go in as they are.
QString Insert(const QString& tabella, const QStringList& colonne) {
    QStringList segni;
    for (int i = 0; i < colonne.size(); ++i)
        segni << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(db::Database::quoteIdentifier(tabella), colonne.join(QLatin1Char(',')),
             segni.join(QLatin1Char(',')));
}

// The save deletes the rows of the unit row from these tables before inserting. A table that the
// save writes must be listed here, or each save would add its rows to those of the previous one
// and the load would read both.
const char* const kTabelle[] = {"OFFERTE_ESECUTIVO",
                                "OFFERTE RIGHE - MODULI ESECUTIVO",
                                "OFFERTE_ESECUTIVO - Zan",
                                "SERRANDE ESECUTIVO",
                                "FILTRI ESECUTIVO",
                                "SILENZIATORI ESECUTIVO",
                                "VENTILATORI ESECUTIVO",
                                "OFFERTE ESECUTIVO - MODULI",
                                "OFFERTE ESECUTIVO - PARETI MODULI"};

// The order by the id column matters most for OFFERTE_ESECUTIVO: its rows carry no section number,
// so their sequence alone ties a size to a section. The table name is quoted, while the column
// list and the key are inserted as they stand. The one placeholder takes IDOFFERRIGHE.
QString Select(const char* tabella, const char* colonne, const char* chiave) {
    return QStringLiteral("SELECT %1 FROM %2 WHERE IDOFFERRIGHE = ? ORDER BY %3")
        .arg(QString::fromLatin1(colonne), db::Database::quoteIdentifier(QString::fromLatin1(tabella)),
             QString::fromLatin1(chiave));
}

// Appends the eight columns of one bank and, in the same order, their eight values. The suffix
// selects the bank: an empty one gives ROWINT, "esp" gives ROWINTesp, so two banks fit in one row.
// The load builds the same names in its banco step, and the two must stay in agreement.
void ColonneBanco(QStringList& c, QVariantList& v, CFiltri& f, const QString& s) {
    c << QStringLiteral("ROWINT") + s << QStringLiteral("COLINT") + s << QStringLiteral("INDFILTROINT") + s
      << QStringLiteral("ROWMEZZE") + s << QStringLiteral("COLMEZZE") + s
      << QStringLiteral("INDFILTROMEZZE") + s << QStringLiteral("OFFYLAT") + s
      << QStringLiteral("OFFYPIANTA") + s;
    v << f.Celle[0].Righe << f.Celle[0].Colonne << f.Celle[0].IdFiltro << f.Celle[1].Righe
      << f.Celle[1].Colonne << f.Celle[1].IdFiltro << d6(f.OffsetYLaterale) << d6(f.OffsetYPianta);
}

} // namespace

QStringList TabelleEsecutivo() {
    QStringList out;
    for (const char* t : kTabelle)
        out << QString::fromLatin1(t);
    return out;
}

// The result is also the highest damper number of the type: the callers count from 1 up to it and
// use each number both for GetOffsetDisegno and for SuffissoSerranda. A type that is not listed
// gives 0 and has no row in SERRANDE ESECUTIVO.
int SerrandeEsecutivo(int tipo) {
    switch (tipo) {
    case SezCameraMiscela:
        return 1;
    case SezCameraMiscela2:
        return 2;
    case SezCameraMiscela3:
    case SezRecuperatoreStatico:
    case SezRecuperatoreRotativo:
        return 3;
    default:
        return 0;
    }
}

// The suffix completes the column names of a damper: damper 2 has its height in Hric and the x
// position of its first opening in POSX1ric. A section with two dampers uses est and ric. A number
// outside 1 to 3 gives an empty text.
QString SuffissoSerranda(int n) {
    static const char* const s[] = {"est", "ric", "esp"};
    return n >= 1 && n <= 3 ? QString::fromLatin1(s[n - 1]) : QString();
}

// Changes nothing and returns one message for each damper with more openings than a row has
// columns for; an empty list means that the section can be saved. SaveEsecutivo asks every section
// before it opens the transaction.
QStringList SerrandeTroppeAperture(CBaseSect& sezione) {
    QStringList out;
    for (int n = 1; n <= SerrandeEsecutivo(sezione.IdSezione); ++n) {
        CBaseSect* d = sezione.GetOffsetDisegno(n);
        if (d && d->Serranda.NSERR > kAperturePerSerranda)
            out << QStringLiteral("La sezione [%1,%2]: la serranda %3 (%4) ha %5 aperture, se ne possono "
                                  "salvare al massimo %6.")
                       .arg(sezione.GetPosizione())
                       .arg(sezione.GetNomeSezione(0))
                       .arg(n)
                       .arg(SuffissoSerranda(n))
                       .arg(d->Serranda.NSERR)
                       .arg(kAperturePerSerranda);
    }
    return out;
}

// Fills one cell type of a bank from the filters catalogue, looked up by the IdFiltro already in
// the cell. Slot 0 is the main cell, slot 1 the additional one; any other slot is refused. If the
// filter is not in the catalogue, a message is shown and the cell keeps its previous values.
bool CaricaCellaFiltro(CFiltri& banco, int slot) {
    if (slot != 0 && slot != 1) return false;
    CellaFiltro& c = banco.Celle[size_t(slot)];
    const int colonneMezze = banco.Celle[1].Colonne, righeMezze = banco.Celle[1].Righe;
    const int colonne = banco.Celle[0].Colonne, righe = banco.Celle[0].Righe;
    // The main cell's Righe and Colonne count the whole bank, those of the additional cell just
    // its own part. With 4 columns and 3 rows, of which 1 column and 0 rows are additional, slot 0
    // gives (4 - 1) * (3 - 0) = 9 cells and slot 1 gives 12 - 9 = 3. Slot 1 uses the Numero of
    // slot 0, so slot 0 must be loaded first.
    const short numero = slot == 0 ? short((colonne - colonneMezze) * (righe - righeMezze))
                                   : short(righe * colonne - banco.Celle[0].Numero);
    const CatalogoFiltri& cat = theCatalogoFiltri();
    const RigaCatalogoFiltro* r = nullptr;
    for (const RigaCatalogoFiltro& f : cat.filtri)
        if (f.IdFiltro == c.IdFiltro) {
            r = &f;
            break;
        }
    if (!r) {
        MessageBox(
            testo(710100, QStringLiteral("Impossibile caricare le informazioni sulla cella selezionata!")));
        return false;
    }
    const int dimBTel = r->TelaioTrovato ? r->DimBTel : 0, dimATel = r->TelaioTrovato ? r->DimATel : 0;
    // Unrotated, the width comes from DimB and the height from DimA; rotated, the two change
    // places, and so do the frame sizes and the sizes in the block name.
    if (!c.Ruotata) {
        c.Larghezza = short(r->DimB);
        c.Altezza = short(r->DimA);
        c.IngombroLarghezza = short(dimBTel);
        c.IngombroAltezza = short(dimATel);
        c.NomeBlocco = r->NomeBlocco.left(50);
    } else {
        c.Larghezza = short(r->DimA);
        c.Altezza = short(r->DimB);
        c.IngombroLarghezza = short(dimATel);
        c.IngombroAltezza = short(dimBTel);
        // The block name with the sizes the other way round: its text up to
        // the first "_", the two sizes, then its text from the second "X".
        const QString& n = r->NomeBlocco;
        // For a block "F_592X287X48" turned to width 287 and height 592, the parts are "F_",
        // "287X592" and "X48", giving "F_287X592X48". Without a "_" the first part is empty, and
        // without a second "X" the last one is.
        const int sotto = n.indexOf(u'_');
        const int x1 = n.indexOf(u'X', Qt::CaseSensitive);
        const int x2 = x1 < 0 ? -1 : n.indexOf(u'X', x1 + 1, Qt::CaseSensitive);
        const QString nome = n.left(sotto + 1) + QStringLiteral("%1X%2").arg(c.Larghezza).arg(c.Altezza) +
                             (x2 < 0 ? QString() : n.mid(x2));
        c.NomeBlocco = nome.left(50);
    }
    c.CodicePrezzo = r->CodicePrezzo;
    c.CodiceTelaio = r->TelaioTrovato ? r->Codice : QString();
    c.Profondita = short(r->DimC);
    c.ProfonditaTelaio = short(r->TelaioTrovato ? r->DimCTel : 0);
    c.IdTelaio = GetLineaProdotto() == 2 ? r->IdDimTelaio : 0;
    c.Numero = numero;
    // Without a frame the cell occupies just its own size. This replaces the frame sizes set
    // above, so that the outer size of a cell is filled in either way.
    if (c.IdTelaio <= 0) {
        c.IngombroLarghezza = c.Larghezza;
        c.IngombroAltezza = c.Altezza;
        c.ProfonditaTelaio = 0;
    }
    return true;
}

// Works out the filtering area and the outer size of the bank from its cells, whose sizes are
// divided by 1000 here. Both cells must be up to date, so it runs after CaricaCellaFiltro. If the
// additional cell has 0 rows and 0 columns, its sizes are multiplied by 0 and do not matter.
void CalcolaBancoFiltri(CFiltri& banco) {
    const CellaFiltro& a = banco.Celle[0];
    const CellaFiltro& b = banco.Celle[1];
    const int colonne = a.Colonne - b.Colonne, righe = a.Righe - b.Righe;
    // Takes the full columns at the main width plus the additional columns at theirs: 4 columns, 1
    // of them additional, with widths 592 and 287, give 0.592 * 3 + 0.287 * 1 = 2.063. The height
    // is built the same way from the rows.
    double larghezza = a.Larghezza / 1000.0 * colonne + b.Larghezza / 1000.0 * b.Colonne;
    double altezza = a.Altezza / 1000.0 * righe + b.Altezza / 1000.0 * b.Righe;
    banco.AreaFiltrante = larghezza * altezza;
    // The area above stays based on the cells themselves. With a frame, the outer size is counted
    // again from the frame sizes, since the frames take up room that does not filter.
    if (a.IdTelaio > 0) {
        larghezza = a.IngombroLarghezza / 1000.0 * colonne + b.IngombroLarghezza / 1000.0 * b.Colonne;
        altezza = a.IngombroAltezza / 1000.0 * righe + b.IngombroAltezza / 1000.0 * b.Righe;
    }
    banco.LarghezzaBanco = larghezza;
    banco.AltezzaBanco = altezza;
}

// Checks first, then deletes and rewrites the rows of the unit row within one transaction, then
// saves the panels, and commits last. On each path that fails after the transaction has begun,
// Abort is called before returning, so the previously stored data stays. The unit row must have
// been saved before, because its id is the key of every row.
bool COffer::SaveEsecutivo() {
    if (IDOfferRighe <= 0) {
        MessageBox(testo(710000, QStringLiteral("Salvare l'offerta prima di salvare l'esecutivo.")));
        MessageBox(testo(710010, kNessunaInformazione));
        return false;
    }
    // What the tables cannot hold refuses the save before anything is written.
    QStringList rifiuti;
    for (int i = 0; i < GetNumSezioni(); ++i)
        if (CBaseSect* s = GetSezione(i)) rifiuti << SerrandeTroppeAperture(*s);
    // The messages of all sections are shown together, so the user learns of every damper
    // concerned in one go.
    if (!rifiuti.isEmpty()) {
        MessageBox(rifiuti.join(QLatin1Char('\n')) + QLatin1Char('\n') + testo(710010, kNessunaInformazione));
        return false;
    }
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd || !cmd->IsOpen() || !cmd->BeginTransaction()) {
        MessageBox(testo(710010, kNessunaInformazione));
        return false;
    }
    // The key is the first value of every row written below, and the DELETE statements select by
    // it as well.
    const int key = IDOfferRighe;
    Scrittura scrivi(*cmd);
    // The lambda relies on scrivi to ignore statements after a refusal; its loops may run on, but
    // nothing more is written. The deletions come first, as the inserts would otherwise add to the
    // old rows.
    const auto scriviTutto = [&] {
        for (const QString& t : TabelleEsecutivo())
            scrivi(
                QStringLiteral("DELETE FROM %1 WHERE IDOFFERRIGHE = ?").arg(db::Database::quoteIdentifier(t)),
                {key});
        // Section sizes, in position order.
        for (int i = 0; i < GetNumSezioni(); ++i) {
            const CBaseSect* s = GetSezione(i);
            // A missing section still gets a row of zeros. Leaving it out would shift the rows
            // after it by one, and the load would give each later section the sizes of its
            // neighbour.
            const ValoriSezione v = s ? LeggiSezione(*s) : ValoriSezione{};
            scrivi(QStringLiteral(
                       "INSERT INTO OFFERTE_ESECUTIVO (IDOFFERRIGHE, LENGTH, HEIGHT, DELTAXESECUTIVO, "
                       "DELTAYESECUTIVO, DELTAZESECUTIVO) VALUES (?, ?, ?, ?, ?, ?)"),
                   {key, v.lunghezza, v.altezza, v.lunghezzaCustom, v.baseCustom, 0.0});
        }
        // Modules: the omegas of every wall, the sizes, the wall flags.
        for (int m = 0; m < int(Moduli.size()); ++m) {
            const infoPannelliSezione& mod = Moduli[size_t(m)];
            // The wall index is stored as FACCIA and the module index as MODULO, both counted from
            // 0; the load uses them directly as indexes.
            for (int w = 0; w < kPareti && w < int(mod.Pareti.size()); ++w) {
                const CSortingArray<infoOmega>& omega = mod.Pareti[size_t(w)].Omega;
                for (int j = 0; j < omega.GetSize(); ++j) {
                    const infoOmega& o = omega[j];
                    scrivi(
                        QStringLiteral(
                            "INSERT INTO [OFFERTE RIGHE - MODULI ESECUTIVO] (IDOFFERRIGHE, MODULO, FACCIA, "
                            "POSXOMEGA, POSYOMEGA, LUNGHEZZA, ORIZZONTALE, SOLODIVISIONE, TIPOPROFILO, "
                            "ESCLUDI, SECTIONNO, POSPANNELLO1, POSPANNELLO2, DIMEST, POSZ, NPANNELLI, DISPX, "
                            "DISPY, DISPZ, VISIBLE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                            "?, "
                            "?, ?, ?)"),
                        {key,
                         m,
                         w,
                         d2(o.POSXOMEGA),
                         d2(o.POSYOMEGA),
                         d2(o.LUNGHEZZA),
                         flag(o.ORIZZONTALE),
                         flag(o.SOLODIVISIONE),
                         o.TIPOPROFILO,
                         flag(o.ESCLUDI),
                         int(o.SECTIONNO),
                         o.pannelloPrima,
                         o.pannelloDopo,
                         d2(o.DIMEST),
                         d2(o.POSZ),
                         o.numeroPannelli,
                         d2(o.DISPX),
                         d2(o.DISPY),
                         d2(o.DISPZ),
                         int(o.VISIBLE)});
                }
            }
            // Module sizes are written only while the unit works with stored modules. Without
            // these rows the load splits the unit into modules itself, so their presence also
            // carries this setting.
            if (UsaModuliMemorizzati)
                scrivi(QStringLiteral(
                           "INSERT INTO [OFFERTE ESECUTIVO - MODULI] (IDOFFERRIGHE, MODULO, ALTEZZA, "
                           "LUNGHEZZA, X, Y, BASE, PANNELLO, PROFILO, OMEGA, Z) VALUES (?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?)"),
                       {key, m, d2(mod.AltezzaModulo), d2(mod.LunghezzaInterna), d2(mod.PosX), d2(mod.PosY),
                        d2(mod.BaseModulo), d2(mod.SpessoreModulo), d2(mod.OffsetTelaio),
                        d2(mod.LarghezzaOmega), d2(mod.PosZ)});
            // The wall flags are written for every module, whether or not its sizes are. The six
            // values must match the columns P0 to P5 in number and order.
            QVariantList pareti = {key, m};
            for (int w = 0; w < 6; ++w)
                pareti << flag(mod.LatiChiusi[w] != 0);
            scrivi(QStringLiteral(
                       "INSERT INTO [OFFERTE ESECUTIVO - PARETI MODULI] (IDOFFERRIGHE, MODULO, P0, P1, "
                       "P2, P3, P4, P5) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   pareti);
        }
        // Outer sizes: the supply part, then the return part.
        scrivi(QStringLiteral("INSERT INTO [OFFERTE_ESECUTIVO - Zan] (IDOFFERRIGHE, BASE, ALTEZZA, BASERIP, "
                              "ALTEZZARIP) VALUES (?, ?, ?, ?, ?)"),
               {key, d2(GetBaseConPareti(99)), d2(GetAltezzaConPareti(99)), d2(GetBaseConPareti(-1)),
                d2(GetAltezzaConPareti(-1))});
        // Dampers, filter banks, silencers and fans, in position order.
        for (int i = 0; i < GetNumSezioni() && scrivi.ok(); ++i) {
            CBaseSect* s = GetSezione(i);
            if (!s) continue;
            const int pos = s->GetPosizione();
            if (IsSerrande(s->IdSezione)) {
                // One row holds all dampers of the section, so its column list is put together as
                // the dampers are found. Column names and values are appended in the same order; a
                // damper that is missing leaves its columns out.
                QStringList c = {QStringLiteral("IDOFFERRIGHE"), QStringLiteral("SECTIONNO")};
                QVariantList v = {key, pos};
                for (int n = 1; n <= SerrandeEsecutivo(s->IdSezione); ++n) {
                    const CBaseSect* d = s->GetOffsetDisegno(n);
                    if (!d) continue;
                    const infoSerranda& sr = d->Serranda;
                    const QString x = SuffissoSerranda(n);
                    c << QStringLiteral("TIPOX") + x << QStringLiteral("TIPOY") + x
                      << QStringLiteral("PORTATA") + x << QStringLiteral("VELARIA") + x
                      << QStringLiteral("H") + x << QStringLiteral("B") + x << QStringLiteral("NSERR") + x;
                    v << sr.TIPOX << sr.TIPOY << d6(sr.PORTATA) << d6(sr.VELARIA) << d6(sr.H) << d6(sr.B)
                      << sr.NSERR;
                    // At least one opening is written, even when NSERR is 0, and a list shorter
                    // than the number of openings is filled up with 0. The earlier check of the
                    // openings keeps k within the columns of the table.
                    for (int k = 1; k <= std::max(1, sr.NSERR); ++k) {
                        const auto el = [&](const std::vector<double>& l) {
                            return d6(size_t(k - 1) < l.size() ? l[size_t(k - 1)] : 0.0);
                        };
                        c << QStringLiteral("POSX%1%2").arg(k).arg(x)
                          << QStringLiteral("POSY%1%2").arg(k).arg(x)
                          << QStringLiteral("DIMX%1%2").arg(k).arg(x)
                          << QStringLiteral("DIMY%1%2").arg(k).arg(x);
                        v << el(sr.POSX) << el(sr.POSY) << el(sr.DIMX) << el(sr.DIMY);
                    }
                }
                // With just the two key values present no damper was found, and no row is written.
                if (v.size() > 2) scrivi(Insert(QStringLiteral("SERRANDE ESECUTIVO"), c), v);
            }
            if (IsBancoFiltri(s)) {
                CFiltri* primo = nullptr;
                CFiltri* secondo = nullptr;
                if (auto* r = dynamic_cast<CRecuperatoreSect*>(s); r && IsRecupero(s->IdSezione)) {
                    // The first bank is written even if the section has the exhaust-side filter
                    // alone, because the row and its unsuffixed columns depend on primo. With
                    // neither filter, no row is written.
                    if (r->ConFiltroRec || r->ConFiltroRecEsp) primo = r->GetFiltroRec();
                    if (r->ConFiltroRecEsp) secondo = r->GetFiltroRecEsp();
                } else {
                    primo = dynamic_cast<CFiltri*>(s);
                }
                if (primo) {
                    QStringList c = {QStringLiteral("IDOFFERRIGHE"), QStringLiteral("SECTIONNO"),
                                     QStringLiteral("TIPOESTRAZIONE"), QStringLiteral("FILTROMODIFICATO")};
                    QVariantList v = {key, pos, flag(primo->EstrazioneLaterale == 1),
                                      flag(primo->BancoModificato == 1)};
                    ColonneBanco(c, v, *primo, QString());
                    // Without a second bank the columns ending in "esp" are not named in the
                    // INSERT; the load recognises this by a null ROWINTesp and leaves the
                    // exhaust-side bank as it is.
                    if (secondo) ColonneBanco(c, v, *secondo, QStringLiteral("esp"));
                    scrivi(Insert(QStringLiteral("FILTRI ESECUTIVO"), c), v);
                }
            }
            // The type id and the class are both tested, so a section whose object is of another
            // class is passed over without a row.
            if (s->IdSezione == SezSilenziatore)
                if (auto* sil = dynamic_cast<CSilenziatore*>(s))
                    scrivi(QStringLiteral(
                               "INSERT INTO [SILENZIATORI ESECUTIVO] (IDOFFERRIGHE, SECTIONNO, ALTEZZA, "
                               "LARGHEZZA, LARGHEZZALAT, DISTANZA, NUMERO) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {key, pos, d2(sil->GetAltSetti()), d2(sil->GetLargSetti(false)),
                            d2(sil->GetLargSetti(true)), d2(sil->GetDistanzaSetti()), int(sil->GetNSetti())});
            if (s->IdSezione == SezVentilatore)
                if (auto* f = dynamic_cast<CVentMandata*>(s))
                    scrivi(QStringLiteral(
                               "INSERT INTO [VENTILATORI ESECUTIVO] (IDOFFERRIGHE, SECTIONNO, "
                               "LENDIAFRAMMA, DISPYPIANTA, DIVISIONESTD, HPROFILO, HPROFILO1) VALUES (?, "
                               "?, ?, ?, ?, ?, ?)"),
                           {key, pos, f->lunghezzaDiaframma, d6(f->spostamentoYPianta),
                            flag(f->divisioneStd != 0), d6(f->altezzaProfilo1), d6(f->altezzaProfilo2)});
        }
        return scrivi.ok();
    };
    if (!scriviTutto()) {
        // The database command has told the refusal; nothing of this save stays.
        cmd->Abort();
        return false;
    }
    // The panels are saved before the commit, so if this fails, the rows written above are taken
    // back with them and the two sets of data stay in step.
    if (!SavePannelliEsecutivo()) {
        cmd->Abort();
        MessageBox(testo(710020, QStringLiteral("Impossibile salvare le modifiche apportate ai pannelli!")));
        return false;
    }
    if (!cmd->Commit()) {
        cmd->Abort();
        return false;
    }
    return true;
}

// Works in three stages: read the tables into memory, check the values, apply them to the unit. A
// refusal in the first two stages returns false with the unit unchanged and the reasons in
// e.mancanti where stored data is the cause. In the third stage a row that does not suit its
// section is passed over, and the load goes on. The caller may pass null if it does not need the
// result.
bool COffer::LoadEsecutivo(EsitoCaricamentoEsecutivo* esito) {
    EsitoCaricamentoEsecutivo locale;
    EsitoCaricamentoEsecutivo& e = esito ? *esito : locale;
    {
        // The callback belongs to the caller's input, while all other fields are results. It is
        // set aside while the structure is cleared, so results of an earlier load do not linger
        // and the callback is kept.
        auto passo = std::move(e.primaDeiPannelli);
        e = {};
        e.primaDeiPannelli = std::move(passo);
    }
    if (IDOfferRighe <= 0) {
        MessageBox(testo(710030, QStringLiteral("Salvare l'offerta prima di caricare l'esecutivo.\n\nNessuna "
                                                "informazione caricata.\nOperazione annullata")));
        return false;
    }
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd || !cmd->IsOpen()) {
        MessageBox(kNessunaInformazione);
        return false;
    }
    const int key = IDOfferRighe;

    // 1. Every table, read at once.
    const Tabella zan = Leggi(
        *cmd, Select("OFFERTE_ESECUTIVO - Zan", "BASE, ALTEZZA, BASERIP, ALTEZZARIP", "IDESECUTIVOZAN"), key);
    const Tabella sez = Leggi(
        *cmd, Select("OFFERTE_ESECUTIVO", "LENGTH, HEIGHT, DELTAXESECUTIVO, DELTAYESECUTIVO", "IDOFFEREXE"),
        key);
    const Tabella mod =
        Leggi(*cmd,
              Select("OFFERTE ESECUTIVO - MODULI",
                     "MODULO, ALTEZZA, LUNGHEZZA, X, Y, BASE, PANNELLO, PROFILO, OMEGA, Z", "IDMODULIEXE"),
              key);
    const Tabella par = Leggi(
        *cmd, Select("OFFERTE ESECUTIVO - PARETI MODULI", "MODULO, P0, P1, P2, P3, P4, P5", "IDPARETIEXE"),
        key);
    const Tabella ome = Leggi(*cmd, Select("OFFERTE RIGHE - MODULI ESECUTIVO", "*", "IDOMEGAEXE"), key);
    const Tabella ser = Leggi(*cmd, Select("SERRANDE ESECUTIVO", "*", "IDSERRANDEEXE"), key);
    const Tabella fil = Leggi(*cmd, Select("FILTRI ESECUTIVO", "*", "IDFILTRIEXE"), key);
    const Tabella sil = Leggi(*cmd, Select("SILENZIATORI ESECUTIVO", "*", "IDSILENZIATORIEXE"), key);
    const Tabella ven = Leggi(*cmd, Select("VENTILATORI ESECUTIVO", "*", "IDVENTILATORIEXE"), key);

    // 2. The checks: the sizes are there, every value fits its field.
    for (const auto* t : {&zan, &sez, &mod, &par, &ome, &ser, &fil, &sil, &ven})
        if (!t->letta) e.mancanti << QStringLiteral("the stored production data cannot be read");
    // An empty table is a reason to refuse for the outer sizes and, below, for the section sizes.
    // The other tables may have no rows, since a unit need not have dampers, filters, silencers,
    // fans or stored modules.
    if (zan.letta && zan.righe.empty()) e.mancanti << QStringLiteral("OFFERTE_ESECUTIVO - Zan: outer sizes");
    const int nSezioni = GetNumSezioni();
    // With 5 sections and 3 rows the message names sections 4 to 5. More rows than sections are
    // accepted, and the surplus is not read.
    if (sez.letta && int(sez.righe.size()) < nSezioni)
        e.mancanti << QStringLiteral("OFFERTE_ESECUTIVO: sizes of sections %1 to %2")
                          .arg(int(sez.righe.size()) + 1)
                          .arg(nSezioni);
    if (!e.mancanti.isEmpty()) {
        // Several tables that cannot be read add the same text, which is shown once.
        e.mancanti.removeDuplicates();
        MessageBox(kNessunaInformazione + QStringLiteral("\n\n") + e.mancanti.join(QLatin1Char('\n')));
        return false;
    }
    QStringList errori;

    // Row 0 exists here, because an empty table has been refused above.
    Valori vz(zan, 0, QStringLiteral("OFFERTE_ESECUTIVO - Zan"));
    const double esterne[4] = {vz.reale("BASE"), vz.reale("ALTEZZA"), vz.reale("BASERIP"),
                               vz.reale("ALTEZZARIP")};
    errori << vz.errori();

    std::vector<ValoriSezione> sezioni;
    // Row r belongs to section r by order alone, matching the order in which the save writes them.
    for (size_t r = 0; r < size_t(nSezioni); ++r) {
        Valori v(sez, r, QStringLiteral("OFFERTE_ESECUTIVO"));
        sezioni.push_back(
            {v.reale("LENGTH"), v.reale("HEIGHT"), v.reale("DELTAXESECUTIVO"), v.reale("DELTAYESECUTIVO")});
        errori << v.errori();
    }

    // A plain copy of one module row, so that all rows can be checked before the first module is
    // changed. The order of the fields must follow the braced list below.
    struct RigaModulo {
        int modulo;
        double altezza, lunghezza, x, y, base, pannello, profilo, omega, z;
    };
    std::vector<RigaModulo> moduli;
    for (size_t r = 0; r < mod.righe.size(); ++r) {
        Valori v(mod, r, QStringLiteral("OFFERTE ESECUTIVO - MODULI"));
        moduli.push_back({v.chiave("MODULO"), v.reale("ALTEZZA"), v.reale("LUNGHEZZA"), v.reale("X"),
                          v.reale("Y"), v.reale("BASE"), v.reale("PANNELLO"), v.reale("PROFILO"),
                          v.reale("OMEGA"), v.reale("Z")});
        errori << v.errori();
    }

    struct RigaPareti {
        int modulo;
        bool p[6];
    };
    std::vector<RigaPareti> pareti;
    for (size_t r = 0; r < par.righe.size(); ++r) {
        Valori v(par, r, QStringLiteral("OFFERTE ESECUTIVO - PARETI MODULI"));
        RigaPareti rp{v.chiave("MODULO"), {}};
        static const char* const nomi[] = {"P0", "P1", "P2", "P3", "P4", "P5"};
        for (int w = 0; w < 6; ++w)
            rp.p[w] = v.intero<short>(nomi[w]) != 0;
        pareti.push_back(rp);
        errori << v.errori();
    }

    struct RigaOmega {
        int modulo, faccia;
        infoOmega o;
    };
    std::vector<RigaOmega> omega;
    for (size_t r = 0; r < ome.righe.size(); ++r) {
        Valori v(ome, r, QStringLiteral("OFFERTE RIGHE - MODULI ESECUTIVO"));
        RigaOmega ro{v.chiave("MODULO"), v.chiave("FACCIA"), infoOmega()};
        infoOmega& o = ro.o;
        o.POSXOMEGA = v.reale("POSXOMEGA");
        o.POSYOMEGA = v.reale("POSYOMEGA");
        o.LUNGHEZZA = v.reale("LUNGHEZZA");
        o.ORIZZONTALE = v.intero<short>("ORIZZONTALE") != 0;
        o.SOLODIVISIONE = v.intero<short>("SOLODIVISIONE") != 0;
        o.TIPOPROFILO = v.intero("TIPOPROFILO");
        o.ESCLUDI = v.intero<short>("ESCLUDI") != 0;
        const int sectionNo = v.intero("SECTIONNO", -1);
        // SECTIONNO is first read as int, so a number too large for short does not refuse the
        // load. Values of 0 or less and those above 32767 become -1: 40000 gives -1, 3 stays 3.
        o.SECTIONNO = short(sectionNo <= 0 || sectionNo > std::numeric_limits<short>::max() ? -1 : sectionNo);
        o.pannelloPrima = v.intero("POSPANNELLO1", -1);
        o.pannelloDopo = v.intero("POSPANNELLO2", -1);
        o.DIMEST = v.reale("DIMEST");
        o.POSZ = v.reale("POSZ");
        o.numeroPannelli = v.intero("NPANNELLI");
        o.DISPX = v.reale("DISPX");
        o.DISPY = v.reale("DISPY");
        o.DISPZ = v.reale("DISPZ");
        o.VISIBLE = v.intero<short>("VISIBLE");
        omega.push_back(std::move(ro));
        errori << v.errori();
    }

    // The section rows (dampers, banks, silencers, fans): checked the same way
    // through a dry run, applied below.
    const auto controllaTutte = [&](const Tabella& t, const char* nome) {
        for (size_t r = 0; r < t.righe.size(); ++r) {
            Valori v(t, r, QString::fromLatin1(nome));
            // A section row without a usable section number refuses the load here, before anything
            // has been applied.
            v.chiave("SECTIONNO");
            // These tables are read with SELECT *, so each of their columns, the ids included,
            // must hold a finite number or NULL. A column with other text in one of these tables
            // would make the load refuse the row.
            for (const QString& c : t.colonne)
                v.reale(c.toLatin1().constData());
            errori << v.errori();
        }
    };
    controllaTutte(ser, "SERRANDE ESECUTIVO");
    controllaTutte(fil, "FILTRI ESECUTIVO");
    controllaTutte(sil, "SILENZIATORI ESECUTIVO");
    controllaTutte(ven, "VENTILATORI ESECUTIVO");
    if (!errori.isEmpty()) {
        // The same column can be bad in many rows; the texts name table and column without the
        // row, so one line for each is enough.
        errori.removeDuplicates();
        e.mancanti = errori;
        MessageBox(kNessunaInformazione + QStringLiteral("\n\nValori non validi:\n") +
                   errori.join(QLatin1Char('\n')));
        return false;
    }

    // 3. The complete set, applied. While it is applied the unit refresh
    // keeps the loaded damper and splitter data.
    struct Caricamento {
        // Holds a reference to the unit's flag and a copy of its earlier value. The destructor
        // puts that value back on every way out of the function, so a later return added below
        // cannot leave the flag set.
        bool& flag;
        bool prima;
        ~Caricamento() { flag = prima; }
    } caricamento{EsecutivoMemorizzatoCaricato, EsecutivoMemorizzatoCaricato};
    EsecutivoMemorizzatoCaricato = true;
    // The sizes must be taken before the setters below replace them, as the comparison decides
    // whether PreparaSezioni runs at the end.
    const double iniziali[4] = {GetBaseConPareti(99), GetAltezzaConPareti(99), GetBaseConPareti(-1),
                                GetAltezzaConPareti(-1)};
    for (int i = 0; i < 4; ++i)
        if (esterne[i] != iniziali[i]) e.dimensioniCambiate = true;
    SetBaseConPareti(esterne[0]);
    SetAltezzaConPareti(esterne[1]);
    SetBaseRipConPareti(esterne[2]);
    SetAltezzaRipConPareti(esterne[3]);

    for (int i = 0; i < nSezioni; ++i)
        if (CBaseSect* s = GetSezione(i)) ScriviSezione(*s, sezioni[size_t(i)]);

    e.righeModuli = !moduli.empty();
    // Set from the rows found, so a later save writes module sizes again exactly when this load
    // had them.
    UsaModuliMemorizzati = e.righeModuli;
    for (const RigaModulo& r : moduli) {
        // A row for a module that the unit does not have is skipped. This test is needed because
        // the index comes from the database and is used directly on the list.
        if (r.modulo < 0 || r.modulo >= int(Moduli.size())) continue;
        infoPannelliSezione& m = Moduli[size_t(r.modulo)];
        m.AltezzaModulo = r.altezza;
        m.PosX = r.x;
        m.PosY = r.y;
        m.PosZ = r.z;
        // Here 0 and NULL mean no stored size, and the module keeps its own. The height and the
        // positions above are taken over even when they are 0.
        if (r.lunghezza > 0) m.LunghezzaInterna = r.lunghezza;
        if (r.base > 0) m.BaseModulo = r.base;
        if (r.pannello > 0) m.SpessoreModulo = r.pannello;
        if (r.profilo > 0) m.OffsetTelaio = r.profilo;
        if (r.omega > 0) m.LarghezzaOmega = r.omega;
        // The stored copy of the modules may be shorter than Moduli, so it is tested on its own.
        // It receives the values from the module after the update, including those kept because
        // the row had none.
        if (r.modulo < int(ModuliMemorizzati.size())) {
            infoPannelliSezione& l = ModuliMemorizzati[size_t(r.modulo)];
            l.AltezzaModulo = m.AltezzaModulo;
            l.LunghezzaInterna = m.LunghezzaInterna;
            l.PosX = m.PosX;
            l.PosY = m.PosY;
            l.BaseModulo = m.BaseModulo;
            l.SpessoreModulo = m.SpessoreModulo;
            l.OffsetTelaio = m.OffsetTelaio;
            l.LarghezzaOmega = m.LarghezzaOmega;
            l.Telaio = -1;
        }
    }

    // Stored section numbers start at 1 and GetSezione at 0: number 3 is GetSezione(2). A number
    // outside 1 to nSezioni gives null, which each of the four loops below has to handle.
    const auto sezioneAt = [&](Valori& v) -> CBaseSect* {
        const int n = v.chiave("SECTIONNO");
        return n >= 1 && n <= nSezioni ? GetSezione(n - 1) : nullptr;
    };
    // Dampers: each damper's values by column name; a column the table lacks
    // leaves its field as it is. The stored number of openings (1 or 2) is
    // read, and the opening lists are sized to it.
    for (size_t r = 0; r < ser.righe.size(); ++r) {
        Valori v(ser, r, QString());
        CBaseSect* s = sezioneAt(v);
        if (!s) continue;
        if (!IsSerrande(s->IdSezione)) {
            MessageBox(testoSezione(710040, "La sezione [%1,%2] non ha serrande modificabili!",
                                    s->GetPosizione(), s->GetNomeSezione(0)));
            continue;
        }
        for (int n = 1; n <= SerrandeEsecutivo(s->IdSezione); ++n) {
            CBaseSect* d = s->GetOffsetDisegno(n);
            if (!d) continue;
            infoSerranda& sr = d->Serranda;
            const QString x = SuffissoSerranda(n);
            const auto col = [&](const char* nome) { return (QString::fromLatin1(nome) + x).toLatin1(); };
            // The present value of the field is passed as the default, so a NULL in an existing
            // column keeps it just as a missing column does.
            const auto leggiInt = [&](const char* nome, int& campo) {
                if (v.ha(col(nome).constData())) campo = v.intero(col(nome).constData(), campo);
            };
            const auto leggiReal = [&](const QByteArray& nome, double& campo) {
                if (v.ha(nome.constData())) campo = v.reale(nome.constData(), campo);
            };
            leggiInt("TIPOX", sr.TIPOX);
            leggiInt("TIPOY", sr.TIPOY);
            leggiReal(col("PORTATA"), sr.PORTATA);
            leggiReal(col("VELARIA"), sr.VELARIA);
            leggiReal(col("H"), sr.H);
            leggiReal(col("B"), sr.B);
            // The text is formed again after the sizes have been read, so that it does not go back
            // to the values from before the load.
            sr.testo = sr.FormatDimensioni();
            int aperture = v.intero(col("NSERR").constData(), 1);
            // The stored number is used below as a loop limit and as a list size, so anything
            // outside the permitted range is replaced by 1, 0 included.
            if (aperture < 1 || aperture > kAperturePerSerranda) aperture = 1;
            for (std::vector<double>* l : {&sr.POSX, &sr.POSY, &sr.DIMX, &sr.DIMY})
                if (int(l->size()) < aperture) l->resize(size_t(aperture), 0.0);
            for (int k = 1; k <= aperture; ++k) {
                const auto c = [&](const char* nome) {
                    return QStringLiteral("%1%2%3").arg(QLatin1String(nome)).arg(k).arg(x).toLatin1();
                };
                leggiReal(c("POSX"), sr.POSX[size_t(k - 1)]);
                leggiReal(c("POSY"), sr.POSY[size_t(k - 1)]);
                leggiReal(c("DIMX"), sr.DIMX[size_t(k - 1)]);
                leggiReal(c("DIMY"), sr.DIMY[size_t(k - 1)]);
            }
            sr.NSERR = aperture;
        }
    }
    // Filter banks: the numbers of the bank and of its main and additional
    // cell; the exhaust-side bank only when its columns were written.
    for (size_t r = 0; r < fil.righe.size(); ++r) {
        Valori v(fil, r, QString());
        CBaseSect* s = sezioneAt(v);
        if (!s) continue;
        CFiltri* primo = nullptr;
        CFiltri* secondo = nullptr;
        // Both banks of a recovery section are fetched without regard to its filter settings;
        // which of them is filled depends on the row. For any other section there is one bank at
        // most.
        if (auto* rec = dynamic_cast<CRecuperatoreSect*>(s); rec && IsRecupero(s->IdSezione)) {
            primo = rec->GetFiltroRec();
            secondo = rec->GetFiltroRecEsp();
        } else if (IsBancoFiltri(s)) {
            primo = dynamic_cast<CFiltri*>(s);
        }
        if (!primo && !secondo) {
            MessageBox(testoSezione(710050, "La sezione [%1,%2] non ha filtri modificabili!",
                                    s->GetPosizione(), s->GetNomeSezione(0)));
            continue;
        }
        // Unlike the damper values, a missing or NULL column gives 0 here rather than keeping the
        // old value, so no count from before the load is mixed into the bank.
        const auto banco = [&](CFiltri& f, const QString& x) {
            const auto c = [&](const char* nome) { return (QString::fromLatin1(nome) + x).toLatin1(); };
            f.Celle[0].Righe = v.intero(c("ROWINT").constData());
            f.Celle[0].Colonne = v.intero(c("COLINT").constData());
            f.Celle[0].IdFiltro = v.intero(c("INDFILTROINT").constData());
            f.Celle[1].Righe = v.intero(c("ROWMEZZE").constData());
            f.Celle[1].Colonne = v.intero(c("COLMEZZE").constData());
            f.Celle[1].IdFiltro = v.intero(c("INDFILTROMEZZE").constData());
            f.OffsetYLaterale = v.reale(c("OFFYLAT").constData());
            f.OffsetYPianta = v.reale(c("OFFYPIANTA").constData());
        };
        // The cells of the bank from the filters table, then its size.
        const auto celle = [](CFiltri& f) {
            // The order counts: the additional cell needs the number of main cells, and the bank
            // size needs the sizes of both. The additional cell is looked up only if it has rows
            // or columns, since otherwise its filter id may not name a filter.
            CaricaCellaFiltro(f, 0);
            if (f.Celle[1].Righe > 0 || f.Celle[1].Colonne > 0) CaricaCellaFiltro(f, 1);
            CalcolaBancoFiltri(f);
        };
        if (primo) {
            banco(*primo, QString());
            primo->BancoModificato = v.intero("FILTROMODIFICATO") == 1 ? 1 : 0;
            primo->EstrazioneLaterale = v.intero("TIPOESTRAZIONE") == 1 ? 1 : 0;
            celle(*primo);
        }
        // A null ROWINTesp means that the row was saved without this bank; reading it all the same
        // would set its counts and filter ids to 0.
        if (secondo && !v.nullo("ROWINTesp")) {
            banco(*secondo, QStringLiteral("esp"));
            celle(*secondo);
        }
    }
    for (size_t r = 0; r < sil.righe.size(); ++r) {
        Valori v(sil, r, QString());
        CBaseSect* s = sezioneAt(v);
        // The type id is tested before the cast and a null section ends the test at once, so sl is
        // null for every row that cannot be applied. The message therefore takes the number from
        // the row, not from the section.
        auto* sl = s && s->IdSezione == SezSilenziatore ? dynamic_cast<CSilenziatore*>(s) : nullptr;
        if (!sl) {
            MessageBox(testoSezione(710060, "La sezione [%1,%2] non è un silenziatore!",
                                    v.intero("SECTIONNO"), s ? s->GetNomeSezione(0) : QString()));
            continue;
        }
        sl->SetAltSetti(v.reale("ALTEZZA"));
        sl->SetLargSetti(v.reale("LARGHEZZA"), false);
        sl->SetLargSetti(v.reale("LARGHEZZALAT"), true);
        sl->SetDistanzaSetti(v.reale("DISTANZA"));
        // Read as short, so a number beyond 32767 is not passed on; intero gives 0 in its place.
        sl->SetNSetti(v.intero<short>("NUMERO"));
    }
    for (size_t r = 0; r < ven.righe.size(); ++r) {
        Valori v(ven, r, QString());
        CBaseSect* s = sezioneAt(v);
        auto* f = s && s->IdSezione == SezVentilatore ? dynamic_cast<CVentMandata*>(s) : nullptr;
        if (!f) {
            MessageBox(testoSezione(710070, "La sezione [%1,%2] non è un ventilatore!", v.intero("SECTIONNO"),
                                    s ? s->GetNomeSezione(0) : QString()));
            continue;
        }
        f->lunghezzaDiaframma = v.intero("LENDIAFRAMMA");
        f->spostamentoYPianta = v.reale("DISPYPIANTA");
        f->divisioneStd = v.intero("DIVISIONESTD") != 0 ? 1 : 0;
        // A profile height above 0 is the fan's height for it, with its
        // whole-number copy; the first one also gives the panel's profile
        // value. 0 or less: not set.
        const double h1 = v.reale("HPROFILO"), h2 = v.reale("HPROFILO1");
        if (h1 > 0) {
            // GetAltezzaProfilo turns the stored height into the one that the fan uses, while the
            // whole-number copy comes from the stored value itself: 40.6 gives 40. The panel's
            // profile value is looked up with this copy, so it has to be set first. A result of 0
            // or less is held as -1.
            f->altezzaProfilo1 = f->GetAltezzaProfilo(h1);
            f->altezzaProfilo1Intera = int(h1);
            const int valore = f->GetValoreProfiloPannello(f->altezzaProfilo1Intera);
            f->valoreProfilo = valore > 0 ? valore : -1;
        } else {
            f->altezzaProfilo1 = -1;
        }
        if (h2 > 0) {
            f->altezzaProfilo2 = f->GetAltezzaProfilo(h2);
            f->altezzaProfilo2Intera = int(h2);
        } else {
            f->altezzaProfilo2 = -1;
        }
    }

    // Without stored module sizes the unit is split into modules again from
    // the loaded section sizes.
    if (!e.righeModuli) DividiInModuli();
    // Omegas: every wall's list emptied, then the stored profiles added
    // (equal records once); rows of a module or wall the unit lacks are
    // left out.
    for (infoPannelliSezione& m : Moduli)
        for (int w = 0; w < kPareti && w < int(m.Pareti.size()); ++w)
            m.Pareti[size_t(w)].Omega.RemoveAll();
    // The rows refer to modules by index, so they are applied after the modules have been restored
    // or split anew; applied earlier, they would be lost or land on a different division. Indexes
    // from the database are tested against the lists before use.
    for (const RigaOmega& r : omega) {
        if (r.modulo < 0 || r.modulo >= int(Moduli.size())) continue;
        infoPannelliSezione& m = Moduli[size_t(r.modulo)];
        if (r.faccia < 0 || r.faccia >= kPareti || r.faccia >= int(m.Pareti.size())) continue;
        m.Pareti[size_t(r.faccia)].Omega.FindOrAdd(r.o);
    }

    // Runs after the omegas have been filled in, so it works on the loaded profiles and not on the
    // emptied lists.
    CalcolaDistintaCarpenteria();
    // The sections are prepared again only if at least one of the four outer sizes differs from
    // what the unit had.
    if (e.dimensioniCambiate) PreparaSezioni();

    e.righePareti = !pareti.empty();
    // The wall flags are set after the two calls above, so the loaded values are the ones in place
    // when the callback runs and the panels are read. Modules without a row keep the flags they
    // have.
    for (const RigaPareti& r : pareti) {
        if (r.modulo < 0 || r.modulo >= int(Moduli.size())) continue;
        for (int w = 0; w < 6; ++w)
            Moduli[size_t(r.modulo)].LatiChiusi[w] = r.p[w] ? 1 : 0;
    }

    // The callback sees the unit with everything but the panels applied, and e with the size
    // change and the module and wall rows already noted; pannelli and caricato are filled in
    // afterwards.
    if (e.primaDeiPannelli) e.primaDeiPannelli(e);
    // Panels that cannot be loaded do not undo the rest: a message is shown and the function still
    // returns true. A caller that depends on the panels has to look at e.pannelli as well as at
    // the result.
    e.pannelli = LoadPannelliEsecutivo();
    if (!e.pannelli) MessageBox(testo(710090, QStringLiteral("Impossibile caricare i pannelli salvati!")));
    e.caricato = true;
    return true;
}

} // namespace zan
