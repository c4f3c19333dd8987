/*
 * Probes for the comma locale once per process, first as the system has it, then through a copy
 * built by localedef, and keeps the answer for later calls.
 */
#include "tests/platecalc/harness/CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace hxseltest {

namespace {

bool CanSet() {
    // Copied into a string because the next setlocale call may overwrite the returned buffer, and
    // the old name is needed for the restore.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    const bool ok = std::setlocale(LC_ALL, kCommaLocale) != nullptr;
    std::setlocale(LC_ALL, old.c_str());
    return ok;
}

struct CompiledLocale {
    std::string folder;
    bool available = false;
    CompiledLocale() {
        if (CanSet()) {
            available = true;
            return;
        }
        const char* tmp = std::getenv("TMPDIR");
        std::string templ =
            std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/hxsel-locale-XXXXXX";
        if (::mkdtemp(templ.data()) == nullptr) return;
        // Set before localedef runs, so the destructor removes the folder even when compiling
        // fails; left empty, there is nothing to remove.
        folder = templ;
        const std::string command =
            "localedef -i it_IT -f UTF-8 '" + folder + "/" + kCommaLocale + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return;
        ::setenv("LOCPATH", folder.c_str(), 1);
        available = CanSet();
    }
    ~CompiledLocale() {
        if (!folder.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    }
};

} // namespace

bool CommaLocaleAvailable() {
    static const CompiledLocale locale;
    return locale.available;
}

} // namespace hxseltest
