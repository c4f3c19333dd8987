#pragma once
// The start wizard's template tree without its window: the texts and item
// data of its two roots. What it lists under them, the template offers with
// their fitting unit rows, is the offer model's LeggiTemplate.
#include "offer/OfferQueries.h"

#include <QString>

namespace zan {

// The product-line root's text.
QString TestoRadiceLinea(int lineaProdotto);

// The item data of the two roots.
constexpr int kDatiRadiceLinea = 0;
constexpr int kDatiRadiceTemplate = 2222;

} // namespace zan
