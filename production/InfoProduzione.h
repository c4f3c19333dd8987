#pragma once
// The production-information form without its widgets: the display options
// of the production drawing, the sections and omega grids with the edits
// written back into the unit, the structure recalculation and size
// commands, the stored production data question, the hints of the
// drawing's context menu and the base-frame reinforcements. The window
// (production/views/ProduzioneInfoView) shows this state and forwards the
// user's actions; everything the form decides happens here, so that a
// headless run and the tests reach all of it.
//
// The form talks to the rest of the program through its host: document
// hints go to every observer through updateHints() (this object is the
// sender), window messages to the frame, dialogs and the wait cursor
// through the host's callbacks, message boxes through the notifier.
//
// Implementation: InfoProduzione.cpp (form, fill, switch-off, hints),
// InfoGriglie.cpp (grids), InfoStruttura.cpp (structure and size commands),
// InfoEsecutivo.cpp (save and load of the stored production data).
#include "platform/grid/GridModel.h"
#include "platform/ui/Hints.h"
#include "production/OmegaAdiacenti.h"
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace zan {

class COffer;
class CBaseSect;
struct infoOmega;
struct infoPannelliSezione;
struct svilPann;

// One grid of the form: its cells (row 0 the headers, column 0 the row
// numbers), the grid number the form gave it (1 sections, 2 omegas, 0 the
// unattached third grid) and the flags its cell notifications set. The
// window shows it in a table view and reports edits and clicks to the form.
struct CMyGridWnd {
    grid::GridParam griglia;
    int numero = 0;
    bool modificata = false;    // a cell was modified (omega grid: also a cell button click)
    bool cliccata = false;      // a cell was clicked (never cleared)
    bool cellaCambiata = false; // a cell was modified and its end of editing not handled yet
    // The current cell (-1: none).
    int rigaCorrente = -1, colonnaCorrente = -1;
    // Updates locked: the window does not repaint until unlocked.
    bool bloccata = false;
    // The vertical scroll-bar mode the form asks for (8 below 13 rows, else 1).
    int modoScorrimento = 1;
    // Set by the form when the cells changed, cleared by the window after it repainted.
    bool daRidisegnare = false;

    // The cell notifications: cell modified (message 1055 to the parent, sets
    // modified and cell changed) and a button inside a cell (omega grid:
    // sets modified).
    void OnCellaModificata(int riga, int colonna);
    void OnPulsanteCella(int riga, int colonna);
    double Numero(int riga, int colonna) const; // a cell that is not a number reads as 0

    // ---- InfoGriglie.cpp ----
    // The cell kind of a push-button cell (the window draws it as a button
    // and reports its click as a cell click).
    static constexpr int kControlPulsante = 0x7F000003;
    // The kind of each column (index = column) the layout gave the grid; the
    // fills lay it under the cells of every row they write.
    std::vector<grid::CellStyle> stiliColonne;
    // A cell as a whole number of millimetres (the grids keep whole mm, so
    // that the exact position matching of the omegas holds).
    double Millimetri(int riga, int colonna) const;
    // The click notification (the form gets message 1058 from the window):
    // sets clicked; the click is accepted.
    bool OnCellaCliccata(int riga, int colonna);
};

// The controls of dialog 10001 as values: the window keeps its widgets equal
// to these (after each operation, Host::aggiornaControlli), and writes the
// user's changes here before it calls the form.
struct ControlliInfoProduzione {
    bool mostraPianta = true;              // 10107
    bool mostraCartiglio = true;           // 10108
    bool mostraQuotePreventivo = false;    // 10109 (hidden)
    bool soloVanoTecnico = false;          // 53789
    bool layerQuote = false;               // 10110
    bool layerOmega = false;               // 10111
    bool layerQuotePannelli = false;       // 10112
    bool layerProfiliOmega = false;        // 10117
    bool controlloPannelli = true;         // 10128 (hidden)
    bool nascondiDivisioni = false;        // 10133
    bool vistaFrontale = false;            // 10134 (hidden)
    bool disegnaLamiera = false;           // 10132 (hidden)
    bool spostaOmegaAdiacenti = false;     // 10120
    bool ricalcoloAutomatico = true;       // 10121
    int parete = 0;                        // 10105: 0 to 5 = "A" to "F"
    int tipoCad = 0;                       // 10131
    QString linguaggio;                    // 12340: the selected language's text
    QString dimensioneTesto;               // 10113, as typed
    bool abilitaUguale = true;             // 10122 "=|=" enabled
    bool abilitaApplicaLunghezze = false;  // 10130 enabled
    bool abilitaLayerQuotePannelli = true; // 10112 enabled
    bool abilitaLayerQuote = true;         // 10110 enabled
    bool abilitaSpostaOmega = true;        // 10120 enabled
    bool linguaggioVisibile = true;        // 12390/12340 shown after the initial update
};

class CProduzioneInfoModel : public CHintObserver {
public:
    // What the form needs of the program around it. Every callback may be
    // empty: messages are then dropped and dialogs answer IDCANCEL.
    struct Host {
        // The current offer (null: none).
        std::function<COffer*()> offerta;
        // The document's dimension text size (edit box 10113).
        std::function<double&()> dimensioneTesto;
        // Window message to the frame two levels up (1076, 1082).
        std::function<void(unsigned messaggio, long wParam, long lParam)> inviaAlFrame;
        // The widgets take the values of controlli() and repaint the grids.
        std::function<void()> aggiornaControlli;
        // The wait cursor on (true) and off.
        std::function<void(bool)> attesa;
        // The drawing view's highlighted module (reset to -1 at switch-off).
        std::function<void(int)> moduloEvidenziato;
        // The drawing view shows its special drawing (command 32842).
        std::function<bool()> disegnoSpeciale;
        // The drawing view's stored vertical extent of the elevation drawing to 0.
        std::function<void()> azzeraAltezzaDisegno;
        // The print-language text table opened in the named language.
        std::function<void(const QString&)> apriLinguaggio;
        // The language names of the LINGUAGGI table (empty: the list stays empty).
        std::function<QStringList()> linguaggi;
        // The program is interactive (false while the frame draws the report pictures).
        std::function<bool()> interattivo;
        // The print-all run asked for DWG drawings.
        std::function<bool()> stampaDwg;
        // Modal dialogs: IDOK or IDCANCEL.
        std::function<int(infoPannelliSezione& modulo)> dlgDimModulo;
        // The unit's outer sizes: supply width, supply height, return width, return height.
        std::function<int(std::array<double, 4>& dimensioni)> dlgSetDimZan;
        // The damper sheet of a section; `cambiata` tells whether a damper size changed.
        std::function<int(CBaseSect& sezione, bool& cambiata)> dlgSerrande;
        std::function<int(CBaseSect& silenziatore)> dlgSilenziatore;
        std::function<int(CBaseSect& ventilatore, bool& cambiata)> dlgVentilatore;
        // The filter-bank sheet of a section with the six values of its grid row.
        std::function<int(CBaseSect& sezione, const std::array<int, 6>& valori,
                          const std::array<int, 6>& valoriEsp)>
            dlgFiltri;
        // The machining dialog of a panel of a module's wall; `sezioneTrovata`
        // is the section behind the panel the dialog found (null: none).
        std::function<int(svilPann& pannello, infoPannelliSezione& modulo, int parete,
                          CBaseSect*& sezioneTrovata)>
            dlgLavorazioni;
        // The 3D export dialog (empty until it exists: button 6 disabled).
        std::function<int()> dlg3D;
    };

    explicit CProduzioneInfoModel(Host host = {});
    ~CProduzioneInfoModel() override;
    CProduzioneInfoModel(const CProduzioneInfoModel&) = delete;
    CProduzioneInfoModel& operator=(const CProduzioneInfoModel&) = delete;

    Host& host() { return m_host; }
    ControlliInfoProduzione& controlli() { return m_controlli; }
    const ControlliInfoProduzione& controlli() const { return m_controlli; }
    CMyGridWnd& grigliaSezioni() { return m_wndGridSezioni; }
    CMyGridWnd& grigliaOmega() { return m_wndGridOmega; }

    // ---- the form (InfoProduzione.cpp) -------------------------------------------------
    // The initial update: texts, grids laid out for the screen's pixels per
    // inch, wall selector "A", languages, show plan and title block.
    void OnInitialUpdate(int pixelsPerInch = 96);
    // Control texts after the initial update, by control id (the language's
    // texts with their Italian defaults).
    QString TestoControllo(int id) const;
    // Message 1035 (fill) and 1034 (the views go off; reason 1000, 1002, 1004).
    long OnFill(long motivo);
    long OnViewHidden(long motivo);
    void ResetDisplayOptions();
    // The display options to the drawing (hint 1056); returns the wall index
    // when it suppressed the hint, else 0.
    int RefreshDrawing();
    int GetDisplayFlags() const;
    // (display flags << 16) | selected wall: the value of hints 1056 and 1057.
    int DisplayPayload() const;
    // The commands of the form by control or command id (10105, 10107,
    // 10108, 12340, 10110, 10112, 10111, 10117, 10114, 10239, 47959, 47960,
    // 10119, 10130, 32887, 10106, 32869, 32872, 32883, 10115, 10116, 6, 10131,
    // 10132). True when the id is one of them.
    bool OnCommand(int id);
    // The enabling of commands with an update handler (32887, 32869, 32883, 6).
    bool IsCommandEnabled(int id) const;
    // The rule of button 10122 ("=|=").
    void AggiornaPulsanteUguale();
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;
    void OnMostraCartiglio();
    // Hints 1083 and 1079, 1227, 1226, 1108 and 1109.
    void RimuoviRipristinaPannello(bool rimuovi);
    void LavorazionePannello();
    void EliminaLavorazione();
    void AggiungiRinforzo(bool lungoY);

    // ---- stored production data (InfoEsecutivo.cpp) ----------------------------------
    // "Salva info esecutivo" and "Carica info esecutivo".
    bool SaveEsecutivo();
    bool LoadEsecutivo();

    // ---- the grids (InfoGriglie.cpp) ---------------------------------------------------
    void LayoutGriglie(double scala);
    void FillSezioniGrid();
    void ReadSezioniGrid(bool keepOmegaGrid, bool recalc);
    void FillOmegaGrid(int modulo = -1);
    void ReadOmegaGrid();
    void ApplyOmegaGrid(bool recalc);
    void SortAndApplyOmegas();
    void MoveOmega(infoOmega& p, int modulo, int parete, double dx, double dy, bool lengthMode);
    bool AdjustPanelsForOmega(const infoOmega& r, int modulo, int parete, double dx, double dy);
    void RefreshOmegaRow(const infoOmega& p, int indice, int modulo);
    void AddOmegaOnPanel(bool orizzontale, bool noOffset);
    void AddOmegaRing();
    void OnAggiungiOmegaVerticale();
    void OnEliminaOmega();
    // Message 1054 (end of editing; grid 1 or 2) and 1058 (click).
    long OnFineModificaCella(long wParam, long griglia);
    long OnClickCella(long wParam, long griglia);
    // The production values of the filter and heat-recovery sections into
    // the hidden columns 8 to 19 (fill step 8).
    void FillValoriFiltri();

    // ---- structure and size commands (InfoStruttura.cpp) ------------------------------
    void RecalcStructure();
    bool ApplyStructureChanges(bool keepOmegaGrid, bool recalc);
    void CopyModuleLayout();
    void RefreshSectionHeights();
    void OnRicalcoloStruttura();
    void OnOmegaStandard();
    void OnLunghezzeStandard();
    void OnModificaDimensioni();
    void OnApplicaLunghezze();
    void OnDimModulo();

    // ---- members (declaration order of the form) ---------------------------------------
    bool m_bRefreshAbilitato = true;
    bool m_bRipristinaDimensioniIniziali = false;
    bool m_bSopprimiRefresh = false;
    bool m_bTuttePareti = true;
    bool m_bPannelliCambiati = false;
    bool m_bSalvato = true;
    bool m_bRicalcoloForzato = false;
    // Supply outer width, supply outer height, return outer width, return outer height.
    std::array<double, 4> m_dDimensioniIniziali{};

private:
    COffer* Offerta() const;
    // Broadcasts a hint from this form; with `conPayload` the display payload.
    void Invia(long hint, bool conPayload);
    void InviaValore(long hint, int valore);
    void AlFrame(unsigned messaggio, long wParam, long lParam);
    void Attesa(bool on);
    bool Interattivo() const;
    void Aggiorna();

    Host m_host;
    ControlliInfoProduzione m_controlli;
    CMyGridWnd m_wndGridSezioni, m_wndGridOmega, m_wndGridTerza;
    double m_dScala = 1.0;

    // ---- InfoProduzione.cpp ----
public:
    // The dimension text size of a unit of that many sections and that
    // length (mm): 60, less 5 for 5 to 7 sections and 10 below 5, plus 10
    // above 4000 mm up to 7000, plus 25 above 7000; whole numbers.
    static double DimensioneTestoQuote(int sezioni, double lunghezza);
    // The language names of the selector (12340), filled at the initial update.
    const QStringList& Linguaggi() const { return m_linguaggi; }
    // Check box 53789 is enabled (the unit has a technical compartment).
    bool m_bAbilitaSoloVanoTecnico = true;
    // The id selected in the hidden selector 10126 (hint 1101; 0 none).
    int m_nSelezioneNascosta = 0;

private:
    QString Testo(int id, const char* italiano) const;
    void ImpostaTesto(int id, int testo, const char* italiano);
    std::map<int, QString> m_testi;
    QStringList m_linguaggi;

    // ---- InfoGriglie.cpp ----
    // One omega row of the omega grid (columns 1 to 12) with the enabled white style.
    void ScriviRigaOmega(int riga, const infoOmega& o, int modulo, int parete, int indice,
                         const QString& nomeModulo);
    // The section's length into column 4 of its row, computed with the
    // production data flag cleared for the moment.
    void MostraLunghezzaRicalcolata(int riga, CBaseSect& sezione);
    // The index of an omega in its wall's list (-1: not in it).
    int IndiceOmega(const infoOmega& omega, int modulo, int parete) const;
    // The adjacent omegas of the module's other walls follow a move of omega
    // `indice` (the same-wall neighbours and the door data behind the panels
    // with them); a door-data change sets the panels-changed flag.
    EsitoOmegaAdiacenti PropagaOmega(COffer& o, int modulo, int parete, int indice, double dx, double dy);
    // The two end-of-editing handlers.
    long FineModificaOmega(long wParam);
    long FineModificaSezioni(long wParam);

    // ---- InfoStruttura.cpp ----
public:
    // The module dimensions rebuilt (after a recalculation without automatic
    // structure recalculation, a removed door panel, a machining edit) and the panel dimensions of
    // the production drawing (after a change of the unit's outer sizes);
    // empty does nothing.
    std::function<void(COffer&)> calcolaQuoteModuli, refreshDisegnoProduzione;
    // The module-length check of the sections grid's lengths: the refusal
    // message, empty when every module fits.
    QString VerificaLunghezzeModuli(COffer& o);

private:
    void CopiaLunghezzeGriglia(COffer& o);

    // ---- InfoEsecutivo.cpp ----
    // The loaded section sizes into the sections grid's cells as numbers.
    void CelleSezioniMemorizzate();
};

} // namespace zan
