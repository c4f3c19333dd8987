#pragma once
// The lists of the offer selection dialog that need no window: the opening
// list of the user's offers (or of the template offers), the list of an
// agency, and the choice of a row. Every value is bound.
#include "foundation/grid/OfferSearch.h"
#include "platform/grid/GridModel.h"

#include <vector>

namespace zan {

// The user's offers of the company, of agency 1 and version 2, 0 or none,
// newest first: IDOFFER, ANNO, PROGR, CLIENTE, RIFERIMENTO, DATAOFFERTA, then
// EXPORT and LOCK (LOCKED above 0), or in internal use REMOTEOPER, EXPORT, LOCK.
OfferQuery QueryAperturaOfferte(const QString& user, int company, bool internalUse);
// Agency 1: the user's offers (as the opening list, six columns); any other
// agency: every user's offers of that agency.
OfferQuery QueryAgenziaOfferte(const QString& user, int agency, int company);
// The template offers: the id, the number and the template's name.
OfferQuery QueryTemplateOfferte();

// What OK does with the list.
struct SceltaOfferta {
    enum Esito { Nessuna, Rifiutata, Scelta } esito = Nessuna;
    int idOfferta = -1;
};
// The row is the current one (row 1 when there is none). An empty list
// chooses nothing; in a list of more than seven columns an offer whose
// eighth column reads 2 (released: EXPORT of the internal list) is refused.
SceltaOfferta ScegliOfferta(const grid::GridParam& list, int currentRow);

// The widths of the list's columns 1 to colonne in pixels (-1: left as it
// is), for the grid's client width and the screen scale (logical dpi / 96):
// the fixed columns scaled, the customer and reference columns sharing what
// they leave of the width.
std::vector<int> LarghezzeColonneOfferte(int colonne, bool modoTemplate, int larghezza, double scala);

// The row of the list whose id (column 1) is the offer id; 0 when none.
int RigaDellOfferta(const grid::GridParam& list, int idOfferta);

} // namespace zan
