// hxsel select and verify as a user runs them: the built tool against a
// temporary class registry, its output, its messages and exit codes; and the
// input puts on an object made through the client kit, read back by name.
#include "platecalc/comlite/ClientKit.h"
#include "platecalc/comlite/Identifiers.h"
#include "tests/platecalc/harness/CommaLocale.h"
#include "tests/platecalc/support/OstrelClient.h"
#include "tools/hxsel/Harness.h"
#include "tools/hxsel/Inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace ostrel;
using ostreltest::Hxsel;
using ostreltest::ReadFile;
using ostreltest::SourcePath;
using ostreltest::TempRegistry;
using ostreltest::ToolPath;
using ostreltest::ToolRun;
using ostreltest::WriteFile;

namespace {

// A temporary registry with the staged library registered by the tool.
struct Registered {
    TempRegistry reg;
    // The registry member is built before this body runs, so the tool can already use it. EXPECT
    // is used because the fatal ASSERT macros contain a return and do not compile in a
    // constructor.
    Registered() { EXPECT_EQ(Hxsel(reg, "register").status, 0); }
};

TEST(HxselRun, NoSelectionRunMatchesTheGoldenTableAndJson) {
    Registered r;
    const std::string lines = SourcePath("tests/platecalc/harness/inputs/no-selection.txt");
    const std::string json = SourcePath("tests/platecalc/harness/inputs/no-selection.json");
    const ToolRun table = Hxsel(r.reg, "select '" + lines + "'");
    EXPECT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.err, "");
    ostreltest::ExpectGolden(table.out, "tests/platecalc/harness/golden/no-selection.tsv");
    // The JSON output comes from verify and is compared further down with select's, so this input
    // has to give the same result in both modes.
    const ToolRun asJson = Hxsel(r.reg, "verify --format=json '" + lines + "'");
    EXPECT_EQ(asJson.status, 0) << asJson.err;
    ostreltest::ExpectGolden(asJson.out, "tests/platecalc/harness/golden/no-selection.json");

    // The same inputs as JSON, detected or asked for, from a file or standard
    // input, give the same bytes.
    EXPECT_EQ(Hxsel(r.reg, "select '" + json + "'").out, table.out);
    // Three ways in: a file, "-" for standard input with JSON forced, and no file name at all,
    // where standard input is read and its format detected.
    EXPECT_EQ(Hxsel(r.reg, "select --json - < '" + json + "'").out, table.out);
    EXPECT_EQ(Hxsel(r.reg, "select --format=json < '" + json + "'").out, asJson.out);
}

TEST(HxselRun, InputsAndOutputDoNotFollowTheLocale) {
    if (!hxseltest::CommaLocaleAvailable()) GTEST_SKIP() << "no locale with a decimal comma here";
    Registered r;
    const std::string lines = SourcePath("tests/platecalc/harness/inputs/no-selection.txt");
    const ToolRun plain = Hxsel(r.reg, "select '" + lines + "'", "LANG=C");
    // LC_ALL outranks LANG and the single LC_ variables, so setting both puts the comma locale in
    // force whatever the caller's environment holds.
    const std::string italian =
        std::string("LANG=") + hxseltest::kCommaLocale + " LC_ALL=" + hxseltest::kCommaLocale;
    const ToolRun run = Hxsel(r.reg, "select '" + lines + "'", italian);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, plain.out);
    // The tool is given the bare name in.txt, which it finds because it runs in the registry's
    // folder.
    ASSERT_TRUE(WriteFile(r.reg.folder() + "/in.txt", "PortataAriaRinnovo=5000,5\n"));
    const ToolRun comma = Hxsel(r.reg, "select in.txt", italian);
    EXPECT_EQ(comma.status, 2) << "a decimal comma is no number, whatever the locale";
}

// The sample commands of the harness section of platecalc's README: the
// indented lines that start with "hxsel ", a trailing "# ..." comment dropped.
std::vector<std::string> ReadmeCommands() {
    const std::string readme = ReadFile(SourcePath("platecalc/README.md"));
    const std::size_t from = readme.find("\n## Harness");
    // The search starts one past the newline that opens the harness heading, so it finds the next
    // heading of that level and not the same one. With no later heading this is npos and the
    // section runs to the end of the text.
    const std::size_t to = readme.find("\n## ", from + 1);
    std::vector<std::string> commands;
    std::size_t at = from;
    // at stands on the newline before the line to be read, so the loop ends when it reaches the
    // next heading. Without a harness section nothing is read; on a last line without a newline at
    // becomes npos and the loop stops.
    while (from != std::string::npos && at < to) {
        const std::size_t eol = readme.find('\n', at + 1);
        std::string line = readme.substr(at + 1, eol - at - 1);
        at = eol;
        if (line.rfind("    hxsel ", 0) != 0) continue;
        // Drops the four blanks and all from " #" on. For "    hxsel register  # once" the find
        // gives 19, so 15 characters are taken: "hxsel register " with one blank left, which the
        // loop below removes. Without a comment, npos - 4 is still a huge count and substr stops
        // at the end of the line.
        line = line.substr(4, line.find(" #") - 4);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        commands.push_back(line);
    }
    return commands;
}

// The Prezzo of every result in a table or a JSON output, as written.
std::vector<std::string> Prices(const std::string& out) {
    std::vector<std::string> prices;
    // An output that begins with '{' is JSON; anything else is taken as the table.
    if (out.rfind("{", 0) == 0) {
        const std::string key = "\"Prezzo\": ";
        for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + 1)) {
            const std::size_t start = at + key.size();
            // A value ends at the first comma or newline, so the last member of an object, which
            // has no comma, is cut correctly too.
            prices.push_back(out.substr(start, out.find_first_of(",\n", start) - start));
        }
        return prices;
    }
    std::vector<std::vector<std::string>> lines;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t eol = out.find('\n', at);
        std::vector<std::string> cells;
        const std::string line = out.substr(at, eol - at);
        // The test is <= and not <, so that an empty last cell is kept: "a\t" has size 2, and the
        // pass with c = 2 adds the "" behind the tab.
        for (std::size_t c = 0; c <= line.size();) {
            const std::size_t tab = std::min(line.find('\t', c), line.size());
            cells.push_back(line.substr(c, tab - c));
            c = tab + 1;
        }
        lines.push_back(cells);
        // A last line without a newline is still taken, and then at is set to the end to stop the
        // loop.
        at = eol == std::string::npos ? out.size() : eol + 1;
    }
    if (lines.size() < 2) return prices;
    const std::vector<std::string>& header = lines[1];
    // Without a Prezzo column this is the header's size, which is past the end of a row of the
    // same width. Each such row then gives "", which the caller refuses as a price, so a lost
    // column shows up as a failure.
    const auto column = std::find(header.begin(), header.end(), "Prezzo") - header.begin();
    for (std::size_t i = 2; i < lines.size(); ++i)
        prices.push_back(std::size_t(column) < lines[i].size() ? lines[i][column] : "");
    return prices;
}

// The README's sample commands run as written from the source folder, with
// the tools' folder first on the PATH; every selection and verification
// finds results and prices them.
TEST(HxselRun, ReadmeSampleCommandsRunAndPriceTheirResults) {
    // A bare registry, not Registered, because the README's own first command has to do the
    // registering.
    TempRegistry reg;
    const std::vector<std::string> commands = ReadmeCommands();
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands.front(), "hxsel register");
    int selections = 0;
    int verifications = 0;
    for (const std::string& command : commands) {
        const std::string tools = ToolPath("");
        // The command goes in unquoted, so the shell handles the README's own quotes and
        // arguments. The folders are in single quotes to keep paths with blanks whole, and the cd
        // makes the samples' relative paths start at the source folder.
        const std::string line = "cd '" + SourcePath("") + "' && PATH='" + tools + "':\"$PATH\" " + command +
                                 " >'" + reg.folder() + "/out.txt' 2>'" + reg.folder() + "/err.txt'";
        // std::system returns a wait status, not the exit code; WEXITSTATUS has a meaning only
        // once WIFEXITED is true.
        const int raw = std::system(line.c_str());
        const std::string out = ReadFile(reg.folder() + "/out.txt");
        ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0)
            << command << ": " << ReadFile(reg.folder() + "/err.txt");
        if (command == "hxsel register") continue;
        // Each comparison adds 0 or 1. The totals are checked after the loop, so the test also
        // fails if the README loses its last selection or verification.
        selections += command.rfind("hxsel select", 0) == 0;
        verifications += command.rfind("hxsel verify", 0) == 0;
        // An output that begins with "code" fails here, even though the tool exited with 0.
        EXPECT_TRUE(out.rfind("count\t", 0) == 0 || out.rfind("{\n  \"count\": ", 0) == 0) << command;
        const std::vector<std::string> prices = Prices(out);
        EXPECT_FALSE(prices.empty()) << command << ": no result";
        for (const std::string& text : prices) {
            double price = 0;
            // ConvertDouble accepts "nan" and "inf", so the check that the price is finite is
            // needed besides the conversion.
            EXPECT_TRUE(hxsel::ConvertDouble(text, price) && std::isfinite(price) && price > 0)
                << command << ": a price of " << text;
        }
    }
    EXPECT_GE(selections, 1);
    EXPECT_GE(verifications, 1);
}

TEST(HxselRun, BadInputStopsWithItsLineAndExitCode2) {
    Registered r;
    struct Case {
        const char* input;
        const char* message;
    };
    // Names match whatever their case, but messages use the interface's spelling:
    // serieScelta=40000 is reported as SerieScelta. For the same reason SerieScelta and
    // serieSCELTA count as one input given twice, and the message names both lines.
    const Case cases[] = {
        {"SerieScelta=3\nFoo=1\n", "in.txt:2: unknown name \"Foo\""},
        {"# c\nRendimento=1\n", "in.txt:2: \"Rendimento\" is not an input property"},
        {"Selezione=1\n", "in.txt:1: \"Selezione\" is not an input property"},
        {"TipoFiancoChanged=1\n", "in.txt:1: \"TipoFiancoChanged\" is not an input property"},
        {"\nSerieScelta=1.5\n",
         "in.txt:2: SerieScelta: \"1.5\" is not a short (a whole number from -32768 to 32767)"},
        {"serieScelta=40000\n",
         "in.txt:1: SerieScelta: \"40000\" is not a short (a whole number from -32768 to 32767)"},
        {"PortataAriaRinnovo=5000,5\n",
         "in.txt:1: PortataAriaRinnovo: \"5000,5\" is not a number (a double)"},
        {"SerieScelta=3\r\nPortataAriaRinnovo\r\n",
         "in.txt:2: malformed line, expected Name=value: PortataAriaRinnovo"},
        {"SerieScelta=3\nserieSCELTA=4\n", "in.txt:2: SerieScelta is given twice (first on line 1)"},
        {"{\n\"SerieScelta\": 3,\n\"Materiale\": \"x\"\n}\n",
         "in.txt:3: Materiale: \"x\" is not a short (a whole number from -32768 to 32767)"},
        {"{\n\"SerieScelta\": 3\n\"Materiale\": 1\n}\n", "in.txt:3: malformed JSON: expected ',' or '}'"},
    };
    // Each case overwrites the same in.txt. The message must be all of the standard error, newline
    // included, and nothing may have gone to standard output before the refusal.
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFile(r.reg.folder() + "/in.txt", c.input));
        const ToolRun t = Hxsel(r.reg, "select in.txt");
        EXPECT_EQ(t.status, 2) << c.input;
        EXPECT_EQ(t.err, std::string(c.message) + "\n") << c.input;
        EXPECT_EQ(t.out, "") << c.input << ": nothing printed";
    }
    ASSERT_TRUE(WriteFile(r.reg.folder() + "/in.txt", "SerieScelta=3\n"));
    // --json turns detection off: text that would be read as Name=value lines goes to the JSON
    // reader and is refused there.
    const ToolRun forced = Hxsel(r.reg, "select --json in.txt");
    EXPECT_EQ(forced.status, 2);
    EXPECT_EQ(forced.err, "in.txt:1: malformed JSON: expected '{' to open the object\n");
    const ToolRun fromStdin = Hxsel(r.reg, "verify < in.txt", "");
    EXPECT_EQ(fromStdin.status, 0) << fromStdin.err;
    ASSERT_TRUE(WriteFile(r.reg.folder() + "/in.txt", "Foo=3\n"));
    // Input that comes from standard input has no file name, so its messages start with <stdin>.
    EXPECT_EQ(Hxsel(r.reg, "verify - < in.txt").err, "<stdin>:1: unknown name \"Foo\"\n");

    const ToolRun missing = Hxsel(r.reg, "select missing.txt");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "hxsel: cannot read missing.txt: No such file or directory\n");
    EXPECT_EQ(Hxsel(r.reg, "select --library=/x/libostrel.so in.txt").status, 2);
    EXPECT_EQ(Hxsel(r.reg, "select --format=csv in.txt").status, 2);
    EXPECT_EQ(Hxsel(r.reg, "select a.txt b.txt").status, 2);
}

TEST(HxselRun, UnregisteredClassIsALibraryFailure) {
    // Nothing is registered here and the input is valid, so the missing class is the only cause of
    // failure. Exit code 1 sets it apart from bad input, which gives 2. 0x80040154 is COM's "class
    // not registered".
    TempRegistry reg;
    ASSERT_TRUE(WriteFile(reg.folder() + "/in.txt", "SerieScelta=3\n"));
    const ToolRun t = Hxsel(reg, "select in.txt");
    EXPECT_EQ(t.status, 1);
    EXPECT_EQ(t.err,
              "hxsel: Ostrel.Piastre is not in the class registry (0x80040154); run hxsel register first\n");
    EXPECT_EQ(t.out, "");
}

// An object of the registered class, seen through IDispatch.
class DispatchObject {
public:
    // Goes from the ProgID to the class id to the object, so the class must be registered before
    // this runs. A constructor cannot end the test, so a failure leaves d_ null and the tests
    // assert that get() is not null before they go on.
    DispatchObject() {
        CLSID clsid{};
        EXPECT_EQ(CLSIDFromProgID("Ostrel.Piastre", clsid), S_OK);
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, IID_IDispatch, reinterpret_cast<void**>(&d_)), S_OK);
    }
    // Release comes first: while the object lives its library is in use and cannot be unloaded.
    // The tests declare the registry before the object, so the object is destroyed while the
    // registry still exists.
    ~DispatchObject() {
        if (d_ != nullptr) d_->Release();
        CoFreeUnusedLibraries();
    }
    // Two copies would hold the same single reference and release it twice.
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;
    // The pointer is lent without AddRef: the caller must not release it or keep it longer than
    // this object.
    IDispatch* get() const { return d_; }

    // The property's value read by name (DISPATCH_PROPERTYGET).
    VARIANT Get(const std::string& name) const {
        // Widens char by char, which is right for ASCII names only. The names array points into
        // this string, so it has to live until GetIDsOfNames returns.
        std::u16string wide(name.begin(), name.end());
        LPOLESTR names[] = {wide.data()};
        DISPID id = DISPID_UNKNOWN;
        // The tests read only shorts and doubles, which own no memory, so they never call
        // VariantClear; a property that returns a string would need it.
        VARIANT v;
        VariantInit(&v);
        EXPECT_EQ(d_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK) << name;
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        EXPECT_EQ(
            d_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &v, nullptr, nullptr),
            S_OK)
            << name;
        return v;
    }

private:
    IDispatch* d_ = nullptr;
};

// Uses the real line reader, so the values carry the line numbers that PutInputs writes in its
// messages. EXPECT rather than ASSERT, because a function that returns a value cannot use the
// fatal macros.
std::vector<hxsel::InputValue> Inputs(const std::string& lines) {
    std::vector<hxsel::InputValue> values;
    std::string error;
    EXPECT_TRUE(hxsel::ParseLines(lines, "in.txt", values, error)) << error;
    return values;
}

TEST(HxselPuts, InputsArePutByNameAndReadBackWithTheirTypes) {
    TempRegistry reg;
    // Registers from within the test process instead of running the tool; this must come before
    // DispatchObject looks up the ProgID.
    ASSERT_EQ(ostreltest::Library().registerServer(), S_OK);
    DispatchObject obj;
    ASSERT_NE(obj.get(), nullptr);
    std::string error;
    // The names are typed in the wrong case on purpose, and SelezioneVerifica is left out so that
    // the mode has to supply it.
    ASSERT_EQ(hxsel::PutInputs(obj.get(),
                               Inputs("portataariarinnovo=5000.5\nSERIESCELTA=3\nTempInAriaRinnovo=-1e1\n"
                                      "LunghezzaScelta=900\nModelloScelto=-7\n"),
                               "in.txt", hxsel::Mode::Verify, error),
              0)
        << error;
    const VARIANT flow = obj.Get("PortataAriaRinnovo");
    // The variant's type is checked besides its value, since the same number could come back as a
    // short or a double.
    EXPECT_EQ(flow.vt, VT_R8);
    EXPECT_EQ(flow.dblVal, 5000.5);
    const VARIANT series = obj.Get("SerieScelta");
    EXPECT_EQ(series.vt, VT_I2);
    EXPECT_EQ(series.iVal, 3);
    EXPECT_EQ(obj.Get("TempInAriaRinnovo").dblVal, -10.0);
    const VARIANT length = obj.Get("LunghezzaScelta");
    EXPECT_EQ(length.vt, VT_R8) << "a whole number put into a double goes as a double";
    EXPECT_EQ(length.dblVal, 900.0);
    EXPECT_EQ(obj.Get("ModelloScelto").iVal, -7);
    EXPECT_EQ(obj.Get("SelezioneVerifica").iVal, 2) << "verify asks for a verification";

    // The same object still holds 2 from the verify call, so reading 1 shows that each call puts
    // the mode anew when its inputs do not give one.
    ASSERT_EQ(hxsel::PutInputs(obj.get(), Inputs("SerieScelta=4\n"), "in.txt", hxsel::Mode::Select, error),
              0);
    EXPECT_EQ(obj.Get("SelezioneVerifica").iVal, 1) << "select asks for the free selection";
    // An explicit 0 counts as given and wins over Verify's 2; a test for zero in place of a test
    // for presence would lose it.
    ASSERT_EQ(
        hxsel::PutInputs(obj.get(), Inputs("SelezioneVerifica=0\n"), "in.txt", hxsel::Mode::Verify, error),
        0);
    EXPECT_EQ(obj.Get("SelezioneVerifica").iVal, 0) << "the inputs' own value is kept";
}

TEST(HxselPuts, ARefusedInputPutsNothing) {
    TempRegistry reg;
    ASSERT_EQ(ostreltest::Library().registerServer(), S_OK);
    DispatchObject obj;
    ASSERT_NE(obj.get(), nullptr);
    std::string error;
    // Starts from SerieScelta 2 and SelezioneVerifica 1. The refused inputs would put 7, and
    // Verify would put 2, so a single early put shows in one of the two checks below.
    ASSERT_EQ(hxsel::PutInputs(obj.get(), Inputs("SerieScelta=2\nSelezioneVerifica=1\n"), "in.txt",
                               hxsel::Mode::Select, error),
              0);
    // The bad line is the second in each case, behind a valid one: all inputs have to be checked
    // before the first is put.
    const std::pair<const char*, const char*> refusals[] = {
        {"SerieScelta=7\nFoo=1\n", "in.txt:2: unknown name \"Foo\""},
        {"SerieScelta=7\nMateriale=x\n",
         "in.txt:2: Materiale: \"x\" is not a short (a whole number from -32768 to 32767)"},
        {"SerieScelta=7\nPrezzo=1\n", "in.txt:2: \"Prezzo\" is not an input property"},
    };
    for (const auto& [lines, message] : refusals) {
        EXPECT_EQ(hxsel::PutInputs(obj.get(), Inputs(lines), "in.txt", hxsel::Mode::Verify, error),
                  hxsel::kExitBadInput)
            << lines;
        EXPECT_EQ(error, message);
        EXPECT_EQ(obj.Get("SerieScelta").iVal, 2) << lines << ": the earlier lines were not put";
        EXPECT_EQ(obj.Get("SelezioneVerifica").iVal, 1) << lines;
    }
}

} // namespace

namespace {

std::size_t Column(const std::string& name) {
    const std::vector<std::string> names = hxsel::ResultColumnNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    // Records the failure without stopping and then returns 0, so that callers who index with the
    // result stay within the row.
    ADD_FAILURE() << "no column " << name;
    return 0;
}

TEST(HxselResults, FiguresThatAreNotWrittenAreMissingNeverStale) {
    const std::vector<std::string> names = hxsel::ResultColumnNames();
    // 53 result properties (50 indexed, 3 of record 0 without an index) in
    // the interface's order, 5 dimensions, weight, pressure class, 13 by-pass rows.
    ASSERT_EQ(names.size(), 73u);
    EXPECT_EQ(names.front(), "NumeroRecuperatori");
    // The three figures that belong to record 0 alone keep their places among the indexed ones, as
    // the interface orders them, and are not gathered at the end.
    EXPECT_EQ(names[Column("OpzioneFiancoSelected") + 1], "TipoFiancoChanged");
    EXPECT_EQ(names[Column("TaglioDimensionamento") + 1], "P_mm");
    EXPECT_EQ(names[Column("P_mm") + 1], "Eta_dry_Qae_bal");
    EXPECT_EQ(names[Column("Eta_dry_Qae_bal") + 1], "Eta_wet_Qar_bal_designT");
    // The 53 result properties take indexes 0 to 52, so the first dimension is at 53.
    EXPECT_EQ(names[53], "AltezzaModelloScelto");
    EXPECT_EQ(names.back(), "ParametriBypass(13)");

    TempRegistry reg;
    ASSERT_EQ(ostreltest::Library().registerServer(), S_OK);
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID("Ostrel.Piastre", clsid), S_OK);
    // ReadResult is called with the typed interface, so the object is created as IPiastre and not
    // through DispatchObject; this test must release it itself.
    IPiastre* p = nullptr;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, IID_IPiastre, reinterpret_cast<void**>(&p)), S_OK);
    // Records are zero at load, and a run that only clears leaves them so.
    SHORT count = 0;
    ASSERT_EQ(p->put_SelezioneVerifica(0), S_OK);
    ASSERT_EQ(p->Selezione(&count), S_OK);

    const std::vector<hxsel::Figure> first = hxsel::ReadResult(p, 0);
    ASSERT_EQ(first.size(), names.size());
    const hxsel::Figure series = first[Column("CodiceSerie")];
    // A zero that was written is a figure: present is true although the value is 0. Only present
    // tells it from a missing one, whose value must not be read.
    EXPECT_TRUE(series.present && series.type == 's' && series.s == 0);
    const hxsel::Figure efficiency = first[Column("Rendimento")];
    EXPECT_TRUE(efficiency.present && efficiency.type == 'd' && efficiency.d == 0.0);
    EXPECT_TRUE(first[Column("Eta_wet_Qar_bal_designT")].present) << "slot 0 is the copy of record 0";
    EXPECT_FALSE(first[Column("CalcolaPeso")].present) << "a cleared record has no exchangers to weigh";

    for (const char* name : {"TipoFiancoChanged", "P_mm", "Eta_dry_Qae_bal"}) {
        const hxsel::Figure f = first[Column(name)];
        // Of the three names only TipoFiancoChanged begins with 'T' and is a short; the other two
        // are doubles.
        EXPECT_TRUE(f.present && (name[0] == 'T' ? f.type == 's' && f.s == 0 : f.type == 'd' && f.d == 0.0))
            << name;
    }

    // Index 4 is the fifth record. The record exists, so its Rendimento is present, but figures
    // kept for fewer records must be missing and not repeat what an earlier read left behind.
    const std::vector<hxsel::Figure> fifth = hxsel::ReadResult(p, 4);
    EXPECT_TRUE(fifth[Column("Rendimento")].present);
    EXPECT_FALSE(fifth[Column("Eta_wet_Qar_bal_designT")].present) << "no slot past 3: nothing written";
    for (const char* name : {"TipoFiancoChanged", "P_mm", "Eta_dry_Qae_bal"})
        EXPECT_FALSE(fifth[Column(name)].present) << name << ": a figure of record 0, in its row only";

    // No record 500: nothing of it is a figure.
    const std::vector<hxsel::Figure> none = hxsel::ReadResult(p, 500);
    for (std::size_t i = 0; i < none.size(); ++i)
        EXPECT_FALSE(none[i].present) << names[i];
    // A count of 0 shows that this was the last reference, so ReadResult kept none. The release
    // has to come before CoFreeUnusedLibraries, which can only unload a library with no live
    // objects.
    EXPECT_EQ(p->Release(), 0u);
    CoFreeUnusedLibraries();
}

} // namespace
