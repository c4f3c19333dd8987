#pragma once
// The fan chart picture of the selection library: drawn into an RGB raster
// and written as a PNG of our own (stored deflate blocks, no compression
// library needed).
#include "components/fanmodel/FanModel.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fanselect {

// A PNG of an 8-bit RGB raster of width x height pixels (3 bytes a pixel, rows top down).
std::vector<unsigned char> CodificaPng(int width, int height, const std::vector<unsigned char>& rgb);

// One text of the chart's scales: its box (top left corner, width and
// height in pixels) and its text.
struct Etichetta {
    int x, y, w, h;
    std::string testo;
};
// The texts of the scales of a chart of width x height with the scales
// ending at qMax (m3/h) and pMax (Pa): the figures of both axes and their
// units. No two of them overlap.
std::vector<Etichetta> EtichetteGrafico(int width, int height, double qMax, double pMax);

// The chart: speed curves (blue), iso-efficiency lines (green) and the
// working point (red), flow against pressure from 0, on a light grid with
// the scales and units of both axes.
std::vector<unsigned char> DisegnaGrafico(int width, int height, const std::vector<fanmodel::Curva>& giri,
                                          const std::vector<fanmodel::Curva>& rendimento,
                                          std::optional<std::pair<double, double>> punto);

// Writes the bytes beside the file and renames them over it: a reader never
// sees half a picture. False when the file cannot be written.
bool ScriviFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);

} // namespace fanselect
