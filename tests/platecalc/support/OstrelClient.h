#pragma once
// Shared by the client tests of libostrel: the library loaded as a client
// loads it (dlopen, entry points by name), a temporary class registry, and
// golden-file comparison. Nothing of platecalc is linked but comlite.
#include "platecalc/comlite/ComLite.h"

#include <string>

namespace ostreltest {

// Absolute paths: a file of the source tree, of the stage folder, a tool.
std::string SourcePath(const std::string& relative);
std::string StagePath(const std::string& relative);
std::string ToolPath(const std::string& name);

// The staged library's absolute path, symbolic links resolved.
std::string LibraryPath();

// The library, loaded once for the process and kept loaded.
struct Ostrel {
    void* handle = nullptr;
    ostrel::DllGetClassObjectFn getClassObject = nullptr;
    ostrel::DllCanUnloadNowFn canUnloadNow = nullptr;
    ostrel::DllRegisterServerFn registerServer = nullptr;
    ostrel::DllUnregisterServerFn unregisterServer = nullptr;
};
const Ostrel& Library();

// The class factory of Piastre (a new reference) and a new object's
// interface `riid`; null on failure (the test fails).
ostrel::IClassFactory* Factory();
ostrel::IUnknown* Create(const ostrel::IID& riid);

// A fresh temporary folder whose file Classes.reg is the class registry
// (ZAN_CLASS_REGISTRY) while the object lives; the environment and the
// folder are cleaned up after.
class TempRegistry {
public:
    TempRegistry();
    ~TempRegistry();
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

    const std::string& folder() const { return folder_; }
    const std::string& path() const { return path_; }
    bool exists() const;
    std::string read() const;
    void write(const std::string& text) const;

private:
    std::string folder_;
    std::string path_;
    std::string oldSetting_;
    bool hadSetting_ = false;
};

std::string ReadFile(const std::string& path);
bool WriteFile(const std::string& path, const std::string& text);

// A run of the built hxsel in the registry's folder (so that an input named
// in.txt shows as in.txt in its messages), with `env` before it on the
// command line: its exit status (-1 when it did not exit) and its output.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};
ToolRun Hxsel(const TempRegistry& reg, const std::string& args, const std::string& env = "");

// Expects `text` to equal the golden file (relative to the source tree);
// with ZAN_UPDATE_GOLDEN=1 the golden file is rewritten instead.
void ExpectGolden(const std::string& text, const std::string& goldenRelative);

} // namespace ostreltest
