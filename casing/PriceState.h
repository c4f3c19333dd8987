#pragma once
// The unit's price: the results of the last pricing and weighing (stored in the
// unit row and kept in memory), the price breakdown, the extra-price lines and
// glossary items, the casing price items, and the switches of the price
// preparation.
// Owned by casing/UnitPrice.cpp, CasingPriceItems.cpp, PriceDetail.cpp,
// PricePreparation.cpp and UnitWeight.cpp; COffer derives from it.
#include "foundation/util/Currency.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionRecords.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace zan {

class COffer;
namespace grid {
class GridParam;
}

// One additional price of the unit.
struct PrezzoExtra {
    QString descrizione;
    COleCurrency prezzo;
};

// One priced glossary item of the unit.
struct VoceGlossario {
    QString descrizione;
    COleCurrency prezzo;
    short sconto = 0;
    short numero = 0;
    QString glossario;
};

struct OffertaPrezzo {
    // The price-list row FindPrezzoCodice copies, the bill-of-materials elements,
    // the extra-price lines and the priced glossary items of the unit.
    infoPrezzoCodice PrezzoCodice;
    std::vector<elemdistbase> DistintaBase;
    // The finished-product code of the unit's last stored bill of materials.
    QString CodiceProdottoFinito;
    std::vector<PrezzoExtra> PrezziExtra;
    std::vector<VoceGlossario> VociGlossario;
    // The results of the last pricing and weighing (panel surface, metres of
    // profiles and omegas, carpentry weight, hours and unit weight stored in the
    // unit row), the list, gross and net prices and the breakdown.
    double SUP_PANNELLI = 0, ML_PROFILI = 0, ML_OMEGA = 0, PESO_CARPENTERIA = 0, ORE_UTA = 0, PESO_UTA = 0;
    COleCurrency PREZZO_LISTINO, PrezzoLordo, PrezzoNetto;
    double OreMontaggio = 0, OreExtra = 0, MinutiStruttura = 0, CostoManodoperaUnita = 0, OreRegolazione = 0;
    double PesoSezioni = 0, PesoGuarnizione = 0, MinutiImballo = 0, PesoImballoMq = 0;
    COleCurrency PrezzoRegolazione, PrezzoVanoTecnico, PrezzoImballoMq;
    int PortataRiferimento = 0;
    double RipLamiereSezioni = 0, RipMaterialiSezioni = 0, RipManodoperaSezioni = 0, RipOreSezioni = 0,
           RipPrezzoCarpenteria = 0, RipManodoperaCarpenteria = 0, RipOreCarpenteria = 0, RipPrezzoBase = 0,
           RipExtra = 0;

    // Component weights, kg, by entry: 0 structure profiles, 1 omegas, 2
    // corners, 3 omega joints, 4 panels, 5 to 7 base frame, 8 roof, 10 drain
    // pans, 11 packing, 12 screws, 13 documents.
    std::array<double, 14> PesiComponenti{};
    // The unit's drain-pan runs, mm (the section loop of the price collects them).
    std::vector<double> CorseBacinelle;
    // The drain-pan area of the last pricing, m2.
    double AreaBacinelle = 0;
    // The casing sums of the price breakdown; the packing is not in
    // PREZZO_LISTINO when the items return (the price adds it with the labour).
    struct SommeCarpenteria {
        COleCurrency struttura, copertura, imballo, documenti, bacinelle, viti;
    };
    SommeCarpenteria SommeVociCarpenteria;
    // The extras total of the last pricing found the technical compartment
    // without a price (GetTotaleExtraPrezzi left it out): the price must fail.
    bool VanoSenzaPrezzo = false;
    // The drain pans' production minutes of the last pricing, one record per
    // cost centre of the pan's component times.
    std::vector<tempi> TempiBacinelle;
    // The transport modules' sheet-metal parts merged by article code
    // (without case): price and quantity summed; their total price.
    std::vector<CQuotaLamiera> LamiereModuli;
    COleCurrency PrezzoLamiereModuli;
    // The PDF the last print of the price detail to a file (mode 4) wrote.
    QString UltimoPdfDettaglio;
    // What the last pricing applied and took, for the summary rows: the
    // price multiplier (line 70570), the price after it (L1), and the
    // extras total E.
    double MoltiplicatoreApplicato = 0;
    COleCurrency PrezzoDopoMoltiplicatore, TotaleExtraPrezzi;
    // Why the last pricing gave no price; empty after a pricing that did.
    QString MotivoPrezzo;
    // The per-module labour table of the last pricing: per module 20 values,
    // the first ten the module's minutes by cost centre 1 to 10.
    std::vector<std::array<double, 20>> TempiModuli;
    // The casing hours of the last pricing (the structure minutes / 60).
    double OreCarpenteria = 0;
    // The sizes stay as they are; a partial refresh (recovery sections,
    // silencers, mixing boxes and, with AggiornaFiltri, filters); the
    // recovery sections, silencers and mixing boxes left out of the refresh.
    bool DimensioniFisse = false, AggiornamentoParziale = false, AggiornaFiltri = false,
         SaltaRecuperi = false;

    bool FindPrezzoCodice(const QString& code);
    void ResetPrezzo() { PREZZO_LISTINO = COleCurrency(); }
    // The unit has a price: PREZZO_LISTINO above 0.
    bool HasPrezzo() const { return PREZZO_LISTINO > COleCurrency() && PREZZO_LISTINO.IsValid(); }
    COleCurrency GetPrezzoNetto() const { return PrezzoNetto; }
    COleCurrency GetPrezzoLordo() const { return PrezzoLordo; }
    // A zero amount, where the production views compute no price.
    static COleCurrency GetPrezzoZero() { return COleCurrency(); }
    // The print view of the report, implemented by the window layer.
    class IVistaDettaglioPrezzi {
    public:
        virtual ~IVistaDettaglioPrezzi() = default;
        // Shows the print preview or prints the loaded grid; false when nothing was shown.
        virtual bool Mostra(COffer& unita, grid::GridParam& griglia, bool anteprima) = 0;
    };
    static void SetVistaDettaglioPrezzi(std::shared_ptr<IVistaDettaglioPrezzi> vista);
    // The rounding of the list and net prices: whole units, a fraction of
    // 0.05 or more rounded up (1234.05 gives 1235, 1234.04 gives 1234).
    static COleCurrency ArrotondaPrezzo(const COleCurrency& importo);
    // A price of the base currency `importo` in another currency of exchange
    // rate `cambio` (above 0): rounded to tens, whole units. Invalid when it
    // leaves the currency's range.
    static COleCurrency PrezzoInValuta(double importo, double cambio);
};

} // namespace zan
