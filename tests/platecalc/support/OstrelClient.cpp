/*
 * Loads the library under test once for the process, resolves its entry points by name, and
 * reaches objects through Library, then Factory, then Create. TempRegistry points the environment
 * variable ZAN_CLASS_REGISTRY at a file in a new folder, so the library in this process and a tool
 * started by Hxsel see the same setting. The file helpers carry the tool's output and the golden
 * comparison. Failures are recorded as test failures, and the null or empty result goes back to
 * the caller.
 */
#include "tests/platecalc/support/OstrelClient.h"

#include "platecalc/comlite/Identifiers.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace ostreltest {

std::string LibraryPath() {
    const std::string staged = StagePath("libostrel.so");
    char resolved[PATH_MAX];
    // realpath fails when the file does not exist; the unresolved path is then kept, so the load
    // error can still name it.
    return ::realpath(staged.c_str(), resolved) != nullptr ? std::string(resolved) : staged;
}

const Ostrel& Library() {
    // A static local runs its initialiser once, also with several threads. A failed load is kept
    // too: later calls get the same null entry points, which Factory tests for.
    static const Ostrel lib = [] {
        Ostrel l;
        // RTLD_NOW makes an unresolved symbol fail here and not at some later call.
        l.handle = ::dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (l.handle == nullptr) {
            ADD_FAILURE() << "cannot load " << LibraryPath() << ": " << ::dlerror();
            return l;
        }
        l.getClassObject =
            reinterpret_cast<ostrel::DllGetClassObjectFn>(::dlsym(l.handle, "DllGetClassObject"));
        l.canUnloadNow = reinterpret_cast<ostrel::DllCanUnloadNowFn>(::dlsym(l.handle, "DllCanUnloadNow"));
        l.registerServer =
            reinterpret_cast<ostrel::DllRegisterServerFn>(::dlsym(l.handle, "DllRegisterServer"));
        l.unregisterServer =
            reinterpret_cast<ostrel::DllUnregisterServerFn>(::dlsym(l.handle, "DllUnregisterServer"));
        return l;
    }();
    return lib;
}

ostrel::IClassFactory* Factory() {
    const Ostrel& lib = Library();
    if (lib.getClassObject == nullptr) {
        ADD_FAILURE() << "no DllGetClassObject";
        return nullptr;
    }
    void* p = nullptr;
    const ostrel::HRESULT hr = lib.getClassObject(ostrel::CLSID_Piastre, ostrel::IID_IClassFactory, &p);
    EXPECT_EQ(hr, ostrel::S_OK);
    return static_cast<ostrel::IClassFactory*>(p);
}

ostrel::IUnknown* Create(const ostrel::IID& riid) {
    ostrel::IClassFactory* factory = Factory();
    if (factory == nullptr) {
        return nullptr;
    }
    void* p = nullptr;
    EXPECT_EQ(factory->CreateInstance(nullptr, riid, &p), ostrel::S_OK);
    // The factory's reference ends here whether or not creation worked; the new object's reference
    // belongs to the caller.
    factory->Release();
    return static_cast<ostrel::IUnknown*>(p);
}

TempRegistry::TempRegistry() {
    const char* tmp = std::getenv("TMPDIR");
    // A relative TMPDIR is passed over: Hxsel changes folder before the tool runs, and a relative
    // registry path would then name another place.
    std::string templ = std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/ostrel-reg-XXXXXX";
    if (::mkdtemp(templ.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder";
    }
    folder_ = templ;
    path_ = folder_ + "/Classes.reg";
    if (const char* old = std::getenv("ZAN_CLASS_REGISTRY")) {
        // Kept apart from the text, so that a variable set to nothing is restored as set and not
        // removed.
        hadSetting_ = true;
        oldSetting_ = old;
    }
    ::setenv("ZAN_CLASS_REGISTRY", path_.c_str(), 1);
}

TempRegistry::~TempRegistry() {
    if (hadSetting_) {
        ::setenv("ZAN_CLASS_REGISTRY", oldSetting_.c_str(), 1);
    } else {
        ::unsetenv("ZAN_CLASS_REGISTRY");
    }
    // The error_code form does not throw on a file system error, which matters in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

bool TempRegistry::exists() const {
    return std::filesystem::exists(path_);
}
std::string TempRegistry::read() const {
    return ReadFile(path_);
}
void TempRegistry::write(const std::string& text) const {
    EXPECT_TRUE(WriteFile(path_, text));
}

ToolRun Hxsel(const TempRegistry& reg, const std::string& args, const std::string& env) {
    const std::string command = "cd '" + reg.folder() + "' && " + env + " '" + ToolPath("hxsel") + "' " +
                                args + " >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    ToolRun r;
    // system() gives a wait status, not an exit code: on Linux an exit with 3 arrives as 768.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadFile(reg.folder() + "/out.txt");
    r.err = ReadFile(reg.folder() + "/err.txt");
    return r;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

void ExpectGolden(const std::string& text, const std::string& goldenRelative) {
    const std::string golden = SourcePath(goldenRelative);
    const char* update = std::getenv("ZAN_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        EXPECT_TRUE(WriteFile(golden, text)) << golden;
        return;
    }
    // ReadFile gives an empty text for a missing file, so absence is checked by itself.
    EXPECT_TRUE(std::filesystem::exists(golden)) << "missing golden file " << golden;
    EXPECT_EQ(text, ReadFile(golden)) << "differs from " << golden;
}

} // namespace ostreltest
