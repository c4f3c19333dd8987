#pragma once
// A section's price, labour times and bill of materials: the price job's total
// and items, the labour rows and minutes, the bill-of-materials elements, the
// sheet-metal price with its summary, and how the last price job ended.
// Owned by sections/framework/BaseSectPrice.cpp (the price job, its items, times
// and bill of materials); CBaseSect derives from it.
#include "foundation/util/Currency.h"
#include "sections/framework/SectionRecords.h"

#include <QString>
#include <vector>

namespace zan {

class CBaseSect;

// Outcome of the last price job of a section.
enum class StatoPrezzo {
    NonCalcolato,   // no job has run yet
    Valido,         // the total is the section's price
    NonValida,      // the section is not valid: total 0, items kept
    CodiceMancante, // an item's code is missing from the price list
    FormulaErrata,  // a formula of the price could not be evaluated
    SenzaOfferta,   // the section has no unit (sheet-metal price)
};

struct SezionePrezzi {
    // The total price, the price items, the labour rows of the type and of the
    // sheet-metal parts.
    COleCurrency Prezzo;
    std::vector<priceInfo> Prezzi;        // the kind's own price items
    std::vector<priceInfo> PrezziOpzioni; // options, sheet metal, handles, hinges
    std::vector<tempi> Tempi;
    std::vector<tempi> TempiOpzioni;
    // The total labour minutes and cost, and the bill-of-materials elements.
    double MinutiTotali = 0;
    double CostoManodopera = 0;
    std::vector<elemdistbase> DistintaBase;
    // The price of the sheet-metal parts and their summaries by thickness and material.
    COleCurrency PrezzoLamiere;
    std::vector<infoEl> RiepilogoLamiere;
    std::vector<infoEl> RiepilogoLamiere2;

private:
    friend class CBaseSect;
    StatoPrezzo m_statoPrezzo = StatoPrezzo::NonCalcolato;
    int m_formuleErrate = 0; // the section's formulas that have failed so far
    QString m_ultimaFormulaErrata;
    QString m_errorePrezzo;
};

} // namespace zan
