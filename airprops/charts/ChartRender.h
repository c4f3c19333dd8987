#pragma once
// Off-screen output of a chart: into an image (saved as PNG) or onto an A4
// PDF page. The chart draws through a callback on a device context whose
// logical units are pixels of 96 per inch.
#include <QImage>
#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

namespace zan {
class CDC;

using ChartPainter = std::function<void(CDC& dc, const QRect& area)>;

// The chart in an image of the size given, on white.
QImage RenderChartImage(QSize size, const ChartPainter& draw);
// The chart saved as a PNG file; false with a reason.
bool SaveChartPng(const QString& path, QSize size, const ChartPainter& draw, QString* error = nullptr);
// The chart on one A4 page of a PDF file, in an area of `size` logical
// pixels centred on the page; false with a reason.
bool SaveChartPdf(const QString& path, QSize size, const ChartPainter& draw,
                  QPageLayout::Orientation orientation = QPageLayout::Landscape, QString* error = nullptr);

} // namespace zan
