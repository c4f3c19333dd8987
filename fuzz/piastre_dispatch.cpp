// A Piastre object of libostrel driven through IDispatch, as a scripting
// client drives it: each line of the input is a put, a get or a call by
// member name (any case) or by dispid, with numbers, NaN, infinities, huge and
// negative values, texts empty or long, and arguments of the wrong kind or
// count; then Selezione and the reading of every result member. Besides the
// sanitizers, each call is held to the interface's promises: a name resolves
// exactly when a member has it, a call whose arguments fit answers S_OK with
// an output of the member's type, one that does not fit answers the dispatch
// code of its first bad argument and stores nothing, a get returns what was
// put, and Selezione answers a count or one of its codes with the fields it
// always writes.
//
// Lines (CR and blanks around them dropped; blank lines and '#' comments
// skipped):
//   Name=value            put
//   Name(a, b)=value      put with leading arguments
//   Name(a, b) or Name    method, or get where the member has no method
// Name may be @dispid. A value is a number (a whole number of 16 bits goes as
// VT_I2, of 32 bits as VT_I4, anything else as VT_R8: nan, inf, 1e400), a
// text in double quotes, ~N for a text of N characters, nothing (VT_EMPTY),
// any other word (a text); a leading & passes it by reference.
#include "fuzz/FuzzSupport.h"
#include "platecalc/comlite/Identifiers.h"
#include "platecalc/comlite/PiastreMembers.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace ostrel;

extern "C" HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv);

namespace {

constexpr DISPID kSelezione = 78;
constexpr std::size_t kMaxLines = 256;
constexpr int kMaxSelezioni = 2; // besides the one at the end
constexpr std::size_t kMaxText = 1 << 20;

// The rows of the member table by dispid and kind.
struct Rows {
    const PiastreMember* get = nullptr;
    const PiastreMember* put = nullptr;
    const PiastreMember* method = nullptr;
};

const Rows* RowsOf(DISPID dispid) {
    static const std::vector<Rows> rows = [] {
        std::vector<Rows> r(256);
        for (const PiastreMember& m : kPiastreMembers) {
            Rows& d = r[std::size_t(m.dispid)];
            (m.kind == MemberKind::Get ? d.get : m.kind == MemberKind::Put ? d.put : d.method) = &m;
        }
        return r;
    }();
    return dispid >= 0 && dispid < 256 ? &rows[std::size_t(dispid)] : nullptr;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The member a name stands for, compared without case; DISPID_UNKNOWN if none.
DISPID ExpectedDispid(std::string_view name) {
    for (const PiastreMember& m : kPiastreMembers) {
        const std::string_view n = m.name;
        if (n.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < n.size() && same; ++i)
            same = Lower(n[i]) == Lower(name[i]);
        if (same) return m.dispid;
    }
    return DISPID_UNKNOWN;
}

// One argument: the variant and what it holds by reference.
struct Arg {
    VARIANT v{};
    VARIANT target{}; // the referenced value of a by-reference argument
    bool byRef = false;
    std::u16string text;

    Arg() = default;
    Arg(const Arg&) = delete;
    Arg& operator=(const Arg&) = delete;
    ~Arg() {
        VariantClear(&v);
        VariantClear(&target);
    }
    // The value's variant as Invoke sees it.
    const VARIANT& value() const { return byRef ? target : v; }
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

void SetText(VARIANT& v, std::string_view utf8) {
    v.vt = VT_BSTR;
    v.bstrVal = BstrFromUtf8(utf8);
}

// Fills an argument from its text.
void Parse(std::string_view s, Arg& a) {
    s = Trim(s);
    VariantInit(&a.v);
    VariantInit(&a.target);
    VARIANT& v = a.v;
    if (!s.empty() && s.front() == '&') {
        a.byRef = true;
        s = Trim(s.substr(1));
    }
    VARIANT& value = a.byRef ? a.target : a.v;
    if (s.empty()) {
        value.vt = VT_EMPTY;
    } else if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        SetText(value, s.substr(1, s.size() - 2));
    } else if (s.front() == '~') {
        const std::size_t n =
            std::min<std::size_t>(std::strtoul(std::string(s.substr(1)).c_str(), nullptr, 10), kMaxText);
        SetText(value, std::string(n, 'x'));
    } else {
        const std::string t(s);
        char* end = nullptr;
        errno = 0;
        const long long whole = std::strtoll(t.c_str(), &end, 10);
        if (end == t.c_str() + t.size() && errno == 0 && whole >= -32768 && whole <= 32767) {
            value.vt = VT_I2;
            value.iVal = SHORT(whole);
        } else if (end == t.c_str() + t.size() && errno == 0 && whole >= INT32_MIN && whole <= INT32_MAX) {
            value.vt = VT_I4;
            value.lVal = LONG(whole);
        } else {
            const double d = std::strtod(t.c_str(), &end);
            if (end == t.c_str() + t.size()) {
                value.vt = VT_R8;
                value.dblVal = d;
            } else {
                SetText(value, s);
            }
        }
    }
    if (a.byRef) {
        v.vt = VARTYPE(VT_BYREF | a.target.vt);
        v.byref = a.target.vt == VT_BSTR ? static_cast<void*>(&a.target.bstrVal) : &a.target.iVal;
        if (a.target.vt == VT_EMPTY) v.vt = VT_EMPTY; // no reference to nothing
    }
}

// What Invoke must answer for this argument in a parameter of type t ('s' or
// 'd'), with the value the member then receives.
HRESULT ExpectedCoercion(const VARIANT& v, char t, MemberArg& out) {
    switch (v.vt) {
    case VT_I2:
        out.s = v.iVal;
        out.d = v.iVal;
        return S_OK;
    case VT_I4:
        out.d = v.lVal;
        if (t == 's' && (v.lVal < -32768 || v.lVal > 32767)) return DISP_E_OVERFLOW;
        out.s = SHORT(v.lVal);
        return S_OK;
    case VT_R8: {
        out.d = v.dblVal;
        if (t == 'd') return S_OK;
        if (!std::isfinite(v.dblVal)) return DISP_E_OVERFLOW;
        const double r = std::nearbyint(v.dblVal);
        if (r < -32768 || r > 32767) return DISP_E_OVERFLOW;
        out.s = SHORT(r);
        return S_OK;
    }
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

// Checks an output variant against the member's output type and frees it.
void CheckOutput(VARIANT& result, char type, const char* name) {
    const VARTYPE want = type == 's' ? VT_I2 : type == 'd' ? VT_R8 : VT_BSTR;
    zanfuzz::check(result.vt == want, "a member answers an output of another type",
                   QString::fromLatin1(name));
    if (result.vt == VT_BSTR && result.bstrVal != nullptr) {
        // Every character readable up to the terminating zero its length gives.
        const UINT n = SysStringLen(result.bstrVal);
        volatile char16_t sink = 0;
        for (UINT i = 0; i < n; ++i)
            sink = result.bstrVal[i];
        (void)sink;
        zanfuzz::check(result.bstrVal[n] == u'\0', "a text output has no terminating zero",
                       QString::fromLatin1(name));
    }
    VariantClear(&result);
}

struct Called {
    HRESULT hr;
    UINT argErr;
    VARIANT result;
};

Called Invoke(IDispatch* d, DISPID dispid, WORD flags, std::vector<VARIANT>& reversed) {
    DISPID named = DISPID_PROPERTYPUT;
    const bool put = (flags & DISPATCH_PROPERTYPUT) != 0;
    DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), put ? &named : nullptr,
                      UINT(reversed.size()), put ? 1u : 0u};
    Called c{};
    c.argErr = 0xFFFFFFFFu;
    VariantInit(&c.result);
    c.hr = d->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, put ? nullptr : &c.result,
                     nullptr, &c.argErr);
    return c;
}

// A get of a member without arguments, checked to answer S_OK; its value.
VARIANT Get(IDispatch* d, DISPID dispid) {
    std::vector<VARIANT> none;
    Called c = Invoke(d, dispid, DISPATCH_PROPERTYGET, none);
    zanfuzz::check(c.hr == S_OK, "a get without arguments fails", QString::number(dispid));
    return c.result;
}

bool SameValue(const VARIANT& a, const VARIANT& b) {
    if (a.vt != b.vt) return false;
    if (a.vt == VT_I2) return a.iVal == b.iVal;
    if (a.vt == VT_R8)
        return std::bit_cast<std::uint64_t>(a.dblVal) == std::bit_cast<std::uint64_t>(b.dblVal);
    return true;
}

SHORT GetShort(IDispatch* d, const char* name) {
    VARIANT v = Get(d, ExpectedDispid(name));
    zanfuzz::check(v.vt == VT_I2, "a short property is not a short", QString::fromLatin1(name));
    return v.iVal;
}

class Session {
public:
    explicit Session(IPiastre* p) : p_(p) {}

    void line(std::string_view text);
    void selezione();

private:
    void call(DISPID dispid, const char* name, std::vector<std::unique_ptr<Arg>>& args, const Arg* value);
    // Every get and method whose arguments are all shorts, with the indices and
    // second arguments given, and those without arguments.
    void readMembers(const std::vector<SHORT>& indices);

    IPiastre* p_;
    int selezioni_ = 0;
};

void Session::line(std::string_view text) {
    text = Trim(text);
    if (text.empty() || text.front() == '#') return;
    // Name, arguments in parentheses, = value.
    std::size_t nameEnd = 0;
    while (nameEnd < text.size() && text[nameEnd] != '(' && text[nameEnd] != '=')
        ++nameEnd;
    std::string name(Trim(text.substr(0, nameEnd)));
    std::vector<std::unique_ptr<Arg>> args;
    std::unique_ptr<Arg> value;
    std::size_t at = nameEnd;
    if (at < text.size() && text[at] == '(') {
        const std::size_t close = text.find(')', at);
        const std::string_view inner =
            text.substr(at + 1, close == std::string_view::npos ? std::string_view::npos : close - at - 1);
        if (!Trim(inner).empty()) {
            std::size_t from = 0;
            while (args.size() < 40) {
                const std::size_t comma = inner.find(',', from);
                args.push_back(std::make_unique<Arg>());
                Parse(inner.substr(from,
                                   comma == std::string_view::npos ? std::string_view::npos : comma - from),
                      *args.back());
                if (comma == std::string_view::npos) break;
                from = comma + 1;
            }
        }
        at = close == std::string_view::npos ? text.size() : close + 1;
    }
    at = text.find('=', at);
    if (at != std::string_view::npos) {
        value = std::make_unique<Arg>();
        Parse(text.substr(at + 1), *value);
    }

    DISPID dispid = DISPID_UNKNOWN;
    if (!name.empty() && name.front() == '@') {
        dispid = DISPID(std::strtol(name.c_str() + 1, nullptr, 10));
    } else {
        // The name as a client passes it: UTF-16, ending at its first zero.
        BSTR wide = BstrFromUtf8(name);
        const std::string seen(name.c_str());
        LPOLESTR names[] = {wide};
        DISPID got = 12345;
        const HRESULT hr = p_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &got);
        SysFreeString(wide);
        const bool ascii = std::all_of(seen.begin(), seen.end(), [](char c) { return (c & 0x80) == 0; });
        const DISPID expected = ascii ? ExpectedDispid(seen) : DISPID_UNKNOWN;
        zanfuzz::check(expected == DISPID_UNKNOWN ? hr == DISP_E_UNKNOWNNAME && got == DISPID_UNKNOWN
                                                  : hr == S_OK && got == expected,
                       "GetIDsOfNames resolves a name wrongly", QString::fromStdString(seen));
        if (hr != S_OK) return;
        dispid = got;
    }
    call(dispid, name.c_str(), args, value.get());
}

void Session::call(DISPID dispid, const char* name, std::vector<std::unique_ptr<Arg>>& args,
                   const Arg* value) {
    const Rows* rows = RowsOf(dispid);
    const bool put = value != nullptr;
    const PiastreMember* m = nullptr;
    if (rows != nullptr) m = put ? rows->put : rows->method != nullptr ? rows->method : rows->get;
    if (dispid == kSelezione && !put && m != nullptr) {
        if (selezioni_ >= kMaxSelezioni) return;
        if (args.empty()) {
            selezione();
            return;
        }
    }
    // The arguments in call order, the value last; Invoke takes them reversed.
    std::vector<const Arg*> ordered;
    for (const auto& a : args)
        ordered.push_back(a.get());
    if (put) ordered.push_back(value);
    std::vector<VARIANT> reversed;
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it)
        reversed.push_back((*it)->v);

    // What the call must answer.
    HRESULT expected = S_OK;
    UINT expectedArgErr = 0xFFFFFFFFu;
    std::vector<MemberArg> coerced(ordered.size() + 1);
    const std::size_t n = m != nullptr ? std::strlen(m->params) : 0;
    if (m == nullptr)
        expected = DISP_E_MEMBERNOTFOUND;
    else if (ordered.size() != n)
        expected = DISP_E_BADPARAMCOUNT;
    else
        for (std::size_t i = 0; i < n && expected == S_OK; ++i) {
            expected = ExpectedCoercion(ordered[i]->value(), m->params[i], coerced[i]);
            if (expected != S_OK) expectedArgErr = UINT(n - 1 - i);
        }

    // A put of an input property with a get: the value before, to see that a
    // refused put stores nothing and an accepted one reads back.
    const bool plainInput = put && m != nullptr && n == 1 && rows->get != nullptr &&
                            rows->get->params[0] == '\0' && std::strcmp(m->name, "TipoFiancoChanged") != 0;
    VARIANT before{};
    if (plainInput) before = Get(p_, dispid);

    const WORD flags = put ? DISPATCH_PROPERTYPUT : WORD(DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    Called c = Invoke(p_, dispid, flags, reversed);
    const QString what =
        QString::fromLatin1(name) + QStringLiteral(" (") + QString::number(dispid) + QStringLiteral(")");
    // A member may refuse arguments outside its range, except the plain puts
    // and gets of the inputs, which neither check nor refuse.
    const bool plain = m != nullptr && (m->kind == MemberKind::Put ? n == 1 : n == 0);
    if (c.hr == E_INVALIDARG && expected == S_OK && !plain) {
        zanfuzz::check(c.result.vt == VT_EMPTY, "a refusing member answers an output", what);
    } else {
        zanfuzz::check(c.hr == expected, "Invoke answers other than its arguments ask", what);
    }
    if (expected != S_OK && expectedArgErr != 0xFFFFFFFFu)
        zanfuzz::check(c.argErr == expectedArgErr, "Invoke names a wrong bad argument", what);
    if (c.hr == S_OK && !put) CheckOutput(c.result, m->out, m->name);
    if (plainInput) {
        VARIANT after = Get(p_, dispid);
        if (c.hr != S_OK) {
            zanfuzz::check(SameValue(before, after), "a refused put changed the property", what);
        } else {
            VARIANT want{};
            want.vt = rows->get->out == 's' ? VT_I2 : VT_R8;
            if (want.vt == VT_I2)
                want.iVal = coerced[0].s;
            else
                want.dblVal = coerced[0].d;
            zanfuzz::check(SameValue(want, after), "a get does not return what was put", what);
        }
    }
    if (dispid == kSelezione && !put) ++selezioni_;
}

void Session::readMembers(const std::vector<SHORT>& indices) {
    static const SHORT kSeconds[] = {0, 1, 13, 14, -1, 32767};
    for (const PiastreMember& m : kPiastreMembers) {
        if (m.kind == MemberKind::Put || m.dispid == kSelezione) continue;
        const std::size_t n = std::strlen(m.params);
        if (std::strspn(m.params, "s") != n) continue;
        const std::vector<SHORT> none{0};
        for (SHORT index : n == 0 ? none : indices) {
            for (std::size_t k = 0; k < (n >= 2 ? std::size(kSeconds) : 1); ++k) {
                std::vector<VARIANT> reversed(n);
                for (std::size_t i = 0; i < n; ++i) {
                    VARIANT& v = reversed[n - 1 - i];
                    v.vt = VT_I2;
                    v.iVal = i == 0 ? index : kSeconds[k];
                }
                const WORD flags = m.kind == MemberKind::Method ? DISPATCH_METHOD : DISPATCH_PROPERTYGET;
                Called c = Invoke(p_, m.dispid, flags, reversed);
                const QString what =
                    QString::fromLatin1(m.name) + QStringLiteral(" ") + QString::number(index);
                // Outside its range a member refuses with E_INVALIDARG and
                // answers nothing; a get without arguments, or an indexed one
                // for a slot 0 to 3, answers.
                const bool answers =
                    m.kind == MemberKind::Get && (n == 0 || (n == 1 && index >= 0 && index < 4));
                if (c.hr == E_INVALIDARG && !answers) {
                    zanfuzz::check(c.result.vt == VT_EMPTY, "a refusing member answers an output", what);
                    continue;
                }
                zanfuzz::check(c.hr == S_OK, "a member answers other than S_OK or E_INVALIDARG", what);
                CheckOutput(c.result, m.out, m.name);
            }
        }
    }
}

void Session::selezione() {
    ++selezioni_;
    std::vector<VARIANT> none;
    Called c = Invoke(p_, kSelezione, DISPATCH_METHOD, none);
    zanfuzz::check(c.hr == S_OK && c.result.vt == VT_I2, "Selezione does not answer a short");
    const SHORT value = c.result.iVal;
    const bool count = value >= 0 && value <= 500;
    static const SHORT kCodes[] = {-1, 900, 901, 902, 903, 904, 905, 906, 913, 915, 917, 922};
    zanfuzz::check(count || std::find(std::begin(kCodes), std::end(kCodes), value) != std::end(kCodes),
                   "Selezione answers neither a count nor a code", QString::number(value));
    // What every call writes.
    zanfuzz::check(GetShort(p_, "Precision") == 1, "Precision does not read 1 after Selezione");
    zanfuzz::check(GetShort(p_, "anno_DLL") == 25 && GetShort(p_, "mese_DLL") == 5 &&
                       GetShort(p_, "giorno_DLL") == 21,
                   "Selezione does not write the release date");
    const SHORT mode = GetShort(p_, "SelezioneVerifica");
    if (mode != 1 && mode != 2) zanfuzz::check(value == 0, "Selezione of no mode answers other than 0");
    // -1 refuses inputs that cannot be calculated before anything is written.
    if (mode == 1 && value != -1)
        zanfuzz::check(GetShort(p_, "NrApp_AHU") == 1, "a free selection leaves NrApp_AHU other than 1");
    if (value > 900) {
        VARIANT eta = Get(p_, ExpectedDispid("Eta_dry_Qae_bal"));
        zanfuzz::check(eta.vt == VT_R8 && eta.dblVal == 0, "a failed Selezione leaves Eta_dry_Qae_bal");
    }
    // Every result member, for the records found and past them.
    std::vector<SHORT> indices = {0, -1, 500, 32767, -32768};
    if (count && value > 1) indices.push_back(SHORT(value - 1));
    if (count && value < 500) indices.push_back(value);
    readMembers(indices);
}

IPiastre* NewPiastre() {
    void* f = nullptr;
    zanfuzz::check(DllGetClassObject(CLSID_Piastre, IID_IClassFactory, &f) == S_OK && f != nullptr,
                   "no class factory");
    auto* factory = static_cast<IClassFactory*>(f);
    void* obj = nullptr;
    zanfuzz::check(factory->CreateInstance(nullptr, IID_IPiastre, &obj) == S_OK && obj != nullptr,
                   "no Piastre object");
    factory->Release();
    return static_cast<IPiastre*>(obj);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    IPiastre* p = NewPiastre();
    {
        Session s(p);
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        std::size_t from = 0, lines = 0;
        while (from <= text.size() && lines++ < kMaxLines) {
            const std::size_t end = text.find('\n', from);
            s.line(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
            if (end == std::string_view::npos) break;
            from = end + 1;
        }
        s.selezione();
    }
    zanfuzz::check(p->Release() == 0, "the last Release leaves a reference");
    return 0;
}
