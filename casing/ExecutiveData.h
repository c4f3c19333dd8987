#pragma once
// The stored production data of a unit row (COffer::SaveEsecutivo and
// LoadEsecutivo, declared in offer/Offer.h): the nine tables beside the
// stored executive panels, and the values their save and load share.
#include <QString>
#include <QStringList>

#include <functional>

namespace zan {

class CBaseSect;
class CFiltri;

// The damper table holds two openings per damper.
inline constexpr int kAperturePerSerranda = 2;

// The nine production data tables, in the order the save empties them.
QStringList TabelleEsecutivo();

// The dampers a section of this type stores (1, 2 or 3; 0 for a section
// without stored dampers): mixing boxes 6, 7 and 8, heat recovery 22 and 23.
int SerrandeEsecutivo(int tipo);
// The column suffix of damper n (1 "est", 2 "ric", 3 "esp").
QString SuffissoSerranda(int n);
// The dampers of the section with more openings than the table holds, one
// text per damper naming the section (position and name) and the damper;
// empty when every damper fits.
QStringList SerrandeTroppeAperture(CBaseSect& sezione);

// Fills cell slot 0 (main cell) or 1 (additional cell) of a filter bank from
// the filters table by the slot's filter id: the sizes (turned cells take
// them the other way round, with the block name rebuilt), codes, depth and
// frame, and the cell count of the slot. False, told through the notifier
// (text 710100), when the id is not in the table: the slot stays as it was.
bool CaricaCellaFiltro(CFiltri& banco, int slot);
// The bank's width and height (m) and area (m²) from its two cell slots;
// with a frame the width and height are those of the frames.
void CalcolaBancoFiltri(CFiltri& banco);

// What a production data load did.
struct EsitoCaricamentoEsecutivo {
    bool caricato = false;           // every stored row checked and applied
    bool dimensioniCambiate = false; // the stored outer sizes differ from the unit's
    bool righeModuli = false;        // module size rows were stored
    bool righePareti = false;        // wall flag rows were stored
    bool pannelli = false;           // the stored panels were loaded
    QStringList mancanti;            // what the stored data lacked (nothing applied)
    // The caller's steps after the wall flags and before the panels (the
    // production form applies its pending structure changes and refills
    // its grids there); kept through the load.
    std::function<void(const EsitoCaricamentoEsecutivo&)> primaDeiPannelli;
};

} // namespace zan
