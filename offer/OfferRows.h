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

private:
    const char* nome_;
    std::vector<ColonnaTabella> colonne_;
};

// The described tables the transfer file carries, by name (without regard
// to case); null for any other table.
const DescrizioneTabella* TrovaDescrizione(const QString& tabella);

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
        : descrizione_(nome, tabella(colonne)), campi_(nome, legate(colonne)) {}

    const DescrizioneTabella& descrizione() const { return descrizione_; }
    // The columns bound to T's fields, in order.
    const RowTable<T>& campi() const { return campi_; }

private:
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

    DescrizioneTabella descrizione_;
    RowTable<T> campi_;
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
