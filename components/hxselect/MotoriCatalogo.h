#pragma once
// The selection engines of the makers whose exchangers the component models
// from catalogue tables of its own: Hoval plates (17) and wheels (19) from the
// tables of the Hoval data folder, ERI plates (20) from the ERI price file.
#include "components/hxselect/HxSelect.h"

#include <memory>

namespace zan::hxselect {

// Null when the folder does not hold the tables the engine needs.
std::unique_ptr<IMotoreSelezione> CreaMotoreHoval(const QString& folder, int productCode);
// Null when the file cannot be read.
std::unique_ptr<IMotoreSelezione> CreaMotoreERI(const QString& pricePath);

} // namespace zan::hxselect
