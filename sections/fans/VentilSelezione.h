#pragma once
// CVentilSelezione: the fan selection of one fan section, without widgets.
// It holds what the fan selection view shows (the state of its controls,
// the result grid, the result and motor lists) and runs every rule of the
// view: the selection run, the two makers' searches, the result list, the
// taking of a fan, the motor, inverter and isolator choices, the option
// rules and the document hints. The view (sections/fans/views/VentilView)
// only shows this state and forwards the user's actions; a headless run, a
// test or a benchmark drives the same object without a window.
//
// The operations live in:
//   VentilSelezione.cpp  construction, the controls' state, the data exchange
//                        with the section, the shared helpers
//   VentilRicerca.cpp    the selection run, the first maker's search, its
//                        filter table, the ErP figure and the recalculation
//                        with clean filters
//   VentilGriglia.cpp    the result grid: set-up, filling, sorting, release
//   VentilScelta.cpp     taking a chosen fan into the section, the
//                        [INFO VENTILATORI] look-up
//   VentilMotori.cpp     the motor list, the motor of the selected type, the
//                        inverter and the isolator switch, a tick in the grid
//   VentilZiehl.cpp      the second maker's requests and replies, the
//                        catalogue completion of a chosen fan
//   VentilRegole.cpp     the option rules, the maker and series changes, the
//                        document hints, the arrangement controls
#include "platform/grid/GridModel.h"
#include "sections/fans/InfoFunzionamento.h"

#include <QColor>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zan {

class CVentMandata;
class IGrigliaPagina;
class CHintObj;

// Control ids of the fan selection view (dialog 173) the rules name.
namespace ctlvent {
inline constexpr int Seleziona = 3;             // "Seleziona": run a selection
inline constexpr int MargineMotore = 1009;      // motor margin edit
inline constexpr int Portata = 1010;            // air-flow edit (shown only)
inline constexpr int Testo1012 = 1012;          // belt-drive text
inline constexpr int SceltaMotore = 1016;       // motor-type selection
inline constexpr int Griglia = 1064;            // option grid
inline constexpr int TitoloZWall = 1069;        // "Z Wall" caption
inline constexpr int Energia = 1109;            // energy text label
inline constexpr int StaticaUtile = 1119;       // useful static pressure edit
inline constexpr int PressioneExtra = 1120;     // extra pressure edit
inline constexpr int Temperatura = 1121;        // air temperature edit (hidden)
inline constexpr int Altitudine = 1122;         // altitude edit (hidden)
inline constexpr int Velocita = 1123;           // velocity text label
inline constexpr int Risultati = 1129;          // result grid
inline constexpr int TitoloSerie = 1132;        // series caption
inline constexpr int TitoloTipoMotore = 1133;   // motor-type caption
inline constexpr int TitoloPercentuale = 1134;  // share caption
inline constexpr int TestoMotore = 1140;        // motor text
inline constexpr int PerditeInterne = 1169;     // internal drops label
inline constexpr int Produttore = 1177;         // maker selection
inline constexpr int Serie = 1178;              // series selection
inline constexpr int Riepilogo = 1187;          // summary label
inline constexpr int Avviso1 = 1189;            // first warning text
inline constexpr int Avviso2 = 1190;            // second warning text
inline constexpr int Grafico = 1223;            // "Graph"
inline constexpr int Inverti = 1269;            // "Inverti ventilatore" check box
inline constexpr int Percentuale = 1270;        // per-fan share edit
inline constexpr int TitoloPercentuale2 = 1271; // share unit caption
inline constexpr int PMBlue = 1272;             // "PMBlue" check box
inline constexpr int ZWall = 1294;              // "Z Wall" selection
} // namespace ctlvent

// One control of the view as the rules see it: shown, enabled, its text (an
// edit's or a label's), a check box's tick and a label's look.
struct ControlloVentil {
    bool visibile = true;
    bool abilitato = true;
    QString testo;
    bool spuntato = false;
    bool grassetto = false;
    QColor colore = QColor(0, 0, 0);
};

// A selection (combo box): its entries (text, item data) and the selected
// entry's index (-1 none).
struct SelezioneVentil {
    struct Voce {
        QString testo;
        int dato = 0;
    };
    std::vector<Voce> voci;
    int scelta = -1;

    void Svuota() {
        voci.clear();
        scelta = -1;
    }
    void Aggiungi(const QString& testo, int dato) { voci.push_back({testo, dato}); }
    // The selected entry's item data; -1 with nothing selected.
    int Dato() const { return scelta >= 0 && scelta < int(voci.size()) ? voci[size_t(scelta)].dato : -1; }
    QString Testo() const {
        return scelta >= 0 && scelta < int(voci.size()) ? voci[size_t(scelta)].testo : QString();
    }
    // Selects the entry whose item data (text) equals the value; nothing
    // selected (false) when none does.
    bool SelezionaDato(int dato);
    bool SelezionaTesto(const QString& testo);
};

// The state of the view's controls, kept by the selection and shown by the
// view. Controls not in the map are shown, enabled and empty.
struct ControlliVentil {
    std::map<int, ControlloVentil> controlli; // by control id
    SelezioneVentil produttore;               // 1177 (item data: maker index)
    SelezioneVentil serie;                    // 1178 (item data: series index)
    SelezioneVentil tipoMotore;               // 1016 (item data: pole index)
    SelezioneVentil zWall;                    // 1294 (item data: fans of the wall)

    ControlloVentil& operator[](int id) { return controlli[id]; }
    ControlloVentil Controllo(int id) const {
        const auto it = controlli.find(id);
        return it == controlli.end() ? ControlloVentil() : it->second;
    }
    void Mostra(int id, bool si) { controlli[id].visibile = si; }
    void Abilita(int id, bool si) { controlli[id].abilitato = si; }
    void SetTesto(int id, const QString& t) { controlli[id].testo = t; }
};

// What the selection asks of its window. The defaults are those of a run
// without a view (the headless run, tests, benchmarks).
class IVistaVentil {
public:
    virtual ~IVistaVentil() = default;
    // The controls' state changed: show it (texts, visibility, selections).
    virtual void MostraControlli() {}
    // The result grid changed: redraw it.
    virtual void RidisegnaGriglia() {}
    // Refreshes the view's summary label (CBaseView::Aggiorna).
    virtual void Aggiorna(int /*wParam*/, int /*lParam*/) {}
    // Sends an update hint to the views of the view's document (unita: of
    // the unit's document).
    virtual void InviaHint(long /*hint*/, bool /*unita*/) {}
    // The wait cursor while a run lasts.
    virtual void CursoreAttesa(bool /*attesa*/) {}
    // Shows the fan curve dialog for the section.
    virtual void MostraGrafico() {}
    // The screen's logical pixels per inch (column widths, chart sizes).
    virtual int PixelPerPollice() const { return 96; }
};

class CVentilSelezione {
public:
    // The selection of section (not owned). griglia is the option grid the
    // rules lock, unlock and set (the view's; null: the section's own option
    // map, with locks not kept); vista the window (null: none).
    explicit CVentilSelezione(CVentMandata& sezione, IGrigliaPagina* griglia = nullptr,
                              IVistaVentil* vista = nullptr);
    ~CVentilSelezione();
    CVentilSelezione(const CVentilSelezione&) = delete;
    CVentilSelezione& operator=(const CVentilSelezione&) = delete;

    CVentMandata& Sezione() { return sezione_; }
    const CVentMandata& Sezione() const { return sezione_; }
    void SetGriglia(IGrigliaPagina* griglia) { griglia_ = griglia; }
    void SetVista(IVistaVentil* vista) { vista_ = vista; }

    // ---- Controls and data exchange (VentilSelezione.cpp) ------------------------
    ControlliVentil controlli;
    // The controls into the section (data exchange in the saving direction):
    // the edits, the check boxes, the selections' item data; the option
    // grid's rows applied.
    void LeggiControlli();
    // The section into the controls (the other direction).
    void MostraValori();
    // Option grid operations (the section's map when there is no grid).
    void Blocca(int opzione);
    void Sblocca(int opzione);
    void Imposta(int opzione, int valore);
    // Lock, then set.
    void Fissa(int opzione, int valore);
    int Opzione(int opzione) const;
    // Private message 1036 to the main window.
    void Avvisa1036(int wParam = 0) const;

    // ---- Result list, motor list and result grid (VentilGriglia.cpp) -------------
    // Result grid: row 0 the headings, 36 columns (from 1).
    static constexpr int kColonneGriglia = 36;
    grid::GridParam griglia{0, kColonneGriglia};
    std::vector<std::unique_ptr<infoFunzionamento>> risultati;        // result list
    std::vector<std::unique_ptr<infoFunzionamento>> risultatoSingolo; // one-article search
    std::vector<std::unique_ptr<infoMotore>> motori;                  // motor list
    bool grigliaRiempita = true;                                      // grid-filled mark
    bool calcoloInCorso = false;                                      // calculation-running mark
    // Column widths of the grid, by column (the profile's "Ventilatore\C%d").
    void InitGriglia();
    int RiempiGriglia();
    void SvuotaRisultati();
    // The grid's column widths into the profile.
    void SalvaLarghezze() const;

    // ---- Taking a fan (VentilScelta.cpp) -----------------------------------------
    int OnSceltaVentilatore(int indice, int riga);
    void LoadInfoVentilatore(int diametro, bool adatta);

    // ---- result grid additions
    // The profile that keeps the grid's column widths (null: default widths,
    // nothing saved).
private:
    class Profile* profilo_ = nullptr;

public:
    void SetProfilo(Profile* profilo) { profilo_ = profilo; }
    // The view's redraw request: set when the unit view must be redrawn once
    // the fan is taken; taking a fan keeps it over the motor choice.
    bool ridisegnoRichiesto = false;
    // The view's maker, series and "Z Wall" selections (their item data), or
    // the section's stored values while nothing is selected.
    int ProduttoreScelto() const;
    int SerieScelta() const;
    int ZWallScelto() const;
    // The machine's standard fan (product line 2) a record matches: by its
    // article number, trimmed in the list (or by the fan name when it has
    // none); a first maker's fan by its designation. Null when none does.
    const VentModelInfo* VentilatoreStandard(const infoFunzionamento& record);
    // The blade index of a fan kind (option 51): 146 0, 147 1, 437 2, 478 3,
    // 481 4, any other -1.
    static int IndicePale(int genere);
    // The outlet of a housed fan by impeller diameter (mm): width A, height
    // B, and the fan widths C (B variant) and E; null for a diameter the
    // table does not have.
    struct BoccaVentilatore {
        int D, A, B, C, E;
    };
    static const BoccaVentilatore* BoccaDi(int diametro);
    // A grid cell as a number (C locale); 0 when empty or not a number.
    double ValoreGriglia(int riga, int colonna) const;
    // The price-list key of the section's chosen fan and motor.
    QString ChiavePrezzoVentilatore() const;

    // ---- Selection run and first maker (VentilRicerca.cpp) -----------------------
    void OnCalcola();
    bool IsEsclusoVentilatore(const QString& codiceArticolo) const;
    QString GetSerieComefri(const QString& designazione) const;
    void CalcolaErP(infoFunzionamento* record, bool aggiornaGriglia);
    void RicalcolaPotenza();
    // What the last run did: the pressure its search asked of the fan (Pa;
    // -1 when it ended before a search), and why it ended before one (empty
    // when it searched).
    double pressioneRicerca = -1;
    QString motivoSenzaRicerca;

    // ---- Selection run and first maker additions
private:
    // The view's series selection (the section's series with none selected).
    int SerieSelezionata() const;
    // Ends a run before its search, for the reason given: empty grid, no line
    // drops, no chosen fan, run over.
    void FineSenzaSelezione(const QString& motivo);
    // A run that chose no fan leaves the section without one: the earlier
    // fan's row and motor are not kept as if chosen (a loading unit keeps
    // its stored row, not the motor).
    void SenzaVentilatoreScelto();
    // The first maker's request for a working point of the section.
    fanlib::infoCalcoloVent RichiestaComefri(double pressione, const QString& designazione,
                                             const QString& serie) const;
    // One search pass of a series into the result list; the library's count
    // (below 0 its code, -1 when the library is not bound).
    int PassoComefri(const QString& serie);

public:
    // ---- Motors, inverter, isolator switch (VentilMotori.cpp) --------------------
    void SelezionaMotori();
    void ApplicaMotore();
    void OnCambioTipoMotore();
    void SelezionaInverter(bool scegli);
    void SelezionaSezionatore(bool scegli);
    // A click on cell (riga, colonna) of the result grid: a tick in column 1
    // takes that row's fan (message 1040).
    void OnClickGriglia(int riga, int colonna);

    // ---- Motors group additions
    // The profile's Options\FF, which the view reads (0 when absent): from 3
    // on, a negative motor margin only rises to 0 instead of the fan kind's
    // minimum margin.
    int profiloFF = 0;
    // The result grid window's chosen row (0 none), and the result index the
    // last tick sent with message 1040 (-1 none yet).
    int rigaSceltaGriglia = 0;
    int indiceSceltaGriglia = -1;

    // ---- Second maker (VentilZiehl.cpp) ------------------------------------------
    const infoFunzionamento* CercaModelloZiehl(double pressione, const QString& designazione);
    bool CercaVentilatoriZiehl(double pressione, const QString& articolo);
    bool LeggiDatiZiehl(infoFunzionamento& record, const QString& oggetto);
    bool CompletaDatiZiehl();
    // ---- Second maker additions
    // The series selection (the section's series while nothing is selected).
    int SerieZiehl() const;
    // The fans of the "Z Wall" selection when its id is not 1; 1 otherwise
    // (also while nothing is selected).
    int ZWallZiehl() const;
    // The selection string of the series and options; id (when given) gets
    // the selection id whose row was found, -1 without an id or a row.
    QString StringaSelezioneZiehl(int* id) const;
    // The fan search request (UTF-8) for a static pressure and an article
    // ("" or "*": every fan of the selection string).
    QByteArray RichiestaRicercaZiehl(double pressione, const QString& articolo) const;

    // ---- Option rules, maker changes, hints (VentilRegole.cpp) -------------------
    // The view's first showing (texts, selections, the first rules).
    void OnInitialUpdate();
    void InitTesti();
    void RiempiProduttori(short id);
    void RiempiSerie();
    QString GetTestoModello(const infoFunzionamento& record) const;
    void OnCambioOpzione(int riga, int colonna);
    // maker: selection 1177 changed (the controls are read first); else 1178.
    void OnCambioProduttore(bool produttore);
    void OnKillFocusPercentuale();
    void OnCambioZWall();
    void OnInverti();
    void OnPMBlue();
    void OnGrafico();
    // A document hint (n, its payload).
    void OnUpdate(long hint, CHintObj* payload);
    // The rules other operations share: the fan-wall reset and visibility,
    // options 217/211, 209/186 and 176 (valore: the value to keep).
    void RegolaResetZWall();
    void RegolaVisibilitaZWall();
    void Regola217e211();
    void Regola209e186();
    void Regola176(int valore);

    // ---- option rules additions
private:
    // The unit's construction kind (0 without a unit).
    int costruzione() const;
    // Construction kind 2 (two fans side by side): the twin options and
    // controls, the plug fan's variant and one motor per fan.
    void regolaCostruzione2();
    // A hint to the views of the view's document (unita: of the unit's
    // document). Without a window it goes to the program's views, and hint
    // 1118, which the view sends to itself too, is answered here.
    void inviaHint(long hint, bool unita);
    // The share edit corrected to testo with message 148030, read back, and
    // with calcola a new selection.
    void correggiPercentuale(const QString& testo, bool calcola);
    // The rules of one option change; false when the change ended with the
    // maker change (the common ending is then skipped).
    bool regolaOpzione(int b, int c);
    // Hints 4 and 5.
    void aggiornaVentilatori();
    void aggiornaCaricata();
    // Hints 8 and 1044, 1114 and 1133.
    void aggiornaPortata(long hint, const CHintObj* payload);
    void aggiornaRipresa();
    void aggiornaEnergia();

private:
    CVentMandata& sezione_;
    IGrigliaPagina* griglia_ = nullptr;
    IVistaVentil* vista_ = nullptr;
};

} // namespace zan
