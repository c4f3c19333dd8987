#pragma once
// The object base of the module's classes. A class that derives from one
// interface chain (IPiastre : IDispatch : IUnknown, say) gets its IUnknown
// from ComObject: a plain, non-atomic reference count, the module's object
// count that DllCanUnloadNow consults, QueryInterface answering IUnknown and
// the interfaces the class names, and aggregation by the standard rules.
//
// Aggregation: every object carries an inner, non-delegating unknown. A
// plain object uses it as its controlling unknown; an aggregated one
// delegates AddRef, Release and QueryInterface to the outer object, which
// holds the inner unknown (and is not referenced back, so no cycle).
//
// Objects are made by CreateComObject, which starts the count at 0 and
// lets QueryInterface raise it; they destroy themselves on the last Release.

#include "platecalc/comlite/ComLite.h"

#include <new>

namespace ostrel {

// The module's lock count: live objects plus IClassFactory::LockServer locks.
void ModuleLock();
void ModuleUnlock();
long ModuleLockCount();

template <class Primary, const IID&... Iids> class ComObject : public Primary {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    // The delegating unknown: the controlling unknown answers.
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
        return controlling_->QueryInterface(riid, ppvObject);
    }
    ULONG AddRef() override { return controlling_->AddRef(); }
    ULONG Release() override { return controlling_->Release(); }

    // The non-delegating unknown (what an outer object holds).
    IUnknown* InnerUnknown() { return &inner_; }

    // Used by CreateComObject before the object is handed out.
    void AttachOuter(IUnknown* outer) { controlling_ = outer != nullptr ? outer : &inner_; }

protected:
    ComObject() : inner_(this), controlling_(&inner_) { ModuleLock(); }
    virtual ~ComObject() { ModuleUnlock(); }

private:
    static bool Answers(REFIID riid) { return ((riid == Iids) || ...); }

    struct Inner final : IUnknown {
        explicit Inner(ComObject* owner) : owner_(owner) {}
        HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
            if (ppvObject == nullptr) {
                return E_POINTER;
            }
            if (riid == IID_IUnknown) {
                *ppvObject = static_cast<IUnknown*>(this);
                AddRef();
                return S_OK;
            }
            if (Answers(riid)) {
                *ppvObject = static_cast<Primary*>(owner_);
                owner_->AddRef();
                return S_OK;
            }
            *ppvObject = nullptr;
            return E_NOINTERFACE;
        }
        ULONG AddRef() override { return ++count_; }
        ULONG Release() override {
            const ULONG left = --count_;
            if (left == 0) {
                delete owner_;
            }
            return left;
        }
        ComObject* owner_;
        ULONG count_ = 0;
    };

    Inner inner_;
    IUnknown* controlling_;
};

// A ComObject whose primary interface derives from IDispatch: it serves no
// type information (members are reached through GetIDsOfNames and Invoke).
template <class Primary, const IID&... Iids> class DispatchObject : public ComObject<Primary, Iids...> {
public:
    HRESULT GetTypeInfoCount(UINT* pctinfo) override {
        if (pctinfo == nullptr) {
            return E_POINTER;
        }
        *pctinfo = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override {
        if (ppTInfo == nullptr) {
            return E_POINTER;
        }
        *ppTInfo = nullptr;
        return DISP_E_BADINDEX;
    }
};

// Creates a T (a ComObject) plain or aggregated in `outer` and returns its
// `riid`. An aggregated object may only be asked for IUnknown.
template <class T> HRESULT CreateComObject(IUnknown* outer, REFIID riid, void** ppvObject) {
    if (ppvObject == nullptr) {
        return E_POINTER;
    }
    *ppvObject = nullptr;
    if (outer != nullptr && !(riid == IID_IUnknown)) {
        return CLASS_E_NOAGGREGATION;
    }
    T* object = nullptr;
    try {
        object = new T();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    object->AttachOuter(outer);
    IUnknown* inner = object->InnerUnknown();
    // The count is 0 here: a failed query destroys the object at once.
    inner->AddRef();
    const HRESULT hr = inner->QueryInterface(riid, ppvObject);
    inner->Release();
    return hr;
}

} // namespace ostrel
