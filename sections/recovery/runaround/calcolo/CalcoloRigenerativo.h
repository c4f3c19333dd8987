#pragma once
// The run-around section's calculation as model code: the checks of the
// inputs and the coil-limit warnings, the two input blocks, the three calls
// of the coil component (the loop pair, its result list, the cold coil),
// the component's codes turned into messages, and the four check coils of
// the summer check. The form view calls it through CCalcoloRigenerativo
// and serves it as IVistaRigenerativo while it lives; a unit without views
// runs the same code with the interface's defaults, so a loaded unit is
// calculated the same way with and without its windows.
#include "components/coilcalc/CoilComponent.h"
#include "components/coilcalc/CoilErrors.h"
#include "platform/ui/Notifier.h"

#include <QString>

#include <vector>

namespace zan {

class CRecupRigenerativoSect;
struct infoBattRecupero;
struct infoCfgLimiteCoil;

// ---- Texts and codes ----------------------------------------------------------------------------

inline constexpr int kTestoMacchinaEsclusa = 30168; // machines 137 to 141
inline constexpr int kTestoSenzaGemella = 30169;    // the unit's controls package is not set
inline constexpr int kTestoGeometriaNegativa = 1100000;
inline constexpr int kTestoGeometria13 = 1000001;
inline constexpr int kTestoAltezzaMassima = 1000002; // a finned height above 2400 mm
inline constexpr int kTestoNonValida = 47480;
inline constexpr int kTestoDpMax = 47560;
inline constexpr int kTestoPortata = 47620;
inline constexpr int kTestoAriaCalda = 30130; // 60 C or more with no fan before the section
inline constexpr int kTestoTemperature = 47490;
inline constexpr int kTestoAriaSottoLiquido = 47470;
inline constexpr int kTestoTubiNonInteri = 1141080; // a finned height of no whole tube count
inline constexpr int kTestoLimiteAriaMin = 102900, kTestoLimiteAriaMax = 102901;
inline constexpr int kTestoLimiteLiquidoMin = 102902, kTestoLimiteLiquidoMax = 102903;
inline constexpr int kIntestazioneRE = 148223, kIntestazioneRM = 148224, kIntestazioneFR = 148260;
inline constexpr int kIntestazionePre = 148670, kIntestazionePostPr = 148680, kIntestazionePostInv = 148690,
                     kIntestazionePostEst = 148700;
inline constexpr double kAltezzaMassima = 2400;
inline constexpr double kTemperaturaAriaMassima = 60;
inline constexpr double kTemperaturaMinima = -40;
inline constexpr double kTemperaturaLiquidoMassima = 140;

// The machines on which the section is never calculated.
bool IsMacchinaEsclusaRigenerativo(int idMacchina);

// ---- What the calculation asks of the form ------------------------------------------------------

class IVistaRigenerativo {
public:
    virtual ~IVistaRigenerativo() = default;
    // Controls -> section (data exchange, saving). Default: the members are the inputs.
    virtual void ControlliASezione() {}
    // Section -> controls.
    virtual void SezioneAControlli() {}
    // Control 1376, the red notice (empty: cleared).
    virtual void AvvisoRosso(const QString& /*testo*/) {}
    // Control 1380, the coil-limit warnings.
    virtual void MessaggioLimiti(const QString& /*testo*/) {}
    // The coil description lines: 1046 alone (soloPrima) or 1046 and 1342 emptied.
    virtual void SvuotaDescrizioni(bool /*soloPrima*/) {}
    // The result rows of the three coils and the efficiency (after a run).
    virtual void MostraRisultati() {}
    // The four check rows (after the check coils).
    virtual void MostraVerifica() {}
    // The view label (CBaseView::Aggiorna).
    virtual void AggiornaEtichetta() {}
    // A box with the text (OK button). Default: the notifier.
    virtual void Messaggio(const QString& testo);
    // Message 1036 to the main frame. Default: the message bus.
    virtual void AvvisaFinestra();
    // A document hint (1137). Default: the program's broadcaster.
    virtual void InviaHint(long hint);
    // CZanDoc::UpdateVentilatore for the section's position; ripresa: the
    // position is on the unit's return side. Default: the fan hint 1044 for
    // that side, with fan refresh on.
    virtual void AggiornaVentilatore(int posizione, bool ripresa);
};

// ---- The calculation -----------------------------------------------------------------------------

struct OpzioniRigenerativo {
    // The offer is in batch recalculation: no hint 1137, no fan update, the
    // coil lists are not refilled by CaricaBatterie.
    bool ricalcoloMassivo = false;
    // In batch recalculation the offer asks its sections to recalculate.
    bool ricalcolaSezioni = false;
    // The [LIMITI_BATTERIE] rows; null: those of start-up.
    const std::vector<infoCfgLimiteCoil>* limiti = nullptr;
    // Texts by id; null: the screen texts.
    coilcalc::TestiPerId testi;
};

// How a run ended.
enum class EsitoRigenerativo {
    Calcolata,       // reached success; Calcolata set
    SoloRidisegno,   // product line 1: nothing calculated
    MacchinaEsclusa, // machine 137 to 141 (30168 in the red notice)
    SenzaGemella,    // the unit's controls package is not set (30169)
    SenzaBatterie,   // a coil slot has no row: nothing calculated, no message
    DatiRifiutati,   // a check refused the input (its box)
    ErroreCoppia,    // call 6 refused the pair
    ErroreFredda,    // call 2 failed on the cold coil
};

class CCalcoloRigenerativo {
public:
    explicit CCalcoloRigenerativo(CRecupRigenerativoSect& sezione, IVistaRigenerativo* vista = nullptr,
                                  OpzioniRigenerativo opzioni = {});

    // The whole calculation (command 1045).
    EsitoRigenerativo OnCalcola();
    // The checks of the pair (true) or of the cold coil (false); the first
    // failing one shows its box and answers false. Adds the coil-limit
    // warnings to MessaggioLimiti.
    bool ControllaDati(bool coppia);
    // The pair's block (call 6) and the cold coil's (call 2).
    coilcalc::RichiestaCoppia PreparaDatiCoppia() const;
    coilcalc::Richiesta PreparaDatiFredda() const;
    // A single-coil block from a coil row as the cold coil's is built, but
    // with element 77 the calculation kind (the check coils).
    coilcalc::Richiesta PreparaDatiBatteria(const infoBattRecupero& riga) const;
    // The message of a component code of kind `tipo` (the code's category).
    void MostraErrore(int tipo, int codice);

    // The four check coils (summer check); their rows shown.
    void CalcolaVerifica();
    // The coil-limit warnings of the four duties; always true.
    bool ControllaLimitiVerifica();

    // The text id of the last box (a refusal or a component message; 0 none).
    int UltimoTesto() const { return ultimoTesto_; }

private:
    IVistaRigenerativo& Vista() const;
    QString Testo(int id) const;
    bool ModoTest() const;
    bool Rifiuta(int testo);
    void Box(int testo, const QString& messaggio);
    const std::vector<infoCfgLimiteCoil>& Limiti() const;
    const infoCfgLimiteCoil* Limite(int tipo) const;
    // One coil's limit warnings, appended to MessaggioLimiti when any failed.
    struct Confronto {
        bool fallito;
        int testo;
        double limite;
    };
    void AccodaLimiti(int intestazione, std::initializer_list<Confronto> confronti);
    double AltezzaControllo(double altezzaAlettata) const;
    // The single-coil block of a coil row (the cold coil's layout).
    coilcalc::Richiesta BloccoBatteria(const infoBattRecupero& riga) const;
    double Pressione() const;

    CRecupRigenerativoSect& s_;
    IVistaRigenerativo* vista_;
    OpzioniRigenerativo o_;
    int ultimoTesto_ = 0;
};

// The second liquid value's position in a single-coil block for the index
// of its kind combo (0 to 27, 1 to 30, 2 to 31, 3 to 28, 4 to 29); -1 for
// no selection or any other index.
int PosizioneSecondoValore(int indice);

// The outlet of the partial post-heating coil mixed with the bypassed air
// (the pair's outlet of coil RM), in place in `blocco`: temperature,
// humidity and the two air drops. portata and parziale are m3/h (the
// section's and the partial coil's air flows); nothing changes when the
// section's air flow is 0 or less.
void MiscelaPostParziale(coilcalc::Risultati& blocco, const coilcalc::RisultatiCoppia& coppia, double portata,
                         double parziale, double pressionePa);

} // namespace zan
