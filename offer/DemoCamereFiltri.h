#pragma once
// The headless run's lines of the demo units' damper boxes and filters:
// each unit priced end to end, then each box with its dampers (the linked
// boxes' too) and each filter with its bank of cells, drops, weight and
// price, and the unit's ErP figures that read them (the reference-filter
// corrections, SFPint, the recirculation shares of the Eurovent class).
#include <QTextStream>
#include <memory>

namespace zan {

class COffer;
class IImpostazioniOfferta;

// The lines of one priced unit's boxes and filters (GetPrice run before).
void PrintCamereFiltriUnita(COffer& offer, QTextStream& out);

// Builds every demo unit of DemoUnitForme() at the size index that holds a
// box or a filter, prices it with its structure components and prints its
// lines. Returns 0, or 1 when a unit could not be built or priced.
int PrintCamereFiltriFormeDemo(int sizeIndex, QTextStream& out,
                               std::shared_ptr<const IImpostazioniOfferta> impostazioni = nullptr);

} // namespace zan
