#pragma once
// The bill of materials of the current unit as the bill-of-materials view
// shows it: item rows of nineteen columns, grouped first by the module label
// (column 14) and then by the group caption (column 0). The assembly from the
// unit's bill elements, module records and sheet-metal lists fills it; the
// view shows it; the store turns it into a stored bill.
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

namespace zan {

class CBaseSect;
class COffer;

// Columns of the bill grid.
enum ColonnaDistinta : int {
    ColGruppo = 0,         // group caption; hidden, second grouping level
    ColDescrizione = 1,    // description (40)
    ColDesc1 = 2,          // first extra description line (200)
    ColDesc2 = 3,          // second extra description line (200)
    ColUm = 4,             // unit of measure
    ColQuantita = 5,       // quantity
    ColPrezzo = 6,         // unit price
    ColImporto = 7,        // unit price x quantity
    ColCodice = 8,         // article code
    ColPrezzoMastro = 9,   // price of the article master or of the element
    ColNuovoCodice = 10,   // check: new code
    ColNuovoArticolo = 11, // check: new article
    ColIdArticolo = 12,    // article id of the master; hidden
    ColSottogruppo = 13,   // subgroup number
    ColModulo = 14,        // module label; hidden, first grouping level
    ColNumeroModulo = 15,  // module number; hidden
    ColCodInterno = 16,    // internal code; hidden (product line 2 may show it)
    ColPesoUnitario = 17,  // unit weight, "%.3f"
    ColPesoTotale = 18,    // quantity x unit weight, "%.3f"
};
inline constexpr int kColonneDistinta = 19;

// One item row of the grid.
struct RigaDistinta {
    std::array<QVariant, kColonneDistinta> celle;
    bool rossa = false; // light red: no unit weight

    QVariant& operator[](int c) { return celle[size_t(c)]; }
    const QVariant& operator[](int c) const { return celle[size_t(c)]; }
};

// The grouped grid: modules, each with its groups, each with its rows, in
// the order the grouped grid shows them.
struct GruppoDistinta {
    QString didascalia;     // column 0
    std::vector<int> righe; // indexes into CDistintaBase::Righe(), in added order
};
struct ModuloDistinta {
    QString etichetta; // column 14, e.g. "MODULO B 1/2"
    std::vector<GruppoDistinta> gruppi;
};

// A section of the unit met while the bill was filled.
struct SezioneDistinta {
    CBaseSect* sezione = nullptr;
    QString nome;      // the element's section name
    int posizione = 0; // 1-based section position
};

class CDistintaBase {
public:
    void Clear() {
        m_righe.clear();
        m_sezioni.clear();
        m_sezioniGruppi.clear();
    }
    void AddRiga(RigaDistinta riga) { m_righe.push_back(std::move(riga)); }
    const std::vector<RigaDistinta>& Righe() const { return m_righe; }

    // Every section met in bill order, and the same without consecutive
    // repeats (the store names its section group lines from the second).
    std::vector<SezioneDistinta>& Sezioni() { return m_sezioni; }
    std::vector<SezioneDistinta>& SezioniGruppi() { return m_sezioniGruppi; }
    const std::vector<SezioneDistinta>& Sezioni() const { return m_sezioni; }
    const std::vector<SezioneDistinta>& SezioniGruppi() const { return m_sezioniGruppi; }

    // The rows grouped as the grid shows them: modules in ascending order of
    // their label, groups in ascending order of their caption, rows of a
    // group in the order they were added.
    std::vector<ModuloDistinta> Raggruppa() const;

private:
    std::vector<RigaDistinta> m_righe;
    std::vector<SezioneDistinta> m_sezioni, m_sezioniGruppi;
};

// The caption of a group row of the grid: the column's header, ": ", the
// value (the store reads a module's label back after the first ":").
QString DidascaliaGruppo(const QString& intestazione, const QString& valore);

// The commands of the view.
enum ComandoDistinta : int {
    CmdCreaDistinta = 32865,
    CmdEsportaSAP = 32869,
    CmdImportaCodiciSAP = 32819,
    CmdDistintaExcel = 32884,
    CmdTempiExcel = 32892,
    CmdAvvisoGestionale = 32898,
    CmdEsportaNuoviArticoli = 32866,
    CmdImportaNuoviArticoli = 32867,
};
inline constexpr int kComandiDistinta[] = {
    CmdCreaDistinta, CmdEsportaSAP,       CmdImportaCodiciSAP,     CmdDistintaExcel,
    CmdTempiExcel,   CmdAvvisoGestionale, CmdEsportaNuoviArticoli, CmdImportaNuoviArticoli};

// The offer is ready for a bill: its sections are all calculated, it has a
// unit row, it has been saved, the production data are not being worked on
// and it is not a template being edited.
bool CondizioneDistinta(const COffer* offerta);
// Whether a command of the view is enabled: the stored bill, the ERP
// commands and the spreadsheets need the offer ready and the article master
// open; the ERP notice needs the offer ready; the new-article exchange is
// always there. False for another id.
bool ComandoDistintaAbilitato(int id, const COffer* offerta, bool mastroAperto);

} // namespace zan
