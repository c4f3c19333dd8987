#pragma once
// hxsel select and verify: a Piastre object made through the class
// registry, the inputs put by name through IDispatch, Selezione, then the
// count or code and every result's properties and per-result methods.
#include <string>

namespace hxsel {

enum class Mode { Select, Verify };
enum class Format { Table, Json };

struct RunOptions {
    Mode mode = Mode::Select;
    Format format = Format::Table;
    bool json = false;     // the input is JSON whatever it opens with
    std::string inputPath; // empty or "-": standard input
};

// Exit codes: 0 done (whatever Selezione answered), 2 bad input, 1 a failure
// of the registry, the library or the object.
constexpr int kExitBadInput = 2;
constexpr int kExitLibrary = 1;

int Run(const RunOptions& options);

} // namespace hxsel
