#pragma once
// The printed offer: the print options, the display units, the price summary
// and the state the report build keeps between layout cells, and the transport
// cost the price dialog sets.
// Owned by offer/OfferReport.cpp, OfferReportPages.cpp and OfferPrintTexts*.cpp;
// COffer derives from it.
#include "casing/PriceState.h"
#include "foundation/util/Currency.h"
#include "sections/framework/SectionRecords.h"

#include <QString>
#include <array>
#include <vector>

namespace zan {

// One line of the offer's price summary, one per printed unit: made by the
// report build when the unit's pages are complete.
struct cip1 {
    int Pagina = 0;          // printed page of the unit's last row, set when the report is paginated
    int PrimaRigaReport = 0; // the report's row count when the line was made (the unit's last row)
    std::vector<VoceGlossario> przgloss;
    std::vector<elemdistbase> distinta;
    QString testo;
    int PosRipresa = -1;
    int LunghezzaLineaRipresa = 0; // the return line of a stacked unit with a return split, else 0
    int LUNGHEZZA_UTA = 0, AltezzaMacchina = 0, Altezza = 0, AltezzaRip = 0;
    int IDOfferRighe = -1;
    std::array<int, 4> Contorno{}; // the unit outline of the last unit drawing (x values)
    unsigned char Porta = 0;       // the first section's door answer
    unsigned char Verticale = 0;
    QString RIFERIMENTO;
    COleCurrency PREZZO_LISTINO;
    int IDValuta = 11; // 11 prints as the euro without a lookup
    QString sigla;     // the model text
    int POSMACCHINA = 0;
    double Portata = 0;
    int NMACCHINE = 1;
    double QuantitaTrasporto = 0;
};

struct OffertaStampa {
    // Print options (print dialog).
    int StampaSoloRiepilogo = 0, StampaRiepilogo = 0, StampaPrezzi = 1, StampaDiagramma = 0,
        StampaTavolaCad = 0, SalvaFileDwg = 0;
    // The coils print their valve texts (value tokens 183 and 184).
    int StampaValvole = 1;
    // Display units: flow, length, temperature.
    int UnitaPortata = 8, UnitaLunghezza = 88, UnitaTemperatura = 1;

    // The report build (OfferReport.cpp, OfferPrintTexts.cpp).
    std::vector<cip1> RighePrezzo; // the price summary, one line per printed unit
    int IndiceRigaPrezzo = -1;     // the summary line the summary layout fields read
    int ContatorePesiModuli = 0;   // the module table's weight cells counted so far
    // The current module's print values (module page head fields).
    double LunghezzaModuloStampa = 0, PesoModuloStampa = 0, AltezzaModuloStampa = 0, BaseModuloStampa = 0;
    int NumeroModuloStampa = 0;
    QString TestoContinuazione; // the rest of a split text, for the next layout cell
    int IndiceGlossario = -1;   // the glossary entry the glossary layout prints
    int PaginaCorrente = 0;     // the page being printed
    bool InStampa = false;      // set while a unit drawing is drawn into a report cell

    // The transport cost rate of the delivery terms' region (0 for delivery
    // terms 1) and the transport quantity (0 after a unit reset), both set by
    // the price dialog; the transport prices are the rate scaled by the quantity.
    COleCurrency CostoTrasporto;
    double QuantitaTrasporto = 0;

    // Sets each summary line's page from the first rows of the printed pages
    // (ascending, closed by the row count plus 1).
    void AssegnaPagineRighePrezzo(const std::vector<int>& primeRighePagine);
};

} // namespace zan
