#pragma once
// The records the two chart cells draw: a process point of the psychrometric
// chart and a curve of the fan chart.
#include <QString>
#include <vector>

// One air state of the treatment, in process order.
struct pnt {
    double temperature = 0;      // dry-bulb, °C
    double relativeHumidity = 0; // %
    bool series = false;         // the segment reaching this point is red when set, blue when clear
    bool interrompi = false;     // the polyline starts afresh at this point
    QString label;               // empty: unmarked; "M" and "R" join mixing and return points
};

using PuntiDiagramma = std::vector<pnt>;

// A point of the fan chart: air flow (m³/h) and the curve's quantity.
struct CDPoint {
    double x = 0;
    double y = 0;
};

// One curve of the fan chart.
struct linea {
    std::vector<CDPoint> points;
    double value = 0;           // written as the curve's label
    double lowestFlow = 0;      // the smallest positive one starts the flow axis
    double highestFlow = 0;     // the largest one ends the flow axis
    unsigned colour = 0x800000; // red in the low byte: navy
    int kind = 1;               // 0 drawn 2 px wide; 2 whole-number labels; 3 "[kW]"; 4 "[dB]"
    bool first = true;          // carried through the cell text only
    bool labelFlag = true;      // the label is written only when set
    int labelPlace = 0;         // 0 left of the first point, 1 at the last point, else centred
    QString text;               // carried through the cell text
};
