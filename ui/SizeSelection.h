#pragma once
// The rules of the size-selection wizard that need no window: flow units,
// air density, the size search over the machine table, the profile and
// panel lists, the option rules, the writes of OK, the treatments page's
// flows and design conditions, the copy of the unit that Cancel puts back,
// and the check of the advanced-parameters access code. The machine rows
// and the ASHRAE lists and rows it reads are the catalogue's
// (sections/framework/CatalogueLists.h).
#include "foundation/util/Currency.h"
#include "offer/CatalogueQueries.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace zan {

class COffer;
namespace db {
class Database;
}

namespace selezione {

// ---- Flow units -----------------------------------------------------------------
double CfmDaM3h(double m3h);  // RoundTo(m3/h x 0.5886, 0)
QString TestoM3s(double m3h); // "%.2f" of RoundTo(m3/h / 3600, 2)
int M3hDaCfm(double cfm);     // RoundTo(cfm / 0.5886, 0)
int M3hDaM3s(double m3s);     // RoundTo(m3/s x 3600, 0)
// A face velocity in m/s for a flow and a passage of B x H mm, rounded to
// two decimals; 0 when the area is not positive.
double VelocitaFrontale(double portata, double b, double h);

// ---- Air density ---------------------------------------------------------------------
// The atmospheric pressure in Pa at an altitude in m above sea level.
double PressioneAtmosferica(double altitudine);
// The density label: the caption text, a blank and p / 84134.05 "%.3f kg/m³".
QString TestoDensita(const QString& didascalia, double altitudine);

// ---- Machine rows and the size search ---------------------------------------------
// The machine rows of a series: RigaMacchina and LeggiMacchine
// (sections/framework/CatalogueLists.h).

// One row of the candidate grid.
struct Candidato {
    RigaMacchina macchina;
    QString designazione; // series text, a blank, the designation, the profile code
    double velocita = 0;  // m/s, as the grid shows it (two decimals)
    QString TestoVelocita() const;
    QString TestoImballo() const; // "%.1f" of the packing-time figure
};
// Rows 1 to 3 of the grid (index 0 is row 1); an empty row has no value.
using Finestra = std::array<std::optional<Candidato>, 3>;

// A flow against the sizes of a series: 0 asks for no size (the grid is
// emptied), below 0 it is refused, and so it is when even the largest
// passage of the series would carry it faster than the maximum face
// velocity, as the grid shows velocities (two decimals). The largest size
// and the largest flow it takes within the maximum come with that refusal.
struct ControlloPortata {
    enum Esito { Valida, Nulla, Negativa, OltreGamma };
    Esito esito = Valida;
    std::optional<RigaMacchina> massima; // OltreGamma: the largest passage of the series
    int portataMassima = 0;              // OltreGamma: the largest flow it takes, m3/h
    bool Rifiutata() const { return esito == Negativa || esito == OltreGamma; }
};
ControlloPortata ControllaPortata(const std::vector<RigaMacchina>& macchine, int portata, double velocitaMax);
// The message of a refused flow (texts 37300 and 37301 with the flow's
// caption); empty when the flow is not refused.
QString TestoPortataRifiutata(const ControlloPortata& controllo, const QString& didascalia, int portata,
                              double velocitaMax, const QString& siglaSerie);

// The search: each machine read enters at row 3 and moves the earlier ones
// up; it stops after a machine whose velocity lies strictly below the
// maximum once at least two machines were read before it. A flow that
// ControllaPortata does not take as valid gives an empty grid. A machine
// without a passage (B1 or H1 not above 0) cannot fit and is passed over.
Finestra CercaGrandezze(const std::vector<RigaMacchina>& macchine, int portata, double velocitaMax,
                        const QString& siglaSerie, const QString& codiceProfili);
// The same search without the range check (a flow of 0 or below still
// gives an empty grid): the page's opening looks for the unit's own size
// with the unit's own flow and maximum, which the unit keeps as they are.
Finestra CercaGrandezzeSenzaControllo(const std::vector<RigaMacchina>& macchine, int portata,
                                      double velocitaMax, const QString& siglaSerie,
                                      const QString& codiceProfili);
// The grid row (1..3) of a machine id; 0 when none holds it.
int RigaDellaMacchina(const Finestra& finestra, int idMacchina);
// The maximum face velocity of the second search at opening, when the
// unit's machine is not in the grid: 3.0 m/s when row 1's machine id lies
// above it, then 2.0 m/s when row 3's lies below it; else unchanged.
double VelocitaRiapertura(const Finestra& finestra, int idMacchina, double velocitaMax);

// ---- Profile and panel lists -------------------------------------------------------
struct Voce {
    QString testo;
    int valore = 0;
    bool operator==(const Voce&) const = default;
};
// The profile thicknesses for the execution and the face area in m².
std::vector<Voce> ListaProfili(int esecuzione, double area);
// The panel thicknesses of a profile series.
std::vector<Voce> ListaPannelli(int serie);
// The panel a changed profile selects.
int PannelloPredefinito(int serie);
// True when the areas lie on the two sides of 2.5 m² (2.5 counts as large).
bool AttraversaSoglia(double areaPrima, double areaDopo);
inline double Area(double b, double h) {
    return b / 1000.0 * h / 1000.0;
}

// ---- Option rules ---------------------------------------------------------------
int RegolaCopertura(int valore, bool interno);
int RegolaMatEsterno(int valore, bool interno);
int RegolaMatInterno(int valore, bool interno);
int RegolaViteria(int viteria, double area, int esecuzione);
int RegolaBasamento(int basamento, double area);

// The page-1 controls whose change the heat-recovery section at the
// unit's return split follows, by its maker (the section's formula variable
// DITTA: 1, 3 or 4).
enum class CambioRecupero { Trasporto, LatoIspezione, Ecodesign };
// True when the change asks the views for hint 10: the transport for a
// wheel (type 23) of maker 3; the inspection side for a wheel of maker 1
// or 3 or a plate (type 22) of maker 4; the Ecodesign box for a wheel of
// maker 3 or a plate of maker 3 or 4. False without a section at the split.
bool RecuperoSegueCambio(const COffer& offer, CambioRecupero cambio);

// ---- OK of page 1 -------------------------------------------------------------------
// What page 1 hands to the unit on OK.
struct SceltaPagina1 {
    int portata = 0, portataRipresa = 0;
    int altitudine = 0;
    short h = 0, b = 0;
    std::optional<Candidato> riga; // the chosen row
    short serie = 1, spessorePannelli = 1, isolante = 1, matInterno = 1, matEsterno = 5, costruzione = 0;
    short vanoTecnico = 0, esecVanoTecnico = 2, viteria = 1, esecuzione = 0;
    int basamento = 0, latoIspezione = 2, latoAttacchi = 2;
    short matBacinella = 2;
    int idSerie = 1, tipoEurovent = 0;
    short tipoTrasporto = 1;
    int stampaSfp = 2;
    bool parametriAvanzati = false;
    bool gruppiAllApertura = false;
};
// The checks of OK: the text number of the refusal (26496 inspection side,
// 26440 connection side) or 0.
int ControllaLati(int latoIspezione, int latoAttacchi);
// Writes the page's values into the unit (steps 3 to 14 of OK) and returns
// the chosen machine id (-1 without a chosen row). A failed parameter load
// empties the parameter table and shows its message; the writes go on.
int ApplicaPagina1(COffer& offer, const SceltaPagina1& scelta);

// ---- Treatments page ------------------------------------------------------------
// Each time the page becomes active.
void AttivaTrattamenti(COffer& offer);
// A new summer outdoor flow: false, and the unit unchanged, when it lies
// above the supply flow (the recirculation flow would be negative).
bool CambiaPortataEsterna(COffer& offer, double portataEsterna);
// A new summer recirculation flow: false, and the unit unchanged, when it
// lies above the supply flow.
bool CambiaPortataRicircolo(COffer& offer, double portataRicircolo);
// The design temperatures of a row: LeggiCondizioniProgetto
// (offer/CatalogueQueries.h); the SQL of the two combos: QueryLuoghi,
// QueryPaesi (sections/framework/CatalogueLists.h).

// ---- Cancel -------------------------------------------------------------------------
// What the wizard can change in the unit, kept when it opens and put back on
// Cancel.
class CopiaUnita {
public:
    explicit CopiaUnita(const COffer& offer);
    void Ripristina(COffer& offer) const;

private:
    std::vector<QVariant> valori_;
    COleCurrency prezzo_;
    double moltiplicatore_ = 1;
    std::array<double, 19> riferimento_{}; // the reference sizes the page stores at opening
};

// ---- Access code ------------------------------------------------------------------
// The stored form of an access code: "sha256$<salt hex>$<digest hex>", the
// digest over the salt followed by the code's UTF-8 bytes. An empty salt
// takes 16 random bytes.
QString HashCodiceAccesso(const QString& codice, QByteArray sale = {});
// True when the typed text gives the stored digest (exact and case-sensitive);
// false for a stored form that is empty or cannot be read.
bool VerificaCodiceAccesso(const QString& hashSalvato, const QString& digitato);
// The stored form of the advanced-parameters code: [Security]
// AdvancedParametersHash of the Zan.ini in the program's folder.
QString HashCodiceAvanzato(const QString& cartellaProgramma);

} // namespace selezione
} // namespace zan
