#pragma once
// A Piastre object as a client gets one: the staged library loaded with
// dlopen and the object made by its class factory.
#include "platecalc/comlite/Identifiers.h"
#include "platecalc/comlite/Piastre.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace ostrel {

// The staged library beside the benchmark's build folder.
inline std::string StagedLibrary() {
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string();
    dir = dir.substr(0, dir.find_last_of('/')); // benchmarks/
    dir = dir.substr(0, dir.find_last_of('/')); // the build folder
    return dir + "/stage/libostrel.so";
}

// A new object of the loaded library, or null. The library stays loaded.
inline IPiastre* NewPiastreObject() {
    void* handle = dlopen(StagedLibrary().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", StagedLibrary().c_str());
        return nullptr;
    }
    auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    IClassFactory* factory = nullptr;
    if (get == nullptr || get(CLSID_Piastre, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK) {
        return nullptr;
    }
    IPiastre* p = nullptr;
    factory->CreateInstance(nullptr, IID_IPiastre, reinterpret_cast<void**>(&p));
    factory->Release();
    return p;
}

} // namespace ostrel
