#pragma once
// The demo offer: a customer's offer of several units of the demo range, with
// its header and terms filled, built unit by unit into one offer object as a
// print of the complete offer takes its unit rows one after the other. The
// tests, the print benchmark and the headless run print it.
#include <QString>
#include <vector>

namespace zan {

class COffer;

// One unit row of the demo offer.
struct DemoOffertaRiga {
    int forma = 0;       // index into DemoUnitForme()
    int taglia = 0;      // index into DemoSizes()
    short nMacchine = 1; // identical units
    QString riferimento; // the unit reference
};

// The unit rows of a demo offer of `unita` units (at least 3): a single-deck
// unit of two identical machines, a stacked unit with its return line on top
// and a unit with a technical compartment, at two sizes; further rows take
// the demo forms and the two sizes in turn.
std::vector<DemoOffertaRiga> DemoOffertaRighe(int unita = 3);

// The header of the demo offer: year, number and date (from the clock),
// customer, place, references, terms and notes; the unit rows' list.
void SetTestataDemoOfferta(COffer& offer, int unita = 3);

// Builds unit row `indice` of the demo offer of `unita` units into the
// offer, as a unit row is loaded: the unit of its form and size (the offer's
// header, its print options and its price summary kept), its position,
// number of machines and reference, the design conditions with some
// recirculated air where the unit mixes, then the casing and the price.
// False, with the reason, when the catalogue cannot build or price it (the
// section catalogue loaded and the brand configuration read, as start-up does).
bool BuildDemoOffertaUnita(COffer& offer, int indice, int unita = 3, QString* error = nullptr);

} // namespace zan
