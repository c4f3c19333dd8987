#include "tests/platecalc/iface/FreshLoad.h"

#include "platecalc/comlite/Identifiers.h"
#include "tests/platecalc/support/OstrelClient.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

using namespace ostrel;

namespace ostreltest {

namespace {
FreshLoad* current = nullptr;
}

bool FreshLoad::Load() {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/ostrel-load-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder";
        return false;
    }
    folder_ = folder;
    // A copy under a path of its own is a module of its own: the loader does
    // not hand back an earlier load that is still open.
    const std::string copy = folder_ + "/libostrel.so";
    std::error_code ec;
    if (!std::filesystem::copy_file(LibraryPath(), copy, ec)) {
        ADD_FAILURE() << "cannot copy " << LibraryPath() << ": " << ec.message();
        return false;
    }
    handle_ = ::dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        ADD_FAILURE() << "cannot load " << copy << ": " << ::dlerror();
        return false;
    }
    getClassObject_ = reinterpret_cast<DllGetClassObjectFn>(::dlsym(handle_, "DllGetClassObject"));
    canUnloadNow_ = reinterpret_cast<DllCanUnloadNowFn>(::dlsym(handle_, "DllCanUnloadNow"));
    if (getClassObject_ == nullptr || canUnloadNow_ == nullptr) {
        ADD_FAILURE() << "no DllGetClassObject or DllCanUnloadNow in " << copy;
        return false;
    }
    return true;
}

IPiastre* FreshLoad::NewPiastre() {
    if (getClassObject_ == nullptr) {
        ADD_FAILURE() << "no library loaded";
        return nullptr;
    }
    void* f = nullptr;
    const HRESULT hr = getClassObject_(CLSID_Piastre, IID_IClassFactory, &f);
    EXPECT_EQ(hr, S_OK);
    if (hr != S_OK || f == nullptr) {
        return nullptr;
    }
    auto* factory = static_cast<IClassFactory*>(f);
    void* obj = nullptr;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IPiastre, &obj), S_OK);
    factory->Release();
    EXPECT_NE(obj, nullptr);
    return static_cast<IPiastre*>(obj);
}

void FreshLoad::Unload() {
    if (handle_ != nullptr) {
        // An object or a lock still held keeps the module loaded: the test
        // fails rather than closing code that is still referenced.
        if (canUnloadNow_ != nullptr && canUnloadNow_() == S_OK) {
            ::dlclose(handle_);
        } else {
            ADD_FAILURE() << "DllCanUnloadNow refuses: an object or a lock is still held";
        }
        handle_ = nullptr;
        getClassObject_ = nullptr;
        canUnloadNow_ = nullptr;
    }
    if (!folder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        folder_.clear();
    }
}

void FreshClient::SetUp() {
    ASSERT_TRUE(load_.Load());
    current = &load_;
}

void FreshClient::TearDown() {
    current = nullptr;
    load_.Unload();
}

FreshLoad* CurrentLoad() {
    return current;
}

} // namespace ostreltest
