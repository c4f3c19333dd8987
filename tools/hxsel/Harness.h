#pragma once
// hxsel select and verify: a Piastre object made through the class
// registry, the inputs put by name through IDispatch, Selezione, then the
// count or code and every result's properties and per-result methods.
#include "platecalc/comlite/Piastre.h"
#include "tools/hxsel/Inputs.h"

#include <string>
#include <vector>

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

// Puts the inputs by name through `dispatch`, every name resolved and every
// value converted to its member's type before the first put, then
// SelezioneVerifica for `mode` unless the inputs give it. 0, or an exit code
// with "source:line: ..." in `error`.
int PutInputs(ostrel::IDispatch* dispatch, const std::vector<InputValue>& inputs, const std::string& source,
              Mode mode, std::string& error);

// One figure of a result: a short or a double, or missing (the member wrote
// nothing or refused).
struct Figure {
    bool present = false;
    char type = 'd'; // 's' or 'd'
    short s = 0;
    double d = 0;
};

// What a run prints: Selezione's value (a count from 0 to 500, else a code)
// and one row of figures per result under the column names; the last
// `byPassRows` columns are the by-pass rows, one JSON array.
struct ResultTable {
    short value = 0;
    std::vector<std::string> names;
    int byPassRows = 0;
    std::vector<std::vector<Figure>> rows;
};

bool IsCount(short value);

// The columns of a result row: the result properties in the interface's
// order (TipoFiancoChanged, P_mm and Eta_dry_Qae_bal, which take no index and
// answer for record 0, in row 0 only), the dimension methods, CalcolaPeso
// (for the result's NumeroRecuperatori), PressDifferenzialeMax and the
// ParametriBypass rows 1 to 13.
std::vector<std::string> ResultColumnNames();

// Result `index` read through the virtual table, each output preset to a
// sentinel: a member that refuses or writes nothing gives a missing figure.
std::vector<Figure> ReadResult(ostrel::IPiastre* p, short index);

// Tab-separated: "count" or "code" and the value, the header, one line per
// result; a missing figure is an empty cell. Doubles at 17 significant digits
// in the C locale's notation.
std::string FormatTable(const ResultTable& table);
// The same as one JSON object; a missing figure is null, a figure that is not
// finite a string ("nan", "inf", "-inf").
std::string FormatJson(const ResultTable& table);

} // namespace hxsel
