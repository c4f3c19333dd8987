// IPiastre calls as a client makes them: a put through the virtual table, and
// the same put through IDispatch by dispid and by name (name lookup included).
#include "platecalc/comlite/Identifiers.h"
#include "platecalc/comlite/Piastre.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

using namespace ostrel;

namespace {

// The staged library beside the benchmark's build folder.
std::string StagedLibrary() {
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string();
    dir = dir.substr(0, dir.find_last_of('/')); // benchmarks/
    dir = dir.substr(0, dir.find_last_of('/')); // the build folder
    return dir + "/stage/libostrel.so";
}

// One object for the whole program; the library stays loaded.
IPiastre* Object() {
    static IPiastre* object = [] {
        IPiastre* p = nullptr;
        void* handle = dlopen(StagedLibrary().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            std::fprintf(stderr, "cannot load %s\n", StagedLibrary().c_str());
            return p;
        }
        auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
        IClassFactory* factory = nullptr;
        if (get == nullptr ||
            get(CLSID_Piastre, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK) {
            return p;
        }
        factory->CreateInstance(nullptr, IID_IPiastre, reinterpret_cast<void**>(&p));
        factory->Release();
        return p;
    }();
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
