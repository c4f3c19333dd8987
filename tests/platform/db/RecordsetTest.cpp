/*
 * Checks how a recordset filters, moves, searches, seeks, feeds a bound accessor and loads from a
 * database. Most tests build the same small in-memory table, apply one operation and compare the
 * bookmarks that a full walk collects with a list worked out by hand. A filter, an index and a
 * current row are states of one view, so the tests also look at how they act together: filtering
 * lands on the first matching row, an index decides the walk order, and find and seek stay inside
 * the filter. Refused input is expected to leave that state as it was and a description in the
 * error object.
 */
#include "platform/db/Recordset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan::db;

namespace {

// Eight rows of a section-length table; bookmarks are the row numbers 0..7.
Recordset fixture() {
    // Two names are chosen for the parser: one holds a blank and one is an SQL keyword, so filters
    // have to write them in brackets. Fields are counted from 1 in this order, which makes LEN
    // field 3 in the tests below.
    const QStringList cols{QStringLiteral("IDSEZIONE"), QStringLiteral("CODICE"), QStringLiteral("LEN"),
                           QStringLiteral("NOTE LUNGA"), QStringLiteral("ORDER")};
    const QVariant null;
    // The expected lists below depend on these exact rows. Section 1 is deliberately not
    // contiguous (rows 0, 1 and 6), one code is in lower case, one code is a numeric text, and LEN
    // and NOTE LUNGA hold one null each. A new row would change many expectations.
    return Recordset::fromRows(cols, {
                                         {1, "BAT-01", 500.0, "prima", 1},
                                         {1, "bat-02", 650.5, null, 2},
                                         {2, "VEN-01", 900.0, "it's", 1},
                                         {3, "FIL-01", 250.0, "", 1},
                                         {3, "FIL-02", null, "x", 2},
                                         {10, "REG", 0.0, "%", 1},
                                         {1, "BAT-03", 700.0, "terza", 3},
                                         {99, "10", 1.0, "numero", 1},
                                     });
}

// Moves the caller's own cursor from the first row until moveNext fails, so the recordset is left
// past its last row. A test that needs a current row afterwards has to move again. An empty view
// fails at moveFirst and gives an empty list.
QList<int> walk(Recordset& rs) {
    QList<int> out;
    for (bool ok = rs.moveFirst(); ok; ok = rs.moveNext())
        out << rs.bookmark();
    return out;
}

TEST(RecordsetFilter, ExpressionForms) {
    struct Case {
        const char* filter;
        QList<int> rows;
    };
    // In the mixed case "IDSEZIONE = 1 and (LEN > 600 or [ORDER] = 1)" rows 1 and 6 pass by length
    // (650.5 and 700) and row 0 by its order of 1. Moving the parentheses so that LEN > 600 is
    // tied to section 1 drops row 0 and lets in row 2 by its section, which is how the next case
    // shows that grouping is honoured.
    const Case cases[] = {
        {"", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"IDSEZIONE = 1", {0, 1, 6}},
        {"idsezione=1", {0, 1, 6}},
        {"[IDSEZIONE] <> 1", {2, 3, 4, 5, 7}},
        {"IDSEZIONE != 1 AND IDSEZIONE < 10", {2, 3, 4}},
        {"IDSEZIONE > 2", {3, 4, 5, 7}},
        {"IDSEZIONE >= 3 and IDSEZIONE <= 10", {3, 4, 5}},
        {"IDSEZIONE = 1 or IDSEZIONE = 2", {0, 1, 2, 6}},
        {"IDSEZIONE = 1 and (LEN > 600 or [ORDER] = 1)", {0, 1, 6}},
        {"(IDSEZIONE = 1 and LEN > 600) or IDSEZIONE = 2", {1, 2, 6}},
        {"not IDSEZIONE = 1", {2, 3, 4, 5, 7}},
        {"CODICE = 'BAT-02'", {1}},                  // text without case
        {"CODICE = 'bat-02'AND IDSEZIONE = 1", {1}}, // no blank after the closing quote
        {"IDSEZIONE = 3 AND LEN <= 250 ", {3}},      // a trailing blank
        {"CODICE = \"fil-01\"", {3}},
        {"CODICE > 'C'", {2, 3, 4, 5}},
        {"CODICE LIKE 'bat%'", {0, 1, 6}},
        {"CODICE LIKE 'BAT*'", {0, 1, 6}},
        {"CODICE LIKE 'FIL-0_'", {3, 4}},
        {"CODICE LIKE '%-02'", {1, 4}},
        {"[NOTE LUNGA] = 'it''s'", {2}},
        {"[NOTE LUNGA] = '%'", {5}}, // % is a plain character outside LIKE
        {"LEN = 650.5", {1}},
        {"LEN < 1e3 and LEN > -1", {0, 1, 2, 3, 5, 6, 7}},
        {"LEN = NULL", {4}},
        {"LEN is not null and IDSEZIONE = 3", {3}},
        {"[NOTE LUNGA] IS NULL", {1}},
        {"LEN <> 500", {1, 2, 3, 5, 6, 7}}, // null compares false, even with <>
        {"CODICE = 10", {7}},               // a numeric text against a number
        {"IDSEZIONE = '99'", {7}},          // a number against a numeric text
        {"T.IDSEZIONE = 2", {2}},           // a table prefix is dropped
        {"IDSEZIONE = 1234", {}},
    };
    // One recordset serves the whole table, so every case also proves that a new filter replaces
    // the former one instead of narrowing it.
    Recordset rs = fixture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        ASSERT_TRUE(rs.setFilter(QString::fromLatin1(c.filter)));
        EXPECT_EQ(walk(rs), c.rows);
        // The count is that of the filtered view, not of the loaded rows.
        EXPECT_EQ(rs.recordCount(), c.rows.size());
    }
    // An equality filter on a keyed view keeps the key order.
    ASSERT_TRUE(rs.setIndex(QStringLiteral("NOTE LUNGA")));
    // The notes of section 1 are null (row 1), "prima" (row 0) and "terza" (row 6). A null sorts
    // first, which gives 1, 0, 6 where plain row order would give 0, 1, 6.
    ASSERT_TRUE(rs.setFilter(QStringLiteral("IDSEZIONE = 1")));
    EXPECT_EQ(walk(rs), (QList<int>{1, 0, 6}));
    // The order of the terms in the text has no influence: row 0 comes first because "prima" sorts
    // before "x".
    ASSERT_TRUE(rs.setFilter(QStringLiteral("CODICE = 'fil-02' or CODICE = 'bat-01'")));
    EXPECT_EQ(walk(rs), (QList<int>{0, 4}));
}

TEST(RecordsetFilter, SyntaxErrorsAreReportedAndChangeNothing) {
    Recordset rs = fixture();
    ASSERT_TRUE(rs.setFilter(QStringLiteral("IDSEZIONE = 3")));
    // The last row, 4, is chosen because a fresh filter lands on the first one, 3. A view rebuilt
    // by a refused filter would thus show up as a changed bookmark.
    rs.moveLast();
    // Among the cases, "LEN < NULL" is refused although "LEN = NULL" is accepted as a null test,
    // since an ordering against null has no meaning here. "12abc" must not be read as 12 with the
    // rest ignored.
    const char* bad[] = {"IDSEZIONE =",
                         "IDSEZIONE = 1 and",
                         "(IDSEZIONE = 1",
                         "IDSEZIONE = 1)",
                         "= 1",
                         "IDSEZIONE == 'a",
                         "IDSEZIONE ~ 1",
                         "NOCOLUMN = 1",
                         "IDSEZIONE = 1 xor IDSEZIONE = 2",
                         "[IDSEZIONE = 1",
                         "IDSEZIONE = 12abc",
                         "LEN < NULL",
                         "TIPO = 3;EFFICIENZA = 7"};
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        // Without this an error left by the previous text could be taken for the one expected now.
        clearErrorInfo();
        EXPECT_FALSE(rs.setFilter(QString::fromLatin1(b)));
        EXPECT_TRUE(failed(rs.lastResult()));
        const auto info = takeErrorInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_FALSE(info->description.isEmpty());
        // The view keeps its filter and its row.
        EXPECT_EQ(rs.filter(), QStringLiteral("IDSEZIONE = 3"));
        // The recordset is not moved within the loop, so from the second pass on this also shows
        // that the refused find at the end of the pass before did not move the row.
        EXPECT_EQ(rs.bookmark(), 4);
        EXPECT_FALSE(rs.find(QString::fromLatin1(b)));
    }
}

TEST(RecordsetFilter, TypedCriteriaMatchTheirText) {
    // The parentheses around the || are needed in C++ as well, because && binds tighter there,
    // just as "and" does in the filter text.
    const Criterion c = Criterion::eq(QStringLiteral("IDSEZIONE"), 1) &&
                        (Criterion::compare(QStringLiteral("LEN"), CompareOp::Gt, 600) ||
                         Criterion::eq(QStringLiteral("NOTE LUNGA"), QStringLiteral("it's")));
    // Writing the text has three duties visible here: parentheses where an "or" sits below an
    // "and", brackets around a name with a blank, and a doubled quote inside a text value.
    EXPECT_EQ(c.toText(), QStringLiteral("IDSEZIONE = 1 and (LEN > 600 or [NOTE LUNGA] = 'it''s')"));
    Recordset a = fixture(), b = fixture();
    ASSERT_TRUE(a.setFilter(c));
    ASSERT_TRUE(b.setFilter(c.toText()));
    EXPECT_EQ(walk(a), walk(b));
    // Comparing the two walks alone would pass if both were empty, so the rows are fixed too. Row
    // 0 drops out: its length is 500 and its note is "prima".
    EXPECT_EQ(walk(a), (QList<int>{1, 6}));
    // Numbers go out in the C locale; a null value tests for null.
    EXPECT_EQ(Criterion::eq(QStringLiteral("LEN"), 0.25).toText(), QStringLiteral("LEN = 0.25"));
    EXPECT_EQ(Criterion::eq(QStringLiteral("LEN"), QVariant()).toText(), QStringLiteral("LEN is null"));
    // A default criterion sets no condition, so its negation matches no row at all.
    ASSERT_TRUE(a.setFilter(!Criterion()));
    EXPECT_EQ(a.recordCount(), 0);
    ASSERT_TRUE(b.setFilter(a.filter())); // the text of every criterion reads back
    EXPECT_EQ(b.recordCount(), 0);
    // A comparison of two constants is valid and names no column; here it is true for each row and
    // leaves the choice to the second term.
    ASSERT_TRUE(b.setFilter(QStringLiteral("1 = 1 and IDSEZIONE = 2")));
    EXPECT_EQ(b.recordCount(), 1);
    // An empty view is at both ends at once, so testing either flag is enough to detect it.
    EXPECT_TRUE(a.isEOF() && a.isBOF());
}

// Builds the oversized filter texts for the two tests that follow.
QString repeated(const char* piece, int n) {
    return QString::fromLatin1(piece).repeated(n);
}

// Filters read from the catalogue may nest without end: past a bound they
// are refused with a reason instead of exhausting the stack.
TEST(RecordsetFilter, DeepNestingIsRefusedWithAReason) {
    const int n = Criterion::kMaxNesting;
    // The large counts would overflow a parser that recurses without a bound, while the n + 1
    // cases sit just past the bound and would catch a limit that is off by one. The dotted names
    // cover a chain of prefixes, which adds length without any parenthesis or NOT.
    const QString refused[] = {
        repeated("(", 8000) + QStringLiteral("IDSEZIONE = 1") + repeated(")", 8000),
        repeated("NOT ", 20000) + QStringLiteral("IDSEZIONE = 1"),
        repeated("not (", 5000) + QStringLiteral("IDSEZIONE = 1") + repeated(")", 5000),
        repeated("(", n + 1) + QStringLiteral("IDSEZIONE = 1") + repeated(")", n + 1),
        repeated("NOT ", n + 1) + QStringLiteral("IDSEZIONE = 1"),
        repeated("[T].", 100000) + QStringLiteral("IDSEZIONE = 1"),
        QStringLiteral("T.") + repeated("[T].", 100000) + QStringLiteral("[IDSEZIONE] = 1"),
    };
    Recordset rs = fixture();
    ASSERT_TRUE(rs.setFilter(QStringLiteral("IDSEZIONE = 3")));
    for (const QString& text : refused) {
        // The texts run up to 400,000 characters, so the trace shows just their beginning.
        SCOPED_TRACE(text.left(24).toStdString());
        clearErrorInfo();
        EXPECT_FALSE(rs.setFilter(text));
        const auto info = takeErrorInfo();
        ASSERT_TRUE(info.has_value());
        // Either word is accepted, which makes both part of what the error messages must keep if
        // they are reworded.
        EXPECT_TRUE(info->description.contains(QLatin1String("deep")) ||
                    info->description.contains(QLatin1String("parts")))
            << info->description.left(200).toStdString();
        EXPECT_EQ(rs.filter(), QStringLiteral("IDSEZIONE = 3"));
        EXPECT_FALSE(rs.find(text));
    }
    // At the bound the text still reads.
    ASSERT_TRUE(rs.setFilter(repeated("(", n) + QStringLiteral("IDSEZIONE = 1") + repeated(")", n)));
    EXPECT_EQ(walk(rs), (QList<int>{0, 1, 6}));
    // The expected rows are those of one negation, so n - 1 has to be odd. That holds while
    // kMaxNesting is even; with an odd value the negations would cancel out and the rows would be
    // 0, 1 and 6.
    ASSERT_TRUE(rs.setFilter(repeated("NOT ", n - 1) + QStringLiteral("IDSEZIONE = 1")));
    EXPECT_EQ(walk(rs), (QList<int>{2, 3, 4, 5, 7}));
    ASSERT_TRUE(rs.setFilter(QStringLiteral("[T].[IDSEZIONE] = 2")));
    EXPECT_EQ(walk(rs), (QList<int>{2}));
}

// A long run of OR (or AND) is no deeper than its log: it filters, and its
// text reads back the same.
TEST(RecordsetFilter, LongRunsStayShallow) {
    // The last term differs from the repeated one, so row 2 appears in the result only if the run
    // is evaluated to its very end.
    const QString anyOf = repeated("IDSEZIONE = 1 or ", 30000) + QStringLiteral("IDSEZIONE = 2");
    const QString allOf = repeated("LEN > 0 and ", 30000) + QStringLiteral("IDSEZIONE = 1");
    Recordset rs = fixture();
    ASSERT_TRUE(rs.setFilter(anyOf));
    EXPECT_EQ(walk(rs), (QList<int>{0, 1, 2, 6}));
    // The walk left the recordset past the last row, and find begins at the current one.
    ASSERT_TRUE(rs.moveFirst());
    ASSERT_TRUE(rs.find(allOf));
    EXPECT_EQ(rs.bookmark(), 0);
    ASSERT_TRUE(rs.setFilter(allOf));
    EXPECT_EQ(walk(rs), (QList<int>{0, 1, 6}));
    const auto c = Criterion::parse(anyOf);
    ASSERT_TRUE(c.has_value());
    // The text has 30,001 terms. Halving them takes 15 levels, as 2^15 is 32,768, so 20 leaves
    // some slack, while a tree that grows one level per term would be about 30,000 deep.
    EXPECT_LE(c->depth(), 20);
    // The balanced tree must not show in the text: grouping terms of one operator adds no
    // parentheses.
    EXPECT_EQ(c->toText(), anyOf);
    // A criterion built deeper than the bound is refused before its text is made.
    Criterion deep = Criterion::eq(QStringLiteral("IDSEZIONE"), 1);
    // The comparison with kMaxDepth negations around it is already too deep to be accepted. It is
    // built through the operators because the parser would have refused such a text earlier, on
    // its nesting.
    for (int i = 0; i < Criterion::kMaxDepth; ++i)
        deep = !deep;
    clearErrorInfo();
    EXPECT_FALSE(rs.setFilter(deep));
    ASSERT_TRUE(takeErrorInfo().has_value());
    EXPECT_FALSE(rs.find(deep));
    // Both refusals left the filter set from allOf in force.
    EXPECT_EQ(walk(rs), (QList<int>{0, 1, 6}));
}

TEST(RecordsetMove, EndsAndBookmarks) {
    Recordset rs = fixture();
    ASSERT_TRUE(rs.setFilter(QStringLiteral("IDSEZIONE = 3")));
    // No move was made: setting the filter has put the view on its first row.
    EXPECT_EQ(rs.bookmark(), 3);
    // Stepping back from the first row returns false yet still moves, to the position before it. A
    // second step has no row to start from and is an error, unlike this one.
    EXPECT_FALSE(rs.movePrevious());
    EXPECT_TRUE(rs.isBOF());
    EXPECT_EQ(rs.bookmark(), Recordset::kNoBookmark);
    EXPECT_FALSE(rs.movePrevious()); // no current row: an error
    EXPECT_EQ(rs.lastResult(), kNoCurrentRecord);
    EXPECT_TRUE(rs.moveLast());
    EXPECT_EQ(rs.toText(2), QStringLiteral("FIL-02"));
    EXPECT_TRUE(rs.isNull(3));
    // Names are matched without case, and field 3 reached by name gives the same null as by
    // number.
    EXPECT_EQ(rs.field(QStringLiteral("len")).status, ColumnStatus::IsNull);
    EXPECT_FALSE(rs.moveNext());
    EXPECT_TRUE(rs.isEOF());
    // Past the end there is no row to read, so even a column that exists is reported as BadColumn.
    EXPECT_EQ(rs.field(1).status, ColumnStatus::BadColumn);
    EXPECT_FALSE(rs.moveNext());
    // Bookmarks are valid across filters, but only for rows in the view.
    EXPECT_FALSE(rs.setBookmark(0));
    EXPECT_FALSE(rs.setBookmark(100));
    EXPECT_TRUE(rs.setBookmark(4));
    ASSERT_TRUE(rs.setFilter(QString()));
    EXPECT_TRUE(rs.setBookmark(0));
    EXPECT_EQ(rs.toInt(1), 1);
    EXPECT_EQ(rs.toDouble(3), 500.0);
}

TEST(RecordsetFind, FromTheCurrentRowBothWays) {
    Recordset rs = fixture();
    rs.moveFirst();
    EXPECT_TRUE(rs.find(QStringLiteral("IDSEZIONE = 1")));
    EXPECT_EQ(rs.bookmark(), 0); // the current row counts
    // The second argument is the number of rows to skip before testing. With 1 the search leaves
    // the match it stands on, so repeating the call goes 0, 1, 6 and then fails; with 0 it would
    // stay on row 0.
    EXPECT_TRUE(rs.find(QStringLiteral("IDSEZIONE = 1"), 1));
    EXPECT_EQ(rs.bookmark(), 1);
    EXPECT_TRUE(rs.find(QStringLiteral("IDSEZIONE = 1"), 1));
    EXPECT_EQ(rs.bookmark(), 6);
    EXPECT_FALSE(rs.find(QStringLiteral("IDSEZIONE = 1"), 1));
    EXPECT_TRUE(rs.isEOF());
    // Finding nothing ends at EOF with a result that is not a failure, which lets a caller tell it
    // from a criterion that could not be read.
    EXPECT_FALSE(failed(rs.lastResult()));
    // The last argument is the bookmark to start from, which is needed here since the view is at
    // its end. Going back from 7 the rows 7, 6 and 5 do not match and "FIL-02" in row 4 does.
    EXPECT_TRUE(rs.find(QStringLiteral("CODICE LIKE 'fil%'"), 0, SearchDirection::Backward, 7));
    EXPECT_EQ(rs.bookmark(), 4);
    // Row 2 itself matches, but one row is skipped, so only 1 and 0 are tested and the search runs
    // out at the front.
    EXPECT_FALSE(rs.find(QStringLiteral("IDSEZIONE = 2"), 1, SearchDirection::Backward, 2));
    EXPECT_TRUE(rs.isBOF());
    // Before the first row a forward search starts at the first.
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.find(QStringLiteral("IDSEZIONE = 1")));
    EXPECT_EQ(rs.bookmark(), 0);
    // Find stays inside the filter.
    ASSERT_TRUE(rs.setFilter(QStringLiteral("IDSEZIONE = 3")));
    EXPECT_FALSE(rs.find(QStringLiteral("IDSEZIONE = 1")));
}

TEST(RecordsetSeek, KeyedColumnWithoutCase) {
    Recordset rs = fixture();
    // Seek works on the key of an index, so without one it is an error and not a plain miss.
    EXPECT_FALSE(rs.seek(QStringLiteral("BAT-02"))); // no index yet
    EXPECT_TRUE(failed(rs.lastResult()));
    ASSERT_TRUE(rs.setIndex(QStringLiteral("codice")));
    EXPECT_EQ(walk(rs), (QList<int>{7, 0, 1, 6, 3, 4, 5, 2})); // "10" < "BAT-01" < ... < "VEN-01"
    EXPECT_TRUE(rs.seek(QStringLiteral("BAT-02")));
    EXPECT_EQ(rs.bookmark(), 1);
    EXPECT_TRUE(rs.seek(QStringLiteral("fil-01")));
    EXPECT_EQ(rs.bookmark(), 3);
    EXPECT_FALSE(rs.seek(QStringLiteral("BAT-04")));
    EXPECT_TRUE(rs.isEOF());
    // "BAT-04" would fall between "BAT-03" (row 6) and "FIL-01" (row 3). AfterEQ takes the upper
    // neighbour and BeforeEQ the lower, where the default asks for equality and ends at EOF.
    EXPECT_TRUE(rs.seek(QStringLiteral("BAT-04"), SeekOption::AfterEQ));
    EXPECT_EQ(rs.bookmark(), 3);
    EXPECT_TRUE(rs.seek(QStringLiteral("BAT-04"), SeekOption::BeforeEQ));
    EXPECT_EQ(rs.bookmark(), 6);

    // The new index replaces the old one. The walk order becomes 0, 1, 6, 2, 3, 4, 5, 7, with rows
    // of equal key in row order, which is what gives FirstEQ and LastEQ their answers.
    ASSERT_TRUE(rs.setIndex(QStringLiteral("IDSEZIONE")));
    EXPECT_TRUE(rs.seek(1, SeekOption::FirstEQ));
    EXPECT_EQ(rs.bookmark(), 0);
    EXPECT_TRUE(rs.seek(1, SeekOption::LastEQ));
    EXPECT_EQ(rs.bookmark(), 6);
    // The next key after 3 is 10, in row 5. If keys were compared as text, "10" would sort before
    // "3" and the answer would be 99 in row 7.
    EXPECT_TRUE(rs.seek(QStringLiteral("3"), SeekOption::After)); // key text read as a number
    EXPECT_EQ(rs.bookmark(), 5);
    EXPECT_TRUE(rs.seek(2, SeekOption::Before));
    EXPECT_EQ(rs.bookmark(), 6);
    // Seek within the filter.
    ASSERT_TRUE(rs.setFilter(QStringLiteral("LEN > 600")));
    // Row 0 holds the first key 1 but its length of 500 is filtered out, so the seek lands on row
    // 1. Neither row of section 3 passes: one is 250 long and the other null.
    EXPECT_TRUE(rs.seek(1));
    EXPECT_EQ(rs.bookmark(), 1);
    EXPECT_FALSE(rs.seek(3));
    EXPECT_FALSE(rs.setIndex(QStringLiteral("NOPE")));
}

// The shared configuration recordset is walked by one section while a
// formula evaluated in the walk filters it again.
TEST(RecordsetWalk, SurvivesANestedRefilter) {
    Recordset shared = fixture();
    // Stands for the formula: it captures the shared recordset by reference, so each call changes
    // the filter and the current row that other users of the object see.
    auto formula = [&](int otherSection) {
        shared.setFilter(QStringLiteral("IDSEZIONE = %1").arg(otherSection));
        return shared.recordCount();
    };

    // Each walker its own view.
    Recordset walker = shared;
    ASSERT_TRUE(walker.setFilter(QStringLiteral("IDSEZIONE = 1")));
    QList<int> seen;
    for (bool ok = walker.moveFirst(); ok; ok = walker.moveNext()) {
        seen << walker.bookmark();
        EXPECT_EQ(formula(3), 2);
    }
    EXPECT_EQ(seen, (QList<int>{0, 1, 6}));

    // The walk on the shared object itself: filter again, back to the bookmark.
    seen.clear();
    const QString mine = QStringLiteral("IDSEZIONE = 1");
    ASSERT_TRUE(shared.setFilter(mine));
    for (bool ok = shared.moveFirst(); ok; ok = shared.moveNext()) {
        // The bookmark has to be taken before the formula runs, which leaves the shared object on
        // row 2, the one row of its own filter.
        const Recordset::Bookmark here = shared.bookmark();
        seen << here;
        formula(2);
        // The filter must come before the bookmark, as a bookmark is refused for a row outside the
        // view. Without the second step each pass would restart at row 0, and moveNext would
        // return to row 1 for ever.
        ASSERT_TRUE(shared.setFilter(mine));
        ASSERT_TRUE(shared.setBookmark(here));
    }
    EXPECT_EQ(seen, (QList<int>{0, 1, 6}));
}

// Copies two columns of the current row into plain members whenever the recordset calls loadRow,
// and counts the calls so that a test can tell a load from none.
struct LenAccessor : RecordBinding {
    int id = 0;
    double len = 0;
    ColumnStatus lenStatus = ColumnStatus::IsNull;
    int loads = 0;
    void loadRow(const Recordset& rs) override {
        ++loads;
        id = rs.toInt(1);
        const Field f = rs.field(3);
        lenStatus = f.status;
        // The value is written on Ok alone, so len can be that of an earlier row; lenStatus has to
        // be read with it.
        if (f.status == ColumnStatus::Ok) len = f.value.toDouble();
    }
};

TEST(RecordsetBinding, FollowsEveryMoveAndOutlivesEitherSide) {
    Recordset rs = fixture();
    LenAccessor acc;
    // Binding loads the current row at once, without waiting for a move. The recordset keeps a
    // pointer to an object it does not own.
    rs.bind(&acc);
    EXPECT_EQ(acc.id, 1);
    // Setting a filter changes the current row, so it feeds the accessor like a move: row 3 with a
    // length of 250.
    ASSERT_TRUE(rs.setFilter(QStringLiteral("IDSEZIONE = 3")));
    EXPECT_EQ(acc.len, 250.0);
    rs.moveNext();
    EXPECT_EQ(acc.lenStatus, ColumnStatus::IsNull);
    EXPECT_EQ(acc.len, 250.0); // a null column keeps the previous value
    const int loads = acc.loads;
    rs.moveNext(); // to the end: nothing to load
    EXPECT_EQ(acc.loads, loads);
    // A copy is not bound.
    Recordset copy = rs;
    copy.moveFirst();
    EXPECT_EQ(acc.loads, loads);
    {
        // Dies at the end of the block while the recordset lives on, so its destructor has to undo
        // the binding; otherwise the next move would call through a dangling pointer.
        LenAccessor shortLived;
        rs.bind(&shortLived);
    }
    rs.moveFirst(); // the destroyed accessor is not fed
    SUCCEED();
}

TEST(RecordsetLoad, FromDatabaseAndTable) {
    // Declared before the database so that it is destroyed after it: the file is closed by the
    // time the folder is deleted.
    QTemporaryDir dir;
    Database db;
    ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("t.mdb")), Access::Create));
    ASSERT_TRUE(db.execScript(QStringLiteral(
        "CREATE TABLE [TELAI PER FILTRI] (IDTELAIO INTEGER PRIMARY KEY, "
        "DIMBTEL INTEGER, MATERIALE TEXT, PESO REAL);"
        "INSERT INTO [TELAI PER FILTRI] VALUES (1, 592, 'Zinc', 1.5), (2, 287, NULL, 0.75);")));
    Recordset rs;
    // The table is found without regard to case, and the blanks in its name need no brackets from
    // the caller.
    ASSERT_TRUE(rs.openTable(db, QStringLiteral("telai per filtri")));
    EXPECT_EQ(rs.fieldCount(), 4);
    EXPECT_EQ(rs.fieldName(3), QStringLiteral("MATERIALE"));
    EXPECT_EQ(rs.loadedRowCount(), 2);
    ASSERT_TRUE(rs.setFilter(QStringLiteral("materiale = 'ZINC'")));
    EXPECT_EQ(rs.toInt(2), 592);
    // The list supplies the value for the question mark. The filter of the earlier rows names a
    // column this query does not return, yet the row is readable, so opening starts without it.
    ASSERT_TRUE(rs.open(db, QStringLiteral("SELECT PESO FROM [TELAI PER FILTRI] WHERE IDTELAIO = ?"), {2}));
    EXPECT_EQ(rs.toDouble(1), 0.75);
    EXPECT_FALSE(rs.openTable(db, QStringLiteral("NOTABLE")));
    EXPECT_FALSE(rs.open(db, QStringLiteral("SELECT NOPE FROM [TELAI PER FILTRI]")));
    EXPECT_TRUE(rs.isOpen()); // the earlier rows stay
}

TEST(RecordsetLike, Wildcards) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    };
    // The pattern is matched against the whole text without case, accented letters included: *
    // works as %, and ? as _. A % may stand for nothing, so "PANN" matches "PANN%", while _ needs
    // exactly one character, so "PANNE12" fails "PANN_1".
    const Case cases[] = {
        {"PANN-E12", "PANN%", true},
        {"pann-e12", "PANN*", true},
        {"PANN", "PANN%", true},
        {"PAN", "PANN%", false},
        {"PANNE1", "PANN_1", true},
        {"PANNE12", "PANN_1", false},
        {"A%B", "A%B", true},
        {"ab", "%b%", true},
        {"", "%", true},
        {"", "_", false},
        {"àbc", "ÀB?", true},
        {"xyz", "x%z%", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(likeMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match)
            << c.text << " like " << c.pattern;
}

} // namespace

// The filter's keyed look-up (an equality at the top or along a chain of
// "and") and find, which compares every row, let the same rows through for
// every kind of cell: a blob reads as its UTF-8 text without case, as the
// comparison reads it.
TEST(RecordsetFilter, KeyedEqualityAgreesWithFindForEveryKindOfCell) {
    const QVariant null;
    // One column mixes blobs, texts, numbers and a null on purpose, as a look-up keyed by type
    // would miss equal values stored differently. The bytes in the last row are the UTF-8 form of
    // "àx".
    const Recordset rows =
        Recordset::fromRows({QStringLiteral("Dati"), QStringLiteral("K")}, {
                                                                               {QByteArray(""), 1},
                                                                               {QByteArray("abc"), 1},
                                                                               {QStringLiteral("abc"), 1},
                                                                               {QByteArray("12"), 1},
                                                                               {QStringLiteral("12"), 2},
                                                                               {12, 2},
                                                                               {12.0, 2},
                                                                               {null, 2},
                                                                               {QStringLiteral(""), 2},
                                                                               {QByteArray("\xC3\xA0x"), 2},
                                                                           });
    struct Case {
        const char* criterion;
        QList<int> rows;
    };
    // The pairs with K are written in both orders, since the look-up may use either side of the
    // "and". The value 12 must be found as a blob, a text, a whole number and a real, in rows 3 to
    // 6.
    const Case cases[] = {
        {"Dati = ''", {0, 8}},
        {"Dati = 'ABC'", {1, 2}},
        {"Dati = 'abc' AND K = 1", {1, 2}},
        {"K = 1 AND Dati = 'abc'", {1, 2}},
        {"Dati = 12", {3, 4, 5, 6}},
        {"Dati = 12.0", {3, 4, 5, 6}},
        {"Dati = '12'", {3, 4, 5, 6}}, // a numeric text: no look-up, the reference
        {"Dati = 'ÀX'", {9}},
        {"Dati = 'abcd'", {}},
        {"Dati = 13", {}},
        {"Dati IS NULL", {7}},
    };
    for (const Case& c : cases) {
        // The criteria hold a letter outside ASCII, so they are decoded as UTF-8 like the blob
        // they are compared with.
        const QString text = QString::fromUtf8(c.criterion);
        Recordset filtered = rows.clone();
        ASSERT_TRUE(filtered.setFilter(text)) << c.criterion;
        EXPECT_EQ(walk(filtered), c.rows) << "filter " << c.criterion;
        Recordset finder = rows.clone();
        QList<int> found;
        // The first call counts the current row, and the later ones skip one row to get past the
        // last match; without the skip the loop would never end.
        for (bool more = finder.find(text); more; more = finder.find(text, 1))
            found << finder.bookmark();
        EXPECT_EQ(found, c.rows) << "find " << c.criterion;
    }
}
