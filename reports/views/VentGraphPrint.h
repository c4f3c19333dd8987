#pragma once
// Printing the fan chart dialog's report: the fan-chart report made,
// started on the offer and printed on the PDF printer, through the print
// dialog (the current printer preselected) or shown in the preview.
#include "airprops/treatment/views/DlgVentGraph.h"

namespace zan {

class COffer;

// What the dialog's print handler does; true when printed or shown.
bool PrintVentGraph(const CDlgVentGraph::PrintRequest& request, COffer* offer, QString* pdfPath);

// Installs that handler in the dialog, on the fan section's offer.
void InstallVentGraphPrint(CDlgVentGraph& dialog, COffer* offer);

} // namespace zan
