// hxsel select and verify. The inputs go through IDispatch by name, as a
// scripting client would put them; the outputs are read through the member
// table's calls into the virtual table, each with a sentinel in its output so
// that a member which writes nothing shows as missing, never as a stale or
// made-up figure.
#include "tools/hxsel/Harness.h"

#include "platecalc/comlite/ClientKit.h"
#include "platecalc/comlite/Identifiers.h"
#include "platecalc/comlite/Piastre.h"
#include "platecalc/comlite/PiastreMembers.h"
#include "tools/hxsel/Inputs.h"

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace hxsel {

using namespace ostrel;

namespace {

constexpr const char* kProgId = "Ostrel.Piastre";
// The two values put into SelezioneVerifica when the input does not set it; the run mode chooses
// between them.
constexpr SHORT kFreeSelection = 1;
constexpr SHORT kVerification = 2;
// Selezione answers with one short that is either a count or a code. IsCount draws the line here:
// 0 to 500 is a count, while 501 or -1 is a code.
constexpr int kMaxResults = 500;
// Used both to build the ParametriBypass columns and to tell FormatJson how many columns at the
// end belong to them.
constexpr int kByPassRows = 13;

// The result properties, in the order of the interface: the indexed ones
// and, marked by kRecordZero, the three without an index that answer for
// record 0.
constexpr const char* kResultProperties[] = {"NumeroRecuperatori",
                                             "CodiceSerie",
                                             "CodiceModello",
                                             "CodicePasso",
                                             "PerditaCarico",
                                             "Rendimento",
                                             "Potenza",
                                             "TempRinnovoOut",
                                             "UReRinnovoOut",
                                             "DPaRinnovo",
                                             "TempEspulsaOut",
                                             "UReEspulsaOut",
                                             "DPaEspulsa",
                                             "LunghezzaAlettata",
                                             "LunghezzaByPass",
                                             "Prezzo",
                                             "ModelloDoppio",
                                             "TemperatureRatio",
                                             "LunghezzaTotale",
                                             "VelocitaFrontaleRinnovo",
                                             "VelocitaFrontaleEspulsa",
                                             "PercentFrostRinnovo",
                                             "PercentFrostEspulsa",
                                             "DxRinnovo",
                                             "DxEspulsa",
                                             "OpzRFselected",
                                             "ScontoEffettivo",
                                             "OpzAZselected",
                                             "EtaDry",
                                             "RTdry",
                                             "TempStartFrost",
                                             "PotenzaSensibile",
                                             "OpzioneFiancoSelected",
                                             "TipoFiancoChanged",
                                             "OpzioneCDselected",
                                             "CalcCOP_DPa",
                                             "CalcCOP",
                                             "CalcCOP_H",
                                             "CalcCOP_Eff",
                                             "CalcCOP_Potv",
                                             "CalcCOP_DryEta",
                                             "CalcCOP_Pot",
                                             "NumeroModuli",
                                             "DP_ByPass",
                                             "Calc_DryEta_bal_designT",
                                             "DPr_std",
                                             "DPe_std",
                                             "TaglioDimensionamento",
                                             "P_mm",
                                             "Eta_dry_Qae_bal",
                                             "Eta_wet_Qar_bal_designT",
                                             "PesoTotale",
                                             "DP_diff_incremento"};

// A name takes effect here only if it is also in kResultProperties, since Columns marks the column
// it has just added from that list.
constexpr const char* kRecordZero[] = {"TipoFiancoChanged", "P_mm", "Eta_dry_Qae_bal"};

// The per-result methods that take Index alone.
constexpr const char* kIndexMethods[] = {"AltezzaModelloScelto", "DiagonaleModelloScelto",
                                         "ProfonditaModelloScelto", "QuotaC", "QuotaD"};

// A non-indexed put that is a result field rather than an input.
constexpr const char* kNotInputs[] = {"TipoFiancoChanged"};

// Columns fills the first four fields by position, so their order matters. The member pointer
// refers to an entry of kPiastreMembers and is not owned.
struct Column {
    std::string name;
    const PiastreMember* member = nullptr;
    SHORT second = 0;        // the second argument: ParametriBypass' row
    bool weight = false;     // CalcolaPeso, which takes the record's exchanger count
    bool recordZero = false; // a figure of record 0, shown in its row only
};

// The kind is part of the key because one name can stand for both a get and a put, as
// TipoFiancoChanged does. Callers have to handle a null result.
const PiastreMember* FindMember(std::string_view name, MemberKind kind) {
    for (const PiastreMember& m : kPiastreMembers) {
        if (m.kind == kind && name == m.name) return &m;
    }
    return nullptr;
}

// The put of an input property with this dispid: a put of one value.
const PiastreMember* InputPut(DISPID dispid) {
    // The search goes by dispid and not by the name in the input, so whatever spelling the object
    // resolves leads to the same entry. PutInputs turns a null result into a "not an input
    // property" message.
    for (const PiastreMember& m : kPiastreMembers) {
        if (m.dispid != dispid || m.kind != MemberKind::Put || std::strlen(m.params) != 1) continue;
        for (const char* no : kNotInputs) {
            if (std::strcmp(no, m.name) == 0) return nullptr;
        }
        return &m;
    }
    return nullptr;
}

// Eight digits with leading zeros, the usual way to write an HRESULT: E_FAIL gives 0x80004005.
std::string Hex(HRESULT hr) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(hr));
    return buf;
}

void Complain(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

// An empty path or "-" means standard input. The source name is set before the file is opened, and
// PutInputs later uses it as the prefix of its messages. The bytes are appended to text, so the
// caller passes an empty string.
bool ReadInput(const std::string& path, std::string& text, std::string& source) {
    const bool standardInput = path.empty() || path == "-";
    source = standardInput ? "<stdin>" : path;
    std::FILE* f = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        Complain("hxsel: cannot read " + path + ": " + std::strerror(errno));
        return false;
    }
    char buf[65536];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    // The error state has to be read before the close, since the stream may not be used
    // afterwards. It also tells a read that broke off from a normal end of file, as fread returns
    // 0 for both.
    const bool failed = std::ferror(f) != 0;
    if (!standardInput) std::fclose(f);
    if (failed) {
        Complain("hxsel: cannot read " + source);
        return false;
    }
    return true;
}

// Owns one interface reference.
template <class I> struct Held {
    // Public so that its address can go to CoCreateInstance or QueryInterface as the output. It is
    // meant to be filled once: a second fill would lose the first reference without a Release.
    // Copying is disabled because two holders would release the same reference twice.
    I* p = nullptr;
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (p != nullptr) p->Release();
    }
};

// Automation expects the new value of a property put as a named argument with the id
// DISPID_PROPERTYPUT, hence one argument that is also counted as named. The value is a VT_I2 or
// VT_R8 here, which owns no memory, so nobody has to clear it.
HRESULT PutByDispatch(IDispatch* d, DISPID dispid, VARIANT value) {
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&value, &named, 1, 1};
    return d->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                     nullptr);
}

HRESULT DispidOf(IDispatch* d, const std::string& name, DISPID& dispid) {
    std::u16string wide(name.begin(), name.end());
    // Where char is signed, a byte such as 0xE9 widens to 0xFFE9; going through unsigned char
    // brings it back to 0x00E9. Plain ASCII names pass unchanged.
    for (char16_t& c : wide)
        c = static_cast<char16_t>(static_cast<unsigned char>(c));
    LPOLESTR names[] = {wide.data()};
    return d->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &dispid);
}

// Calls a member with its output preset to a sentinel, and once more with a
// second sentinel when the first came back unchanged: an output equal to
// both was not written. A failed call gives no figure either.
Figure Read(IPiastre* p, const PiastreMember& m, SHORT index, SHORT second) {
    Figure f;
    f.type = m.out;
    // One letter of params stands for one input, so the output sits at args[n], right after the
    // inputs.
    const std::size_t n = std::strlen(m.params);
    auto call = [&](double dSentinel, SHORT sSentinel, bool& unchanged) {
        MemberArg args[4]{};
        args[0].s = index;
        args[1].s = second;
        // Has to come after index and second are stored, because the output may take one of their
        // places. With one input n is 1 and the output replaces second; with none n is 0 and it
        // replaces index, as for the properties that have no index.
        args[n].d = dSentinel;
        if (m.out == 's') args[n].s = sSentinel;
        if (FAILED(m.call(p, args))) return false;
        // The doubles are compared bit by bit. A NaN written by the member has other bits than the
        // sentinel and so counts as written.
        unchanged = m.out == 's'
                        ? args[n].s == sSentinel
                        : std::bit_cast<std::uint64_t>(args[n].d) == std::bit_cast<std::uint64_t>(dSentinel);
        f.s = args[n].s;
        f.d = args[n].d;
        return true;
    };
    bool unchanged = false;
    if (!call(-0x1.23456789abcdep+1000, std::numeric_limits<SHORT>::min(), unchanged)) return f;
    // The second call separates a true result that happens to equal the sentinel from no result. A
    // short that really is -32768 looks unchanged at first, but with 32767 preset the member
    // changes it and the figure is present. The last operand has to stay behind the call, since it
    // reads the flag that this call has just set.
    if (unchanged &&
        (!call(0x1.fedcba9876543p-1000, std::numeric_limits<SHORT>::max(), unchanged) || unchanged))
        return f;
    f.present = true;
    return f;
}

// Seventeen significant digits are enough to read back the identical double, at the price of forms
// such as 0.10000000000000001 for 0.1. Infinities come out as "inf" and "-inf".
std::string Number(const Figure& f) {
    if (f.type == 's') return std::to_string(f.s);
    // A NaN's sign bit carries nothing (0/0 sets it here): every NaN is "nan".
    if (std::isnan(f.d)) return "nan";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, f.d, std::chars_format::general, 17);
    return std::string(buf, r.ptr);
}

// JSON has no literal for NaN or infinity, so these go out as strings. A reader thus meets three
// forms: null for a figure that was not obtained, a string for a value that is not finite, and a
// plain number.
std::string JsonValue(const Figure& f) {
    if (!f.present) return "null";
    if (f.type == 'd' && !std::isfinite(f.d)) return "\"" + Number(f) + "\"";
    return Number(f);
}

// The columns of a result: the result properties, then the per-result
// methods. A name the member table lacks is left out (a test counts them).
const std::vector<Column>& Columns() {
    // Built once, on the first call. ResultColumnNames and ReadResult both walk this list, which
    // keeps names and cells aligned even when a member is left out.
    static const std::vector<Column> columns = [] {
        std::vector<Column> c;
        auto add = [&c](const std::string& name, const char* member, MemberKind kind, SHORT second,
                        bool weight) {
            if (const PiastreMember* m = FindMember(member, kind)) c.push_back({name, m, second, weight});
        };
        for (const char* name : kResultProperties) {
            add(name, name, MemberKind::Get, 0, false);
            for (const char* zero : kRecordZero) {
                // The check of the last column's name matters when add found no member: the last
                // column is then the property before, which must not be marked.
                if (std::strcmp(zero, name) == 0 && !c.empty() && c.back().name == name)
                    c.back().recordZero = true;
            }
        }
        for (const char* name : kIndexMethods)
            add(name, name, MemberKind::Method, 0, false);
        // Stands after the properties because ReadResult needs the value of NumeroRecuperatori
        // before it can ask for the weight.
        add("CalcolaPeso", "CalcolaPeso", MemberKind::Method, 0, true);
        add("PressDifferenzialeMax", "PressDifferenzialeMax", MemberKind::Method, 0, false);
        // These rows are numbered from 1, while records are numbered from 0. They have to remain
        // the last columns, since FormatJson cuts them off the end by their number.
        for (SHORT row = 1; row <= kByPassRows; ++row)
            add("ParametriBypass(" + std::to_string(row) + ")", "ParametriBypass", MemberKind::Method, row,
                false);
        return c;
    }();
    return columns;
}

} // namespace

std::vector<std::string> ResultColumnNames() {
    std::vector<std::string> names;
    for (const Column& c : Columns())
        names.push_back(c.name);
    return names;
}

// Returns exactly one figure for each column, in the order of ResultColumnNames. Whatever cannot
// be read still takes its place as a figure that is not present; leaving it out would shift the
// rest of the row under the wrong names.
std::vector<Figure> ReadResult(IPiastre* p, short index) {
    std::vector<Figure> row;
    SHORT exchangers = 0;
    bool exchangersKnown = false;
    for (const Column& c : Columns()) {
        // These members take no index, so reading them for record 3 would repeat record 0's figure
        // as if it belonged to record 3.
        if (c.recordZero && index != 0) {
            Figure none;
            none.type = c.member->out;
            row.push_back(none);
            continue;
        }
        if (c.weight) {
            // The weight of the result's own number of exchangers, as the
            // completion of a selection weighs it.
            row.push_back(exchangersKnown ? Read(p, *c.member, index, exchangers) : Figure{});
            continue;
        }
        row.push_back(Read(p, *c.member, index, c.second));
        // The count is taken over only if the member really wrote it, so a sentinel can never
        // serve as the number of exchangers.
        if (c.member->name == std::string_view("NumeroRecuperatori") && row.back().present) {
            exchangers = row.back().s;
            exchangersKnown = true;
        }
    }
    return row;
}

// Zero is a count as well: a selection without results is reported as "count 0" and not as a code.
bool IsCount(short value) {
    return value >= 0 && value <= kMaxResults;
}

// Tab-separated, one line for each record, with the record number from 0 in the first column. A
// code gives the same two opening lines and no rows.
std::string FormatTable(const ResultTable& table) {
    std::string out = IsCount(table.value) ? "count\t" : "code\t";
    out += std::to_string(table.value);
    out += "\nIndex";
    for (const std::string& name : table.names)
        out += "\t" + name;
    out += "\n";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        out += std::to_string(i);
        for (const Figure& f : table.rows[i]) {
            out += "\t";
            // The tab is written even for a missing figure, so an empty cell keeps the later ones
            // under their headings.
            if (f.present) out += Number(f);
        }
        out += "\n";
    }
    return out;
}

std::string FormatJson(const ResultTable& table) {
    std::string out = "{\n  \"";
    out += IsCount(table.value) ? "count" : "code";
    out += "\": " + std::to_string(table.value) + ",\n  \"results\": [";
    // The number of leading columns written under their own names; the rest go into the
    // ParametriBypass array. With 73 names and 13 by-pass rows, columns 0 to 59 are plain and 60
    // to 72 form the array. The table needs at least byPassRows names, because the subtraction is
    // unsigned.
    const std::size_t plain = table.names.size() - static_cast<std::size_t>(table.byPassRows);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const std::vector<Figure>& row = table.rows[i];
        out += i == 0 ? "\n    {\n" : ",\n    {\n";
        out += "      \"Index\": " + std::to_string(i);
        for (std::size_t k = 0; k < plain; ++k)
            out += ",\n      \"" + table.names[k] + "\": " + JsonValue(row[k]);
        if (table.byPassRows > 0) {
            out += ",\n      \"ParametriBypass\": [";
            for (std::size_t k = plain; k < table.names.size(); ++k)
                out += (k == plain ? "" : ", ") + JsonValue(row[k]);
            out += "]";
        }
        out += "\n    }";
    }
    // Without rows the bracket closes on the same line, giving "results": [].
    out += table.rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

// Works in two passes, so that a mistake anywhere in the input is reported before the object has
// been changed. Returns 0 on success, kExitBadInput for something the user can correct in the
// input, and kExitLibrary when the object refuses a call.
int PutInputs(IDispatch* dispatch, const std::vector<InputValue>& inputs, const std::string& source,
              Mode mode, std::string& error) {
    HRESULT hr = S_OK;
    // Every name resolved and every value converted before the first put.
    struct Put {
        DISPID dispid;
        VARIANT value;
        const InputValue* input;
    };
    // Each entry points into inputs, which therefore has to stay alive and unchanged until the
    // puts are done; the line number in a later message comes from there.
    std::vector<Put> puts;
    bool selectionGiven = false;
    const PiastreMember* selection = FindMember("SelezioneVerifica", MemberKind::Put);
    for (const InputValue& in : inputs) {
        const std::string at = source + ":" + std::to_string(in.line) + ": ";
        DISPID dispid = DISPID_UNKNOWN;
        hr = DispidOf(dispatch, in.name, dispid);
        // Only this result means that the name itself is wrong. Other failures concern the object
        // and lead to the other exit code.
        if (hr == DISP_E_UNKNOWNNAME) {
            error = at + "unknown name \"" + in.name + "\"";
            return kExitBadInput;
        }
        if (FAILED(hr)) {
            error = at + "the name \"" + in.name + "\" was not resolved: " + Hex(hr);
            return kExitLibrary;
        }
        const PiastreMember* member = InputPut(dispid);
        if (member == nullptr) {
            error = at + "\"" + in.name + "\" is not an input property";
            return kExitBadInput;
        }
        // Compared by dispid, so two spellings that resolve to one property also count as a
        // repeat. The message names the line of the first one.
        for (const Put& earlier : puts) {
            if (earlier.dispid == dispid) {
                error = at + member->name + " is given twice (first on line " +
                        std::to_string(earlier.input->line) + ")";
                return kExitBadInput;
            }
        }
        VARIANT v;
        VariantInit(&v);
        // The member table decides the type and not the look of the text: "3" becomes a VT_I2 for
        // a short property and a VT_R8 for a double one.
        if (member->params[0] == 's') {
            v.vt = VT_I2;
            if (!ConvertShort(in.text, v.iVal)) {
                error = at + member->name + ": \"" + in.text +
                        "\" is not a short (a whole number from -32768 to 32767)";
                return kExitBadInput;
            }
        } else {
            v.vt = VT_R8;
            if (!ConvertDouble(in.text, v.dblVal)) {
                error = at + member->name + ": \"" + in.text + "\" is not a number (a double)";
                return kExitBadInput;
            }
        }
        if (selection != nullptr && dispid == selection->dispid) selectionGiven = true;
        puts.push_back({dispid, v, &in});
    }
    // The puts follow the order of the input. If one fails, the earlier ones stay in the object,
    // and Run then gives it up without starting a selection.
    for (const Put& put : puts) {
        hr = PutByDispatch(dispatch, put.dispid, put.value);
        if (FAILED(hr)) {
            error = source + ":" + std::to_string(put.input->line) + ": the put of " + put.input->name +
                    " failed: " + Hex(hr);
            return kExitLibrary;
        }
    }
    // The mode supplies SelezioneVerifica only when the input has not set it, so an explicit value
    // in the input wins over the chosen mode.
    if (!selectionGiven) {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_I2;
        v.iVal = mode == Mode::Verify ? kVerification : kFreeSelection;
        // A member table without this put is treated as a failed put, since the selection would
        // otherwise run without the requested mode.
        hr = selection == nullptr ? E_FAIL : PutByDispatch(dispatch, selection->dispid, v);
        if (FAILED(hr)) {
            error = "hxsel: the put of SelezioneVerifica failed: " + Hex(hr);
            return kExitLibrary;
        }
    }
    return 0;
}

// Input is read and parsed before the class is looked up, so a syntax error is reported even where
// the class is not registered. A code returned by Selezione is an ordinary outcome: it goes into
// the output, and the function still returns 0.
int Run(const RunOptions& options) {
    std::string text;
    std::string source;
    if (!ReadInput(options.inputPath, text, source)) return kExitBadInput;
    std::vector<InputValue> inputs;
    std::string error;
    // The option forces JSON; without it the text itself decides, so JSON can be piped in with no
    // option.
    const bool json = options.json || LooksLikeJson(text);
    if (!(json ? ParseJson(text, source, inputs, error) : ParseLines(text, source, inputs, error))) {
        Complain(error);
        return kExitBadInput;
    }
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(kProgId, clsid);
    if (FAILED(hr)) {
        Complain(std::string("hxsel: ") + kProgId + " is not in the class registry (" + Hex(hr) +
                 "); run hxsel register first");
        return kExitLibrary;
    }
    int code = 0;
    {
        // The holders live in an inner block so that both references are released at its end,
        // before CoFreeUnusedLibraries runs.
        Held<IPiastre> piastre;
        Held<IDispatch> dispatch;
        // Both interfaces belong to one object: what is put through dispatch is the state from
        // which the reads through piastre get their results.
        hr = CoCreateInstance(clsid, nullptr, IID_IPiastre, reinterpret_cast<void**>(&piastre.p));
        if (SUCCEEDED(hr))
            hr = piastre.p->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch.p));
        if (FAILED(hr)) {
            Complain(std::string("hxsel: cannot create ") + kProgId + ": " + Hex(hr));
            return kExitLibrary;
        }

        std::string putError;
        const int putCode = PutInputs(dispatch.p, inputs, source, options.mode, putError);
        if (putCode != 0) {
            Complain(putError);
            return putCode;
        }

        DISPID run = DISPID_UNKNOWN;
        hr = DispidOf(dispatch.p, "Selezione", run);
        VARIANT result;
        VariantInit(&result);
        if (SUCCEEDED(hr)) {
            DISPPARAMS none{nullptr, nullptr, 0, 0};
            hr = dispatch.p->Invoke(run, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, &result,
                                    nullptr, nullptr);
        }
        // A call that succeeds but returns something other than a short counts as a failure too
        // and is shown as E_UNEXPECTED. The result is cleared first, since another type may own
        // memory.
        if (FAILED(hr) || result.vt != VT_I2) {
            VariantClear(&result);
            Complain("hxsel: Selezione failed: " + Hex(FAILED(hr) ? hr : E_UNEXPECTED));
            return kExitLibrary;
        }
        ResultTable table;
        table.value = result.iVal;
        table.names = ResultColumnNames();
        table.byPassRows = kByPassRows;
        // The count test stands in the loop condition because a code above 500 is positive and
        // would otherwise be taken for a number of rows. With a count of 3, records 0, 1 and 2 are
        // read.
        for (SHORT i = 0; IsCount(table.value) && i < table.value; ++i)
            table.rows.push_back(ReadResult(piastre.p, i));
        const std::string out = options.format == Format::Json ? FormatJson(table) : FormatTable(table);
        // The flush is checked as well, because output held in the buffer may fail only when it is
        // really written, for example on a full disk.
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
            Complain("hxsel: cannot write the output");
            // Sets the exit code instead of returning, so that the release and the unloading below
            // still take place.
            code = kExitLibrary;
        }
    }
    // A library can be unloaded only when none of its objects is alive, so this call has to stay
    // outside the block above.
    CoFreeUnusedLibraries();
    return code;
}

} // namespace hxsel
