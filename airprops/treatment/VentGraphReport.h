#pragma once
// What the fan chart's printout takes of the fan section: its curves in a
// chart cell, the PDF name and the texts of its own layout codes. The
// printout itself is a report of the report view (reports/).
#include "airprops/charts/FanGraphControl.h"
#include "airprops/treatment/FanChartSection.h"

#include <QString>
#include <optional>

// Empties the chart and lets the fan section draw its curves into it.
void FillVentGraph(IFanChartSection* section, CGXFanGraphControl& chart);

// The PDF file name below the documents folder: "\PDF\" (product line 2
// "\PDF\Jov\") and user, year, number, "VENT1" (supply) or "VENT2"
// (return), "-Vellit.PDF", "-Jov.PDF" or ".PDF" by product line.
QString VentGraphTitle(IFanChartSection* section, const QString& userName, int productLine);

// The text of a layout code's number: 1000 and above, the fan's technical
// description of "/v<number - 1000>"; below 1000 none (the offer's fields).
std::optional<QString> VentGraphField(IFanChartSection* section, int number);
