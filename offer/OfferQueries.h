#pragma once
// The reads and writes of the offers and template databases' tables that the
// offer dialogs and the main window ask for: the offer selection's lists and
// the template offers the start wizard's template tree shows, and the company
// of offers stored without one. Every value is bound, never written into the
// query text.
#include "foundation/grid/OfferSearch.h"
#include "platform/db/Database.h"

#include <QString>

#include <vector>

namespace zan {

class CDBOfferte;

// The user's offers of the company, of agency 1 and version 2, 0 or none,
// newest first: IDOFFER, ANNO, PROGR, CLIENTE, RIFERIMENTO, DATAOFFERTA, then
// EXPORT and LOCK (LOCKED above 0), or in internal use REMOTEOPER, EXPORT, LOCK.
OfferQuery QueryAperturaOfferte(const QString& user, int company, bool internalUse);
// Agency 1: the user's offers (as the opening list, six columns); any other
// agency: every user's offers of that agency.
OfferQuery QueryAgenziaOfferte(const QString& user, int agency, int company);
// The template offers: the id, the number and the template's name.
OfferQuery QueryTemplateOfferte();

// ---- The template offers of the template database -------------------------------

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

// ---- The company of offers without one --------------------------------------------

enum class EsitoCompany {
    Errore,         // the offers could not be read or the update was refused
    NessunaOfferta, // every offer has a company
    Assegnata,
};
// Gives every offer of the database whose IDCOMPANY is 0 or null the company,
// in one transaction: an update the database refuses leaves every offer as
// it was. Failures show the database's error records.
EsitoCompany AssegnaCompanyOfferte(CDBOfferte& offerte, int company);

} // namespace zan
