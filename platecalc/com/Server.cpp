// The server module: the four exported entry points, the module's lock
// count and the cached class factory of class Piastre.
#include "platecalc/com/ComObject.h"
#include "platecalc/com/Piastre.h"
#include "platecalc/com/Registrar.h"
#include "platecalc/comlite/Identifiers.h"

#include <new>

namespace ostrel {

namespace {

// Live objects plus LockServer locks (and outside references on the cached
// factory). Not atomic: the module is used by one thread at a time.
long lockCount = 0;

// The standard class factory of Piastre. The module keeps one reference in
// its cache; every reference beyond that one is a client's, and while a
// client holds it the module stays locked (the client will call through it).
class ClassFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
        if (ppvObject == nullptr) {
            return E_POINTER;
        }
        if (riid == IID_IUnknown || riid == IID_IClassFactory) {
            *ppvObject = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *ppvObject = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override {
        if (++count_ == 2) {
            ModuleLock();
        }
        return count_;
    }
    ULONG Release() override {
        const ULONG left = --count_;
        if (left == 1) {
            ModuleUnlock();
        } else if (left == 0) {
            delete this;
        }
        return left;
    }
    HRESULT CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObject) override {
        return CreateComObject<CPiastre>(pUnkOuter, riid, ppvObject);
    }
    HRESULT LockServer(BOOL fLock) override {
        if (fLock != 0) {
            ModuleLock();
        } else {
            ModuleUnlock();
        }
        return S_OK;
    }

private:
    ULONG count_ = 0;
};

// The module's cache of the factory, released when the library unloads.
struct FactoryCache {
    ClassFactory* factory = nullptr;
    ~FactoryCache() {
        if (factory != nullptr) {
            factory->Release();
        }
    }
};
FactoryCache cache;

} // namespace

void ModuleLock() {
    ++lockCount;
}

void ModuleUnlock() {
    // A stray unlock must not make the module look unloadable while in use.
    if (lockCount > 0) {
        --lockCount;
    }
}

long ModuleLockCount() {
    return lockCount;
}

} // namespace ostrel

using namespace ostrel;

extern "C" {

[[gnu::visibility("default")]] HRESULT DllCanUnloadNow() {
    return ModuleLockCount() == 0 ? S_OK : S_FALSE;
}

[[gnu::visibility("default")]] HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv) {
    if (ppv == nullptr) {
        return E_POINTER;
    }
    *ppv = nullptr;
    if (!(rclsid == CLSID_Piastre)) {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    if (cache.factory == nullptr) {
        auto* factory = new (std::nothrow) ClassFactory();
        if (factory == nullptr) {
            return E_OUTOFMEMORY;
        }
        factory->AddRef();
        cache.factory = factory;
    }
    return cache.factory->QueryInterface(riid, ppv);
}

[[gnu::visibility("default")]] HRESULT DllRegisterServer() {
    return RegisterServer();
}

[[gnu::visibility("default")]] HRESULT DllUnregisterServer() {
    return UnregisterServer();
}

} // extern "C"
