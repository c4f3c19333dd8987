#pragma once
// The headless run's lines of the heat-exchanger selection.
#include <QTextStream>

#include <memory>

namespace zan {

class IImpostazioniOfferta;

// One selection per maker and kind (the first maker's plates and wheels,
// Hoval plates and wheels, ERI plates) through the program's selection
// component for one demo duty: the count or the error, and the cheapest
// result with its outlet, efficiency, drops, size, weight and price.
// Then the rotary heat wheel units (PrintRuoteDemo) and the plate exchanger
// units (PrintPiastreDemo).
void PrintScambiatoriDemo(QTextStream& out, std::shared_ptr<const IImpostazioniOfferta> impostazioni);

// The demo units with a rotary heat wheel, each selected and priced: the two
// of product line 1 and the Jov one of product line 2, the other line's on
// its own catalogue (loaded from the open data sources for them, the run's
// loaded again afterwards): the wheel's model and size, its efficiencies,
// drops and price, the unit's list price, its Eurovent classes and ErP
// tier; or why it cannot be built.
void PrintRuoteDemo(QTextStream& out, std::shared_ptr<const IImpostazioniOfferta> impostazioni);

// The demo units with a plate heat exchanger, each selected and priced as
// the wheel units: the twelve-section unit (product line 1), the maker-1
// cross-flow and counter-flow units with and without bypass, the stacked
// unit, the Hoval, ERI and adiabatic units and the Jov one of product line
// 2: the exchanger's model, shape and size, its efficiencies, drops and
// price, the unit's list price, its Eurovent classes and ErP tier; or why it
// cannot be built.
void PrintPiastreDemo(QTextStream& out, std::shared_ptr<const IImpostazioniOfferta> impostazioni);

// Loads the start-up tables (the section catalogue among them) of a product
// line from the open data sources and makes it the current line; false when
// that line's databases are not open or the load is refused.
bool CaricaLineaDemo(int linea);

} // namespace zan
