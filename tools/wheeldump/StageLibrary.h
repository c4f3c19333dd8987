// Where a tool finds a library of the stage folder by default: the tools run
// from <build>/tools/bin/, the stage folder is <build>/stage/.
#pragma once

#include <climits>
#include <cstddef>
#include <string>
#include <unistd.h>

namespace zantools {

// <build>/stage/<file> for the running tool; empty when its own path cannot
// be read.
inline std::string StageLibrary(const std::string& file) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    std::string path(self, std::size_t(n));
    // <build>/tools/bin/<tool> -> <build>
    for (int i = 0; i < 3; ++i)
        path = path.substr(0, path.rfind('/'));
    return path + "/stage/" + file;
}

} // namespace zantools
