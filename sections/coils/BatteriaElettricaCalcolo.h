#pragma once
// The electric heater's selection and calculation: the catalogue heaters
// that suit the unit's face, the input checks, the air temperature rise and
// outlet state, the exchange with the heater solver and the isolator
// switch. The view (dialog 142) reads its controls, calls these and shows
// the section again; what a run asks of it goes through
// IVistaBatteriaElettrica, whose defaults are those of a run without one.
//
// The heater solver is a separate program in the solver folder (Path
// ResistorPath of the profile, ".\Resistor\" by default, below the program
// folder). A calculation writes its request to export/DATIIN.LTN there,
// removes any old export/datiout.ltn, starts the solver by its absolute path
// with the solver folder as its working folder (the program's own current
// folder is never changed), its standard streams closed and no other handle
// of ours passed on, waits twice for the set time, ends it by its process
// id if it is still running, and reads export/datiout.ltn. The answer is
// parsed into a record and applied only when it reports success. Only one
// calculation at a time uses a solver folder (a lock file in export/).
#include <QByteArray>
#include <QString>
#include <vector>

namespace zan {

class CBatteriaElettricaSect;
class COffer;
namespace db {
class Database;
}

// The solver's program in its folder.
inline constexpr char kNomeSolutore[] = "PrgSolverLight.exe";
// The two waits for the solver, each this long unless set otherwise.
inline constexpr int kAttesaSolutoreMs = 10000;
// An answer longer than this is no answer of the solver.
inline constexpr qint64 kMassimaRisposta = 64 * 1024;

// The length of each of the two waits (ms; tests make it short).
void SetAttesaSolutore(int ms);
int AttesaSolutore();

// The solver folder of the unit: Path\ResistorPath of its settings (default
// ".\Resistor\"), a relative one taken from the program folder (Path
// \Installation, else the one start-up found, else the working folder).
// Ends with "/".
QString CartellaSolutore(const COffer* unita);

// The request: "[DATIIN]", WTotali (W, no decimals), McH, LBase, LAltezza,
// NrStadi, lines ended by a line feed except the last, C locale.
QByteArray TestoRichiestaSolutore(double potenzaKw, int portata, int base, int altezza, int stadi);

// The answer's figures by line number.
struct RispostaSolutore {
    int watt = 0;      // line 2
    int base = 0;      // line 10, mm
    int altezza = 0;   // line 11, mm
    int spessore = 0;  // line 14, mm
    int ranghi = 0;    // line 15
    double prezzo = 0; // line 16 (decimal comma)
    double peso = 0;   // line 17 (decimal comma), as written
    int errore = 0;    // line 18: below 1 success
};
// The value of an answer line: the text after its first "=". A line
// without one keeps the value of the line before it.
// A whole number: its leading digits (an optional sign first); none read 0.
int InteroDiValore(const QString& valore);
// A decimal: the first comma becomes a point, then the leading number (C
// locale); none read 0. "1.234,5" reads 1.234.
double RealeDiValore(const QString& valore);
// Parses the answer; false (the record untouched) when it has fewer than 18
// lines, or reports success without the heater's power, frame and depth or
// with a negative price or weight.
bool LeggiRispostaSolutore(const QByteArray& testo, RispostaSolutore& risposta);

// How an exchange with the solver ended.
enum class EsitoSolutore {
    Risposta,         // an answer of at least 18 lines was read
    RichiestaFallita, // the request could not be written (30131)
    Occupato,         // another calculation holds the solver folder
    NonAvviato,       // the solver could not be started (30132)
    Scaduto,          // the solver did not end within both waits: ended (30132)
    SenzaRisposta,    // no answer file (30210)
    RispostaCorta,    // an answer of fewer than 18 lines, garbled or too long (30210)
};
// Writes the request, runs the solver of the folder and reads its answer.
EsitoSolutore EseguiSolutore(const QString& cartella, const QByteArray& richiesta, RispostaSolutore& risposta,
                             int attesaMs);

// The text of a solver error number: its own text (1 to 6), else text 30210
// followed by " - ERR N°<n>".
QString TestoErroreSolutore(int errore);

// What a calculation asks of the view.
class IVistaBatteriaElettrica {
public:
    virtual ~IVistaBatteriaElettrica() = default;
    // Reads the controls into the section.
    virtual void LeggiControlli(CBatteriaElettricaSect&) {}
    // Shows the section in the controls.
    virtual void AggiornaControlli(const CBatteriaElettricaSect&) {}
    // The limits label (1380).
    virtual void MostraMessaggioLimiti(const QString&) {}
};

// How a calculation ended.
enum class EsitoCalcoloElettrica {
    Calcolata,        // the solver answered without error: the answer applied
    NonValida,        // the section is not valid (no message)
    ControlliFalliti, // no air flow (47620), or the rise or the power out of range (no message)
    TemperaturaAlta,  // inlet (30130) or outlet (30120) at 60 degC or above
    ErroreSolutore,   // the exchange failed (30131, 30132, 30210 or the busy text)
    ErroreRisposta,   // the solver answered an error number
};

struct OpzioniCalcoloElettrica {
    QString cartella;      // the solver folder; empty: the unit's
    int attesaMs = -1;     // each wait; -1: the setting
    int* testo = nullptr;  // when given: the text id of the message shown (0 none, -1 the busy text)
    int* errore = nullptr; // when given: the solver's error number (0 none)
    // A unit's heaters calculated without their pages: no message box, no
    // redraw or fan refresh message.
    bool ricalcoloMassivo = false;
};
// The air temperature rise of the checks (density 1.2), K, 2 decimals; 0
// without air flow.
double SaltoVerifica(double potenzaKw, double portata);

// The input checks: false when the section is not valid, has no air flow
// (text 47620) or a rise (at density 1.2) not in (0, 50] K, or no power.
bool CheckDatiCalcoloElettrica(CBatteriaElettricaSect& sezione, IVistaBatteriaElettrica* vista = nullptr,
                               int* testo = nullptr);

// The calculate command: the checks, the rise and outlet state at the
// unit's air pressure, the solver, the answer, the isolator switch, the
// unit's price reset and the redraw message.
EsitoCalcoloElettrica CalcolaBatteriaElettrica(CBatteriaElettricaSect& sezione,
                                               IVistaBatteriaElettrica* vista = nullptr,
                                               const OpzioniCalcoloElettrica& opzioni = {});

// The isolator switch: reset, then (wanted and up to 37 kW) the INVERTER
// row of type 2 with the smallest KWMAX reaching the power; none: text
// 30170. Above 37 kW a wanted switch is refused (text 157051) and
// ConSezionatore cleared. The text id shown, or 0.
int ScegliSezionatore(CBatteriaElettricaSect& sezione, bool scegli, const db::Database* macchine = nullptr);
// The isolator check box: ConSezionatore and the choice.
int OnSezionatore(CBatteriaElettricaSect& sezione, bool spuntato, const db::Database* macchine = nullptr);
// The largest power with an isolator switch, kW.
inline constexpr double kMassimoSezionatoreKw = 37;

// The treatment command's inlet: the heater's inlet from the treatment
// chain (nothing with the unit's chain off), TempIn from it, Tgout 100.
void AggiornaTrattamentoElettrica(CBatteriaElettricaSect& sezione);

// One catalogue heater of the power list.
struct VocePotenzaElettrica {
    int id = 0; // IDBATTERIA (line 1) or IDMODELLO (line 2)
    double kw = 0;
    int stadi = 0;
    QString testo;
};
// The heaters for the section's place: line 1 those of the face-area class
// of the unit's face (Base1 x Alt1 at position 99), line 2 the machine's
// catalogue heaters. False (with the reason) when the face has no class or
// a query fails; an empty list is no failure.
bool VociPotenzaElettrica(const COffer& unita, std::vector<VocePotenzaElettrica>& voci,
                          QString* why = nullptr, const db::Database* macchine = nullptr);
// Takes the entry (power, stages, id, index) into the section.
void ApplicaVocePotenza(CBatteriaElettricaSect& sezione, const VocePotenzaElettrica& voce, int indice);

} // namespace zan
