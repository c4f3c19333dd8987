#pragma once
// The stored columns of the offer row (OFFERTE) and the unit row
// (OFFERTE_RIGHE): one description each, used by the save, the load and the
// transfer file.
#include "sections/framework/RowBinding.h"

namespace zan {

class COffer;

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
    static const RowTable<COffer>& testata();
    // OFFERTE_RIGHE: every save writes every written column; a template load
    // skips the kLetturaOfferta texts.
    static const RowTable<COffer>& riga();

private:
    // Members, so that they may name the offer's private fields.
    static RowTable<COffer> creaTestata();
    static RowTable<COffer> creaRiga();
    // The unit row's columns, in order, a group of them each.
    static void colonneRigaMacchine(std::vector<RowColumn<COffer>>& c);
    static void colonneRigaCostruzione(std::vector<RowColumn<COffer>>& c);
    static void colonneRigaEsecuzione(std::vector<RowColumn<COffer>>& c);
    static void colonneRigaClima(std::vector<RowColumn<COffer>>& c);
    static void colonneRigaRisultati(std::vector<RowColumn<COffer>>& c);
    static void colonneRigaAggiunte(std::vector<RowColumn<COffer>>& c);
};

} // namespace zan
