#pragma once
// Registration of the module: the registration script run into the registry
// file, and the type library's entry.

#include "platecalc/comlite/ComLite.h"

namespace ostrel {

HRESULT RegisterServer();
HRESULT UnregisterServer();

} // namespace ostrel
