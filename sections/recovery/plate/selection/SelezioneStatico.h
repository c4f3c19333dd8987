#pragma once
// The plate exchanger's selection, result grid, sides and result choice, as
// model code. One CSelezioneStatico belongs to a plate section
// (CRecupStaticoSect::Selezione) and owns the result list of the last run;
// the form view and the headless load drive the same object, so a unit gets
// the same exchanger with and without its windows.
//
// A run (OnCalcola) checks the section's data, builds the input record of
// the section's maker (1 Ombrivex through libostrel, 3 Hoval and 4 ERI
// through the catalogue model), reads the proposed exchangers into the
// result list, drops what does not fit the unit, scales the survivors by the
// unit's Eurovent coefficients, fills the result grid's rows (cheapest
// first) and applies the first row: the section takes the record, the two
// filter banks are sized to it, a tall exchanger rearranges the unit's
// front and the pressure difference of the two streams is checked.
//
// What the form does in between (its controls, message boxes, message 1036
// to the main frame, the accessory grid, the wait cursor, the sections put
// in front of the unit) goes through IVistaSelezioneStatico; the default
// answers for a unit without windows.
#include "components/hxselect/HxSelect.h"
#include "platform/ui/Notifier.h"
#include "sections/recovery/selection/DatiSelezione.h"
#include "sections/recovery/selection/SRecuResult.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace zan {

class CBaseSect;
class COffer;
class CRecupStaticoSect;
namespace selezionerec {
struct EsitoSelezione;
}

// What the selection asks of the form. Every operation has the default of a
// section without windows: controls are the section itself, a message box
// goes to the platform's notifier, the unit's sections are edited through
// the unit, the rest does nothing. The selection itself leaves out every
// box while the unit's automatic-test flag is set.
class IVistaSelezioneStatico {
public:
    virtual ~IVistaSelezioneStatico() = default;
    // Controls -> section (dialog data exchange, saving).
    virtual void ControlliASezione() {}
    // Section -> controls.
    virtual void SezioneAControlli() {}
    // A message box with its title and icon; the answer (IDOK, ...).
    virtual int Messaggio(const QString& testo, const QString& titolo, MsgIcon icona);
    // Message 1036 to the main frame: the unit's figures changed.
    virtual void AvvisaFinestraPrincipale() {}
    // Message 1043 to the main frame: recalculate after a unit edit.
    virtual void RicalcolaUnita() {}
    // The accessory grid shows `valore` for the section's option `opzione`;
    // the selection has set it on the section already.
    virtual void SetValoreAccessorio(int /*opzione*/, int /*valore*/) {}
    // The wait cursor from the start of a run to its end (true, then false).
    virtual void CursoreAttesa(bool /*attivo*/) {}
    // The result grid's rows or their radio cells changed (RigheGriglia).
    virtual void GrigliaCambiata() {}
    // The notes text under the grid (label 1256) changed (Note).
    virtual void NoteCambiate(const QString& /*testo*/) {}
    // The Ecodesign warning (label 1063) changed (AvvisoEcodesign).
    virtual void AvvisoEcodesignCambiato(const QString& /*testo*/) {}
    // A hint to the unit's document (1111, 1112, 20, 21, 1122).
    virtual void Suggerimento(int /*hint*/) {}
    // Message 1026 (append a section of kind `tipo`) and 1037 (move the
    // unit's last section to position 0): the new section, null when none
    // was made. Default: the unit's own section factory at position 0, the
    // new section with its catalogue options and the unit's machine.
    virtual CBaseSect* InserisciSezioneInTesta(COffer& unita, int tipo);
    // Message 1028: deletes the unit's section at `posizione`.
    virtual void EliminaSezione(COffer& unita, int posizione);
};

// One row of the result grid, columns 0 to 20 as the grid shows them. Texts
// are in the C locale, figures rounded as the column says; the view may
// format `valori` in its own locale instead.
struct RigaGrigliaStatico {
    static constexpr int kColonne = 21; // the hidden column 0 and columns 1 to 20
    std::array<QString, kColonne> celle;
    std::array<double, kColonne> valori{}; // the figure behind each numeric cell (0 elsewhere)
    bool spuntata = false;                 // column 1: the chosen row
    bool gialla = false;                   // column 2 yellow: an Ecodesign shortfall
    int risultato = -1;                    // column 8: the index in the result list
    double prezzo = 0;                     // column 9's figure: the price rounded to 2 decimals
};

// One row of RECUPERATORI_LATI: a square pack size of a maker.
struct infoCfgRecuperoLato {
    int IDLATIRECUPERI = -1;
    int TIPOREC = -1;
    QString TAGLIA; // at most 255 characters
    int LATO = 0;
    int LUNGHEZZA = 0;
    int LATO_BYPASS = 0;
    int LUNGHEZZA_BYPASS = 0;
    QString DESCR; // at most 255 characters
    int POSIZIONE = 0;
};

// How the last run ended.
enum class FineSelezioneStatico {
    Nessuna,          // no run yet, or the list was dropped
    ControlloFallito, // ControllaDati failed: no component call
    FermataPresto,    // product line 2 without model rows, or a maker not served
    NessunRisultato,  // the no-result ending (the maker's box was the message)
    GrigliaVuota,     // results listed but none shown in the grid (text 1140005)
    Eccezione,        // the component threw (or its record was refused)
    Successo,         // results listed and shown
};

class CSelezioneStatico {
public:
    // Grid columns the operations refer to.
    static constexpr int kColRadio = 1, kColCodice = 2, kColRisultato = 8, kColPrezzo = 9, kColEco = 20;
    // An exchanger taller than this (mm) takes no filter banks and, in
    // product line 1, puts sections in front of the unit.
    static constexpr double kAltezzaAlta = 1300;

    explicit CSelezioneStatico(CRecupStaticoSect& sezione);
    ~CSelezioneStatico();
    CSelezioneStatico(const CSelezioneStatico&) = delete;
    CSelezioneStatico& operator=(const CSelezioneStatico&) = delete;

    // The form that shows the selection; null (the default) for none. The
    // view sets itself in its initial update and null before it goes.
    void SetVista(IVistaSelezioneStatico* vista);
    IVistaSelezioneStatico& Vista();
    // The component the runs call; null (the default) takes theHxSelect().
    void SetComponente(hxselect::IHxSelect* componente);

    CRecupStaticoSect& Sezione() { return sezione_; }

    // ---- The selection run -------------------------------------------------------
    // Command 1045 and every recalculation of the form.
    void OnCalcola();
    // The input checks, in their order; false stops the run.
    bool ControllaDati();
    // The free sizes of model row `modulo` (-1 outside product line 2), the
    // adiabatic summer return state, and into `in` the maker's record; false
    // only when the record builder refused the figures.
    bool PreparaDatiSelezione(hxselect::InputRecord& in, int modulo);
    DatiSelezioneRecupero DatiSelezione(int modulo) const;
    // The summer return state the record gets: after the adiabatic
    // humidifier when the section is adiabatic and that conversion succeeds.
    void StatoRipresaEstate(double& t, double& ur) const;
    // The selector code of accessory `accessorio` for the section's maker.
    int GetCodiceSelettore(int accessorio) const;
    // One component result turned into an entry at the end of the result
    // list, or dropped; true when it joined the list.
    bool LeggiRisultato(const hxselect::OutputRecord& out, const SRecuResult& testi, int modulo, int numero);
    // The error texts of a code; clears, then sets the selection-error flag.
    void MostraErroreSelezione(int codice);
    // The text id of a code of maker `ditta` (0: none); `segnala` tells
    // whether the code sets the selection-error flag.
    static int TestoErrore(int ditta, int codice, bool* segnala = nullptr);
    // The box title of a maker's error texts.
    static QString TitoloErrore(int ditta);
    // Hoval and ERI in product line 2: one run per model row; false when
    // the list stayed empty (the run failed).
    bool CalcolaModuli(hxselect::InputRecord& in, hxselect::OutputRecord& out);
    // Scales every result by the unit's Eurovent coefficients.
    void ApplicaCoeffEurovent();
    // POS := -1, the section's stored results to their initial values,
    // both ERI side values 0.
    void AzzeraRisultati();
    // The humidifier-efficiency edit: every result dropped, the grid and
    // the list emptied, the calculation warning cleared, the price reset.
    void ScartaRisultati();
    // Clears the previous choice's radio; flag 1 sets row 1's and answers
    // its result index, any other flag -1 (also without rows).
    int SelezionaPrimoRisultato(int flag);

    // ---- The result grid and the notes ----------------------------------------------
    // One row per shown result, sorted by price as a number (ties in list
    // order); sets the section's calculation-warning flag.
    void RiempiGrigliaRisultati();
    const std::vector<RigaGrigliaStatico>& RigheGriglia() const { return righe_; }
    // A result the grid shows (rNUMREC not 0; not an "E" model of maker 1).
    bool MostratoInGriglia(const SRecuResult& r) const;
    // A click on the control of grid row `riga` (1-based), column
    // `colonna`: column 1 ticks that row alone and answers its result index
    // (message 1042); anything else changes nothing and answers -1.
    int ClickCella(int riga, int colonna);
    // Ticks row `riga` (1-based) alone; false for a row that is not there.
    bool SpuntaRiga(int riga);
    // The notes text of a result; also the section's NoteRisultato.
    QString ComponiNote(const SRecuResult& r);
    const QString& Note() const;

    // ---- The choice ----------------------------------------------------------------
    // Message 1042: applies result `indice`, sizes the filter banks, the
    // Ecodesign warning, a tall exchanger's front sections, the fans told,
    // the pressure check. Always 1.
    int OnRisultatoScelto(int indice);
    // Makes result `indice` the section's result (nothing when below 0);
    // answers `indice`, -1 when nothing was applied.
    int ScegliRisultato(int indice);
    // RisultatoVerifica from Risultato (the other season's figures).
    void AggiornaRisultatoVerifica();
    // Inserts (false) or removes (true) the sections in front of the unit.
    void AdattaSezioniUnita(bool rimuovi);
    bool SezioniAggiunte() const { return sezioniAggiunte_; }
    int RigaScelta() const { return rigaScelta_; }
    // The pressure check with the fans' values; true when it passes. No box
    // when `silenzioso`.
    bool ControllaPressioni(bool silenzioso);
    // Message 1100: the pressure check without a box, when the section is valid.
    void OnVentilatoreCambiato();
    // The Ecodesign warning of the chosen result (label 1063).
    const QString& AvvisoEcodesign() const { return avvisoEco_; }

    // ---- The filter banks ------------------------------------------------------------
    // The bank option 1 value of the section's option 152 (lato 0) or 206
    // (lato 1) value; 0 when the value is not in the table.
    static int OpzioneBanco(int lato, int valore);
    // Sizes the outdoor-side (lato 0) or exhaust-side (lato 1) bank to the
    // exchanger of Risultato.
    void DimensionaBanco(int lato);

    // ---- Ecodesign rules the grid and the form read -----------------------------------
    // The ErP limit in force (73 or 67 %) and whether a result misses it
    // (its efficiency rounded to 1 decimal) with the unit's Ecodesign flag on.
    double LimiteErP() const;
    bool SottoLimiteErP(const SRecuResult& r) const;
    // The efficiency of column 20: rRENDERP when above 0, else rRENDLATO1.
    static double EfficienzaEco(const SRecuResult& r);

    // ---- The sides ---------------------------------------------------------------------
    // The rows of RECUPERATORI_LATI of maker `ditta` in POSIZIONE order
    // (empty when the query fails).
    static std::vector<infoCfgRecuperoLato> LeggiLati(int ditta);
    // Reloads LatiRecuperatore for the section's maker and puts the maker's
    // default side into IdLatoScelto. `reset`: the initial set-up (the view
    // then selects the item whose text reads as the default number).
    void CaricaLati(bool reset);
    const std::vector<infoCfgRecuperoLato>& LatiRecuperatore() const { return lati_; }
    // The row of LatiRecuperatore whose id is `idLato` (null: none).
    const infoCfgRecuperoLato* Lato(int idLato) const;
    // The side the view's combo currently names (IdLatoScelto; null: none).
    const infoCfgRecuperoLato* LatoScelto() const { return Lato(IdLatoSceltoSezione()); }
    // The index in LatiRecuperatore of the item the side combo selects after
    // a reload: with `reset` the one whose TAGLIA reads as the maker's
    // default number, else the one whose id is IdLatoScelto; -1 none.
    int IndiceLatoCombo(bool reset) const;
    // The side of a row written to LATOMAX: LATO when option 89 is 236 (no
    // bypass), else LATO_BYPASS.
    int LatoPerOpzioni(const infoCfgRecuperoLato& lato) const;
    // The combo chose side `idLato`: LATOMAX from its row, a new run, the
    // unit price reset.
    void OnLatoScelto(int idLato);
    // DimensioneLato1/2 from the ERI row whose side is `altezza` (0 when
    // none, or for another maker).
    void TrovaLatoERI(int altezza);

    // ---- Document hints -----------------------------------------------------------------
    // Hint 4's first case after a load (also without windows): the banks'
    // fitted flags from the options, a new run and the stored POS taken back
    // (checked against the stored model code; the first result when POS is
    // beyond the new list). True when an exchanger was applied.
    bool RiprendiPosizione();
    // Hint 4's second case (the unit changed): flows from the unit when
    // PORTESPULSA is 0; a new run when the unit's change flags or the
    // section's machine ask for one, else the rows recoloured.
    void OnUnitaCambiata(bool modificheUnita = false);

    // ---- The result list and the last run -----------------------------------------------
    const std::vector<std::unique_ptr<SRecuResult>>& Risultati() const { return risultati_; }
    int NumeroRisultati() const { return int(risultati_.size()); }
    const SRecuResult* RisultatoLista(int indice) const;
    FineSelezioneStatico Fine() const { return fine_; }
    // The count of the last component call and every input record the
    // last run sent, in order.
    int UltimoConteggio() const { return conteggio_; }
    const std::vector<hxselect::InputRecord>& IngressiInviati() const { return ingressi_; }
    // Every result, then Risultato and RisultatoVerifica, as text in the C
    // locale (one "name = value" a line).
    QString DumpRisultati() const;

private:
    bool Jov() const;
    // The unit is loading its sections (the offer's batch flag).
    bool InCaricamento() const;
    int IdLatoSceltoSezione() const;
    // LatiRecuperatore for the section's maker, IdLatoScelto untouched.
    void CaricaElencoLati();
    // One component run of a record (written down in IngressiInviati);
    // false when the component threw or the record was refused.
    bool Esegui(const hxselect::InputRecord& in, selezionerec::EsitoSelezione& e);
    // LeggiRisultato for results 1 to n of a run; how many joined the list.
    int Leggi(const selezionerec::EsitoSelezione& e, int modulo, hxselect::OutputRecord& out);
    // The runs of the first maker (with its retry) and of Hoval and ERI in
    // product line 1; false when the run ended without results.
    bool CorsaOmbrivex(hxselect::InputRecord& in, hxselect::OutputRecord& out);
    bool CorsaHovalERI(hxselect::InputRecord& in, hxselect::OutputRecord& out);
    // No boxes while the automatic test runs (nor without a unit).
    bool Silenzio() const;
    void Mostra(const QString& testo, const QString& titolo, MsgIcon icona);
    void ImpostaAvvisoEco(const QString& testo);
    void ImpostaNote(const QString& testo);
    void FineSenzaRisultati(FineSelezioneStatico fine, bool testoNessunRisultato);
    void FineRiuscita();

    CRecupStaticoSect& sezione_;
    IVistaSelezioneStatico* vista_ = nullptr;
    hxselect::IHxSelect* componente_ = nullptr;
    std::vector<std::unique_ptr<SRecuResult>> risultati_;
    std::vector<RigaGrigliaStatico> righe_;
    std::vector<infoCfgRecuperoLato> lati_;
    std::vector<hxselect::InputRecord> ingressi_;
    QString avvisoEco_;
    FineSelezioneStatico fine_ = FineSelezioneStatico::Nessuna;
    int conteggio_ = 0;
    int rigaScelta_ = -1;
    bool sezioniAggiunte_ = false;
    // The sections AdattaSezioniUnita put in front of the unit (compared,
    // never followed: the user may have deleted them).
    std::vector<const CBaseSect*> sezioniInTesta_;
    bool riprendendo_ = false;   // RiprendiPosizione is applying the stored choice
    int latiDitta_ = -1;         // the maker LatiRecuperatore was read for
    DatiSelezioneRecupero dati_; // the figures of the last input record
};

// After the unit's sections are loaded: a plate section selects again and
// takes its stored choice back (also without windows). Other sections: nothing.
void RiprendiSelezioneStaticoCaricata(CBaseSect& sezione);

} // namespace zan
