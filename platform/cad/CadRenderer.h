#pragma once
// Draws a CAD drawing with QPainter: the drawing's extents fitted into a
// target rectangle (aspect kept, Y upwards), dashed lines dashed, hatches
// filled with a pattern brush, dimensions with their extension lines and
// measure, blocks drawn where they were inserted.
#include "platform/cad/CadDrawing.h"

#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace zan {

// Draws the whole drawing into `target` of the painter; false when the
// drawing is empty or the target has no area.
bool RenderCad(const CadDrawing& d, QPainter& p, const QRectF& target);

// Renders into a white image of that size and saves it as PNG; false when
// nothing was drawn or the file could not be written.
bool SaveCadPng(const CadDrawing& d, const QString& path, QSize size);

} // namespace zan
