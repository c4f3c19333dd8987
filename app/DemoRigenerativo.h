#pragma once
// The headless run's line of the run-around coil recovery unit.
#include <QTextStream>

#include <memory>

namespace zan {

class COffer;
class IImpostazioniOfferta;

// The size of the Jov run-around demo unit in the headless run.
inline constexpr int kTaglioDemoRigenerativo = 2;

// Builds the Jov run-around demo unit on the current catalogue (product line
// 2) with its section calculated as a unit without windows calculates it
// (the stored coils kept, no boxes): false, with the reason, when it cannot
// be built or the section refuses the calculation.
bool BuildDemoRigenerativoCalcolato(COffer& offer, int sizeIndex, QString* error = nullptr);

// The unit built, priced and described: the section's efficiency, the
// outlet air of its three coils, its drops, coil lines, weight and price,
// the unit's list price, its Eurovent classes and ErP figures; or why it
// cannot be built. The caller has priced nothing; the offer is priced here.
void PrintRigenerativo(QTextStream& out, COffer& offer);

// The Jov run-around demo unit on the Jov catalogue, loaded for it when the
// run is on product line 1 (the run's catalogue loaded again afterwards).
void PrintRigenerativoDemo(QTextStream& out, std::shared_ptr<const IImpostazioniOfferta> impostazioni);

} // namespace zan
