#pragma once
// Helpers of the fan section's geometry (VentGeometria.cpp).
