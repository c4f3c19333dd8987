// The import of an offer transfer file: the file is read and checked whole
// before anything is written, then its rows go into the offers database in
// file order, in one transaction.
//
// Names and values from the file never enter a statement as text: the
// tables are those of the child-table list, every column name is checked
// against the table's own columns and spelled as the table's description
// spells it (the key column is never taken from the file), and every value
// is typed by its column's kind (offer/TransferTables.h) and bound. The
// keys that link rows (the offer, a unit row, a section row) come negated
// and must name a row the file carries and stores before them; each is
// replaced by the key that row got when it went in, so no negative key is
// ever stored. Any failure rolls everything back.
#include "offer/OfferImport.h"

#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/TransferTables.h"
#include "platform/db/Database.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace zan {

namespace txp {

namespace {

// The company id of a product line, as the offer gives it.
int idCompany(int linea) {
    // The offer gives the id as text; a text that is not a number becomes 0.
    return COffer::GetIdCompany(linea).toInt();
}

bool uguali(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool isCodiceVecchio(const QString& id) {
    for (const char* c : {"012", "013", "014", "015"})
        if (id == QLatin1String(c)) return true;
    return false;
}

// The value of a tag line with the key; nothing for any other line.
std::optional<QString> valoreTag(const QString& riga, const char* chiave) {
    // A line that is no tag and a tag with another key give the same empty result, so callers can
    // use this both to test a line and to read it. Keys match without regard to case.
    const auto t = LeggiTag(riga);
    if (!t || !uguali(t->chiave, chiave)) return std::nullopt;
    return t->valore;
}

// A whole number written as -?digits within [minimo, massimo].
std::optional<qint64> intero(QStringView t, qint64 minimo, qint64 massimo) {
    qsizetype i = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    // A lone minus sign is refused, and so are more than 18 digits: 18 digits always fit in 64
    // bits, so the conversion below cannot overflow. The range is checked only after that.
    if (i == t.size() || t.size() - i > 18) return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t[k].unicode() < '0' || t[k].unicode() > '9') return std::nullopt;
    const qint64 n = t.toLongLong();
    if (n < minimo || n > massimo) return std::nullopt;
    return n;
}

// The bytes as UTF-8 text: strictly valid, without NUL; nothing otherwise.
std::optional<QString> decodificaStretta(const QByteArray& byte) {
    const QString t = QString::fromUtf8(byte);
    // Valid UTF-8 encodes back to the same bytes; anything replaced does not.
    if (t.toUtf8() != byte || t.contains(QChar(0))) return std::nullopt;
    return t;
}

// The line that starts at `da`, without splitting the whole text; `da`
// moves to the next one.
QString lineaDa(const QString& testo, qsizetype& da) {
    // With the text "[ID = 72]" and a line feed, the feed is at 9: nine characters are returned
    // and da becomes 10. Without a further feed the rest of the text is the line and da stops at
    // the end, so another call gives an empty line.
    const qsizetype fine = testo.indexOf(QLatin1Char('\n'), da);
    const QString r = testo.mid(da, fine < 0 ? -1 : fine - da);
    da = fine < 0 ? testo.size() : fine + 1;
    return r;
}

using Errore = std::function<bool(const QString&)>;

// Reads one block after its TABLE line, which the caller has already consumed: the optional
// IDFIELD, the count, the columns, then the rows with their memos. On failure b may be partly
// filled and must not be used.
bool leggiBlocco(LettoreRighe& r, BloccoFile& b, const Errore& fallisci) {
    QString riga;
    // Guarda shows the line without consuming it. A block without IDFIELD must still find its row
    // count on this same line.
    if (const auto idf = valoreTag(r.Guarda(), "IDFIELD")) {
        r.Leggi(riga);
        if (!IsNomeSemplice(*idf)) return fallisci(QStringLiteral("the key column name is not a plain name"));
        b.idField = *idf;
    }
    if (!r.Leggi(riga)) return fallisci(QStringLiteral("the file ends before the row count"));
    const auto n = intero(riga, 0, std::numeric_limits<int>::max());
    if (!n) return fallisci(QStringLiteral("no row count"));
    if (!r.Leggi(riga)) return fallisci(QStringLiteral("the file ends before the column list"));
    b.colonne = riga.split(QLatin1Char(','));
    QSet<QString> viste;
    for (const QString& c : b.colonne) {
        if (!IsNomeSemplice(c)) return fallisci(QStringLiteral("a column name is not a plain name"));
        // Names are compared in upper case, so Nota and NOTA count as one column. Two of them
        // would put the same column into one INSERT twice.
        if (viste.contains(c.toUpper()))
            return fallisci(QStringLiteral("the column %1 is listed twice").arg(c));
        viste.insert(c.toUpper());
    }
    // Rows are read as they come: the count is checked, never trusted for
    // an allocation.
    for (qint64 k = 0; k < *n; ++k) {
        if (!r.Leggi(riga))
            return fallisci(
                QStringLiteral("the file ends after %1 of %2 rows of %3").arg(k).arg(*n).arg(b.tabella));
        const auto idv = valoreTag(riga, "IDVALUE");
        if (!idv)
            return fallisci(QStringLiteral("no IDVALUE tag for row %1 of %2").arg(k + 1).arg(b.tabella));
        const auto id = intero(*idv, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (!id) return fallisci(QStringLiteral("the IDVALUE is not a 32-bit number"));
        RigaFile x;
        x.idValue = *id;
        // The number is taken before the values and memos are read, so that later checks of this
        // row report the line of its IDVALUE.
        x.riga = r.NumeroRiga();
        QString valori, perche;
        if (r.Fine()) return fallisci(QStringLiteral("the file ends before a values line"));
        if (!r.LeggiValoriRiga(valori)) return fallisci(QStringLiteral("the file ends inside a text"));
        if (!LeggiValori(valori, x.valori, &perche)) return fallisci(perche);
        // Values and columns are matched by position from here on. The planner indexes r.valori by
        // column without a further check and depends on this test.
        if (x.valori.size() != size_t(b.colonne.size()))
            return fallisci(
                QStringLiteral("%1 values for %2 columns").arg(x.valori.size()).arg(b.colonne.size()));
        // The set is new for each row, because many rows may fill the same memo column. Within a
        // row a memo may repeat neither another memo nor a listed column.
        QSet<QString> memo;
        while (const auto colonna = valoreTag(r.Guarda(), "MEMO")) {
            r.Leggi(riga);
            if (!IsNomeSemplice(*colonna))
                return fallisci(QStringLiteral("a memo column name is not a plain name"));
            if (viste.contains(colonna->toUpper()) || memo.contains(colonna->toUpper()))
                return fallisci(QStringLiteral("the column %1 is given twice").arg(*colonna));
            memo.insert(colonna->toUpper());
            const auto testo = r.LeggiMemo();
            if (!testo) return fallisci(QStringLiteral("a memo block without its memo"));
            x.memo.emplace_back(*colonna, *testo);
        }
        b.righe.push_back(std::move(x));
    }
    // A count that is too low is caught here with the name of the table. Otherwise the extra row
    // would reach LeggiFile as a line that is neither a unit nor a table block.
    if (valoreTag(r.Guarda(), "IDVALUE"))
        return fallisci(QStringLiteral("%1 holds more rows than its count").arg(b.tabella));
    return true;
}

} // namespace

// Judges a file by its first two lines alone, before any block is parsed. AltraLinea is a
// recognised file of another product line, which the import refuses with a message of its own.
Intestazione ControllaIntestazione(const QString& testo, int lineaProdotto) {
    qsizetype da = 0;
    const auto id = valoreTag(lineaDa(testo, da), "ID");
    const auto versione = valoreTag(lineaDa(testo, da), "VERSION");
    if (!id || id->isEmpty() || !versione) return Intestazione::Illeggibile;
    // For version 2 the id must equal the company id of the line in use; an id that is not a
    // number counts as another line too.
    if (*versione == QLatin1String("2")) {
        bool ok = false;
        const int n = id->toInt(&ok);
        return ok && n == idCompany(lineaProdotto) ? Intestazione::Corrente : Intestazione::AltraLinea;
    }
    if (isCodiceVecchio(*id)) return lineaProdotto == 2 ? Intestazione::AltraLinea : Intestazione::Vecchia;
    return Intestazione::Illeggibile;
}

// Tries the bytes as UTF-16 first and then as strict UTF-8. The first reading with a recognised
// header wins, even if that header belongs to another product line, and the text is returned along
// with the verdict.
FileDecodificato DecodificaFile(const QByteArray& byte, int lineaProdotto) {
    // The narrow reading only when the first one gives no header.
    for (int lettura = 0; lettura < 2; ++lettura) {
        auto testo = lettura == 0 ? DecodificaUtf16(byte) : decodificaStretta(byte);
        if (!testo) continue;
        // A byte-order mark, as an editor may put one, is no part of the text.
        if (testo->startsWith(QChar(0xFEFF))) testo->remove(0, 1);
        const Intestazione i = ControllaIntestazione(*testo, lineaProdotto);
        if (i != Intestazione::Illeggibile) return {*testo, i};
    }
    return {};
}

// Turns the decoded text into offer, units and blocks, checking structure only. Whether tables,
// columns and keys fit the database is left to Pianificatore. The result is emptied first, and
// after a failure it may hold the part read so far.
bool LeggiFile(const QString& testo, FileTrasferimento& f, QString* errore) {
    f = FileTrasferimento{};
    LettoreRighe r(testo);
    // Returns false so that a caller can report and leave in one statement. The line number is
    // that of the reader at the moment of the failure.
    const Errore fallisci = [&](const QString& perche) {
        if (errore) *errore = QStringLiteral("line %1: %2").arg(r.NumeroRiga()).arg(perche);
        return false;
    };
    QString riga;
    // The three header lines must come in this order, one tag to a line.
    const std::pair<const char*, QString*> testata[] = {
        {"ID", &f.id}, {"VERSION", &f.versione}, {"USER", &f.utente}};
    for (const auto& [chiave, valore] : testata) {
        if (!r.Leggi(riga)) return fallisci(QStringLiteral("the file ends in its header"));
        const auto v = valoreTag(riga, chiave);
        if (!v) return fallisci(QStringLiteral("no %1 tag").arg(QLatin1String(chiave)));
        *valore = *v;
    }
    if (!r.Leggi(riga)) return fallisci(QStringLiteral("the file ends before the offer block"));
    const auto tabella = valoreTag(riga, "TABLE");
    if (!tabella || !uguali(*tabella, "OFFERTE"))
        return fallisci(QStringLiteral("the offer block is missing"));
    f.offerta.tabella = *tabella;
    f.offerta.riga = r.NumeroRiga();
    if (!leggiBlocco(r, f.offerta, fallisci)) return false;
    if (f.offerta.righe.size() != 1)
        return fallisci(QStringLiteral("the offer block holds %1 rows").arg(f.offerta.righe.size()));
    // An empty line ends the units. After it only empty lines may follow, which the loop at the
    // end checks.
    while (!r.Fine() && !r.Guarda().isEmpty()) {
        r.Leggi(riga);
        const auto m = valoreTag(riga, "MACCHINA");
        if (!m) return fallisci(QStringLiteral("a line that is neither a unit nor a table block"));
        // MACCHINA carries the unit key as a positive number, while the link columns in the rows
        // carry the same key negated.
        const auto id = intero(*m, 1, std::numeric_limits<int>::max());
        if (!id) return fallisci(QStringLiteral("the unit key is not a positive 32-bit number"));
        UnitaFile u;
        u.idMacchina = *id;
        u.riga = r.NumeroRiga();
        while (const auto t = valoreTag(r.Guarda(), "TABLE")) {
            r.Leggi(riga);
            BloccoFile b;
            b.tabella = *t;
            b.riga = r.NumeroRiga();
            if (!leggiBlocco(r, b, fallisci)) return false;
            u.blocchi.push_back(std::move(b));
        }
        // Each unit needs at least its own unit row. Pianificatore relies on that when it checks
        // the first block of a unit.
        if (u.blocchi.empty()) return fallisci(QStringLiteral("a unit without table blocks"));
        f.unita.push_back(std::move(u));
    }
    if (f.unita.empty()) return fallisci(QStringLiteral("the file holds no unit"));
    while (r.Leggi(riga))
        if (!riga.isEmpty()) return fallisci(QStringLiteral("text after the end of the offer"));
    return true;
}

} // namespace txp

// ---- The import -------------------------------------------------------------------

namespace {

using namespace txp;

// A text that is missing from the table or blank falls back to the given one, so a message is
// never shown empty.
QString testo(int id, const char* fallback) {
    const QString t = theTextTable.Text(id).trimmed();
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

// A name that can be a file name in a folder: not empty, no folder
// separator, no drive, not "." or "..", no control character.
bool isNomeFileNudo(const QString& nome) {
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")) return false;
    for (QChar c : nome)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
}

// One row to insert: its statement and values, the places of its link
// values with the old keys they name, and its own old key.
struct Inserimento {
    QString sql;
    QVariantList valori;
    struct Posto {
        // The index into valori of the NULL that holds the place until the new key is known.
        int indice;
        Legame tipo;
        // The old key without its sign: a link written as -57 is kept as 57.
        qint64 vecchia;
    };
    std::vector<Posto> legami;
    qint64 idVecchio = 0;
};

struct BloccoPiano {
    QString tabella;                // the name of the list
    QString chiave;                 // the key column, for the rows whose new key is kept
    Legame ruolo = Legame::Nessuno; // Unita: the unit row; Sezione: section rows
    std::vector<Inserimento> righe;
};

struct Piano {
    QString chiaveOfferta;
    Inserimento offerta;
    // One inner list per unit, in file order, its first block being the unit row. The later blocks
    // need the key which that row gets on insertion.
    std::vector<std::vector<BloccoPiano>> unita;
};

// What the offer row takes from the importing side.
struct Contesto {
    QString oper;
    int anno = 0;
    short progr = 0;
    int idAgenzia = 0;
    int versione = -1;
    QString percorso;
    int idCompany = 0;
    bool vecchioTipo = false;
};

// FileNonValido comes with a reason in errore(); Database means that a needed table or key column
// could not be read, and has no reason text.
enum class Esito { Ok, FileNonValido, Database };

// Checks the whole file against the schema and builds its inserts.
class Pianificatore {
public:
    // Both references are kept and not copied, so the session and the parsed file must outlive the
    // planner.
    Pianificatore(db::Database& db, const FileTrasferimento& f) : db_(db), f_(f) {}

    // Builds the complete plan without writing a row, so that a bad last row is found before the
    // transaction begins. Blocks are taken in file order, and a link may name only what has come
    // before it. A result other than Ok leaves p incomplete.
    Esito pianifica(const Contesto& c, Piano& p) {
        const auto offerte = schema(QStringLiteral("OFFERTE"));
        if (!offerte || offerte->chiave().isEmpty()) return Esito::Database;
        p.chiaveOfferta = offerte->chiave();
        idOfferta_ = f_.offerta.righe.front().idValue;
        if (idOfferta_ <= 0)
            return nonValido(f_.offerta.righe.front().riga, QStringLiteral("the offer key is not positive"));
        if (!bloccoOfferta(*offerte, c, p.offerta)) return Esito::FileNonValido;
        // Section keys must be unique over the whole file and not just within a unit, because the
        // import keeps one map from old to new section keys for all units.
        QSet<qint64> unitaViste, sezioniViste;
        for (const UnitaFile& u : f_.unita) {
            if (unitaViste.contains(u.idMacchina))
                return nonValido(u.riga, QStringLiteral("the unit is in the file twice"));
            unitaViste.insert(u.idMacchina);
            unita_ = u.idMacchina;
            // Emptied for each unit: a row may not hang on a section of another unit, even though
            // that section is in the file.
            sezioniUnita_.clear();
            std::vector<BloccoPiano> blocchi;
            QSet<const TabellaFiglia*> tabelle;
            for (const BloccoFile& b : u.blocchi) {
                // The name from the file serves only for this lookup. The plan takes its spelling
                // from the table list.
                const TabellaFiglia* t = TrovaTabellaFiglia(b.tabella);
                if (!t)
                    return nonValido(b.riga,
                                     QStringLiteral("the table %1 is not one of the unit's").arg(b.tabella));
                if (tabelle.contains(t))
                    return nonValido(b.riga, QStringLiteral("a second block of %1").arg(b.tabella));
                tabelle.insert(t);
                // Places in the table list carry meaning here: entry 0 is the unit row and entry 1
                // the section rows. Reordering the list would change these roles.
                const bool rigaUnita = t == &kTabelleFiglie[0];
                // Refuses both cases at once: a first block that is not the unit row, and a unit
                // row that comes later.
                if (blocchi.empty() != rigaUnita)
                    return nonValido(b.riga, QStringLiteral("a unit's first block is its unit row"));
                const auto s = schema(QString::fromLatin1(t->nome));
                if (!s) return Esito::Database;
                BloccoPiano bp;
                bp.tabella = QString::fromLatin1(t->nome);
                bp.chiave = s->chiave();
                if (rigaUnita) {
                    bp.ruolo = Legame::Unita;
                    if (b.righe.size() != 1 || b.righe.front().idValue != u.idMacchina)
                        return nonValido(b.riga,
                                         QStringLiteral("the unit row is not the one of its MACCHINA tag"));
                } else if (t == &kTabelleFiglie[1]) {
                    bp.ruolo = Legame::Sezione;
                }
                // The new key of a unit or section row must be read back for the rows that link to
                // it, which needs a key column. Other tables can do without one.
                if (bp.ruolo != Legame::Nessuno && bp.chiave.isEmpty()) return Esito::Database;
                if (!blocco(b, *s, bp)) return Esito::FileNonValido;
                if (bp.ruolo == Legame::Sezione) {
                    for (const RigaFile& r : b.righe) {
                        if (r.idValue <= 0 || sezioniViste.contains(r.idValue))
                            return nonValido(r.riga,
                                             QStringLiteral("the section key is not positive or not unique"));
                        sezioniViste.insert(r.idValue);
                    }
                }
                blocchi.push_back(std::move(bp));
            }
            p.unita.push_back(std::move(blocchi));
        }
        return Esito::Ok;
    }

    QString errore() const { return errore_; }

private:
    Esito nonValido(int riga, const QString& perche) {
        errore_ = QStringLiteral("line %1: %2").arg(riga).arg(perche);
        return Esito::FileNonValido;
    }
    // Records the reason as nonValido does, but gives false for the helpers that return bool.
    bool rifiuta(int riga, const QString& perche) {
        nonValido(riga, perche);
        return false;
    }

    // Reads the description of a table once and keeps it for the other units. The result is null
    // when it cannot be read, and pianifica answers that with Esito::Database.
    const StrutturaTabella* schema(const QString& tabella) {
        auto it = schemi_.find(tabella);
        if (it == schemi_.end()) {
            auto s = LeggiStruttura(db_, tabella);
            if (!s) return nullptr;
            it = schemi_.emplace(tabella, std::move(*s)).first;
        }
        return &it->second;
    }

    // The columns of a block: each one of the table's, not its key, of a
    // known kind.
    bool colonne(const BloccoFile& b, const StrutturaTabella& s, bool rigaOfferta,
                 std::vector<const ColonnaFile*>& out) {
        // The IDFIELD line stands exactly for a table with a key, and names it.
        const QString chiave = s.chiave();
        if (b.idField.isEmpty() && !chiave.isEmpty())
            return rifiuta(b.riga, QStringLiteral("%1 has a key column and no IDFIELD line").arg(b.tabella));
        if (!b.idField.isEmpty() && b.idField.compare(chiave, Qt::CaseInsensitive) != 0)
            return rifiuta(
                b.riga, QStringLiteral("IDFIELD %1 is not the key column of %2").arg(b.idField, b.tabella));
        for (const QString& nome : b.colonne) {
            const ColonnaFile* c = s.colonna(nome);
            if (!c) return rifiuta(b.riga, QStringLiteral("%1 has no column %2").arg(b.tabella, nome));
            if (c->legame == Legame::Propria)
                return rifiuta(b.riga, QStringLiteral("the key column %1 is listed").arg(nome));
            if (!c->tipo)
                return rifiuta(b.riga, QStringLiteral("the column %1 is of no known kind").arg(nome));
            // The offer row stands above all others, so it has nothing to link to; a link column
            // in it is refused before any value is read.
            if (rigaOfferta && c->legame != Legame::Nessuno)
                return rifiuta(b.riga, QStringLiteral("the offer row lists the link column %1").arg(nome));
            out.push_back(c);
        }
        // A link left out would be stored as NULL: a row hanging on nothing.
        for (const ColonnaFile& c : s.colonne) {
            if (rigaOfferta || c.legame == Legame::Propria || c.legame == Legame::Nessuno) continue;
            if (std::find(out.begin(), out.end(), &c) == out.end())
                return rifiuta(b.riga,
                               QStringLiteral("%1 does not list its link column %2").arg(b.tabella, c.nome));
        }
        return true;
    }

    // The typed values of a row, its memos after them.
    bool valori(const BloccoFile& b, const RigaFile& r, const StrutturaTabella& s,
                const std::vector<const ColonnaFile*>& cb, QStringList& nomi, Inserimento& ins) {
        // Names and values grow in step: each entry in nomi has its value at the same place in
        // ins.valori. The statement and the later replacement of keys both rely on that.
        for (size_t i = 0; i < cb.size(); ++i) {
            const ColonnaFile& c = *cb[i];
            nomi << c.nome;
            QString perche;
            const auto v = ValorePerColonna(r.valori[i], *c.tipo, &perche);
            if (!v) return rifiuta(r.riga, QStringLiteral("%1.%2: %3").arg(b.tabella, c.nome, perche));
            if (c.legame == Legame::Nessuno) {
                ins.valori << *v;
                continue;
            }
            // The smallest whole number has no negation: no key.
            const qint64 n = v->isNull() ? 0 : v->toLongLong();
            // A link must be a whole number below zero. NULL, zero, a positive key and text are
            // refused, and so is the smallest 64-bit number, whose negation would overflow.
            if (v->isNull() || v->typeId() != QMetaType::LongLong || n >= 0 ||
                n == std::numeric_limits<qint64>::min())
                return rifiuta(r.riga, QStringLiteral("%1.%2 is not a negated key").arg(b.tabella, c.nome));
            // In unit 57 a unit link must read -57: the sign is dropped here and 57 compared with
            // the unit at work. A section link must match a section row already accepted in this
            // unit.
            const qint64 k = -n;
            const bool noto = (c.legame == Legame::Offerta && k == idOfferta_) ||
                              (c.legame == Legame::Unita && k == unita_) ||
                              (c.legame == Legame::Sezione && sezioniUnita_.contains(k));
            if (!noto)
                return rifiuta(
                    r.riga,
                    QStringLiteral("%1.%2 names no row of the file before it").arg(b.tabella, c.nome));
            ins.legami.push_back({int(ins.valori.size()), c.legame, k});
            ins.valori << QVariant(); // the new key goes here
        }
        // A memo may fill a memo or a text column. The kind is checked here because the column
        // list of the block does not name memos.
        for (const auto& [colonna, memo] : r.memo) {
            const ColonnaFile* c = s.colonna(colonna);
            if (!c || c->legame == Legame::Propria ||
                (c->tipo != TipoColonna::Memo && c->tipo != TipoColonna::Testo))
                return rifiuta(r.riga, QStringLiteral("%1 has no memo column %2").arg(b.tabella, colonna));
            nomi << c->nome;
            ins.valori << QVariant(memo);
        }
        return true;
    }

    // Only column names go into the statement, quoted; two names give two placeholders. The values
    // are bound in the order of nomi.
    static QString insert(const StrutturaTabella& s, const QStringList& nomi) {
        QStringList q, posti;
        for (const QString& n : nomi) {
            q << db::Database::quoteIdentifier(n);
            posti << QStringLiteral("?");
        }
        return QStringLiteral("INSERT INTO ") + db::Database::quoteIdentifier(s.tabella) +
               QStringLiteral(" (") + q.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
               posti.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    // Plans the rows of one child table. A section row joins the known sections only after its own
    // values have passed, so with rows 5 and 6 the row 6 may name 5, but 5 can name neither 6 nor
    // itself.
    bool blocco(const BloccoFile& b, const StrutturaTabella& s, BloccoPiano& bp) {
        std::vector<const ColonnaFile*> cb;
        if (!colonne(b, s, false, cb)) return false;
        for (const RigaFile& r : b.righe) {
            Inserimento ins;
            QStringList nomi;
            if (!valori(b, r, s, cb, nomi, ins)) return false;
            ins.idVecchio = r.idValue;
            // Each row has its own statement, because the memo columns, given only where they are
            // not NULL, can differ from row to row.
            ins.sql = insert(s, nomi);
            bp.righe.push_back(std::move(ins));
            // A section row may be named by the rows after it.
            if (bp.ruolo == Legame::Sezione) sezioniUnita_.insert(r.idValue);
        }
        return true;
    }

    // The offer row: the file's values, with what the importing side gives
    // set by column name.
    bool bloccoOfferta(const StrutturaTabella& s, const Contesto& c, Inserimento& ins) {
        const BloccoFile& b = f_.offerta;
        const RigaFile& r = b.righe.front();
        std::vector<const ColonnaFile*> cb;
        if (!colonne(b, s, true, cb)) return false;
        QStringList nomi;
        if (!valori(b, r, s, cb, nomi, ins)) return false;
        auto indice = [&](const char* nome) -> qsizetype {
            for (qsizetype i = 0; i < nomi.size(); ++i)
                if (uguali(nomi[i], nome)) return i;
            return -1;
        };
        auto valore = [&](const char* nome) {
            const qsizetype i = indice(nome);
            return i < 0 ? QVariant() : ins.valori[i];
        };
        // The name must stay inside one folder, so a value with a separator or a drive is refused.
        // NULL and an empty name pass.
        const QVariant blob = valore("BLOBNAME");
        if (!blob.isNull() && !blob.toString().isEmpty() && !isNomeFileNudo(blob.toString()))
            return rifiuta(r.riga, QStringLiteral("BLOBNAME is not a plain file name"));
        // Overwrites the value if the file lists the column and otherwise adds column and value
        // together, which keeps the two lists in step.
        auto imposta = [&](const char* nome, const QVariant& v) {
            const qsizetype i = indice(nome);
            if (i >= 0) {
                ins.valori[i] = v;
            } else {
                const ColonnaFile* sc = s.colonna(QLatin1String(nome));
                nomi << (sc ? sc->nome : QString::fromLatin1(nome));
                ins.valori << v;
            }
        };
        // Copied before ANNO and PROGR are overwritten below; read any later, the origin columns
        // would get the numbers of the importing side.
        const QVariant annoFile = valore("ANNO"), progrFile = valore("PROGR");
        imposta("OPER", c.oper);
        imposta("ANNO", c.anno);
        imposta("PROGR", int(c.progr));
        imposta("IDAGENZIA", c.idAgenzia);
        if (c.vecchioTipo) imposta("IDCOMPANY", c.idCompany);
        // For the id 012 the origin columns stay as the file has them. For all other ids they
        // record who exported the offer and under which number.
        if (f_.id != QLatin1String("012")) {
            // User Anna and version 5 give Anna-5. Both texts go in by a single arg call, so a
            // percent sign followed by a digit in the user name is not taken for a placeholder.
            imposta("ORIGINEUTENTE",
                    QStringLiteral("%1-%2").arg(f_.utente.trimmed(), QString::number(c.versione)));
            imposta("ORIGINEANNO", annoFile);
            imposta("ORIGINEPROGR", progrFile);
            imposta("ORIGINEFILE", c.percorso);
        }
        ins.idVecchio = r.idValue;
        ins.sql = insert(s, nomi);
        return true;
    }

    db::Database& db_;
    const FileTrasferimento& f_;
    std::map<QString, StrutturaTabella> schemi_; // nodes stay put: callers keep pointers
    // The keys that links are checked against: the offer, the unit at work and the sections
    // accepted so far in that unit.
    qint64 idOfferta_ = 0;
    qint64 unita_ = 0;
    QSet<qint64> sezioniUnita_;
    QString errore_;
};

} // namespace

// Returns 0 on success and -1 on a refusal, a cancel or an error. idOffertaFile is set as soon as
// the file is parsed and stays set if a later step fails; idOffertaNuova gets its value after the
// commit. Without a given connection the offer's own is used.
int COffer::ImportOfferta(const QString& file, int& idOffertaFile, int& idOffertaNuova, short progr,
                          int idAgenzia, CDBCmdBase* connessione,
                          const std::function<bool(const AvanzamentoImport&)>& avanzamento) {
    idOffertaFile = idOffertaNuova = -1;
    // All messages go through here, so ImportSilenzioso mutes them together and the caller then
    // has only the return value.
    auto avvisa = [this](const QString& t, const QString& titolo = {}, MsgIcon icona = MsgIcon::None) {
        if (!ImportSilenzioso) MessageBox(t, titolo, MsgButtons::Ok, icona);
    };
    const QString nonRiuscita = QStringLiteral("Operazione non riuscita. Errore N°%1").arg(0);
    const QString nonValido = QStringLiteral("Not a valid file");
    CDBCmdBase* cmd = connessione ? connessione : conn_.offerte;
    if (!cmd || !cmd->IsOpen()) {
        avvisa(nonRiuscita);
        return -1;
    }
    const int linea = GetLineaProdotto();

    bool inTransazione = false;
    try {
        QFile f(file);
        QByteArray byte;
        // A file larger than any offer is refused before it is read.
        if (f.open(QIODevice::ReadOnly) && f.size() <= kDimensioneMassimaFile) byte = f.readAll();
        // Closing a file that is too large lets the test below refuse it with the same message as
        // one that cannot be opened. The error test also catches a read that broke off.
        if (f.isOpen() && f.size() > kDimensioneMassimaFile) f.close();
        if (!f.isOpen() || f.error() != QFileDevice::NoError) {
            avvisa(testo(60060, "The file is not a readable offer file."));
            return -1;
        }
        f.close();
        const FileDecodificato d = DecodificaFile(byte, linea);
        byte.clear();
        switch (d.intestazione) {
        case Intestazione::Corrente:
        case Intestazione::Vecchia:
            break;
        case Intestazione::AltraLinea:
            if (linea == 1)
                avvisa(testo(60120, "The file was not exported by Zan Vellit."), QStringLiteral("Zan Vellit"),
                       MsgIcon::Warning);
            else if (linea == 2)
                avvisa(testo(60130, "The file was not exported by Zan Jov."), QStringLiteral("Zan Jov"),
                       MsgIcon::Warning);
            else
                avvisa(testo(60060, "The file is not a readable offer file."));
            return -1;
        case Intestazione::Illeggibile:
            avvisa(testo(60060, "The file is not a readable offer file."));
            return -1;
        }

        FileTrasferimento ft;
        QString perche;
        if (!LeggiFile(d.testo, ft, &perche)) {
            avvisa(nonValido + QLatin1Char('\n') + perche);
            return -1;
        }
        idOffertaFile = int(ft.offerta.righe.front().idValue);

        Contesto c;
        c.oper = NomeUtente;
        c.anno = now().date().year();
        c.progr = progr;
        c.idAgenzia = idAgenzia;
        c.versione = m_impostazioni ? m_impostazioni->Version() : -1;
        c.percorso = file;
        c.idCompany = idCompany(linea);
        // An old file carries a company id of the old kind, so its IDCOMPANY is replaced by the
        // one of the product line in use.
        c.vecchioTipo = d.intestazione == Intestazione::Vecchia;
        Piano piano;
        Pianificatore pianificatore(cmd->Session(), ft);
        switch (pianificatore.pianifica(c, piano)) {
        case Esito::Ok:
            break;
        case Esito::FileNonValido:
            avvisa(nonValido + QLatin1Char('\n') + pianificatore.errore());
            return -1;
        case Esito::Database:
            avvisa(nonRiuscita);
            return -1;
        }

        // Everything checked: the rows go in, in file order.
        const int numeroUnita = int(piano.unita.size());
        // Without a callback the import simply goes on. A callback that returns false cancels, and
        // the callers below then roll back.
        auto continua = [&](int u, int b, int nb, const QString& riga) {
            return !avanzamento || avanzamento({u, numeroUnita, b, nb, riga});
        };
        // Ends the transaction before the message appears, so the database is not held while a box
        // waits for the user. The cleared flag keeps the handler at the end from aborting a second
        // time. An empty message, as after a cancel, shows nothing.
        auto annulla = [&](const QString& messaggio) {
            cmd->Abort();
            inTransazione = false;
            if (!messaggio.isEmpty()) avvisa(messaggio);
            return -1;
        };
        if (!cmd->BeginTransaction()) {
            avvisa(nonRiuscita);
            return -1;
        }
        inTransazione = true;
        // The zeros for unit, block and block count mark the step of the offer row, which belongs
        // to no unit.
        if (!continua(0, 0, 0, QStringLiteral("Importing OFFERTE..."))) return annulla({});
        const int nuovaOfferta = cmd->InsertAndGetMaxId(piano.offerta.sql, QStringLiteral("OFFERTE"),
                                                        piano.chiaveOfferta, piano.offerta.valori);
        if (nuovaOfferta == -1) return annulla(nonValido);
        // Maps the section keys of the file to the new ones. It is kept across units, which works
        // because the planner has refused repeated section keys.
        QHash<qint64, int> sezioni;
        const QString formato = testo(60070, "Unit %d: table %s");
        for (int u = 0; u < numeroUnita; ++u) {
            const auto& blocchi = piano.unita[size_t(u)];
            int nuovaUnita = -1;
            for (size_t b = 0; b < blocchi.size(); ++b) {
                const BloccoPiano& bp = blocchi[b];
                QString riga = formato;
                // Unit and table are filled in by replacement, as the pattern comes from the text
                // table: the first unit reads Unit 1 with the fallback text.
                riga.replace(QLatin1String("%d"), QString::number(u + 1))
                    .replace(QLatin1String("%s"), bp.tabella);
                if (!continua(u + 1, int(b) + 1, int(blocchi.size()), riga)) return annulla({});
                for (const Inserimento& ins : bp.righe) {
                    // The plan keeps its NULL places; the new keys go into a copy that is bound
                    // for this one row.
                    QVariantList v = ins.valori;
                    for (const auto& posto : ins.legami) {
                        const int nuova = posto.tipo == Legame::Offerta ? nuovaOfferta
                                          : posto.tipo == Legame::Unita ? nuovaUnita
                                                                        : sezioni.value(posto.vecchia, -1);
                        if (nuova == -1) return annulla(nonRiuscita); // checked above: never
                        v[posto.indice] = nuova;
                    }
                    // No other row links to rows without a role, so their new key is not read
                    // back. The change count of 1 confirms that the row went in.
                    if (bp.ruolo == Legame::Nessuno) {
                        if (!cmd->ExecuteSql(ins.sql, v) || cmd->Session().changes() != 1)
                            return annulla(nonRiuscita);
                        continue;
                    }
                    const int k = cmd->InsertAndGetMaxId(ins.sql, bp.tabella, bp.chiave, v);
                    if (k == -1) return annulla(nonRiuscita);
                    // The new unit key must be known before the next block, whose rows link to it;
                    // a section key is filed under its old key for the same purpose.
                    if (bp.ruolo == Legame::Unita)
                        nuovaUnita = k;
                    else
                        sezioni.insert(ins.idVecchio, k);
                }
            }
        }
        inTransazione = false;
        if (!cmd->Commit()) {
            avvisa(nonRiuscita);
            return -1;
        }
        // Set only now, so the caller never sees the key of an offer that was rolled back.
        idOffertaNuova = nuovaOfferta;
        avvisa(testo(60090, "Offer imported."));
        return 0;
    } catch (const std::exception&) {
        // An exception before BeginTransaction or after a rollback finds the flag false, and there
        // is nothing to abort.
        if (inTransazione) cmd->Abort();
        idOffertaNuova = -1;
        return -1;
    }
}

} // namespace zan
