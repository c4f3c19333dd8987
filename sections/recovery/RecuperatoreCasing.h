// The panel work the exchanger sections share on their casing: the unit's
// panel-size limits, a damper's cut-out, and a panel that already has the
// damper's clear size.
#pragma once

#include "casing/PanelRecords.h"

#include <QLoggingCategory>

namespace zan {

class COffer;

namespace recupcasing {

// The unit's two panel-size limits: the small one and the largest span.
double LimitePannello1(const COffer& o);
double LimitePannello2(const COffer& o);
// A rectangular cut-out of sx x sy at (x, y).
lavPann Apertura(double x, double y, int sx, int sy);
// Adds a cut-out to a panel; one whose place is not a finite position in the
// panel's first quadrant (a damper that does not fit its slot) is left out,
// logged under `categoria` with the section's `nome` and position.
void Taglia(svilPann& q, const lavPann& l, const QLoggingCategory& categoria, const char* nome,
            int posizione);
// The panel's clear size is a x b either way round.
bool StessaMisura(const svilPann& p, double a, double b);

} // namespace recupcasing
} // namespace zan
