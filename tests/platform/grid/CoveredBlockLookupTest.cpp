// The covered-block look-up of a grid answers as a plain scan of its block
// list does: the grid below is driven through a table of cases and a long
// seeded run of the operations that move blocks, and after every step each
// cell's block, the list of blocks (in its order), the blocks of each band
// of rows and every answer are compared with a scan over a list kept by the
// same rules.
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace zan::grid;

namespace {

// The rules of covered blocks, kept as a plain list that every call scans.
struct ScannedBlocks {
    int rows = 0, cols = 0;
    // Kept in the order of covering, since the grid's list is compared with it element by element.
    std::vector<CoveredRange> list;

    bool Cover(int top, int left, int bottom, int right) {
        if (top < 1 || left < 1 || bottom < top || right < left || bottom > rows || right > cols)
            return false;
        // Runs before the overlap check, so a new block does not collide with the one it replaces.
        // The removal stands even if the new block is then refused: with 2,2-4,5 and 5,1-6,6 in
        // the list, covering 2,2-5,5 returns false and leaves only the second.
        std::erase_if(list, [&](const CoveredRange& c) { return c.top == top && c.left == left; });
        // A single cell needs no entry, so this succeeds even inside another block, which stays
        // unless it starts here.
        if (top == bottom && left == right) return true;
        // Two blocks collide only when they share both a column and a row. Columns 1-3 and 4-6 of
        // one row touch without colliding, while 3-4 would hit both.
        for (const CoveredRange& c : list)
            if (c.left <= right && c.right >= left && c.top <= bottom && c.bottom >= top) return false;
        list.push_back({top, left, bottom, right});
        return true;
    }
    // Blocks never overlap, as Cover refuses that and the shifts below keep them apart, so the
    // first hit is the only one.
    std::optional<CoveredRange> At(int r, int c) const {
        for (const CoveredRange& b : list)
            if (b.contains(r, c)) return b;
        return std::nullopt;
    }
    // The place may be rows + 1, which appends at the end. A block starting at or after the place
    // moves whole; one that begins earlier and reaches it grows: inserting 3 rows before row 3
    // turns rows 2-4 into 2-7.
    bool InsertRows(int before, int count) {
        if (count < 0 || before < 1 || before > rows + 1) return false;
        rows += count;
        for (CoveredRange& c : list) {
            if (c.top >= before) {
                c.top += count;
                c.bottom += count;
            } else if (c.bottom >= before) {
                c.bottom += count;
            }
        }
        return true;
    }
    bool RemoveRows(int from, int to) {
        if (from < 1 || to < from || to > rows) return false;
        const int n = to - from + 1;
        rows -= n;
        std::vector<CoveredRange> kept;
        for (CoveredRange c : list) {
            if (c.bottom < from) {
                kept.push_back(c);
            } else if (c.top > to) {
                c.top -= n;
                c.bottom -= n;
                kept.push_back(c);
            } else {
                // Height less the rows that fall inside the removed range. Removing row 5 from a
                // block over rows 4-6 leaves 3 - 1 = 2, so it becomes 4-5.
                const int remaining =
                    c.bottom - c.top + 1 - (std::min(c.bottom, to) - std::max(c.top, from) + 1);
                if (remaining <= 0) continue;
                // A block whose first rows go slides up to where the gap closes: rows 3-4 with 1-3
                // removed keep one row, which becomes row 1.
                c.top = std::min(c.top, from);
                c.bottom = c.top + remaining - 1;
                // What has shrunk to a single cell is no longer a block; a one-row block over
                // several columns stays.
                if (c.bottom > c.top || c.right > c.left) kept.push_back(c);
            }
        }
        list = kept;
        return true;
    }
    bool InsertCols(int before, int count) {
        if (count < 0 || before < 1 || before > cols + 1) return false;
        cols += count;
        for (CoveredRange& c : list) {
            if (c.left >= before) {
                c.left += count;
                c.right += count;
            } else if (c.right >= before) {
                c.right += count;
            }
        }
        return true;
    }
    bool RemoveCols(int from, int to) {
        if (from < 1 || to < from || to > cols) return false;
        const int n = to - from + 1;
        cols -= n;
        std::vector<CoveredRange> kept;
        for (CoveredRange c : list) {
            if (c.left > to) {
                c.left -= n;
                c.right -= n;
            } else if (c.right >= from) {
                const int left = std::min(c.left, from);
                // A block reaching past the range loses n columns; one ending inside it now ends
                // just before the gap. With 8-10 removed, 2-15 becomes 2-12 and 3-8 becomes 3-7.
                c.right = c.right > to ? c.right - n : from - 1;
                c.left = left;
                // Wholly removed: 9-10 within 8-10 gives left 8 and right 7.
                if (c.right < c.left) continue;
            }
            if (c.bottom > c.top || c.right > c.left) kept.push_back(c);
        }
        list = kept;
        return true;
    }
};

// The order must match the names in describe, which are picked by the enumerator's value.
enum class Op { Cover, InsertRows, RemoveRows, InsertCols, RemoveCols, Clear, Copy };
struct Step {
    Op op;
    // Cover takes top, left, bottom, right; the insertions take place and count; the removals take
    // first and last. Clear and Copy use none.
    int a = 0, b = 0, c = 0, d = 0;
};

std::string describe(const Step& s) {
    static const char* names[] = {"Cover",      "InsertRows", "RemoveRows", "InsertCols",
                                  "RemoveCols", "Clear",      "Copy"};
    std::ostringstream o;
    o << names[int(s.op)] << '(' << s.a << ',' << s.b << ',' << s.c << ',' << s.d << ')';
    return o.str();
}

// Runs the steps on a grid and on the scanned list; false (with a failure
// reported) at the first step whose answers differ.
bool sameAnswers(int rows, int cols, const std::vector<Step>& steps) {
    GridParam g(rows, cols);
    ScannedBlocks ref{rows, cols, {}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + " " + describe(s));
        bool got = true, want = true;
        switch (s.op) {
        case Op::Cover:
            got = g.SetCovered(s.a, s.b, s.c, s.d);
            want = ref.Cover(s.a, s.b, s.c, s.d);
            break;
        case Op::InsertRows:
            got = g.InsertRows(s.a, s.b);
            want = ref.InsertRows(s.a, s.b);
            break;
        case Op::RemoveRows:
            got = g.RemoveRows(s.a, s.b);
            want = ref.RemoveRows(s.a, s.b);
            break;
        case Op::InsertCols:
            got = g.InsertCols(s.a, s.b);
            want = ref.InsertCols(s.a, s.b);
            break;
        case Op::RemoveCols:
            got = g.RemoveCols(s.a, s.b);
            want = ref.RemoveCols(s.a, s.b);
            break;
        case Op::Clear:
            g.ClearCovered();
            ref.list.clear();
            break;
        case Op::Copy: {
            const GridParam copy = g; // a copy answers as its original
            // Assigning the copy back lets the remaining steps run on copied state, so a
            // difference made by copying can show in later steps too.
            g = copy;
            break;
        }
        }
        EXPECT_EQ(got, want);
        EXPECT_EQ(g.rowCount(), ref.rows);
        EXPECT_EQ(g.colCount(), ref.cols);
        EXPECT_EQ(g.coveredRanges(), ref.list);
        // Starts at -1 and ends one past the last row and column, as addresses outside the grid
        // must answer with no block.
        for (int r = -1; r <= ref.rows + 1; ++r)
            for (int c = -1; c <= ref.cols + 1; ++c)
                if (g.coveredAt(r, c) != ref.At(r, c)) {
                    ADD_FAILURE() << "cell " << r << "," << c;
                    return false;
                }
        // The blocks crossing a band of rows, as a page of a report asks.
        for (int top = 0; top <= ref.rows + 1; ++top)
            for (int height : {1, 2, 4}) {
                std::vector<CoveredRange> band;
                for (const CoveredRange& b : ref.list)
                    if (b.bottom >= top && b.top <= top + height - 1) band.push_back(b);
                // Bands may begin at row 0 or end past the last row, and a block lying only partly
                // in the band counts. Order matters here too.
                EXPECT_EQ(g.coveredInRows(top, top + height - 1), band) << "rows " << top << "+" << height;
            }
        // The expectations above do not stop the run themselves. The flag belongs to the whole
        // running test, so failures from before this call count too.
        if (::testing::Test::HasFailure()) return false;
    }
    return true;
}

} // namespace

TEST(CoveredBlockLookup, AnswersAsAScanOnATableOfCases) {
    using enum Op;
    struct Case {
        const char* what;
        int rows, cols;
        std::vector<Step> steps;
    };
    // Steps build on the blocks left by earlier ones, so changing one shifts the meaning of those
    // after it. In the row removal case, block 4,1-6,1 becomes rows 4-5, then 3-4, and is dropped
    // when removing 1-3 leaves it a single cell.
    const Case cases[] = {
        {"side by side in one row, and a block between them refused",
         6,
         10,
         {{Cover, 2, 1, 2, 3},
          {Cover, 2, 4, 2, 6},
          {Cover, 2, 8, 3, 10},
          {Cover, 2, 3, 2, 4},
          {Cover, 2, 7, 2, 7},
          {Cover, 1, 7, 3, 7},
          {Cover, 3, 1, 4, 9},
          {Cover, 4, 1, 4, 9}}},
        {"overlapping a corner, an edge, or lying inside another",
         8,
         8,
         {{Cover, 2, 2, 5, 5},
          {Cover, 5, 5, 6, 6},
          {Cover, 1, 1, 2, 2},
          {Cover, 3, 3, 4, 4},
          {Cover, 1, 3, 8, 3},
          {Cover, 6, 2, 6, 5},
          {Cover, 1, 6, 8, 8},
          {Cover, 1, 1, 1, 5}}},
        {"one below the other in the same columns",
         9,
         4,
         {{Cover, 1, 1, 3, 4}, {Cover, 4, 1, 6, 4}, {Cover, 7, 1, 9, 4}, {Cover, 3, 2, 4, 2}}},
        {"a block at the same corner replaces the old one; a refused one still removes it",
         6,
         6,
         {{Cover, 2, 2, 3, 3},
          {Cover, 2, 2, 4, 5},
          {Cover, 5, 1, 6, 6},
          {Cover, 2, 2, 5, 5},
          {Cover, 2, 2, 2, 2},
          {Cover, 2, 2, 2, 3}}},
        {"a 1x1 block removes only the block starting at that cell",
         5,
         5,
         {{Cover, 1, 1, 3, 3},
          {Cover, 2, 2, 2, 2},
          {Cover, 1, 1, 1, 1},
          {Cover, 1, 1, 1, 1},
          {Cover, 4, 4, 5, 5}}},
        {"addresses outside the grid",
         3,
         3,
         {{Cover, 0, 1, 1, 2},
          {Cover, 1, 0, 1, 2},
          {Cover, 1, 1, 4, 1},
          {Cover, 1, 1, 1, 4},
          {Cover, 2, 2, 1, 3},
          {Cover, 3, 2, 3, 3}}},
        {"rows inserted above, into and below blocks",
         8,
         6,
         {{Cover, 2, 1, 4, 2},
          {Cover, 2, 3, 2, 6},
          {Cover, 6, 2, 7, 5},
          {InsertRows, 1, 2},
          {InsertRows, 4, 3},
          {InsertRows, 13, 1},
          {InsertRows, 14, 5},
          {InsertRows, 7, 0},
          {Cover, 5, 3, 6, 6}}},
        {"rows removed through, around and over blocks",
         12,
         6,
         {{Cover, 1, 1, 3, 6},
          {Cover, 4, 1, 6, 1},
          {Cover, 5, 2, 5, 4},
          {Cover, 8, 2, 12, 3},
          {RemoveRows, 5, 5},
          {RemoveRows, 2, 2},
          {RemoveRows, 8, 9},
          {RemoveRows, 1, 3},
          {Cover, 1, 2, 1, 6},
          {RemoveRows, 1, 1}}},
        {"columns inserted and removed, blocks growing, shrinking and going",
         6,
         12,
         {{Cover, 1, 2, 1, 5},
          {Cover, 2, 6, 4, 7},
          {Cover, 5, 1, 6, 12},
          {Cover, 1, 9, 1, 10},
          {InsertCols, 3, 2},
          {InsertCols, 1, 1},
          {InsertCols, 16, 3},
          {RemoveCols, 8, 10},
          {RemoveCols, 1, 4},
          {RemoveCols, 2, 2},
          {Cover, 1, 1, 1, 2}}},
        {"clearing, then covering again, and copies",
         6,
         6,
         {{Cover, 1, 1, 2, 2},
          {Cover, 3, 3, 6, 6},
          {Copy},
          {Clear},
          {Cover, 2, 2, 3, 3},
          {Cover, 1, 1, 2, 2},
          {InsertRows, 2, 2},
          {Copy},
          {RemoveRows, 1, 6}}},
        {"a report growing at its end under blocks of its earlier rows",
         2,
         8,
         {{Cover, 1, 1, 2, 8},
          {InsertRows, 3, 2},
          {Cover, 3, 1, 3, 4},
          {Cover, 4, 5, 4, 8},
          {InsertRows, 5, 3},
          {Cover, 5, 1, 7, 8},
          {InsertRows, 8, 1},
          {Cover, 8, 2, 8, 3},
          {RemoveRows, 8, 8},
          {InsertRows, 8, 2},
          {Cover, 8, 1, 9, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sameAnswers(c.rows, c.cols, c.steps);
    }
}

// Long runs of random steps on small grids, where blocks crowd, touch and
// are moved about; many blocks replaced or removed make the grid drop the
// slots of gone blocks.
TEST(CoveredBlockLookup, AnswersAsAScanOverSeededRandomSteps) {
    // Fixed seeds repeat the same steps with a given standard library; the distribution's mapping
    // may differ between libraries.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        int rows = pick(1, 14), cols = pick(1, 10);
        // The sizes change while the steps are made up, but the replay has to begin with the first
        // ones.
        const int startRows = rows, startCols = cols;
        std::vector<Step> steps;
        for (int i = 0; i < 300; ++i) {
            // Out of 100: 60 covers, 12 row insertions, 12 row removals, 7 column insertions, 6
            // column removals, 1 clear and 2 copies. Clearing is rare, which lets blocks crowd.
            const int kind = pick(0, 99);
            Step s{Op::Cover};
            if (kind < 60) {
                // Corners may fall at 0 or one past the end, and the -1 offsets can put the end
                // before the start, so refusals are tried as well.
                const int t = pick(0, rows + 1), l = pick(0, cols + 1);
                s = {Op::Cover, t, l, t + pick(-1, 3), l + pick(-1, 4)};
            } else if (kind < 72) {
                s = {Op::InsertRows, pick(1, rows + 1), pick(0, 3)};
            } else if (kind < 84) {
                // The rows may all be gone; without the max the range would be 1 to 0, which the
                // distribution does not permit.
                const int from = pick(1, std::max(1, rows));
                s = {Op::RemoveRows, from, from + pick(0, 2)};
            } else if (kind < 91) {
                s = {Op::InsertCols, pick(1, cols + 1), pick(0, 2)};
            } else if (kind < 97) {
                const int from = pick(1, std::max(1, cols));
                s = {Op::RemoveCols, from, from + pick(0, 1)};
            } else {
                s = {kind == 97 ? Op::Clear : Op::Copy};
            }
            // The sizes the steps leave, so that the next steps aim inside.
            ScannedBlocks sizes{rows, cols, {}};
            if (s.op == Op::InsertRows) sizes.InsertRows(s.a, s.b);
            if (s.op == Op::RemoveRows) sizes.RemoveRows(s.a, s.b);
            if (s.op == Op::InsertCols) sizes.InsertCols(s.a, s.b);
            if (s.op == Op::RemoveCols) sizes.RemoveCols(s.a, s.b);
            // A step that would grow the grid past this is left out, which bounds the cell-by-cell
            // comparison; a run can so have fewer than 300 steps.
            if (sizes.rows > 40 || sizes.cols > 30) continue;
            rows = sizes.rows;
            cols = sizes.cols;
            steps.push_back(s);
        }
        if (!sameAnswers(startRows, startCols, steps)) return;
    }
}

// A grid of thousands of blocks, grown at its end as a report is: each
// cell's block is found, and the blocks are listed in the order covered.
TEST(CoveredBlockLookup, AReportOfThousandsOfBlocksKeepsItsAnswers) {
    // With no rows yet, the first insertion goes before row 1, which is rowCount() + 1.
    GridParam report(0, 40);
    int blocks = 0;
    for (int sheet = 0; sheet < 400; ++sheet) {
        const int base = report.rowCount();
        ASSERT_TRUE(report.InsertRows(base + 1, 6));
        for (int r = 1; r <= 6; ++r) {
            ASSERT_TRUE(report.SetCovered(base + r, 1, base + r, 10));
            // The right edge moves with r: column 23 in the third row of a sheet. Column 11 stays
            // free between the two blocks.
            ASSERT_TRUE(report.SetCovered(base + r, 12, base + r, 20 + r));
            blocks += 2;
        }
        // A block over all six rows makes 13 per sheet, 5200 in total.
        ASSERT_TRUE(report.SetCovered(base + 1, 30, base + 6, 40));
        ++blocks;
    }
    ASSERT_EQ(int(report.coveredRanges().size()), blocks);
    EXPECT_EQ(report.coveredRanges().front(), (CoveredRange{1, 1, 1, 10}));
    EXPECT_EQ(report.coveredRanges().back(), (CoveredRange{2395, 30, 2400, 40}));
    // 1203 = 200 * 6 + 3, the third row of a sheet.
    EXPECT_EQ(report.coveredAt(1203, 5), (CoveredRange{1203, 1, 1203, 10}));
    EXPECT_EQ(report.coveredAt(1203, 20), (CoveredRange{1203, 12, 1203, 23}));
    EXPECT_FALSE(report.coveredAt(1203, 11));
    EXPECT_FALSE(report.coveredAt(1203, 24));
    EXPECT_EQ(report.coveredAt(1204, 35), (CoveredRange{1201, 30, 1206, 40}));
    // Column 30 belongs to the tall blocks of both sheets touched, so this is refused. No block
    // starts at 1206,25, so none is lost and the count stays.
    EXPECT_FALSE(report.SetCovered(1206, 25, 1207, 30));
    // Rows removed in the middle move the blocks below them up.
    ASSERT_TRUE(report.RemoveRows(7, 12));
    EXPECT_EQ(report.coveredAt(7, 35), (CoveredRange{7, 30, 12, 40}));
    EXPECT_EQ(int(report.coveredRanges().size()), blocks - 13);
}
