#pragma once
// The sheet-metal parts of the current unit as the two trees of the
// sheet-metal pane, without widgets: the parts tree (each section's parts
// and the drip-tray pieces) and the panels tree (the casing panels with
// their faces, skins and machinings, the unit's own sheet parts, the modules
// with their panels and module sheet parts). Every item carries the 32-bit
// item data the selection, the exports and the flat development decode.
// The pane shows these trees; a headless run reaches them the same way.
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace zan {

class COffer;
struct CQuotaLamiera;
class CDisegnoProduzione;

// Item data of the roots, headers and fixed items.
namespace datiLamiera {
inline constexpr long RadicePannelli = 1111;
inline constexpr long RadiceBacinella = 2222;
inline constexpr long RadiceParti = 3333;
inline constexpr long IntestazioneLavorazioni = 4444;
inline constexpr long RadiceParteUnita = 5554;
inline constexpr long RadiceModuli = 5555;
inline constexpr long OccorrenzaPannello = 5557;
inline constexpr long Faccia = 9988;
inline constexpr long IntestazioneParteModulo = 13000;
} // namespace datiLamiera

// One item of a tree.
struct VoceLamiera {
    QString testo;
    long dati = 0;
    int icona = 0, iconaSelezionata = 0;
    std::vector<VoceLamiera> figli;
};

// A refilled tree.
struct AlberoLamiere {
    int modo = 0; // 1 the parts tree, 2 the panels tree
    std::vector<VoceLamiera> radici;
    int conteggio = 0;    // the items inserted (the exports' progress total)
    QStringList scartate; // one message per part left out
};

// ---- filling and selecting (AlberoLamiere.cpp) ----
// Fills the tree of `modo` from the offer. A sheet part with fewer than 15
// dimension values is left out and reported through the notifier, naming
// it; the others are listed. The drip tray's part follows the unit's
// VarianteBacinella (1 part H40260, else H40297).
AlberoLamiere RiempiAlberoLamiere(COffer& offerta, int modo);

// The drip tray's part `n` loaded again into the offer's list and
// evaluated, as the parts tree lists it (the panels tree, refilled after
// it, leaves other parts in that list); none when there is no such part.
const CQuotaLamiera* ParteBacinella(COffer& offerta, long n);

// The selection of an item on tab `scheda` (0 parts, 1 panels); `antenati`
// holds its parent first, then the grandparent and so on. Loads what the
// item needs into the offer and asks the drawing for the part's flat
// development; true when a drawing was requested.
bool SelezionaVoceLamiera(COffer& offerta, CDisegnoProduzione& disegno, int scheda, const VoceLamiera& voce,
                          const std::vector<const VoceLamiera*>& antenati);

// The popup of a right click on an item: the menu resource and the texts
// its items take (command, text); none: no popup. Sets the offer's selected
// machining or module as the item asks.
struct MenuVoceLamiera {
    int risorsa = 0;
    std::vector<std::pair<int, QString>> testi;
};
std::optional<MenuVoceLamiera> MenuVoceAlbero(COffer& offerta, const VoceLamiera& voce,
                                              const std::vector<const VoceLamiera*>& antenati,
                                              bool moduloSingoloMostrato);

} // namespace zan
