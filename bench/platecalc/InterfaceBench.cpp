// IPiastre calls as a client makes them: a put through the virtual table, and
// the same put through IDispatch by dispid and by name (name lookup included).
#include "PiastreObject.h"

#include <benchmark/benchmark.h>

using namespace ostrel;

namespace {

// One object for the whole program.
IPiastre* Object() {
    static IPiastre* object = NewPiastreObject();
    return object;
}

// The object, or null with the benchmark skipped.
IPiastre* ObjectFor(benchmark::State& state) {
    IPiastre* p = Object();
    if (p == nullptr) state.SkipWithError("no Piastre object");
    return p;
}

HRESULT PutByDispid(IPiastre* p, DISPID id, double value) {
    VARIANT arg{};
    arg.vt = VT_R8;
    arg.dblVal = value;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&arg, &named, 1, 1};
    return p->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                     nullptr);
}

void BM_VtablePut(benchmark::State& state) {
    IPiastre* p = ObjectFor(state);
    if (p == nullptr) return;
    double v = 1000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p->put_PortataAriaRinnovo(v));
        v += 1.0;
    }
}
BENCHMARK(BM_VtablePut);

void BM_InvokePutByDispid(benchmark::State& state) {
    IPiastre* p = ObjectFor(state);
    if (p == nullptr) return;
    double v = 1000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PutByDispid(p, 10, v));
        v += 1.0;
    }
}
BENCHMARK(BM_InvokePutByDispid);

void BM_InvokePutByName(benchmark::State& state) {
    IPiastre* p = ObjectFor(state);
    if (p == nullptr) return;
    // A member late in the table: the name search goes a long way.
    std::u16string name = u"f_cambio";
    double v = 1.0;
    for (auto _ : state) {
        LPOLESTR names[] = {name.data()};
        DISPID id = DISPID_UNKNOWN;
        p->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
        benchmark::DoNotOptimize(PutByDispid(p, id, v));
        v += 0.001;
    }
}
BENCHMARK(BM_InvokePutByName);

} // namespace
