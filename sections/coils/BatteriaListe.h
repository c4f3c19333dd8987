#pragma once
// The list rules of the water coil page: the tube, fin and fin-pitch lists
// a geometry offers, the fin a geometry, pitch and tube allow, which
// selection controls an automatic selection hides, the fin index of a coil
// stored before the fin items carried data, the face-velocity warnings and
// the not-calculated mark an input change leaves. The page only shows what
// these give; a headless run reaches every rule here.
#include <QString>
#include <vector>

namespace zan {

class CBatteriaSect;
struct SelezioniBatteria;

// The geometries of the water coils (TipoBatt).
enum GeometriaBatteria : int {
    GeomP60 = 1,
    GeomP3012 = 2,
    GeomP40 = 94,
    GeomP25 = 113,
};

// One entry of a coil page list: its text as shown and its item data (tubes
// and fins: code or material × 65536 + thickness × 1000; fin pitches: 0).
struct VoceLista {
    QString testo;
    unsigned int dati = 0;
    int Materiale() const { return int(dati >> 16); }
    double Spessore() const { return double(dati & 0xFFFF) / 1000.0; }
};
using ListaBatteria = std::vector<VoceLista>;

// The three lists that follow the geometry.
struct ListeGeometria {
    ListaBatteria tubi, alette, passi;
};

// The lists of geometry tipoBatt in product line linea. passoMostrato is
// the fin-pitch list's index when the lists are filled; the fins are those
// of VociAletteGeometria (the list the request reads its fin from) with
// their texts. tipoSezione gives the tubes' codes and walls. Texts come
// from the screen-language table.
ListeGeometria FillListeBatteria(int tipoBatt, int linea, int passoMostrato, int tipoSezione);

// The index of text in lista, or seAssente when no entry shows it: a refill
// keeps the entries chosen before (tubes and fins fall back to 0, the fin
// pitch to 1, "2.5 mm").
int IndiceRicordato(const ListaBatteria& lista, const QString& testo, int seAssente);
// The number a fin-pitch or spacer text begins with ("2.5 mm" 2.5); 0 for none.
double NumeroDiTesto(const QString& testo);
// The entry of the fin-pitch list showing passo (-1 none).
int IndicePasso(const ListaBatteria& passi, double passo);

// The fin and fin pitch a choice leads to (the fin-kind rule, run after
// every change of geometry, fin pitch, tube or fin and before each
// calculation).
struct SceltaAletta {
    int aletta = -1;       // fin index (unchanged when no entry fits)
    int passo = -1;        // fin-pitch index (unchanged unless the rule sets it)
    bool cambiata = false; // the fin index changed (its data go into SelAletta/TipoAl)
};
SceltaAletta RegolaAletta(int tipoBatt, const ListeGeometria& liste, int aletta, int passo, int tubo);

// The lists' choices without a page, as the page keeps them. After the
// geometry changed from prima to the record's: the tube, fin and fin-pitch
// entries showing the texts shown before (tubes and fins item 0, the pitch
// "2.5 mm" when they are gone), then the fin-kind rule. The section's
// TipoTubo, PassoAlette, TipoAletta and SelAletta/TipoAl follow the record.
void SeguiCambioGeometria(int prima, SelezioniBatteria& selezioni, CBatteriaSect& sezione);
// The fin-kind rule on the record and the section (before each request).
void RegolaAletteSelezioni(SelezioniBatteria& selezioni, CBatteriaSect& sezione);

// What ShowControlliSelezione shows: with an automatic selection the
// geometry, pitch, tube and frame choices are the selection's own (line 2
// still chooses its fin); the spacer length only for internal use with a
// spacer.
struct ControlliSelezione {
    bool geometria = true, passo = true, tubo = true, aletta = true, telaio = true;
    bool lunghezzaDistanziale = false;
};
ControlliSelezione ShowControlliSelezione(bool automatica, int linea, bool usoInterno, bool distanziale);

// The fin index of a coil stored before the fin items carried data
// (SelAletta -1): the old lists had no thick-fin entries, which the pitch
// and tube kind chose; they are the entries four places on. An index the
// new list does not hold keeps the stored one (0 when that is gone too).
int ConvertiIndiceAletta(int tipoBatt, int tipoAletta, double passoAlette, int tipoTubo, int voci);
// The entry whose data are the stored SelAletta (thickness × 1000) and
// TipoAl (material) pair; -1 when none is.
int IndiceAlettaMemorizzata(const ListaBatteria& alette, int selAletta, int tipoAl);
// The stored pair of a fin entry's data.
void MemorizzaAletta(CBatteriaSect& b, unsigned int dati);

// The coil's face-velocity warning after a calculation or a separator
// change, when no calculation warning stands: between 2.5 and 3.0 m/s on a
// cooling coil without separator 102750 (102800 with the 5" connection),
// else 102810 with that connection or none (unless only the provision is
// sold). solo102750 is the separator change's form (no connection texts).
// Above 3.0 m/s the coil is not valid: 102755, not calculated, unit price
// reset. A humidifier after the coil on its deck takes the water: no
// warning. True when the coil was made not valid.
bool AvvisiVelocita(CBatteriaSect& b, bool solo102750);

// Marks the coil not calculated after an input change: rows 0, unit price
// reset, the unit view told (1036) and the fans refreshed. Nothing when it
// is not calculated already; true when it was.
bool InvalidaCalcolo(CBatteriaSect& b);

} // namespace zan
