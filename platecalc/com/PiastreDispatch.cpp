// IDispatch of CPiastre, served from the member table: names compare without
// case, arguments arrive in reverse order, numbers are coerced to the
// parameter's short or double, and every argument is converted before the
// member runs, so a call that fails stores nothing.
#include "platecalc/com/Piastre.h"
#include "platecalc/comlite/PiastreMembers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <string>
#include <vector>

namespace ostrel {

namespace {

constexpr DISPID kMaxDispid = 255;
constexpr unsigned kMaxArgs = 32;

// Per dispid the rows of its get, put or method; -1 where there is none.
struct DispidRows {
    int get = -1;
    int put = -1;
    int method = -1;
};

const std::array<DispidRows, kMaxDispid + 1>& RowsByDispid() {
    static const std::array<DispidRows, kMaxDispid + 1> rows = [] {
        std::array<DispidRows, kMaxDispid + 1> r{};
        for (unsigned i = 0; i < kPiastreMemberCount; ++i) {
            const PiastreMember& m = kPiastreMembers[i];
            DispidRows& d = r[static_cast<std::size_t>(m.dispid)];
            (m.kind == MemberKind::Get   ? d.get
             : m.kind == MemberKind::Put ? d.put
                                         : d.method) = static_cast<int>(i);
        }
        return r;
    }();
    return rows;
}

// Member names in lower case, sorted, with their dispids: GetIDsOfNames
// compares without case by a binary search.
struct NameEntry {
    std::string lower;
    DISPID dispid;
};

const std::vector<NameEntry>& NamesSorted() {
    static const std::vector<NameEntry> names = [] {
        std::vector<NameEntry> v;
        for (const PiastreMember& m : kPiastreMembers) {
            std::string lower = m.name;
            for (char& c : lower) {
                c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            }
            if (v.empty() || v.back().lower != lower) {
                v.push_back({lower, m.dispid});
            }
        }
        std::sort(v.begin(), v.end(),
                  [](const NameEntry& a, const NameEntry& b) { return a.lower < b.lower; });
        return v;
    }();
    return names;
}

// The dispid of `name` compared without case; DISPID_UNKNOWN when no member
// has it (member names are ASCII, so any other character fails).
DISPID FindName(const OLECHAR* name) {
    std::string lower;
    for (std::size_t i = 0; name[i] != u'\0'; ++i) {
        char16_t c = name[i];
        if (c >= 0x80 || i > 64) {
            return DISPID_UNKNOWN;
        }
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
        lower += static_cast<char>(c);
    }
    const std::vector<NameEntry>& names = NamesSorted();
    const auto it =
        std::lower_bound(names.begin(), names.end(), lower,
                         [](const NameEntry& e, const std::string& key) { return e.lower < key; });
    return it != names.end() && it->lower == lower ? it->dispid : DISPID_UNKNOWN;
}

// The number a variant holds (by reference too), or false when it holds none.
bool NumberOf(const VARIANT& v, double& number, bool& isInteger, long long& integer) {
    const VARIANT* p = &v;
    if (p->vt == (VT_BYREF | VT_VARIANT)) {
        if (p->pvarVal == nullptr) {
            return false;
        }
        p = p->pvarVal;
    }
    const bool byRef = (p->vt & VT_BYREF) != 0;
    if (byRef && p->byref == nullptr) {
        return false;
    }
    isInteger = true;
    switch (p->vt & ~VT_BYREF) {
    case VT_I2:
        integer = byRef ? *p->piVal : p->iVal;
        return true;
    case VT_I4:
        integer = byRef ? *p->plVal : p->lVal;
        return true;
    case VT_BOOL:
        integer = byRef ? *static_cast<VARIANT_BOOL*>(p->byref) : p->boolVal;
        return true;
    case VT_R4:
        isInteger = false;
        number = byRef ? *static_cast<float*>(p->byref) : p->fltVal;
        return true;
    case VT_R8:
        isInteger = false;
        number = byRef ? *p->pdblVal : p->dblVal;
        return true;
    default:
        return false;
    }
}

// Coerces an argument to the parameter type `type` ('s' or 'd').
HRESULT Coerce(const VARIANT& v, char type, MemberArg& out) {
    double number = 0;
    long long integer = 0;
    bool isInteger = false;
    if (!NumberOf(v, number, isInteger, integer)) {
        return DISP_E_TYPEMISMATCH;
    }
    if (type == 'd') {
        out.d = isInteger ? static_cast<double>(integer) : number;
        return S_OK;
    }
    if (!isInteger) {
        // To the nearest short, halves to even; never a cast of a value that
        // does not fit.
        if (!std::isfinite(number)) {
            return DISP_E_OVERFLOW;
        }
        const double rounded = std::nearbyint(number);
        if (rounded < -32768.0 || rounded > 32767.0) {
            return DISP_E_OVERFLOW;
        }
        integer = static_cast<long long>(rounded);
    }
    if (integer < -32768 || integer > 32767) {
        return DISP_E_OVERFLOW;
    }
    out.s = static_cast<SHORT>(integer);
    return S_OK;
}

void StoreResult(const MemberArg& arg, char type, VARIANT* result) {
    if (result == nullptr) {
        if (type == 't') {
            SysFreeString(arg.b);
        }
        return;
    }
    VariantInit(result);
    switch (type) {
    case 's':
        result->vt = VT_I2;
        result->iVal = arg.s;
        break;
    case 'd':
        result->vt = VT_R8;
        result->dblVal = arg.d;
        break;
    case 't':
        result->vt = VT_BSTR;
        result->bstrVal = arg.b;
        break;
    default:
        break;
    }
}

} // namespace

HRESULT CPiastre::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID /*lcid*/,
                                DISPID* rgDispId) {
    if (rgszNames == nullptr || rgDispId == nullptr) {
        return E_POINTER;
    }
    if (!(riid == IID_NULL)) {
        return DISP_E_UNKNOWNINTERFACE;
    }
    if (cNames == 0) {
        return E_INVALIDARG;
    }
    for (UINT i = 0; i < cNames; ++i) {
        rgDispId[i] = DISPID_UNKNOWN;
    }
    if (rgszNames[0] == nullptr) {
        return DISP_E_UNKNOWNNAME;
    }
    try {
        rgDispId[0] = FindName(rgszNames[0]);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    if (rgDispId[0] == DISPID_UNKNOWN) {
        return DISP_E_UNKNOWNNAME;
    }
    // Parameters are passed by position only: no parameter names.
    return cNames == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT CPiastre::Invoke(DISPID dispIdMember, REFIID riid, LCID /*lcid*/, WORD wFlags,
                         DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* /*pExcepInfo*/,
                         UINT* puArgErr) {
    if (!(riid == IID_NULL)) {
        return DISP_E_UNKNOWNINTERFACE;
    }
    if (pDispParams == nullptr || (pDispParams->cArgs > 0 && pDispParams->rgvarg == nullptr) ||
        (pDispParams->cNamedArgs > 0 && pDispParams->rgdispidNamedArgs == nullptr)) {
        return E_INVALIDARG;
    }
    if (dispIdMember < 0 || dispIdMember > kMaxDispid) {
        return DISP_E_MEMBERNOTFOUND;
    }
    const DispidRows& rows = RowsByDispid()[static_cast<std::size_t>(dispIdMember)];
    int row = -1;
    const bool put = (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    if (put) {
        row = rows.put;
    } else if ((wFlags & DISPATCH_METHOD) != 0 && rows.method >= 0) {
        row = rows.method;
    } else if ((wFlags & DISPATCH_PROPERTYGET) != 0 || (wFlags & DISPATCH_METHOD) != 0) {
        // A get may also be called as a method (as scripting callers do).
        row = rows.get;
    }
    if (row < 0) {
        return DISP_E_MEMBERNOTFOUND;
    }
    const PiastreMember& m = kPiastreMembers[row];

    // A put names its value DISPID_PROPERTYPUT; nothing else is named.
    if (put) {
        if (pDispParams->cNamedArgs != 1 || pDispParams->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT) {
            return pDispParams->cNamedArgs == 0 ? DISP_E_PARAMNOTFOUND : DISP_E_NONAMEDARGS;
        }
    } else if (pDispParams->cNamedArgs != 0) {
        return DISP_E_NONAMEDARGS;
    }
    const UINT count = pDispParams->cArgs;
    unsigned n = 0;
    while (m.params[n] != '\0') {
        ++n;
    }
    if (count != n || n > kMaxArgs) {
        return DISP_E_BADPARAMCOUNT;
    }

    std::array<MemberArg, kMaxArgs + 1> args{};
    for (unsigned i = 0; i < n; ++i) {
        // Parameter i is the i-th from the end of rgvarg.
        const UINT position = count - 1 - i;
        const HRESULT hr = Coerce(pDispParams->rgvarg[position], m.params[i], args[i]);
        if (FAILED(hr)) {
            if (puArgErr != nullptr) {
                *puArgErr = position;
            }
            return hr;
        }
    }
    const HRESULT hr = m.call(this, args.data());
    if (FAILED(hr)) {
        return hr;
    }
    if (m.out != 0) {
        StoreResult(args[n], m.out, pVarResult);
    }
    return S_OK;
}

} // namespace ostrel
