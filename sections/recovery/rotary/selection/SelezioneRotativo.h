#pragma once
// The rotary wheel's selection and result choice, as model code. One
// CSelezioneRotativo belongs to a wheel section (CRecupRotativoSect::Selezione)
// and owns the candidate list of the last run; the form view and the headless
// load both drive the same object, so a unit gets the same wheel with and
// without its windows.
//
// A run (OnCalcola) checks the section's data, builds the input record of the
// section's maker (1 through libwendrix, 3 Hoval through the catalogue
// model), reads the proposed wheels into candidates, drops what does not fit
// the unit, scales the survivors by the unit's Eurovent coefficients, fills
// the result grid's rows (cheapest first) and applies the first row.
//
// What the form does in between (its controls, message boxes, message 1036
// to the main frame, the accessory grid, the wait cursor) goes through
// IVistaSelezioneRotativo; the default answers for a unit without windows.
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
class CRecupRotativoSect;

// What the selection asks of the form. Every operation has the default of a
// section without windows: controls are the section itself, a message box
// goes to the platform's notifier, the rest does nothing. The selection
// itself leaves out every box while the unit's automatic-test flag is set.
class IVistaSelezioneRotativo {
public:
    virtual ~IVistaSelezioneRotativo() = default;
    // Controls -> section (dialog data exchange, saving).
    virtual void ControlliASezione() {}
    // Section -> controls.
    virtual void SezioneAControlli() {}
    // A message box with its title and icon; the answer (IDOK, ...).
    virtual int Messaggio(const QString& testo, const QString& titolo, MsgIcon icona);
    // Message 1036 to the main frame: the unit's figures changed.
    virtual void AvvisaFinestraPrincipale() {}
    // The accessory grid shows `valore` for the section's option `opzione`
    // (option 219 -> 645, option 220 -> 647); the selection has set it on
    // the section already.
    virtual void SetValoreAccessorio(int opzione, int valore);
    // The wait cursor from the start of a run to its end (true, then false).
    virtual void CursoreAttesa(bool /*attivo*/) {}
    // The result grid's rows or their check boxes changed (RigheGriglia).
    virtual void GrigliaCambiata() {}
    // The warning text under the grid (control 1063) changed (TestoAvvisi).
    virtual void AvvisiCambiati(const QString& /*testo*/) {}
};

// One row of the result grid, columns 0 to 20 as the grid shows them. Texts
// are in the C locale, figures rounded to 2 decimals unless the column says
// otherwise; the view may format `valori` in its own locale instead.
struct RigaGrigliaRotativo {
    static constexpr int kColonne = 21; // the hidden row-header column 0 and columns 1 to 20
    std::array<QString, kColonne> celle;
    std::array<double, kColonne> valori{}; // the figure behind each numeric cell (0 elsewhere)
    bool spuntata = false;                 // column 1: the chosen row
    bool gialla = false;                   // column 2 yellow: below the ErP limit with Ecodesign on
    int candidato = -1;                    // column 8: the index in the candidate list
    double prezzo = 0;                     // column 9's figure: the price rounded to 2 decimals
};

// How the last run ended.
enum class FineSelezione {
    Nessuna,          // no run yet, or the list was emptied
    ControlloFallito, // CheckDatiCalcolo failed: no component call
    FermataPresto,    // Jov line without model rows, Hoval in the Jov line, or a maker not served
    NessunRisultato,  // the no-result ending
    Eccezione,        // the component threw (or refused the record)
    Successo,         // candidates listed (the grid may still be empty)
};

class CSelezioneRotativo {
public:
    // Grid columns the operations refer to.
    static constexpr int kColSpunta = 1, kColModello = 2, kColCandidato = 8, kColPrezzo = 9, kColEco = 20;

    explicit CSelezioneRotativo(CRecupRotativoSect& sezione);
    ~CSelezioneRotativo();
    CSelezioneRotativo(const CSelezioneRotativo&) = delete;
    CSelezioneRotativo& operator=(const CSelezioneRotativo&) = delete;

    // The form that shows the selection; null (the default) for none. The
    // view sets itself in its initial update and null before it goes.
    void SetVista(IVistaSelezioneRotativo* vista);
    IVistaSelezioneRotativo& Vista();
    // The component the runs call; null (the default) takes theHxSelect().
    void SetComponente(hxselect::IHxSelect* componente);

    CRecupRotativoSect& Sezione() { return sezione_; }

    // ---- The selection run -------------------------------------------------------
    // Command 1045 and every recalculation of the form.
    void OnCalcola();
    // The checks before a run; false stops it.
    bool CheckDatiCalcolo();
    // The figures of the input record of model row `modello` (-1 outside
    // the Jov line) and, into `in`, the record itself; false when the record
    // builder refused the figures.
    bool PreparaDatiSelezione(hxselect::InputRecord& in, int modello);
    DatiSelezioneRecupero DatiSelezione(int modello) const;
    // One component result turned into a candidate at the end of the list,
    // or dropped; true when it joined the list.
    bool LeggiRisultato(const hxselect::OutputRecord& out, const SRecuResult& testi, int numero, int modello);
    // The message of a negative count; sets or clears the selection-error flag.
    void MostraErroreSelezione(int conteggio);
    // The text id MostraErroreSelezione shows for a count of the section's
    // maker (0: none); `segnala` tells whether the count sets the flag.
    static int TestoErrore(int ditta, int conteggio, bool* segnala = nullptr);
    // Scales every candidate by the unit's Eurovent coefficients.
    void ApplicaCoeffEurovent();
    // Empties the candidate list and clears the section's Risultato.
    void SvuotaRisultati();
    // Clears the stored choice's check box; mode 3 ticks row 1 and answers
    // its candidate index, any other mode -1.
    int SelezionaPrimaRiga(int modo);

    // ---- The result grid and the choice -------------------------------------------
    // One row per candidate with wheels, sorted by price as a number, ties
    // in candidate order; sets the section's calculation-warning flag.
    void FillGrigliaRisultati();
    const std::vector<RigaGrigliaRotativo>& RigheGriglia() const { return righe_; }
    // A click on the control of grid row `riga` (1-based), column
    // `colonna`: column 1 ticks that row alone and answers its candidate
    // index (message 1042); anything else changes nothing and answers -1.
    int ClickCella(int riga, int colonna);
    // Ticks row `riga` (1-based) alone; false for a row that is not there.
    bool SpuntaRiga(int riga);
    // Message 1042: applies candidate `indice`, sizes the filter banks,
    // rebuilds the warning text. Always 1.
    int OnRisultatoScelto(int indice, int nonLetto = 0);
    // Copies candidate `indice` into Risultato, RisultatoVerifica and the
    // unit's design air conditions (POSIZIONE := indice; -1 only that).
    void ApplicaRisultato(int indice);
    // The section's motor texts from Risultato's motor text.
    void AggiornaDatiMotore();
    // The warning text for a result (control 1063); also kept as TestoAvvisi.
    QString AggiornaAvvisi(SRecuResult risultato);
    const QString& TestoAvvisi() const { return avvisi_; }
    // Hint 2: the ErP colour of every row again, and the warning text of
    // candidate POSIZIONE (empty without rows or choice).
    void AggiornaColoriEAvvisi();
    // Hint 10: no choice, Risultato not filled, an empty grid; a new run
    // when `ricalcola`.
    void AzzeraScelta(bool ricalcola);
    // Hint 4 while the unit loads: when Risultato is filled, a new run and
    // the stored POSIZIONE taken back (the first candidate when it is beyond
    // the new list). True when a wheel was applied.
    bool RiprendiPosizione();

    // ---- Rules the form and the tests read -----------------------------------------
    // The ErP limit in force (73 or 67 %) and whether a result's efficiency
    // (rounded to 1 decimal) is below it with the unit's Ecodesign flag on.
    double LimiteErP() const;
    bool SottoLimiteErP(const SRecuResult& r) const;
    // The efficiency of column 20: rRENDERP when above 0, else rRENDLATO1.
    static double EfficienzaEco(const SRecuResult& r);
    // The bank option 1 value of the section's option 171 (lato 0) or 207
    // (lato 1) value; 0 when the value is not in the table.
    static int OpzioneBanco(int lato, int valore);
    // Sizes the outdoor-side (lato 0) or exhaust-side (lato 1) bank to the
    // wheel of Risultato.
    void DimensionaBanco(int lato);

    // ---- The candidate list and the last run -----------------------------------------
    const std::vector<std::unique_ptr<SRecuResult>>& Candidati() const { return candidati_; }
    int NumeroCandidati() const { return int(candidati_.size()); }
    const SRecuResult* Candidato(int indice) const;
    FineSelezione Fine() const { return fine_; }
    // The count of the last component call and the input record it got.
    int UltimoConteggio() const { return conteggio_; }
    const hxselect::InputRecord& UltimoIngresso() const { return ingresso_; }
    // Every candidate, then Risultato and RisultatoVerifica, as text in the
    // C locale (one "name = value" a line).
    QString DumpCandidati() const;

private:
    bool Jov() const;
    // No boxes while the automatic test runs (nor without a unit).
    bool Silenzio() const;
    void Mostra(const QString& testo, const QString& titolo, MsgIcon icona);
    void ImpostaAvvisi(const QString& testo);
    // Without a recirculation damper the flows are the unit's.
    void PortateUnita();
    void FineSenzaRisultati(int conteggio, FineSelezione fine);
    void FineRiuscita();

    CRecupRotativoSect& sezione_;
    IVistaSelezioneRotativo* vista_ = nullptr;
    hxselect::IHxSelect* componente_ = nullptr;
    std::vector<std::unique_ptr<SRecuResult>> candidati_;
    std::vector<RigaGrigliaRotativo> righe_;
    QString avvisi_;
    FineSelezione fine_ = FineSelezione::Nessuna;
    int conteggio_ = 0;
    hxselect::InputRecord ingresso_{};
    hxselect::OutputRecord uscita_{};
    DatiSelezioneRecupero dati_; // the figures of the last input record
};

// After the unit's sections are loaded: a wheel section selects again and
// takes its stored choice back (also without windows). Other sections: nothing.
void RiprendiSelezioneCaricata(CBaseSect& sezione);

} // namespace zan
