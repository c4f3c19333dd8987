// The token language of data sheets: values, labels, removable rows,
// compacted columns, picture and chart cells, tokens without their id.
#include "foundation/grid/GridTokens.h"

#include <gtest/gtest.h>

using namespace zan;
using zan::grid::GridParam;

namespace {

// Answers "V<id>", "A<id>", "D<id>", "T<id>"; the ids listed in `empty`
// give an empty value (a blank for /a).
class Sorgente : public ITokenSorgente {
public:
    // Titolo does not consult this list, so a title has text for any id.
    std::vector<int> empty;
    bool vuoto(int id) const { return std::find(empty.begin(), empty.end(), id) != empty.end(); }
    void Valore(int id, const QString&, QString& out) override {
        out = vuoto(id) ? QString() : QStringLiteral("V%1").arg(id);
    }
    // Gives a blank rather than an empty string, so that the tests show whether FillTokens trims
    // /a values before judging them empty.
    void ValoreA(int id, const QString&, QString& out) override {
        out = vuoto(id) ? QStringLiteral(" ") : QStringLiteral("A%1").arg(id);
    }
    void Etichetta(int id, const QString&, QString& out) override {
        out = vuoto(id) ? QString() : QStringLiteral("D%1").arg(id);
    }
    void Titolo(int id, const QString&, QString& out) override { out = QStringLiteral("T%1").arg(id); }
};

// The grid is as wide as the longest row; cells beyond the end of a shorter row are not written.
// Vector indexes start at 0 and grid cells at 1, hence the + 1 on both.
std::unique_ptr<CCoreGrid> griglia(const std::vector<std::vector<QString>>& rows) {
    auto g = std::make_unique<CCoreGrid>();
    int cols = 0;
    for (const auto& r : rows)
        cols = std::max(cols, int(r.size()));
    g->SetParam(std::make_unique<GridParam>(int(rows.size()), cols));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
            g->SetValueRange(r + 1, c + 1, rows[size_t(r)][size_t(c)]);
    return g;
}

std::vector<std::vector<QString>> celle(const CCoreGrid& g) {
    std::vector<std::vector<QString>> out;
    for (int r = 1; r <= g.GetRowCount(); ++r) {
        out.emplace_back();
        for (int c = 1; c <= g.GetColCount(); ++c)
            out.back().push_back(g.GetValueRowCol(r, c));
    }
    return out;
}

} // namespace

TEST(GridTokens, RowsVanishOnlyWhenMarkedAndEmpty) {
    struct Caso {
        const char* nome;
        QString cella;
        int righeTolte;
        QString valore; // of row 1, column 2, when it stays
    } casi[] = {
        {"/n and /v with an empty value: the row goes", QStringLiteral("/n/v5"), 1, {}},
        {"/v alone with an empty value keeps the row", QStringLiteral("/v5"), 0, QString()},
        {"/n and /v with a value keeps the row", QStringLiteral("/n/v7"), 0, QStringLiteral("V7")},
        {"/n and /a with a blank (left-trimmed) goes", QStringLiteral("/n/a5"), 1, {}},
        {"/n and /d with an empty label goes", QStringLiteral("/n/d5"), 1, {}},
        {"/n alone: removable, not kept", QStringLiteral("/n"), 1, {}},
        {"/d keeps a plain row", QStringLiteral("/d12"), 0, QStringLiteral("D12")},
        {"/t is the title", QStringLiteral("/t3"), 0, QStringLiteral("T3")},
        {"a token without its id is passed over", QStringLiteral("/n/vX"), 1, {}},
        {"a /v without id alone changes nothing", QStringLiteral("/v"), 0, QStringLiteral("/v")},
        {"the C library reads the id: leading blanks, digits up to the first other",
         QStringLiteral("/v 42mm"), 0, QStringLiteral("V42")},
    };
    // Each case changes only the cell beside "label". That text does not save the row: with /n
    // present it takes a token that yields a value, which is why /n/vX, whose /v has no id, loses
    // its row.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Sorgente src;
        src.empty = {5};
        // The second row has no /n, so it stays and serves as a marker: if the first goes, "next"
        // moves up to row 1.
        auto gp = griglia({{QStringLiteral("label"), c.cella}, {QStringLiteral("next"), QString()}});
        CCoreGrid& g = *gp;
        EXPECT_EQ(FillTokens(g, src), c.righeTolte);
        EXPECT_EQ(g.GetRowCount(), 2 - c.righeTolte);
        if (c.righeTolte == 0)
            EXPECT_EQ(g.GetValueRowCol(1, 2), c.valore);
        else
            EXPECT_EQ(g.GetValueRowCol(1, 1), QStringLiteral("next")) << "the row after takes its number";
    }
}

// Row 1 stays because V1 in its second cell outweighs the empty first one. Rows 2 and 3 go one
// after the other: once row 2 is removed, the old row 3 has its number, and a loop that simply
// stepped on would skip it.
TEST(GridTokens, OneKeptCellKeepsTheRowAndConsecutiveRowsVanish) {
    Sorgente src;
    src.empty = {5, 6};
    auto gp = griglia({{QStringLiteral("/n/v5"), QStringLiteral("/n/v1")},
                       {QStringLiteral("/n/v5"), QStringLiteral("/n/v6")},
                       {QStringLiteral("/n/v6"), QString()},
                       {QStringLiteral("end"), QString()}});
    CCoreGrid& g = *gp;
    EXPECT_EQ(FillTokens(g, src), 2);
    EXPECT_EQ(celle(g), (std::vector<std::vector<QString>>{{QString(), QStringLiteral("V1")},
                                                           {QStringLiteral("end"), QString()}}));
}

// /i opens the compacted range and /e closes it. Of rows 1 to 4 only V1 and V4 have text, so V4
// moves up into row 2, and row 4, which it left, holds a single blank. Row 5 lies outside the
// range, so its empty value stays put and "after" is not pulled up. No row is removed, hence the 0
// returned.
TEST(GridTokens, ACompactedColumnMovesItsTextsUp) {
    Sorgente src;
    src.empty = {5};
    auto gp = griglia({{QStringLiteral("/i/v1")},
                       {QStringLiteral("/v5")},
                       {QStringLiteral("/v5")},
                       {QStringLiteral("/e/v4")},
                       {QStringLiteral("/v5")},
                       {QStringLiteral("after")}});
    CCoreGrid& g = *gp;
    EXPECT_EQ(FillTokens(g, src), 0);
    EXPECT_EQ(celle(g), (std::vector<std::vector<QString>>{{QStringLiteral("V1")},
                                                           {QStringLiteral("V4")},
                                                           {QString()},
                                                           {QStringLiteral(" ")},
                                                           {QString()},
                                                           {QStringLiteral("after")}}));
}

TEST(GridTokens, PictureAndChartCellsAndCoveredRanges) {
    Sorgente src;
    auto gp = griglia({{QStringLiteral("/b logo.png"), QStringLiteral("/G")},
                       {QStringLiteral("/d7"), QStringLiteral("/d8")}});
    CCoreGrid& g = *gp;
    // The range must be covered before the tokens are filled, since that is what keeps /d8 from
    // being read.
    ASSERT_TRUE(g.SetCoveredCellsRowCol(2, 1, 2, 2));
    FillTokens(g, src);
    // The file name becomes the cell's value, without the token and the blank after it, and the
    // control type marks the cell as a picture.
    EXPECT_EQ(g.GetValueRowCol(1, 1), QStringLiteral("logo.png"));
    EXPECT_EQ(g.GetStyleRowCol(1, 1).control, kControlloImmagine);
    EXPECT_EQ(g.GetValueRowCol(1, 2), QString());
    EXPECT_EQ(g.GetStyleRowCol(1, 2).control, kControlloGrafico);
    EXPECT_EQ(g.GetValueRowCol(2, 1), QStringLiteral("D7"));
    EXPECT_EQ(g.GetValueRowCol(2, 2), QStringLiteral("/d8"))
        << "a covered cell is read once, at its first cell";
    CCoreGrid none;
    // The -1 sets a grid without a parameter object apart from one that merely lost no rows, which
    // returns 0.
    EXPECT_EQ(FillTokens(none, src), -1);
}
