#pragma once
// The minimum widths of the technical compartment ([VANO_LARGHEZZA_MIN] of
// the machines database): a section type that needs a wider compartment
// than the unit's, when the row's condition holds for the section. The
// section catalogue reads the rows at its load; the compartment width
// (COffer::GetLunghezzaVanoTecnicoMin) applies them.
#include "platform/db/Database.h"

#include <QString>
#include <vector>

namespace zan {

struct infoCfgLargVanoMin {
    int IDSEZIONE = 0;   // section type; a row without a positive one applies to none
    QString COND;        // formula evaluated for the section; empty: always
    int IDCOMBOVANO = 0; // the compartment type the section needs
};

// The rows by section type, then ORDERMINVANO, into righe (emptied first). A null column keeps
// its field's reset value. False, with the reason in *why, when the table
// cannot be read or a stored number does not fit its field (righe is then
// empty).
bool LeggiLargVanoMin(const db::Database& macchine, std::vector<infoCfgLargVanoMin>& righe,
                      QString* why = nullptr);

} // namespace zan
