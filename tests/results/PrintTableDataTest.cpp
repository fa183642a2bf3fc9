// PrintTableDataTest.cpp
#include "results/L_PrintTableData.h"

#include "core/VdException.h"

#include <gtest/gtest.h>

// The indices run from -1 to 3 although the table has no rows or columns: without a line list the
// grid setting alone decides, whatever the index.
TEST(PrintTableData, FreshTableIsEmptyWithEveryLineShown)
{
    TPrintTableData table;
    EXPECT_EQ(table.NrCols(), 0);
    EXPECT_EQ(table.NrHeaderRows(), 0);
    EXPECT_EQ(table.NrRows(), 0);
    EXPECT_TRUE(table.ShowGrid());
    for (int i = -1; i < 4; ++i) {
        EXPECT_TRUE(table.ShowLine(slHead, slRow, i));
        EXPECT_TRUE(table.ShowLine(slBody, slCol, i));
    }
}

// The first heading creates the header row and the second fills its own cell in that same row, so
// the count stays at one. AddColumn returns the index of the new column.
TEST(PrintTableData, FirstHeaderRowCarriesTheColumnHeadings)
{
    TPrintTableData table;
    EXPECT_EQ(table.AddColumn(QStringLiteral("Code"), 1.4, paCenter), 0);
    ASSERT_EQ(table.NrHeaderRows(), 1);
    EXPECT_EQ(table.GetHead(0, 0), QStringLiteral("Code"));
    EXPECT_EQ(table.AddColumn(QStringLiteral("Product"), 8.2, paLeft, true), 1);
    EXPECT_EQ(table.NrHeaderRows(), 1);
    EXPECT_EQ(table.GetHead(0, 1), QStringLiteral("Product"));
    EXPECT_DOUBLE_EQ(table.GetColWidth(1), 8.2);
    EXPECT_EQ(table.GetAlignment(0), paCenter);
    EXPECT_TRUE(table.GetMultiline(1));
    EXPECT_FALSE(table.GetMultiline(0));
}

TEST(PrintTableData, ColumnWithoutHeadingAddsNoHeaderRow)
{
    TPrintTableData table;
    table.AddColumn(QString(), 2.0, paLeft);
    table.AddColumn(QString(), 2.0, paLeft);
    EXPECT_EQ(table.NrCols(), 2);
    EXPECT_EQ(table.NrHeaderRows(), 0);
    // A heading set later on a table without header rows adds one, with the heading in its own column.
    table.SetColumn(1, QStringLiteral("Eenheid"), 1.2, paLeft);
    ASSERT_EQ(table.NrHeaderRows(), 1);
    EXPECT_EQ(table.GetHead(0, 0), QString());
    EXPECT_EQ(table.GetHead(0, 1), QStringLiteral("Eenheid"));
}

// The third row brings a third column. The header row and the first body row, both made with two
// cells, must then answer an empty string for column 2 instead of staying short.
TEST(PrintTableData, WiderRowPadsEveryEarlierRow)
{
    TPrintTableData table;
    table.AddHeaderRow({QStringLiteral("a"), QStringLiteral("b")});
    table.AddRow({QStringLiteral("1"), QStringLiteral("2")});
    table.AddRow({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    EXPECT_EQ(table.NrCols(), 3);
    EXPECT_EQ(table.GetCell(0, 2), QString());
    EXPECT_EQ(table.GetHead(0, 2), QString());
    EXPECT_EQ(table.GetCell(1, 2), QStringLiteral("z"));
    // Out of range reads answer neutral values.
    EXPECT_EQ(table.GetCell(5, 0), QString());
    EXPECT_EQ(table.GetCell(0, -1), QString());
    EXPECT_EQ(table.GetHead(3, 3), QString());
    EXPECT_DOUBLE_EQ(table.GetColWidth(9), 0.0);
    EXPECT_EQ(table.GetFontStyles(9), TFontStyles());
}

// Two different defaults: reading column 4 of a table without columns answers left, but once
// EnsureColumns has really created that column it is right aligned.
TEST(PrintTableData, NeverDefinedColumnIsLeftAlignedButAPaddedOneRight)
{
    TPrintTableData table;
    EXPECT_EQ(table.GetAlignment(4), paLeft);
    table.EnsureColumns(5);
    EXPECT_EQ(table.GetAlignment(4), paRight);
    table.EnsureColumns(2); // never shrinks
    EXPECT_EQ(table.NrCols(), 5);
}

TEST(PrintTableData, ArraySettersWriteFromTheFirstColumnAndKeepTheRest)
{
    TPrintTableData table;
    table.SetColumnWidth({1.0, 2.0, 3.0});
    table.SetAlignment({paLeft, paCenter, paLeft});
    // A shorter list overwrites from column 0 and leaves the rest alone: left, centre, left
    // becomes centre, centre, left.
    table.SetAlignment({paCenter});
    table.SetFontStyles({TFontStyles(), TFontStyles(fsBold)});
    table.SetMultiline({false, false, true});
    EXPECT_EQ(table.GetAlignment(0), paCenter);
    EXPECT_EQ(table.GetAlignment(1), paCenter);
    EXPECT_EQ(table.GetAlignment(2), paLeft);
    EXPECT_EQ(table.GetFontStyles(1), TFontStyles(fsBold));
    EXPECT_TRUE(table.GetMultiline(2));
    // Setting column 4 on a table of three columns widens it to five.
    table.SetColWidth(4, 7.5);
    EXPECT_EQ(table.NrCols(), 5);
    EXPECT_DOUBLE_EQ(table.GetColWidth(4), 7.5);
}

struct LineCase {
    std::vector<int> lines;
    // Matters only when the list is empty; the first two cases give the same list with the grid on
    // and off and expect the same lines.
    bool showGrid;
    int rows;
    std::vector<int> shown; // indices 0..rows that are drawn
};

class BodyRowLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(BodyRowLines, ListOrGridDecidesEachLine)
{
    const LineCase &c = GetParam();
    TPrintTableData table;
    for (int r = 0; r < c.rows; ++r)
        table.AddRow({QStringLiteral("r")});
    table.SetShowGrid(c.showGrid);
    table.SetBodyRowLines(c.lines);
    // The upper bound is included, as the line under the last row has index rows.
    for (int i = 0; i <= c.rows; ++i) {
        const bool expected = std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end();
        EXPECT_EQ(table.ShowLine(slBody, slRow, i), expected) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BodyRowLines,
                         ::testing::Values(LineCase{{0, -1}, true, 5, {0, 5}},
                                           LineCase{{0, -1}, false, 5, {0, 5}},
                                           LineCase{{}, true, 5, {0, 1, 2, 3, 4, 5}},
                                           LineCase{{}, false, 5, {}}, LineCase{{1, -2}, false, 5, {1, 4}}));

TEST(PrintTableData, LastHeaderLineOnlyWithMinusOne)
{
    TPrintTableData table;
    table.AddHeaderRow({QStringLiteral("a")});
    table.AddHeaderRow({QStringLiteral("b")});
    table.SetHeadRowLines({-1});
    EXPECT_FALSE(table.ShowLine(slHead, slRow, 0));
    EXPECT_FALSE(table.ShowLine(slHead, slRow, 1));
    EXPECT_TRUE(table.ShowLine(slHead, slRow, 2));
    // Column lists count against the column count, header and body apart.
    table.EnsureColumns(3);
    table.SetBodyColLines({0, -1});
    EXPECT_TRUE(table.ShowLine(slBody, slCol, 0));
    EXPECT_FALSE(table.ShowLine(slBody, slCol, 2));
    EXPECT_TRUE(table.ShowLine(slBody, slCol, 3));
    EXPECT_TRUE(table.ShowLine(slHead, slCol, 2));
}

// Clear drops the body rows, the header rows and the line lists, but keeps the columns with their
// width and alignment. Headings are gone too, since they live in the header rows.
TEST(PrintTableData, ClearKeepsTheLayout)
{
    TPrintTableData table;
    table.AddColumn(QStringLiteral("Code"), 1.4, paCenter);
    table.AddColumn(QStringLiteral("Aantal"), 1.3, paRight);
    table.AddRow({QStringLiteral("1"), QStringLiteral("2")});
    table.SetBodyRowLines({0});
    table.Clear();
    EXPECT_EQ(table.NrRows(), 0);
    EXPECT_EQ(table.NrHeaderRows(), 0);
    EXPECT_EQ(table.NrCols(), 2);
    EXPECT_DOUBLE_EQ(table.GetColWidth(0), 1.4);
    EXPECT_EQ(table.GetAlignment(0), paCenter);
    EXPECT_TRUE(table.ShowLine(slBody, slRow, 3)); // line list gone, grid on
}

TEST(PrintTableData, FontsAreOwnCopies)
{
    TPrintTableData table;
    EXPECT_EQ(table.BodyFont(), nullptr);
    TPrintFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 8;
    font.Color = QColor(86, 120, 114);
    table.SetBodyFont(&font);
    // Changing the source after the call must not reach the table, which still answers size 8.
    // Passing null afterwards removes the table's own font again.
    font.Size = 20;
    ASSERT_NE(table.BodyFont(), nullptr);
    EXPECT_EQ(table.BodyFont()->Size, 8);
    EXPECT_EQ(table.BodyFont()->Color, QColor(86, 120, 114));
    table.SetBodyFont(nullptr);
    EXPECT_EQ(table.BodyFont(), nullptr);
}

// The merge adds a separator column and then the right table's columns from the given start index.
// Start 1 skips "X", so the result is A, a separator of 0.5 and Y.
TEST(PrintTableData, MergeTableRightPlacesColumnsAfterASeparator)
{
    TPrintTableData left;
    left.AddColumn(QStringLiteral("A"), 2.0, paLeft);
    left.AddRow({QStringLiteral("a1")});

    TPrintTableData right;
    right.AddColumn(QStringLiteral("X"), 1.0, paCenter);
    right.AddColumn(QStringLiteral("Y"), 3.0, paLeft, true, fsBold);
    right.AddHeaderRow({QStringLiteral("x2"), QStringLiteral("y2")});
    right.AddRow({QStringLiteral("x1"), QStringLiteral("y1")});
    right.AddRow({QStringLiteral("x2"), QStringLiteral("y2")});

    left.MergeTableRight(right, 0.5, 1);
    ASSERT_EQ(left.NrCols(), 3);
    EXPECT_DOUBLE_EQ(left.GetColWidth(1), 0.5);
    EXPECT_DOUBLE_EQ(left.GetColWidth(2), 3.0);
    EXPECT_EQ(left.GetFontStyles(2), TFontStyles(fsBold));
    EXPECT_TRUE(left.GetMultiline(2));
    // The right table has two header rows, one from its headings and one added, and two body rows.
    // The left table, with one of each, is filled up to two.
    EXPECT_EQ(left.NrHeaderRows(), 2);
    EXPECT_EQ(left.NrRows(), 2);
    EXPECT_EQ(left.GetHead(0, 2), QStringLiteral("Y"));
    EXPECT_EQ(left.GetHead(1, 2), QStringLiteral("y2"));
    EXPECT_EQ(left.GetCell(0, 0), QStringLiteral("a1"));
    EXPECT_EQ(left.GetCell(1, 2), QStringLiteral("y2"));

    TPrintTableData only;
    only.AddColumn(QStringLiteral("A"), 2.0, paLeft);
    only.MergeTableRight(right, 0.4, 2); // start at the column count: just the separator
    EXPECT_EQ(only.NrCols(), 2);
    // A start index beyond the column count is refused before anything is added: after the
    // exception the table still has its two columns.
    EXPECT_THROW(only.MergeTableRight(right, 0.4, 3), ERangeError);
    EXPECT_EQ(only.NrCols(), 2);
}
