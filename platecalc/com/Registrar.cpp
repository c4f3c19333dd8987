#include "platecalc/com/Registrar.h"

namespace ostrel {

HRESULT RegisterServer() {
    return E_NOTIMPL;
}
HRESULT UnregisterServer() {
    return E_NOTIMPL;
}

} // namespace ostrel
