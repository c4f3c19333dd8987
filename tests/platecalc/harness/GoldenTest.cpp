// The harness duties against their golden outputs: the built hxsel runs every
// duty of duties/ as a process (select-* with "hxsel select", the others with
// "hxsel verify"), against a class registry of its own, and its standard
// output must equal golden/duties/<name>.tsv byte for byte; the duties marked
// "# golden: json" are also run with --format=json against <name>.json.
// regen-golden.sh rewrites the golden files; they guard against change and do
// not prove the figures.
#include "tests/platecalc/support/OstrelClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using ostreltest::Hxsel;
using ostreltest::ReadFile;
using ostreltest::SourcePath;
using ostreltest::TempRegistry;
using ostreltest::ToolRun;

namespace {

namespace fs = std::filesystem;

const char* const kDuties = "tests/platecalc/harness/duties";
const char* const kGolden = "tests/platecalc/harness/golden/duties";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Empty when the texts are equal; else where they first differ, by line.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return "";
    const std::vector<std::string> e = Lines(expected);
    const std::vector<std::string> a = Lines(actual);
    for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        const std::string* ei = i < e.size() ? &e[i] : nullptr;
        const std::string* ai = i < a.size() ? &a[i] : nullptr;
        if (ei != nullptr && ai != nullptr && *ei == *ai) continue;
        std::ostringstream s;
        s << "line " << (i + 1) << "\n  golden: " << (ei != nullptr ? *ei : "<end of file>")
          << "\n  output: " << (ai != nullptr ? *ai : "<end of file>");
        return s.str();
    }
    return "the line ends differ (a final newline or a carriage return)";
}

// The duty names (file names without .txt), sorted.
std::vector<std::string> DutyNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(SourcePath(kDuties))) {
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool WantsJson(const std::string& dutyText) {
    for (const std::string& line : Lines(dutyText)) {
        if (line == "# golden: json") return true;
    }
    return false;
}

void ExpectMatchesGolden(const TempRegistry& reg, const std::string& duty, const std::string& args,
                         const std::string& goldenFile) {
    const ToolRun run = Hxsel(reg, args, "LC_ALL=C");
    EXPECT_EQ(run.status, 0) << duty << ": hxsel " << args << "\n" << run.err;
    EXPECT_EQ(run.err, "") << duty;
    const std::string golden = SourcePath(std::string(kGolden) + "/" + goldenFile);
    ASSERT_TRUE(fs::exists(golden)) << duty << ": no golden file " << goldenFile
                                    << " (run tests/platecalc/harness/regen-golden.sh)";
    const std::string difference = FirstDifference(ReadFile(golden), run.out);
    EXPECT_EQ(difference, "") << "duty " << duty << " differs from " << goldenFile << " at " << difference;
}

TEST(HarnessGolden, EveryDutyPrintsItsGoldenOutput) {
    TempRegistry reg;
    ASSERT_EQ(Hxsel(reg, "register").status, 0);
    const std::vector<std::string> duties = DutyNames();
    ASSERT_FALSE(duties.empty());
    std::set<std::string> expectedGoldens;
    for (const std::string& duty : duties) {
        const std::string path = SourcePath(std::string(kDuties) + "/" + duty + ".txt");
        const std::string mode = duty.rfind("select-", 0) == 0 ? "select" : "verify";
        ExpectMatchesGolden(reg, duty, mode + " '" + path + "'", duty + ".tsv");
        expectedGoldens.insert(duty + ".tsv");
        if (WantsJson(ReadFile(path))) {
            ExpectMatchesGolden(reg, duty, mode + " --format=json '" + path + "'", duty + ".json");
            expectedGoldens.insert(duty + ".json");
        }
    }
    // A golden file without its duty is a duty removed or renamed without
    // regenerating.
    for (const fs::directory_entry& entry : fs::directory_iterator(SourcePath(kGolden))) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(expectedGoldens.count(name) == 1) << "golden file " << name << " has no duty";
    }
}

TEST(HarnessGolden, FirstDifferenceNamesTheLine) {
    EXPECT_EQ(FirstDifference("a\nb\n", "a\nb\n"), "");
    EXPECT_EQ(FirstDifference("a\nb\nc\n", "a\nx\nc\n"), "line 2\n  golden: b\n  output: x");
    EXPECT_EQ(FirstDifference("a\n", "a\nb\n"), "line 2\n  golden: <end of file>\n  output: b");
    EXPECT_EQ(FirstDifference("a\n", "a"), "the line ends differ (a final newline or a carriage return)");
}

} // namespace
