// hxsel: the heat-exchanger selection tool.
//
//   hxsel register   [--library=/abs/path/libostrel.so]
//   hxsel unregister [--library=/abs/path/libostrel.so]
//   hxsel select [--json] [--format=table|json] [FILE]
//   hxsel verify [--json] [--format=table|json] [FILE]
//
// register and unregister load the plate-exchanger library and run its
// registration (or its removal) into the class registry: the file named by
// ZAN_CLASS_REGISTRY, else $XDG_CONFIG_HOME/Zan/Classes.reg. Without
// --library the libostrel.so of the stage folder is used
// (<build>/stage/libostrel.so).
//
// select and verify make a Piastre object through the class registry, put
// the inputs of FILE (standard input without it, or with "-"): Name=value
// lines, or a JSON object of the same names (--json, or a text opening with
// '{'); then run a free selection or a verification (SelezioneVerifica 1 or
// 2 unless the inputs give it) and print the count or code and every
// result, as a tab-separated table or as JSON.
#include "platecalc/comlite/ComLite.h"
#include "tools/hxsel/Harness.h"
#include "tools/wheeldump/StageLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {

int Usage(std::FILE* to) {
    std::fprintf(to, "usage: hxsel register|unregister [--library=/abs/libostrel.so]\n"
                     "       hxsel select|verify [--json] [--format=table|json] [FILE]\n");
    return to == stdout ? 0 : 2;
}

int Register(const std::string& command, const std::string& library) {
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

} // namespace

int main(int argc, char** argv) {
    std::string command;
    std::string library = zantools::StageLibrary("libostrel.so");
    bool libraryGiven = false;
    hxsel::RunOptions run;
    bool inputGiven = false;
    bool runOptionGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") return Usage(stdout);
        if (arg.rfind("--library=", 0) == 0) {
            library = arg.substr(10);
            libraryGiven = true;
        } else if (arg == "--json") {
            run.json = true;
            runOptionGiven = true;
        } else if (arg == "--format=table" || arg == "--format=json") {
            run.format = arg == "--format=json" ? hxsel::Format::Json : hxsel::Format::Table;
            runOptionGiven = true;
        } else if (command.empty() &&
                   (arg == "register" || arg == "unregister" || arg == "select" || arg == "verify")) {
            command = arg;
        } else if ((command == "select" || command == "verify") && !inputGiven &&
                   (arg == "-" || arg.rfind("--", 0) != 0)) {
            run.inputPath = arg;
            inputGiven = true;
        } else {
            std::fprintf(stderr, "hxsel: unknown argument: %s\n", arg.c_str());
            return Usage(stderr);
        }
    }
    if (command.empty()) return Usage(stderr);
    if (command == "register" || command == "unregister") {
        if (runOptionGiven) {
            std::fprintf(stderr, "hxsel: --json and --format are for select and verify\n");
            return Usage(stderr);
        }
        return Register(command, library);
    }
    if (libraryGiven) {
        std::fprintf(stderr, "hxsel: %s takes its library from the class registry, not --library\n",
                     command.c_str());
        return Usage(stderr);
    }
    run.mode = command == "verify" ? hxsel::Mode::Verify : hxsel::Mode::Select;
    return hxsel::Run(run);
}
