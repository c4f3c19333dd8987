// libostrel.so as a file: the dynamic symbols it defines.
#include "tests/platecalc/support/OstrelClient.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(OstrelFile, ExportsExactlyTheFourEntryPoints) {
    const std::string command = "nm -D --defined-only --format=posix '" + ostreltest::LibraryPath() + "'";
    std::FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::set<std::string> exported;
    char line[1024];
    while (std::fgets(line, sizeof line, out) != nullptr) {
        // "name type value size": the sanitizer runtimes' hooks are not ours.
        std::string s(line);
        const std::string name = s.substr(0, s.find(' '));
        const char type = s.size() > name.size() + 1 ? s[name.size() + 1] : '?';
        if (type == 'T' || type == 'D' || type == 'B' || type == 'R' || type == 'W' || type == 'V' ||
            type == 'i' || type == 'u')
            exported.insert(name);
    }
    ASSERT_EQ(::pclose(out), 0) << command;
    const std::set<std::string> expected = {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                            "DllUnregisterServer"};
    EXPECT_EQ(exported, expected);
}

} // namespace
