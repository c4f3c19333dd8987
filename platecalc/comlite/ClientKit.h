#pragma once
// The client side of the contract: finds a class in the class registry,
// loads its library and creates objects through the library's class
// factory.
//
//   CLSID clsid;
//   ostrel::CLSIDFromProgID("Ostrel.Piastre", clsid);
//   ostrel::IPiastre* p = nullptr;
//   ostrel::CoCreateInstance(clsid, nullptr, ostrel::IID_IPiastre, reinterpret_cast<void**>(&p));
//   ...
//   p->Release();
//   ostrel::CoFreeUnusedLibraries();
//
// A library stays loaded while it says it cannot unload (objects alive,
// server locks, factories held); CoFreeUnusedLibraries unloads those that
// can. Not thread-safe: one caller thread, as the module expects.

#include "platecalc/comlite/ComLite.h"

#include <string>
#include <string_view>

namespace ostrel {

// The class of a ProgID. A ProgID whose key has CurVer stands for the
// ProgID named there (the current version), whose CLSID is taken.
// REGDB_E_CLASSNOTREG when the class registry is missing or unreadable,
// CO_E_CLASSSTRING when it holds no such ProgID or a malformed CLSID.
HRESULT CLSIDFromProgID(std::string_view progId, CLSID& clsid);

// The library registered for a class (InprocServer32). REGDB_E_CLASSNOTREG
// when the class has none; CO_E_DLLNOTFOUND when the path is not absolute.
HRESULT InprocServerPath(REFCLSID clsid, std::string& path);

// The class factory's interface `riid` of a class, its library loaded first
// when needed.
HRESULT CoGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);

// A new object of a class, plain (outer null) or aggregated in `outer`.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, REFIID riid, void** ppv);

// Unloads every loaded library whose DllCanUnloadNow answers S_OK.
void CoFreeUnusedLibraries();

// Libraries loaded through this kit and not yet unloaded.
int LoadedLibraryCount();

} // namespace ostrel
