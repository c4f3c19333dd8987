#pragma once
// The plain-text report of a comparison: the files, the rules, the page
// counts, per page the differing lines and the share of differing pixels,
// and the verdict line ("Verdict: EQUAL" or "Verdict: DIFFERENT"). Numbers in
// the C locale, so that the report reads the same everywhere.
#include "components/pdfcompare/Confronto.h"

#include <QString>

namespace pdfcompare {

QString rapporto(const Opzioni& opzioni, const Esito& esito);

} // namespace pdfcompare
