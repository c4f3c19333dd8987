#include "tests/platecalc/iface/PiastreClient.h"

#include "tests/platecalc/iface/FreshLoad.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ostrel;

namespace ostreltest {

PiastreObject::PiastreObject() {
    FreshLoad* load = CurrentLoad();
    if (load == nullptr) {
        ADD_FAILURE() << "a Piastre object is made outside a fresh-load test";
        return;
    }
    p_ = load->NewPiastre();
}

PiastreObject::~PiastreObject() {
    if (p_ != nullptr) {
        p_->Release();
    }
}

VARIANT Short(SHORT v) {
    VARIANT r{};
    r.vt = VT_I2;
    r.iVal = v;
    return r;
}

VARIANT Double(double v) {
    VARIANT r{};
    r.vt = VT_R8;
    r.dblVal = v;
    return r;
}

DISPID DispidOf(IPiastre* p, const std::string& name, HRESULT* hr) {
    std::u16string wide(name.begin(), name.end());
    LPOLESTR names[] = {wide.data()};
    DISPID id = 12345;
    const HRESULT r = p->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (hr != nullptr) {
        *hr = r;
    }
    return id;
}

InvokeResult Invoke(IPiastre* p, DISPID dispid, WORD flags, std::vector<VARIANT> args) {
    std::reverse(args.begin(), args.end());
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{args.data(), nullptr, static_cast<UINT>(args.size()), 0};
    if ((flags & DISPATCH_PROPERTYPUT) != 0) {
        params.rgdispidNamedArgs = &named;
        params.cNamedArgs = 1;
    }
    InvokeResult r;
    VariantInit(&r.value);
    r.hr = p->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, &r.value, nullptr, &r.argErr);
    return r;
}

} // namespace ostreltest
