#pragma once
// Grid layout files. Layouts keep the names the code gives them ("*.ogl")
// and hold our own JSON description of a grid:
//
//   { "format": "zan-grid-layout", "version": 1,
//     "rows": 12, "cols": 6, "defaultRowHeight": 19, "defaultColWidth": 64,
//     "rowHeights": { "1": 30 }, "colWidths": { "0": 0, "2": 120 },
//     "standardStyle": { ...style... },
//     "cells": [ { "r": 1, "c": 1, "value": "Title", "style": { ...style... } } ],
//     "covered": [ [1, 1, 1, 6] ],                    // top, left, bottom, right
//     "print": { "margins": [40, 30, 40, 0], "colHeaders": false, "rowHeaders": false,
//                "horzLines": true, "vertLines": true, "frame": false, "blackWhite": false,
//                "centerHorizontally": false, "centerVertically": false,
//                "orientation": "portrait", "rowBreaks": [30],
//                "header": [ { "r": 1, "c": 2, "value": "..." } ], "footer": [ ... ] } }
//
// A style: { "font": "Arial", "size": 8, "weight": 700, "italic": false,
//   "underline": false, "color": "#000000", "interior": "#ffffff",
//   "halign": "left|center|right", "valign": "top|middle|bottom", "wrap": true,
//   "readOnly": true, "control": 59144,
//   "borders": { "left": { "style": "solid|dash|dot|none", "width": 1, "color": "#000000" }, ... } }
//
// Everything but "format", "version", "rows" and "cols" may be left out.
#include "platform/grid/GridModel.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace zan::grid {

struct LayoutLoad {
    std::unique_ptr<GridParam> param; // null on failure
    QString error;                    // why, on failure
    explicit operator bool() const { return param != nullptr; }
};

// Reads a layout; a missing, unreadable or malformed file gives no grid and
// a reason.
LayoutLoad LoadLayoutFile(const QString& path);
LayoutLoad ParseLayout(const QByteArray& json, const QString& origin = {});

// Writes the grid as a layout file (created or truncated).
bool SaveLayoutFile(const GridParam& param, const QString& path, QString* error = nullptr);
QByteArray SerializeLayout(const GridParam& param);

// The layout's full path: the report folder followed by the name, found
// without regard to case. Empty when there is no such file.
QString ResolveLayoutPath(const QString& reportFolder, const QString& layoutName);

// The report folder from the configured value (".\rpt\" when empty), with
// "/" separators and a trailing "/": product line 2 gets the subfolder
// "Jov/" when it lacks one, product line 1 loses it. `changed` tells whether
// the value differs from the configured one (the caller writes it back).
QString ReportFolder(const QString& configured, int productLine, bool* changed = nullptr);

} // namespace zan::grid
