#pragma once
// The machining dialog of a wall panel without its widgets: the panel kind
// (plain panel, door, removable door), the hinge side of a door and the
// openings cut into the panel, listed in a small grid. The window
// (production/views/DlgLavorazioni) shows this state, writes the user's
// changes into its control values and calls the operations here, so that a
// headless run and the tests reach every rule.
//
// The openings act on the panel at once (they stay when the dialog is
// cancelled); the panel kind and the hinge are written back on OK only.
#include "platform/grid/GridModel.h"

#include <QString>
#include <functional>

namespace zan {

class COffer;
class CBaseSect;
class Profile;
struct infoPannelliSezione;
struct lavPann;
struct svilPann;

// The profile's internal-use level: Options under the key the configuration
// names USOINTERNO ("Uso Interno"), 0 when absent or without a profile. Above 10 the panel kind may be
// changed on every wall, else only on the side walls.
int LivelloUsoInterno(const Profile* profilo);

// Opening shapes of a panel machining.
inline constexpr int kSquarcioCircolare = 1, kSquarcioRettangolare = 2;

// An opening of the given shape, size and place fits a panel of clear size
// lucex x lucey: sizes above 0, place not negative, a straight-sided one by
// its corner within the panel, a circular one by its centre with its whole
// circle within the panel (touching the edge fits).
bool SquarcioNelPannello(int forma, double x, double y, double dx, double dy, double lucex, double lucey);

class CLavorazioniModel {
public:
    // The openings grid: row 0 the headers, column 0 the row numbers; one
    // row per opening: 1 check box (checked = circular), 2 X, 3 Y, 4 size X,
    // 5 size Y. The grid number is 2; the click and read-back flags are what
    // its cell notifications set.
    struct CMyGridLavWnd {
        grid::GridParam griglia;
        int numero = 0;
        bool cliccata = false;
        bool rilettura = false;
        int rigaCorrente = 0; // the current row (0 none)
        // Window message to the dialog: (message, wParam, lParam).
        std::function<long(unsigned, long, long)> inviaAlPadre;

        // A mouse click on a cell: true when the click is handled here and
        // goes no further (every column but 1); a click in column 1 reports
        // the row to the dialog (message 1054) and is left to the grid.
        bool OnLButtonClickedRowCol(int riga, int colonna);
        // A cell's value was changed by the user: the row is reported to the
        // dialog (message 1054) with the read-back flag set, so that the
        // opening takes the edit at once.
        void OnCellaModificata(int riga, int colonna);
    };

    static constexpr unsigned kMessaggioGriglia = 1054;
    static constexpr int kNumeroGriglia = 2;

    // `usoInterno` is the internal-use level (LivelloUsoInterno). The unit
    // is the one of the module's sections (none: no section is found and
    // the profile size is 0 unless the module gives one).
    CLavorazioniModel(svilPann& pannello, infoPannelliSezione& modulo, int parete, int usoInterno = 0);

    // Start-up: grid layout and contents, the control values and their
    // enabling, the section behind the panel.
    void OnInitDialog();
    // The window title and the control texts by control id (the language's
    // texts with their Italian defaults).
    QString Titolo() const;
    QString TestoControllo(int id) const;
    // The grid's column-1 header and the other headers.
    static QStringList Intestazioni();

    // Commands: 3 add, 4 delete, 1 OK, 2 cancel, 10163 add-opening check
    // box, 10165-10167 panel-kind radios. True when the id is one of them.
    bool OnCommand(int id);
    // Message 1054 from the grid; returns 1 when it read a row back.
    long OnGridMessage(long wParam, long lParam);

    void OnAggiungi();
    void OnElimina();
    int OnOK();
    void FillGrid();

    // ---- the control values (the window writes the user's changes here) ----
    int m_nTipoPannello = 0;           // radio 10165-10167: 0 panel, 1 door, 2 removable door
    bool m_bInvertiCerniera = false;   // 10168 "Incernieratura a destra"
    bool m_bCircolare = true;          // "Circolare" checked ("Rettangolare" the other radio)
    int m_nForma = kSquarcioCircolare; // the shape of the last add
    double m_dDimX = 0, m_dDimY = 0;   // 10131, 10132
    double m_dPosX = 0, m_dPosY = 0;   // 10133, 10134
    int m_bAggiungi = 1;               // 10163 (hidden)
    // Enabling: "Incernieratura a destra", and the shape radios with the four edits.
    bool abilitaCerniera = false;
    bool abilitaSquarcio = true;

    CMyGridLavWnd& griglia() { return m_wndGrid; }
    svilPann& pannello() { return m_pannello; }
    CBaseSect* Sezione() const { return m_pSezione; }
    // The dialog's end: 0 while open, else IDOK or IDCANCEL.
    int risultato() const { return m_nRisultato; }

    // Control ids.
    static constexpr int kAggiungi = 3, kElimina = 4, kOk = 1, kAnnulla = 2;
    static constexpr int kCheckAggiungi = 10163, kPannello = 10165, kPortina = 10166,
                         kPortinaAsportabile = 10167, kCerniera = 10168;
    static constexpr int kCircolare = 10161, kRettangolare = 10162;
    static constexpr int kDimX = 10131, kDimY = 10132, kPosX = 10133, kPosY = 10134;
    static constexpr int kGrigliaControllo = 1129;
    static constexpr int kGruppoForma = 10170, kGruppoDimensione = 10171, kGruppoPosizione = 10172,
                         kEtichettaPosX = 10173, kEtichettaPosY = 10174, kEtichettaSpessore = 10175,
                         kSpessore = 10176;

private:
    void AggiornaAbilitazione();
    COffer* Offerta() const;

    svilPann& m_pannello;
    infoPannelliSezione& m_modulo;
    int m_nParete;
    int m_nUsoInterno;
    CBaseSect* m_pSezione = nullptr;
    CMyGridLavWnd m_wndGrid;
    int m_nRisultato = 0;
};

// The dialog without widgets, in the shape of the production form's host
// callback: opens on the panel and ends at once with OK (the panel kind
// stays, the section behind the panel is found and its door data brought
// in line). `utente`, when given, acts as the user before the end and
// returns IDOK or IDCANCEL.
int DlgLavorazioni(svilPann& pannello, infoPannelliSezione& modulo, int parete, CBaseSect*& sezioneTrovata,
                   int usoInterno = 0, const std::function<int(CLavorazioniModel&)>& utente = {});

} // namespace zan
