#pragma once
// The tables of the offers database that the offer writes and reads, each
// described once: its columns, each with its kind (the type the offers
// schema declares), the key it holds and the field it binds to. The
// bindings serve the save and the load; the kinds and keys serve the
// transfer file's writer and reader (offer/TransferTables.h).
//
// The columns are listed in table order, but for the offer row (OFFERTE),
// whose bound columns keep the order of its two statements and whose
// unbound ones follow them.
#include "offer/TransferFormat.h"
#include "sections/framework/RowBinding.h"

#include <QStringList>
#include <QVariantList>
#include <vector>

namespace zan {

class COffer;
struct PrezzoExtra;
struct VoceGlossario;

// The key a column holds.
enum class Legame {
    Nessuno,
    Propria, // the row's own key (an autonumber)
    Offerta, // the key of an offer row (OFFERTE)
    Unita,   // the key of a unit row (OFFERTE_RIGHE)
    Sezione, // the key of a section row (OFFERTA_SEZIONI)
};

// A stored column: its name as the schema spells it, its kind, its key.
struct ColonnaTabella {
    const char* nome;
    txp::TipoColonna tipo;
    Legame legame = Legame::Nessuno;
};

// A stored table as described, without what its columns bind to.
class DescrizioneTabella {
public:
    DescrizioneTabella(const char* nome, std::vector<ColonnaTabella> colonne);

    QString nome() const { return QString::fromLatin1(nome_); }
    const std::vector<ColonnaTabella>& colonne() const { return colonne_; }
    // The column of the name (without regard to case); null when none.
    const ColonnaTabella* colonna(QStringView nome) const;
    // The first column that holds the key; empty when none does.
    QString colonnaDi(Legame legame) const;
    // The statements on the rows of a unit row, names quoted, the unit row's
    // key bound: every column, in order, with "ORDER BY" the columns named;
    // and the delete.
    QString selectDiUnita(std::initializer_list<const char*> ordine = {}) const;
    QString deleteDiUnita() const;

private:
    const char* nome_;
    std::vector<ColonnaTabella> colonne_;
};

// The described tables the transfer file carries, by name (without regard
// to case); null for any other table.
const DescrizioneTabella* TrovaDescrizione(const QString& tabella);

// The keys of the rows a row hangs on, as its save gives them.
struct ChiaviRiga {
    int offerta = -1;
    int unita = -1;
    int sezione = -1;
};

// A column of a described table: its binding to the fields of a T (a column
// bound to nothing is stored by others, or by nobody), its kind and its key.
template <class T> struct ColonnaDi {
    RowColumn<T> campo;
    txp::TipoColonna tipo;
    Legame legame = Legame::Nessuno;
};

// The list of a table's columns while it is described.
template <class T> class Colonne {
public:
    // A column bound to fields of T: its binding, for its rules.
    RowColumn<T>& aggiungi(txp::TipoColonna tipo, RowColumn<T> campo, Legame legame = Legame::Nessuno) {
        colonne_.push_back({std::move(campo), tipo, legame});
        return colonne_.back().campo;
    }
    // A column bound to nothing of T.
    void aggiungi(txp::TipoColonna tipo, const char* nome, Legame legame = Legame::Nessuno) {
        colonne_.push_back({RowColumn<T>{nome, {}, {}}, tipo, legame});
    }
    RowColumn<T>& back() { return colonne_.back().campo; }
    std::vector<ColonnaDi<T>> prendi() { return std::move(colonne_); }

private:
    std::vector<ColonnaDi<T>> colonne_;
};

// A described table whose columns bind to the fields of a T.
template <class T> class TabellaDi {
public:
    TabellaDi(const char* nome, std::vector<ColonnaDi<T>> colonne)
        : colonne_(std::move(colonne)), descrizione_(nome, tabella(colonne_)),
          campi_(nome, legate(colonne_)) {}

    const DescrizioneTabella& descrizione() const { return descrizione_; }
    // The columns bound to T's fields, in order.
    const RowTable<T>& campi() const { return campi_; }

    // The insert of a row ("INSERT INTO "t" ("a", ...) VALUES (?, ...)") and
    // its values: in table order, every column that a save of the groups in
    // mask writes, and every column that holds the key of a row this one
    // hangs on and that no field gives (its value from the keys). The row's
    // own key is the database's.
    QString insertSql(unsigned mask = RowTable<T>::kAll) const {
        QStringList nomi, posti;
        for (const ColonnaDi<T>& c : colonne_)
            if (scritta(c, mask)) {
                nomi << db::Database::quoteIdentifier(QString::fromLatin1(c.campo.name));
                posti << QStringLiteral("?");
            }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(db::Database::quoteIdentifier(descrizione_.nome()), nomi.join(QStringLiteral(", ")),
                 posti.join(QStringLiteral(", ")));
    }
    QVariantList values(const T& riga, const ChiaviRiga& chiavi, unsigned mask = RowTable<T>::kAll) const {
        QVariantList out;
        for (const ColonnaDi<T>& c : colonne_) {
            if (!scritta(c, mask)) continue;
            if (c.campo.save)
                out << c.campo.save(riga);
            else
                out << (c.legame == Legame::Offerta ? chiavi.offerta
                        : c.legame == Legame::Unita ? chiavi.unita
                                                    : chiavi.sezione);
        }
        return out;
    }
    // Reads a stored row into T (RowTable::load).
    bool load(T& riga, StoredRow& row, unsigned mask = RowTable<T>::kAll) const {
        return campi_.load(riga, row, mask);
    }

private:
    static bool scritta(const ColonnaDi<T>& c, unsigned mask) {
        if (c.campo.save) return c.campo.writtenIn == 0 || (c.campo.writtenIn & mask) != 0;
        return c.legame == Legame::Offerta || c.legame == Legame::Unita || c.legame == Legame::Sezione;
    }

    static std::vector<ColonnaTabella> tabella(const std::vector<ColonnaDi<T>>& colonne) {
        std::vector<ColonnaTabella> out;
        for (const ColonnaDi<T>& c : colonne)
            out.push_back({c.campo.name, c.tipo, c.legame});
        return out;
    }
    static std::vector<RowColumn<T>> legate(const std::vector<ColonnaDi<T>>& colonne) {
        std::vector<RowColumn<T>> out;
        for (const ColonnaDi<T>& c : colonne)
            if (c.campo.save || c.campo.load) out.push_back(c.campo);
        return out;
    }

    std::vector<ColonnaDi<T>> colonne_;
    DescrizioneTabella descrizione_;
    RowTable<T> campi_;
};

// A section row (OFFERTA_SEZIONI): a section of the unit at its index, or a
// linked section (Crea 1) that a kind stores after its own row.
struct RigaOffertaSezioni {
    int chiave = 0; // IDSezOfferta
    int tipo = 0;
    int posizione = 0;
    short crea = 0;
    int onTop = 0;
    short adiabatico = 0;
    int noEurovent = 0;
};

// An option row (SEZIONE_ACCESSORI): the value chosen for an option of a
// section, and its quantity.
struct RigaSezioneAccessori {
    int accessorio = 0;
    int valore = 0;
    double quantita = 1.0;
};

// An extra junction or inspection section (EXTRA_GIUNZIONI,
// EXTRA_ISPEZIONI): its 1-based position in the unit.
struct RigaPosizioneExtra {
    int posizione = 0;
};

// A controls row (OFFERTE_REGOLAZIONE): one controls option of the unit row
// (its three ids and its drawing text) and the template its controls come
// from; an id that is none is -1.
struct RigaOfferteRegolazione {
    int idTemplate = -1;
    int idTemplateRiga = -1;
    int idComboSelezione = -1;
    int idAccCombo = -1;
    int valCombinazione = -1;
    QString disegno;
};

struct OfferRows {
    // Groups of the offer row's columns.
    enum : unsigned {
        kSoloCreazione = 1,   // written only by the insert that makes the row
        kAggiornamento = 2,   // written only by the update of the row (every save)
        kLetturaCompleta = 4, // read unless a template offer is loaded without its header
        kLetturaOfferta = 8,  // read unless the offer is a template
    };
    // OFFERTE: the insert that makes the row writes the columns of
    // kSoloCreazione, the update of every save those of kAggiornamento, and
    // both write the columns of no group. A load of a template reads
    // kLetturaCompleta only when it asks for the whole header.
    static const TabellaDi<COffer>& offerte();
    static const RowTable<COffer>& testata() { return offerte().campi(); }
    // OFFERTE_RIGHE: every save writes every written column; a template load
    // skips the kLetturaOfferta texts.
    static const TabellaDi<COffer>& righe();
    static const RowTable<COffer>& riga() { return righe().campi(); }

    // OFFERTA_SEZIONI: the row of a section of the unit writes every column,
    // a linked row only those of no group.
    enum : unsigned { kSezioneUnita = 16 };
    static const TabellaDi<RigaOffertaSezioni>& sezioni();
    static const TabellaDi<RigaSezioneAccessori>& accessori();
    // EXTRA_PREZZI: the unit row's additional prices.
    static const TabellaDi<PrezzoExtra>& prezziExtra();
    // OFFERTE GLOSSARIO: the unit row's priced glossary items.
    static const TabellaDi<VoceGlossario>& glossario();
    // EXTRA_GIUNZIONI, EXTRA_ISPEZIONI: the unit row's extra junctions and
    // inspections.
    static const TabellaDi<RigaPosizioneExtra>& giunzioni();
    static const TabellaDi<RigaPosizioneExtra>& ispezioni();
    // OFFERTE_REGOLAZIONE: the unit row's controls options.
    static const TabellaDi<RigaOfferteRegolazione>& regolazione();

private:
    // Members, so that they may name the offer's private fields.
    static TabellaDi<COffer> creaTestata();
    static TabellaDi<COffer> creaRiga();
    // The unit row's columns, in order, a group of them each.
    static void colonneRigaMacchine(Colonne<COffer>& c);
    static void colonneRigaCostruzione(Colonne<COffer>& c);
    static void colonneRigaEsecuzione(Colonne<COffer>& c);
    static void colonneRigaClima(Colonne<COffer>& c);
    static void colonneRigaRisultati(Colonne<COffer>& c);
    static void colonneRigaAggiunte(Colonne<COffer>& c);
};

} // namespace zan
