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
void PrintScambiatoriDemo(QTextStream& out, std::shared_ptr<const IImpostazioniOfferta> impostazioni);

} // namespace zan
