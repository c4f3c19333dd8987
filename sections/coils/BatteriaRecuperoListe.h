#pragma once
// The list rules of the recovery coil pair's page: the geometry, tube, fin,
// fin-pitch and frame lists of each coil maker (1 and 2, 99, 999), the fin
// rule after a change of tube, fin or pitch, the defaults a row of makers 99
// and 999 takes, the droplet separators of each product line, the unit
// models and the catalogue coils of product line 2, the unit model that fits
// the second coil, the separator warnings and the typed air flow (the
// minimum efficiency and glycol share are the calculation's rules,
// BatteriaRecuperoCalcolo.h). The page only shows what these give; a run
// without the page reaches the same rules.
#include "sections/coils/BatteriaListe.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zan {

class CBatteriaRecuperoSect;
class COffer;
namespace db {
class Database;
}

// ---- Lists -------------------------------------------------------------------------------

// The geometry list of a coil maker: 2 "P60" (1), "P30" (13), "P40" (3);
// 1 "P30" (13, not for catalogue coils), "P3012" (2), "P40" (94); 99
// "6030V" (1), "3329S" (2), "3333S" (3); 999 "1/2inch" (2), "5/8inch" (3).
// Item data: the geometry code. Any other maker: the list of maker 1.
ListaBatteria GeometrieRecupero(int marca, int flagCatalogo);

// The tube, fin and fin-pitch lists of makers 1 and 2 for a geometry and
// the fin pitch shown (mm): P3012 six tubes, the others eleven; eight fins
// (four materials thin, then thick: 0.25 mm on P40, the first only above 7 mm
// pitch); pitches 2 to 6 mm, P40 to 12 mm, P60 to 10 mm.
ListeGeometria ListeRigaRecupero(int geometria, double passo);
// Maker 99: tubes by geometry (3329S three, the others two), seven fins of
// three materials, pitches 1.6 to 6.0 mm (6030V to 5.5 mm).
ListeGeometria ListeRiga99(int geometria);
// Maker 999: one tube by geometry (item data 350 or 410), four fins, fins
// per inch (5/8inch from 4, 1/2inch from 6, to 12).
ListeGeometria ListeRiga999(int geometria);

// The frame list of a maker (makers 1 and 2 four materials, 99 twenty-five
// frames, 999 four).
ListaBatteria TelaiRecupero(int marca);
// The glycol kinds (item data TipoGlic): four; maker 99 0 and 2, 999 1 and 3.
ListaBatteria GlicoliRecupero(int marca);
// The droplet separators (item data Separatore) of a product line.
ListaBatteria SeparatoriRecupero(int linea);
// The rows list: "4" to "14".
QStringList RanghiRecupero();
// The nine connection sizes of maker 999 (1/2" to 4").
QStringList CollegamentiRecupero();

// ---- A coil row of the pair ------------------------------------------------------------------

// The list choices of one coil: row 0 the section's own coil (TipoBatt,
// PassoAlette, MATTELAIO, TipoTubo, TipoAletta), row 1 its second coil
// (TipoBattRec, PassoAletteRec, telaioRec, TipoTuboRec, TipoAlettaRec).
struct RigaCoppia {
    int geometria = 0;
    double passo = 0;
    int telaio = 0;
    int tubo = 1; // 1-based
    int aletta = 0;
};
RigaCoppia LeggiRiga(const CBatteriaRecuperoSect& s, int riga);
void ScriviRiga(CBatteriaRecuperoSect& s, int riga, const RigaCoppia& r);

// What a row of makers 99 and 999 shows after its lists were filled: the
// geometry and the entries selected, and the row's values (defaults where
// nothing stored fits, or always when not loading).
struct ScelteRiga {
    RigaCoppia valori;
    int passo = 0, telaio = 0, tubo = 0, aletta = 0; // list indices
};
ScelteRiga ScelteRiga99(const RigaCoppia& memorizzata, bool caricando);
ScelteRiga ScelteRiga999(const RigaCoppia& memorizzata, bool caricando);

// The fin rule after a change of tube, fin or fin pitch of a row. fin and
// pitch are list indices, changed in place; tubo the tube list index.
// flagCatalogo 1 with maker 1 uses the catalogue rule on the thicknesses;
// maker 1 otherwise moves a thin fin to its thick entry (wide pitches, the
// steel and stainless tubes); maker 99 thickens
// the fin at wide pitches. True when a choice changed.
bool RegolaAlettaRecupero(int marca, int flagCatalogo, int geometria, const ListeGeometria& liste, int tubo,
                          int& aletta, int& passo);

// The fin entry of a coil stored before the fin items carried data: P60 and
// P3012 take the thick entry (four on) at pitches above 4 mm or with the
// stainless or steel tubes, unless P60 has a fin other than the first or
// P3012 the second; P40 moves entries 0 to 3 the same way.
int ConvertiAlettaRecupero(int geometria, int aletta, double passo, int tubo);

// The tube, fin and fin-pitch lists a coil row of the pair shows for its
// maker (99 and 999 their own, any other the lists of makers 1 and 2), its
// geometry and fin pitch: the lists the page fills and the calculation and
// the load read their entries from.
ListeGeometria ListeRigaCoppia(int marca, int geometria, double passo);
// The fin item (material << 16 | thickness x 1000) of a row's fin entry
// in that list: the first entry's when the entry is not in it, 0xFFFFFFFF
// for a list without fins.
unsigned int VoceAlettaRiga(int marca, int geometria, double passo, int aletta);

// The pair's coils once the unit's sections are loaded. A unit stored by an
// older release (vecchioFormato: no format version, still loading) converts
// both coils' stored fin entries (ConvertiAlettaRecupero) and takes the
// items of the converted entries; otherwise a coil without tube and fin
// items takes those of its entries. Then the entries follow the items (an
// item the row's lists lack keeps the entry stored).
void AggiornaCoppiaCaricata(CBatteriaRecuperoSect& s, bool vecchioFormato);
// The same for every pair of a unit that is loading its sections, the
// older-release conversion by the unit's format version.
void AggiornaCoppieCaricate(COffer& unita);

// ---- Unit models and catalogue coils ---------------------------------------------------------

struct ModelloUnita {
    int id = 0;
    QString sigla;
    int b1 = 0, h1 = 0, hMacchina = 0, bMacchina = 0;
};
// The unit models of a series in their catalogue order.
std::vector<ModelloUnita> ModelliUnita(const db::Database& macchine, int idSerie);

// The model of the list that fits the second coil: outside the catalogue's
// full-face mode the model whose B1 and H1 are BaseRec and AltezzaRec; in it
// the first with B1 <= BaseRec + 150 <= W and H1 - 80 <= AltezzaRec <= H (W, H
// the model's outer size plus the wall allowance, or the unit's at the
// section when not above 0). -1 none.
int ModelloUnitaAdatto(const std::vector<ModelloUnita>& modelli, const CBatteriaRecuperoSect& s,
                       bool facciaPienaCatalogo);

// The catalogue coils of product line 2 for the unit size and the coil
// kind of the pair's row (TIPOBATTRECUPERO 1 outdoor, 2 return): item data
// the coil id, text its description. Empty for a unit size of 0.
ListaBatteria CatalogoRecupero(const db::Database& macchine, int numeroMacchina, int tipoBattRecupero);
// The catalogue kind a list shows for the section's role: list 0 (own coil)
// 1 for role 0, else 2; list 1 the other.
int TipoCatalogoRiga(int tipoRecupero, int riga);

// Applies a catalogue coil to row 0 or 1 of the pair: the geometry, tube,
// fin, pitch, rows, circuits and face (row 0 also the design kind, circuit
// kind, depths and valve data). Not found: when the unit size has other
// catalogue coils the section is told 147410, its code cleared and its rows
// 0 (NonTrovata); otherwise nothing changes (Assente).
enum class EsitoCatalogo { Applicata, NonTrovata, Assente };
EsitoCatalogo ApplicaBatteriaCatalogo(const db::Database& macchine, CBatteriaRecuperoSect& s, bool riga2,
                                      int id);

// ---- Inputs ------------------------------------------------------------------------------------

// An air-flow text as typed in the unit's flow unit, into m3/h: empty 0; a
// text still being typed (ending in ".") or no number leaves the flow as it
// was (the second answered Errata, for the page to mark the field).
enum class EsitoPortata { Letta, InCorso, Errata };
EsitoPortata LeggiPortataDigitata(const QString& testo, int unita, double& portata);

// The droplet separator chosen on the page (the outdoor coil and a coil
// without role only clear the section's message): the separator, its bends
// and the face-velocity warnings (102750 from 2.5 m/s, 102755 above 3 m/s,
// the coil then not valid, Ranghi 0), none with a humidifier after the
// coil. True when the separator was taken.
bool ScegliSeparatoreRecupero(CBatteriaRecuperoSect& s, int separatore);

} // namespace zan

namespace zan {

// ---- Role -----------------------------------------------------------------------------------------

// The page's defaults of a newly chosen role.
struct DefaultRuolo {
    int ranghi = 8;
    int geometria[2] = {94, 94};
    double passo[2] = {2.5, 2.5};
    int aletta[2] = {0, 0};
    double tRipresa = 20, urRipresa = 50;
};
// A role chosen for the section: its coil takes the inlet air of its
// stream (role 0 the unit's winter outdoor air, the others the return air
// of the defaults) and the other coil the other's, both the first summer
// pair for the coil and the second for the other (humidity 80 % for role
// 0), the default geometries, pitches, fins and rows, the return flow of
// its own, no separator, the common drain pan for role 1 only, and the
// heating (role 0) or cooling mode.
void ApplicaRuolo(CBatteriaRecuperoSect& s, int ruolo, const DefaultRuolo& d);

// The liquid drop shown in red: per-coil circuits (TipoCircuiti 0) above
// the limit of LimiteDpLiq.
bool DpLiqInRosso(const CBatteriaRecuperoSect& s);

} // namespace zan
