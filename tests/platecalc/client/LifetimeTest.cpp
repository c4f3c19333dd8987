// Class factory, object lifetime, QueryInterface and aggregation of
// libostrel, seen through its entry points and the standard interfaces.
#include "platecalc/comlite/Identifiers.h"
#include "platecalc/comlite/Piastre.h"
#include "tests/platecalc/support/OstrelClient.h"

#include <gtest/gtest.h>

using namespace ostrel;
using ostreltest::Create;
using ostreltest::Factory;
using ostreltest::Library;

namespace {

// Some interface the module does not implement.
constexpr IID kOtherIid = {0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};

HRESULT CanUnload() {
    return Library().canUnloadNow();
}

// An outer object aggregating a Piastre: counts its own references and the
// queries that reach it, and holds the inner unknown.
class Outer final : public IUnknown {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        ++queries;
        if (ppv == nullptr) {
            return E_POINTER;
        }
        if (riid == IID_IUnknown) {
            *ppv = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        // Interfaces of the aggregated object are answered by it.
        return inner != nullptr ? inner->QueryInterface(riid, ppv) : E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }

    IUnknown* inner = nullptr;
    ULONG count = 1;
    int queries = 0;
};

TEST(OstrelClassObject, IsCachedAndAnswersOnlyPiastre) {
    ASSERT_NE(Library().getClassObject, nullptr);
    IClassFactory* a = Factory();
    IClassFactory* b = Factory();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b) << "the second call returns the cached factory";
    void* unk = nullptr;
    EXPECT_EQ(Library().getClassObject(CLSID_Piastre, IID_IUnknown, &unk), S_OK);
    EXPECT_EQ(unk, static_cast<IUnknown*>(a));
    static_cast<IUnknown*>(unk)->Release();
    b->Release();

    void* p = &p;
    EXPECT_EQ(a->QueryInterface(kOtherIid, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(a->QueryInterface(IID_IClassFactory, nullptr), E_POINTER);
    a->Release();

    p = &p;
    EXPECT_EQ(Library().getClassObject(IID_IPiastre, IID_IClassFactory, &p), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Library().getClassObject(CLSID_Piastre, IID_IClassFactory, nullptr), E_POINTER);
    p = &p;
    EXPECT_EQ(Library().getClassObject(CLSID_Piastre, kOtherIid, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(CanUnload(), S_OK);
}

TEST(OstrelClassObject, CanUnloadNowFollowsObjectsLocksAndHeldFactories) {
    EXPECT_EQ(CanUnload(), S_OK);
    IClassFactory* factory = Factory();
    ASSERT_NE(factory, nullptr);
    // A client holding the factory will call through it: the module stays.
    EXPECT_EQ(CanUnload(), S_FALSE);
    EXPECT_EQ(factory->LockServer(1), S_OK);
    EXPECT_EQ(factory->LockServer(1), S_OK);
    factory->Release();
    EXPECT_EQ(CanUnload(), S_FALSE) << "two locks";
    factory = Factory();
    EXPECT_EQ(factory->LockServer(0), S_OK);
    EXPECT_EQ(factory->LockServer(0), S_OK);

    void* a = nullptr;
    void* b = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IPiastre, &a), S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, &b), S_OK);
    EXPECT_NE(a, b);
    factory->Release();
    EXPECT_EQ(CanUnload(), S_FALSE) << "two objects";
    static_cast<IUnknown*>(a)->Release();
    EXPECT_EQ(CanUnload(), S_FALSE) << "one object";
    static_cast<IUnknown*>(b)->Release();
    EXPECT_EQ(CanUnload(), S_OK);
}

TEST(OstrelObject, AnswersIPiastreIDispatchAndIUnknownOnly) {
    IUnknown* unk = Create(IID_IUnknown);
    ASSERT_NE(unk, nullptr);
    void* piastre = nullptr;
    void* dispatch = nullptr;
    void* again = nullptr;
    ASSERT_EQ(unk->QueryInterface(IID_IPiastre, &piastre), S_OK);
    ASSERT_EQ(unk->QueryInterface(IID_IDispatch, &dispatch), S_OK);
    ASSERT_EQ(static_cast<IPiastre*>(piastre)->QueryInterface(IID_IUnknown, &again), S_OK);
    EXPECT_EQ(again, unk) << "one identity";
    EXPECT_EQ(static_cast<IDispatch*>(static_cast<IPiastre*>(piastre)), dispatch);

    for (const IID* other : {&IID_IClassFactory, &kOtherIid, &IID_NULL}) {
        void* p = &p;
        EXPECT_EQ(unk->QueryInterface(*other, &p), E_NOINTERFACE) << GuidToString(*other);
        EXPECT_EQ(p, nullptr);
    }
    EXPECT_EQ(unk->QueryInterface(IID_IPiastre, nullptr), E_POINTER);

    // Every reference counts on the one object.
    EXPECT_EQ(unk->AddRef(), 5u);
    EXPECT_EQ(unk->Release(), 4u);
    static_cast<IUnknown*>(again)->Release();
    static_cast<IUnknown*>(dispatch)->Release();
    static_cast<IPiastre*>(piastre)->Release();
    EXPECT_EQ(CanUnload(), S_FALSE);
    EXPECT_EQ(unk->Release(), 0u);
    EXPECT_EQ(CanUnload(), S_OK);
}

TEST(OstrelObject, CreateInstanceRefusesBadRequestsLeavingNothing) {
    IClassFactory* factory = Factory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IPiastre, nullptr), E_POINTER);
    void* p = &p;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    Outer outer;
    p = &p;
    EXPECT_EQ(factory->CreateInstance(&outer, IID_IPiastre, &p), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(outer.count, 1u);
    factory->Release();
    EXPECT_EQ(CanUnload(), S_OK) << "no object was left behind";
}

TEST(OstrelObject, HasNoTypeInformation) {
    auto* d = static_cast<IDispatch*>(Create(IID_IDispatch));
    ASSERT_NE(d, nullptr);
    UINT count = 7;
    EXPECT_EQ(d->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(d->GetTypeInfoCount(nullptr), E_POINTER);
    ITypeInfo* info = reinterpret_cast<ITypeInfo*>(&count);
    EXPECT_TRUE(FAILED(d->GetTypeInfo(0, 0, &info)));
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(d->Release(), 0u);
}

TEST(OstrelObject, AggregatesByTheStandardRules) {
    IClassFactory* factory = Factory();
    ASSERT_NE(factory, nullptr);
    Outer outer;
    void* p = nullptr;
    ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, &p), S_OK);
    factory->Release();
    outer.inner = static_cast<IUnknown*>(p);
    EXPECT_EQ(outer.count, 1u) << "the inner object does not hold the outer one";

    // The inner unknown answers for itself and hands out delegating interfaces.
    void* self = nullptr;
    ASSERT_EQ(outer.inner->QueryInterface(IID_IUnknown, &self), S_OK);
    EXPECT_EQ(self, outer.inner);
    EXPECT_EQ(outer.inner->Release(), 1u);
    void* itf = nullptr;
    ASSERT_EQ(outer.inner->QueryInterface(IID_IPiastre, &itf), S_OK);
    auto* piastre = static_cast<IPiastre*>(itf);
    EXPECT_EQ(outer.count, 2u) << "a handed-out interface counts on the outer object";
    EXPECT_NE(static_cast<void*>(static_cast<IUnknown*>(piastre)), static_cast<void*>(outer.inner));

    // Its IUnknown methods reach the outer object.
    piastre->AddRef();
    EXPECT_EQ(outer.count, 3u);
    piastre->Release();
    void* identity = nullptr;
    const int before = outer.queries;
    ASSERT_EQ(piastre->QueryInterface(IID_IUnknown, &identity), S_OK);
    EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
    EXPECT_EQ(outer.queries, before + 1);
    static_cast<IUnknown*>(identity)->Release();
    piastre->Release();
    EXPECT_EQ(outer.count, 1u);

    EXPECT_EQ(CanUnload(), S_FALSE);
    EXPECT_EQ(outer.inner->Release(), 0u) << "the outer object's release of the inner one destroys it";
    outer.inner = nullptr;
    EXPECT_EQ(CanUnload(), S_OK);
}

} // namespace
