#pragma once
// The filter-bank page and sheet of the production form, without widgets.
// A bank is rows x columns of main cells, an optional additional strip
// (extra rows or extra columns of a second cell that shares one size with
// the main cell) and, in the extra-strip mode, an extra strip of a third
// cell or of the additional cell turned. The page lets the user pick the
// cells from the filter catalogue and the strips' counts, computes the
// bank's area and outer sizes against the section's passage and, on OK,
// writes the layout into the section's cell slots. The window classes
// (production/views/DlgDimFiltri) only show these values and forward the
// user's actions.
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zan {

class CFiltri;
class CBaseSect;
struct CatalogoFiltri;
struct CellaFiltro;
struct RigaCatalogoFiltro;

// A candidate's text: "%d X %d X %d" with DIMA, DIMB, DIMC, or DIMB, DIMA,
// DIMC when the strip's cells are turned.
QString TestoCellaBanco(const RigaCatalogoFiltro& riga, bool ruotata);

// A turned cell's block name: the part up to and including the first "_",
// then `primo` and `secondo` joined by "X", then the rest of the name from
// its second "X" on. A name without "_" or without two "X" after it keeps
// its form (there is nothing to turn in it).
QString NomeBloccoRuotato(const QString& nome, int primo, int secondo);

// Which catalogue cells a combo box lists: the family and efficiency and,
// when set (>= 0), DIMA and DIMB. Values are compared, never put into a
// statement.
struct CondizioneCelle {
    int tipo = 0, efficienza = 0;
    int dimA = -1, dimB = -1;
};
std::vector<const RigaCatalogoFiltro*> CelleCandidate(const CatalogoFiltri& catalogo,
                                                      const CondizioneCelle& c);

// One strip of the bank: its counts and its cell as the page holds it.
struct StrisciaBanco {
    short righe = 0, colonne = 0;
    int idCella = 0;
    int dim1 = 0, dim2 = 0; // first and second size: DIMB and DIMA, swapped when turned
    int tel1 = 0, tel2 = 0; // the frame's DIMBTEL and DIMATEL, swapped likewise
    int profondita = 0, profTelaio = 0;
    bool ruotata = false;
    int idTelaio = 0;
    QString nomeBlocco, codicePrezzo, codice;
    double pesoFiltro = 0;
};

// A combo box of cells as values: the texts with their IDFILTRO, the
// selection (-1 none) and whether it is enabled.
struct ComboCelle {
    std::vector<std::pair<QString, int>> voci;
    int selezione = -1;
    bool abilitata = true;
    int idSelezionato() const;
    QString testoSelezionato() const;
};

// The layout the caller gives a page, which "Reset Banco" and the sheet's
// Cancel write back.
struct ConfigurazioneBanco {
    int righePrincipali = 0, colonnePrincipali = 0;
    int righeAggiuntive = 0, colonneAggiuntive = 0;
    int righeExtra = 0, colonneExtra = 0;
    int idPrincipale = 0, idAggiuntivo = 0, idExtra = 0;
};

// The figures of the last bank computation.
struct RisultatoBanco {
    bool calcolato = false;                              // width x height above 0
    bool valido = false;                                 // fits the passage
    double area = 0;                                     // m2
    double larghezza = 0, altezza = 0;                   // m
    double velocita = 0;                                 // m/s
    double perdita = 0;                                  // Pa
    double passaggioLarghezza = 0, passaggioAltezza = 0; // mm
    int altezzaUtile = 0;                                // mm
};

// One page (dialog 10124) on one filter section.
class CDlgDimFiltriModel {
public:
    CDlgDimFiltriModel(CFiltri& sezione, const ConfigurazioneBanco& iniziale);

    CFiltri& Sezione() { return sezione_; }
    const ConfigurazioneBanco& Iniziale() const { return iniziale_; }

    // Page start-up: combos, strips, enabling, the bank computed.
    bool OnInitDialog();
    // The bank computation; fills risultato, stato and avviso; true when the
    // bank fits (the section then receives area, width and height).
    bool CalcolaBanco();
    // Page OK: false (message 700008) when the bank does not fit.
    bool OnOK();
    // Sheet cancel: the initial configuration back.
    void OnCancel() { OnResetBanco(); }

    // The controls' actions.
    void OnRighePrincipali(int n);                  // 10137
    void OnColonnePrincipali(int n);                // 10138
    void OnRigheAggiuntive(std::optional<int> n);   // 10144 (nullopt: emptied)
    void OnColonneAggiuntive(std::optional<int> n); // 10145
    void OnRigheExtra(std::optional<int> n);        // 10151
    void OnColonneExtra(std::optional<int> n);      // 10152
    void OnAggiungiRighe();                         // button 4
    void OnAggiungiColonne();                       // button 5
    void OnExtraRighe();                            // button 9
    void OnExtraColonne();                          // button 6
    void OnResetAggiuntivo();                       // button 7
    void OnResetExtra();                            // button 8
    void OnResetBanco();                            // button 3
    void OnBancoStd();                              // button 10
    void OnComboPrincipale(int indice);             // 10148
    void OnComboAggiuntivo(int indice);             // 10149
    void OnComboExtra(int indice);                  // 10153

    // Fills a combo with the cells of the condition (the section's type and
    // efficiency when none): false, message and the combo empty when the
    // catalogue cannot be read. The previous text is selected again when
    // present, else the first item.
    bool CaricaCellaFiltro(ComboCelle& combo, const std::optional<CondizioneCelle>& condizione, bool ruotata);
    // Loads cell `id` into a strip: false (message, the strip unchanged) when
    // the catalogue has no such cell.
    bool CaricaCella(StrisciaBanco& striscia, int id);

    // Whether the page shows the extra strip.
    bool ConStrisciaExtra() const;
    bool HaAggiuntivo() const { return aggiuntiva.righe > 0 || aggiuntiva.colonne > 0; }

    // The page's values (the window shows them and writes user edits here
    // through the actions above).
    StrisciaBanco principale, aggiuntiva, extra;
    ComboCelle comboPrincipale, comboAggiuntivo, comboExtra;
    bool abilita9 = false, abilita6 = false; // extra rows / extra columns buttons
    double offsetLaterale = 0, offsetPianta = 0;
    QString stato;  // label 1551
    QString avviso; // label 1554
    RisultatoBanco risultato;

private:
    bool RiempiAggiuntivo();
    bool RiempiExtra(int primo, int secondo);
    void RiempiExtraDaStato();
    void AggiungiStriscia(bool righe);
    void CaricaSelezione(ComboCelle& combo, StrisciaBanco& striscia);
    void DaSezione();
    void DerivaExtra();
    void SvuotaSlot(int slot);
    void SlotDaStriscia(CellaFiltro& c, const StrisciaBanco& s, int id, int numero) const;
    void SecondoStadio(int slot, const StrisciaBanco& s, int numero);
    bool ConCellaExtra() const;

    CFiltri& sezione_;
    ConfigurazioneBanco iniziale_;
};

// The property sheet: one or two pages (the second for a heat-recovery
// section's exhaust bank).
class CDlgDimFiltriSheetModel {
public:
    // `valori`: total rows, total columns, additional rows, additional
    // columns, main cell id, additional cell id. `extra`: extra rows, extra
    // columns and extra cell id of the first page.
    CDlgDimFiltriSheetModel(CFiltri& primo, const std::array<int, 6>& valori, CFiltri* secondo,
                            const std::array<int, 6>& valoriSecondo, const std::array<int, 3>& extra = {});

    int Pagine() const { return int(pagine_.size()); }
    CDlgDimFiltriModel& Pagina(int i) { return *pagine_[size_t(i)]; }
    // Tab captions: an empty one becomes the section's name.
    void SetTitoli(const QString& primo, const QString& secondo);
    QString Titolo(int i) const { return titoli_[size_t(i)]; }
    // Start-up of the first page. A later page starts up when it is first
    // shown (CreaPagina), as the sheet creates its pages.
    bool OnInitDialog();
    // Starts page i up the first time it is shown: false when it already was.
    bool CreaPagina(int i);
    bool Creata(int i) const { return creata_[size_t(i)] != 0; }
    // Command 1: the first page's OK, then that of the second when it was
    // created; IDOK when every page run succeeded, else 0 (the sheet stays).
    int OnOK();
    // Command 2: every created page restores its initial bank (a page never
    // shown changed nothing); the sheet then ends with IDOK so that the
    // caller recalculates with the restored bank.
    int OnCancel();

    // A page's initial configuration from the grid row's six values.
    static ConfigurazioneBanco Configurazione(const CFiltri& sezione, const std::array<int, 6>& valori,
                                              const std::array<int, 3>& extra);

private:
    std::vector<std::unique_ptr<CDlgDimFiltriModel>> pagine_;
    std::vector<char> creata_;
    std::array<QString, 2> titoli_;
};

} // namespace zan
