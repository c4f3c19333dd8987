#include "platecalc/comlite/ClientKit.h"

#include "platecalc/comlite/ClassRegistry.h"

#include <dlfcn.h>
#include <map>

namespace ostrel {

namespace {

struct Library {
    void* handle = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
};

// Loaded libraries by absolute path.
std::map<std::string, Library>& Loaded() {
    static std::map<std::string, Library> loaded;
    return loaded;
}

HRESULT LoadRegistry(RegKey& root) {
    return LoadClassRegistry(ClassRegistryPath(), root, false) == S_OK ? S_OK : REGDB_E_CLASSNOTREG;
}

const RegValue* DefaultString(const RegKey* key) {
    if (key == nullptr) {
        return nullptr;
    }
    const RegValue* v = key->value("");
    return v != nullptr && v->type == RegValue::Type::String ? v : nullptr;
}

HRESULT LoadServerLibrary(const std::string& path, Library*& out) {
    auto& loaded = Loaded();
    const auto it = loaded.find(path);
    if (it != loaded.end()) {
        out = &it->second;
        return S_OK;
    }
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return CO_E_DLLNOTFOUND;
    }
    Library lib;
    lib.handle = handle;
    lib.getClassObject = reinterpret_cast<DllGetClassObjectFn>(::dlsym(handle, "DllGetClassObject"));
    lib.canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(::dlsym(handle, "DllCanUnloadNow"));
    if (lib.getClassObject == nullptr) {
        ::dlclose(handle);
        return CO_E_ERRORINDLL;
    }
    out = &loaded.emplace(path, lib).first->second;
    return S_OK;
}

} // namespace

HRESULT CLSIDFromProgID(std::string_view progId, CLSID& clsid) {
    RegKey root;
    if (FAILED(LoadRegistry(root))) {
        return REGDB_E_CLASSNOTREG;
    }
    if (!IsValidKeyName(progId)) {
        return CO_E_CLASSSTRING;
    }
    const RegKey* key = root.child(progId);
    if (key == nullptr) {
        return CO_E_CLASSSTRING;
    }
    // The current version's key, when it names one that exists.
    if (const RegValue* curVer = DefaultString(key->child("CurVer"))) {
        if (IsValidKeyName(curVer->text)) {
            if (const RegKey* current = root.child(curVer->text)) {
                if (DefaultString(current->child("CLSID")) != nullptr) {
                    key = current;
                }
            }
        }
    }
    const RegValue* text = DefaultString(key->child("CLSID"));
    if (text == nullptr || !GuidFromString(text->text, clsid)) {
        return CO_E_CLASSSTRING;
    }
    return S_OK;
}

HRESULT InprocServerPath(REFCLSID clsid, std::string& path) {
    RegKey root;
    if (FAILED(LoadRegistry(root))) {
        return REGDB_E_CLASSNOTREG;
    }
    const RegKey* classes = root.child("CLSID");
    const RegKey* cls = classes != nullptr ? classes->child(GuidToString(clsid)) : nullptr;
    const RegValue* server = cls != nullptr ? DefaultString(cls->child("InprocServer32")) : nullptr;
    if (server == nullptr || server->text.empty()) {
        return REGDB_E_CLASSNOTREG;
    }
    // Only an absolute path is loaded: a relative one would depend on the
    // current folder and the loader's search path.
    if (server->text.front() != '/') {
        return CO_E_DLLNOTFOUND;
    }
    path = server->text;
    return S_OK;
}

HRESULT CoGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    if (ppv == nullptr) {
        return E_POINTER;
    }
    *ppv = nullptr;
    std::string path;
    HRESULT hr = InprocServerPath(clsid, path);
    if (FAILED(hr)) {
        return hr;
    }
    Library* lib = nullptr;
    hr = LoadServerLibrary(path, lib);
    if (FAILED(hr)) {
        return hr;
    }
    return lib->getClassObject(clsid, riid, ppv);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, REFIID riid, void** ppv) {
    if (ppv == nullptr) {
        return E_POINTER;
    }
    *ppv = nullptr;
    IClassFactory* factory = nullptr;
    HRESULT hr = CoGetClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr)) {
        return hr;
    }
    hr = factory->CreateInstance(outer, riid, ppv);
    factory->Release();
    return hr;
}

void CoFreeUnusedLibraries() {
    auto& loaded = Loaded();
    for (auto it = loaded.begin(); it != loaded.end();) {
        const Library& lib = it->second;
        if (lib.canUnloadNow != nullptr && lib.canUnloadNow() == S_OK) {
            ::dlclose(lib.handle);
            it = loaded.erase(it);
        } else {
            ++it;
        }
    }
}

int LoadedLibraryCount() {
    return static_cast<int>(Loaded().size());
}

} // namespace ostrel
