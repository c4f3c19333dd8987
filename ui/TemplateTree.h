#pragma once
// What the start wizard's template tree lists: the template offers of the
// template database, by customer, each with its unit rows of one unit type,
// arrangement and treatment, by reference. Values are bound, never written
// into the query text.
#include "platform/db/Database.h"

#include <QString>

#include <vector>

namespace zan {

struct RigaTemplate {
    int idOfferRighe = -1;
    QString riferimento;
    int posRipresa = -1; // the row's return split (-1 none)
};

struct OffertaTemplate {
    int idOffer = -1;
    QString cliente;
    std::vector<RigaTemplate> righe; // never empty
};

struct ElencoTemplate {
    // The database holds at least one template offer (the template root
    // then shows its open picture, whether or not an offer fits).
    bool esistonoOfferte = false;
    std::vector<OffertaTemplate> offerte; // only the offers with a fitting row
};

// The template offers in customer order and, under each, its rows of the
// unit type, arrangement and treatment in reference order. A query that
// cannot run gives no offers (or drops the offer it was for).
ElencoTemplate LeggiTemplate(const db::Database& templateDb, int tipo, int disposizione, int trattamento);

// The product-line root's text.
QString TestoRadiceLinea(int lineaProdotto);

// The item data of the two roots.
constexpr int kDatiRadiceLinea = 0;
constexpr int kDatiRadiceTemplate = 2222;

} // namespace zan
