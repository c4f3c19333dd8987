// The look and the number edits the exchanger forms share: their Verdana
// fonts, the dark-blue bands, figures written for the edits and read back.
#pragma once

#include "foundation/controls/views/EditH.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>

namespace zan::recupvista {

// The colour of the form's bands.
inline const QColor kFascia(0, 51, 102);

QFont verdana(int punti, bool grassetto = false);
// A figure with its decimals; 0 for one that is not a number.
QString numero(double v, int decimali);
// The number in an edit; unset when the text is none (the field then keeps its value).
std::optional<double> letto(const controls::CEditHNum* e);
// A band of the form: white (or yellow) bold captions on dark blue.
QWidget* fascia(QWidget* padre);

} // namespace zan::recupvista
