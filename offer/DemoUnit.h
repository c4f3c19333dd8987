#pragma once
// The demo unit of the demo range: a unit of sections built through the
// factory on the demo catalogue, with its lengths, weights, pressure drops,
// prices and labour hours computed by the base section behaviour.
#include "foundation/util/Currency.h"

#include <QString>
#include <QTextStream>
#include <functional>
#include <memory>
#include <vector>

namespace zan {

class COffer;
class IImpostazioniOfferta;

// One size of the demo series (a row of MACCHINE): net passage and
// nominal air flow.
struct DemoSize {
    QString sigla;
    short base1 = 0, alt1 = 0; // net passage, mm
    int portata = 0;           // nominal air flow, m3/h
    int idMacchina = -1;
    // The machine's inner height and width (HMacchina, BMacchina, mm): the
    // unit's height and width on product line 2, whose casing is sized from
    // them as the size selection gives them.
    short hMacchina = 0, bMacchina = 0;
};
// The sizes of the machines database the catalogue was read from, in size order.
std::vector<DemoSize> DemoSizes();

// The figures of one section and of the unit.
struct DemoRiga {
    int posizione = 0, tipo = 0;
    int lunghezza = 0;
    double peso = 0, perdita = 0, ore = 0;
    COleCurrency prezzo;
    bool prezzoValido = false;
};
struct DemoFigure {
    std::vector<DemoRiga> righe;
    int lunghezzaUnita = 0;
    double peso = 0, perdita = 0, ore = 0;
    COleCurrency prezzo;
    bool prezzoValido = true;
};

// Builds the demo unit in the offer (reset first) on the loaded catalogue:
// size index into DemoSizes(), and the number of sections (7 makes empty
// plenum, mixing box, panel filter, bag filter, cooling coil, fan, plenum;
// more repeat the middle kinds). False, with the reason, when the catalogue
// lacks the size, a type or an option.
bool BuildDemoUnit(COffer& offer, int sizeIndex, int sections, QString* error = nullptr);
// The other demo units, each built in the offer (reset first) on the loaded
// catalogue at a size index into DemoSizes(); false, with the reason, when
// the catalogue lacks the size, a type or an option:
// - stacked: the return line (empty plenum, panel filter, fan) on top of the
//   supply line, the return-split mixing box (8) at the split;
// - return split on an upper deck: the return line on the upper deck, not
//   stacked, the mixing box (8) at the split, junctions (25) after it and
//   before the supply fan;
// - technical compartment: panel filter, cooling and heating coil, steam
//   humidifier, fan and plenum, with a compartment along the unit on the
//   inspection side beside the coils and the humidifier;
// - twelve sections: a stacked heat-recovery unit, the return line (empty
//   plenum, panel filter, fan) on top, the plate heat exchanger (22) at the
//   split, a junction after it, and the supply line of panel and bag filter,
//   heating and cooling coil, steam humidifier, fan and plenum; the unit of
//   the split benchmark.
bool BuildDemoUnitSovrapposta(COffer& offer, int sizeIndex, QString* error = nullptr);
bool BuildDemoUnitRipresaSopra(COffer& offer, int sizeIndex, QString* error = nullptr);
bool BuildDemoUnitVanoTecnico(COffer& offer, int sizeIndex, QString* error = nullptr);
bool BuildDemoUnitDodiciSezioni(COffer& offer, int sizeIndex, QString* error = nullptr);
// Plenum, panel filter, steam coil (2 bar), direct-expansion evaporator,
// electric heater, fan and outlet plenum: each coil calculated, the heater
// by the heater solver.
bool BuildDemoUnitBatterie(COffer& offer, int sizeIndex, QString* error = nullptr);
// Stacked like the stacked unit, with a run-around recovery coil pair: the
// return coil after the return line's panel filter, the outdoor coil after
// the supply line's bag filter; the pair calculated from the outdoor coil.
bool BuildDemoUnitRecupero(COffer& offer, int sizeIndex, QString* error = nullptr);
// A two-damper mixing box (7) at the start, outdoor air through the end wall
// and return air through the roof, then panel filter, panel and bag filter,
// heating and cooling coil, fan and plenum.
bool BuildDemoUnitMiscela(COffer& offer, int sizeIndex, QString* error = nullptr);
// Stacked like the stacked unit: the return line (empty plenum,
// activated-carbon filter, fan) on top, the three-damper box (8) at the split
// with its exhaust damper at the side, its outdoor-air box on the roof and
// its recirculation damper fitted, then bag filter, cooling coil, fan, an
// inspection section, the absolute filter it serves, and plenum.
bool BuildDemoUnitTreSerrande(COffer& offer, int sizeIndex, QString* error = nullptr);
// Plenum, panel and bag filter, heating coil, fan, silencer and outlet plenum, with
// the unit's controls package.
bool BuildDemoUnitSilenziatoreRegolazione(COffer& offer, int sizeIndex, QString* error = nullptr);

// Every demo unit of the demo catalogue, in this order: the single-deck unit
// (BuildDemoUnit with seven sections), the four above, the coil kinds'
// unit, the recovery pair's unit and the two mixing-box units. The name names the
// unit in the headless run and in the golden files.
struct DemoUnitForma {
    const char* nome;
    bool (*build)(COffer& offer, int sizeIndex, QString* error);
    // The largest nominal air flow (m3/h) of the sizes the unit is built
    // at; 0 for every size. Above it `build` refuses the size, saying why.
    int portataMax = 0;
    // The unit is built at the size of DemoSizes().
    bool HaTaglia(int sizeIndex) const;
};
const std::vector<DemoUnitForma>& DemoUnitForme();

// Builds each demo unit at the size index; those `ha` accepts are priced
// with their structure components and printed by `stampa` after a line with
// their name and list price. Returns 0, or 1 when a unit could not be built
// or priced (said in its line).
int StampaFormeDemoPrezzate(int sizeIndex, QTextStream& out,
                            std::shared_ptr<const IImpostazioniOfferta> impostazioni,
                            const std::function<bool(const COffer&)>& ha,
                            const std::function<void(COffer&, QTextStream&)>& stampa);

// Computes lengths, weights, pressure drops, prices and hours of the unit.
DemoFigure ComputeDemoFigure(COffer& offer);
void PrintDemoFigure(const COffer& offer, const DemoFigure& f, QTextStream& out);

// Divides the unit into transport modules and prints its module list (the
// casing dump); the reason of a failed split instead. Returns 0, or 1 when
// the split failed.
int PrintModuliUnita(COffer& offer, QTextStream& out);
// Builds each demo unit of DemoUnitForme() after the first at the size index,
// prices it and prints its name and the module list of its price run, whose
// weights hold the sections' and the casing's (or why it has none). Returns
// 0, or 1 when a unit could not be built, priced or split.
int PrintModuliFormeDemo(int sizeIndex, QTextStream& out);

// Builds each demo unit of DemoUnitForme() at the size index, prices it
// (GetPrice, with its structure components) and prints one line each: list
// price, weight, hours, the noise totals (supply and return fan at both
// openings, radiated), the Eurovent classes and the ErP tier; or why it has
// no price. The units read the settings given (none: the defaults).
// Returns 0, or 1 when a unit could not be built or priced.
int PrintPrezziFormeDemo(int sizeIndex, QTextStream& out,
                         std::shared_ptr<const IImpostazioniOfferta> impostazioni = nullptr);

// For the headless run: opens "macchine.mdb" and "prezzi.mdb" of the archive
// folder read-only, loads the section catalogue, builds and prints the demo
// unit. Returns 0, or 1 with the reason written to err.
int RunDemoUnit(const QString& archiveFolder, QTextStream& out, QTextStream& err);

} // namespace zan
