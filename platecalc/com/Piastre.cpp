#include "platecalc/com/Piastre.h"

namespace ostrel {

HRESULT CPiastre::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) {
    if (rgszNames == nullptr || rgDispId == nullptr) {
        return E_POINTER;
    }
    for (UINT i = 0; i < cNames; ++i) {
        rgDispId[i] = DISPID_UNKNOWN;
    }
    return DISP_E_UNKNOWNNAME;
}

HRESULT CPiastre::Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                         VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) {
    return DISP_E_MEMBERNOTFOUND;
}

} // namespace ostrel
