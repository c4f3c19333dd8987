// wheeldump: runs one SeleRota call of libwendrix (a sweep or a given
// diameter) from named values and prints its result.
//
//   wheeldump [--library=/abs/path/libwendrix.so] [name=value ...]
//
// Without --library the libwendrix.so beside the program's stage folder is
// used (<build>/stage/libwendrix.so). Unnamed values keep their defaults
// (a winter sweep of 10 000 m3/h each side with summer on).
#include "tools/wheeldump/StageLibrary.h"
#include "tools/wheeldump/WheelDump.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    std::string library = zantools::StageLibrary("libwendrix.so");
    wheeldump::SelectionInput in;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::printf("usage: wheeldump [--library=/abs/libwendrix.so] [name=value ...]\nnames:");
            for (const std::string& n : wheeldump::ValueNames())
                std::printf(" %s", n.c_str());
            std::printf("\n");
            return 0;
        }
        if (arg.rfind("--library=", 0) == 0) {
            library = arg.substr(10);
            continue;
        }
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos || !wheeldump::SetValue(in, arg.substr(0, eq), arg.substr(eq + 1))) {
            std::fprintf(stderr, "wheeldump: not a known name=value: %s\n", arg.c_str());
            return 2;
        }
    }
    wheeldump::WendrixApi api;
    std::string error;
    if (!api.load(library, &error)) {
        std::fprintf(stderr, "wheeldump: %s\n", error.c_str());
        return 1;
    }
    const std::string text = wheeldump::Print(wheeldump::Run(api, in));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
