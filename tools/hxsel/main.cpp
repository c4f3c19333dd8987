// hxsel: the heat-exchanger selection tool.
//
//   hxsel register   [--library=/abs/path/libostrel.so]
//   hxsel unregister [--library=/abs/path/libostrel.so]
//
// Loads the plate-exchanger library and runs its registration (or its
// removal) into the class registry: the file named by ZAN_CLASS_REGISTRY,
// else $XDG_CONFIG_HOME/Zan/Classes.reg. Without --library the
// libostrel.so of the stage folder is used (<build>/stage/libostrel.so).
#include "platecalc/comlite/ComLite.h"
#include "tools/wheeldump/StageLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {

int Usage(std::FILE* to) {
    std::fprintf(to, "usage: hxsel register|unregister [--library=/abs/libostrel.so]\n");
    return to == stdout ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string command;
    std::string library = zantools::StageLibrary("libostrel.so");
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") return Usage(stdout);
        if (arg.rfind("--library=", 0) == 0) {
            library = arg.substr(10);
        } else if (command.empty() && (arg == "register" || arg == "unregister")) {
            command = arg;
        } else {
            std::fprintf(stderr, "hxsel: unknown argument: %s\n", arg.c_str());
            return Usage(stderr);
        }
    }
    if (command.empty()) return Usage(stderr);
    if (library.empty() || library.front() != '/') {
        std::fprintf(stderr, "hxsel: the library must be given by an absolute path: %s\n", library.c_str());
        return 2;
    }
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "hxsel: cannot load %s: %s\n", library.c_str(), dlerror());
        return 1;
    }
    const char* entry = command == "register" ? "DllRegisterServer" : "DllUnregisterServer";
    auto run = reinterpret_cast<ostrel::DllRegisterServerFn>(dlsym(handle, entry));
    if (run == nullptr) {
        std::fprintf(stderr, "hxsel: %s has no %s\n", library.c_str(), entry);
        dlclose(handle);
        return 1;
    }
    const ostrel::HRESULT hr = run();
    dlclose(handle);
    if (ostrel::FAILED(hr)) {
        std::fprintf(stderr, "hxsel: %s failed: 0x%08X\n", command.c_str(), static_cast<unsigned>(hr));
        return 1;
    }
    return 0;
}
