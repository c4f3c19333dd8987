#pragma once
// CPiastre: the object behind class Piastre and its interface IPiastre.

#include "platecalc/com/ComObject.h"
#include "platecalc/comlite/Identifiers.h"
#include "platecalc/comlite/Piastre.h"

namespace ostrel {

class CPiastre : public DispatchObject<IPiastre, IID_IPiastre, IID_IDispatch> {
public:
    CPiastre() = default;

    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                          DISPID* rgDispId) override;
    HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                   VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

    // The size-band discounts: the only inputs a new object gives a value.
    double Sconto_F07_12 = 0;
    double Sconto_F14_16 = 0;
    double Sconto_F18_24 = 0;
    double Sconto_B03_06 = 0;
    double Sconto_Z07_12 = 0;
    double Sconto_E0706_1211 = 0;
    double Sconto_Z14_17 = 0;
    double Sconto_E1413_1614 = 0;
    double Sconto_Z18_24 = 0;
    double Sconto_E1816_2422 = 0;
    double Sconto_A03_06 = 0;
};

} // namespace ostrel
