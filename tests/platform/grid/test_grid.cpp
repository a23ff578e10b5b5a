/*
 * Checks a grid whose number cells are bound by address to doubles owned by the caller. A value
 * reaches its cell's text when the cell is added or on UpdateData(FALSE); an accepted edit or
 * UpdateData(TRUE) carries the text back into the value. The fixture builds three titled rows that
 * most tests share, and further tests cover units, redrawing and the binding to a dialog. Refused
 * calls are followed by checks that the earlier state is still there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/grid/GridCtrlMng.h"

namespace {

const CStringArray kNoItems;

// A two-column grid: titles on the left, numbers bound to values on the right.
struct TitledGrid : ::testing::Test {
    // The cells keep the addresses of these values. Declared before the grid, the array is
    // destroyed after it.
    double values[3] = {600, 12.5, -0.25};
    CGridCtrlMng grid;

    void SetUp() override
    {
        // The default size is one row by one column, so most of the cells below are added outside
        // it.
        grid.SetGridDefault(1, 1, 0, 1, 1, 0);
        const char* titles[3] = {"U1", "U2", "U3"};
        for (long r = 0; r < 3; ++r) {
            ASSERT_TRUE(grid.AddCell(r, 0, titles[r], DT_CENTER | DT_VCENTER, CGridCtrlMng::CELL_TEXT));
            ASSERT_TRUE(grid.AddCell(r, 1, &values[r], DT_CENTER | DT_VCENTER, CGridCtrlMng::CELL_NUMBER, "", 0,
                                     kNoItems, nullptr, -1));
        }
        long rows, cols;
        // The counts come from the cells added, three rows and two columns, and are then set on
        // the grid explicitly.
        grid.GetCellCount(rows, cols, 0);
        grid.SetRowCount(rows, 1);
        grid.SetColumnCount(cols, 1);
    }
};

}  // namespace

TEST_F(TitledGrid, CellsAddedBeyondTheDefaultSizeSetTheCounts)
{
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetFixedColumnCount(), 1);
    long rows, cols;
    grid.GetCellCount(rows, cols, TRUE);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(cols, 1);  // only the titles

    EXPECT_EQ(grid.GetItemText(0, 0), "U1");
    EXPECT_EQ(grid.GetItemType(0, 0), CGridCtrlMng::CELL_TEXT);
    EXPECT_EQ(grid.GetItemFormat(2, 1), DT_CENTER | DT_VCENTER);
    EXPECT_EQ(grid.GetItemValue(1, 1), &values[1]);
    // A title has no value behind it, so its value pointer is null.
    EXPECT_EQ(grid.GetItemValue(1, 0), nullptr);
    EXPECT_EQ(grid.GetItemText(0, 1), "600");
    EXPECT_EQ(grid.GetItemText(1, 1), "12.5");
    EXPECT_EQ(grid.GetItemText(2, 1), "-0.25");
    // Positions outside the grid are answered, not asserted on: no cell, an empty text and the
    // type -1.
    EXPECT_FALSE(grid.IsCell(3, 0));
    EXPECT_EQ(grid.GetItemText(3, 0), "");
    EXPECT_EQ(grid.GetItemType(-1, 0), -1);
}

TEST_F(TitledGrid, HeightsAndWidthsInsideTheGridOnly)
{
    EXPECT_EQ(grid.GetRowHeight(0), CGridCtrlMng::nDefaultRowHeight);
    EXPECT_EQ(grid.GetColumnWidth(1), CGridCtrlMng::nDefaultColumnWidth);
    EXPECT_TRUE(grid.SetRowHeight(2, 20));
    EXPECT_TRUE(grid.SetColumnWidth(0, 60));
    EXPECT_TRUE(grid.SetColumnWidth(1, 80));
    EXPECT_EQ(grid.GetRowHeight(2), 20);
    EXPECT_EQ(grid.GetColumnWidth(0), 60);
    EXPECT_EQ(grid.GetColumnWidth(1), 80);
    EXPECT_FALSE(grid.SetRowHeight(3, 20));
    EXPECT_FALSE(grid.SetColumnWidth(2, 20));
    // The row exists here; it is the negative height that is refused.
    EXPECT_FALSE(grid.SetRowHeight(0, -1));
    EXPECT_EQ(grid.GetRowHeight(3), 0);

    // Shrinking drops the cells and sizes beyond the new end.
    grid.SetRowCount(2);
    EXPECT_FALSE(grid.IsCell(2, 1));
    grid.SetRowCount(3);
    // Growing back to three rows does not bring the old row back. Its cell is missing, and its
    // height is the default, not the 20 set above.
    EXPECT_FALSE(grid.IsCell(2, 1));
    EXPECT_EQ(grid.GetRowHeight(2), CGridCtrlMng::nDefaultRowHeight);

    // A new default empties the grid.
    grid.SetGridDefault(1, 1, 0, 1, 1, 0);
    EXPECT_FALSE(grid.IsCell(0, 0));
    EXPECT_EQ(grid.GetColumnWidth(0), CGridCtrlMng::nDefaultColumnWidth);
    long rows, cols;
    grid.GetCellCount(rows, cols, 0);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(cols, 0);
}

TEST_F(TitledGrid, AnEditThatReadsAsANumberGoesIntoTheBoundValue)
{
    // The whole text must read as one finite decimal number. Blanks around it are ignored, and
    // commas must split the digits into groups of three, so "1,234.5" passes and "12,34" does not.
    // "1e999" has a valid form but is too large for a double. After a refusal both the value and
    // the text shown stay at 600.
    struct Case {
        const char* typed;
        BOOL taken;
        double value;  // the bound value afterwards
        const char* shown;
    } const cases[] = {
        {"650", TRUE, 650, "650"},
        {"  72.125 ", TRUE, 72.125, "72.125"},
        {"-3e2", TRUE, -300, "-300"},
        {"+.5", TRUE, 0.5, "0.5"},
        {"1,234.5", TRUE, 1234.5, "1234.5"},
        {"12,34", FALSE, 600, "600"},
        {",123", FALSE, 600, "600"},
        {"abc", FALSE, 600, "600"},
        {"12abc", FALSE, 600, "600"},
        {"", FALSE, 600, "600"},
        {"-", FALSE, 600, "600"},
        {".", FALSE, 600, "600"},
        {"1e", FALSE, 600, "600"},
        {"nan", FALSE, 600, "600"},
        {"inf", FALSE, 600, "600"},
        {"1e999", FALSE, 600, "600"},
        {"0x10", FALSE, 600, "600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Writing the value does not change the text, so UpdateData(FALSE) is needed to make each
        // case start from 600 in both places.
        values[0] = 600;
        grid.UpdateData(FALSE);
        EXPECT_EQ(grid.EditCell(0, 1, c.typed), c.taken);
        EXPECT_EQ(values[0], c.value);
        EXPECT_EQ(grid.GetItemText(0, 1), c.shown);
    }
    // A NULL text is no number either.
    EXPECT_FALSE(grid.EditCell(0, 1, nullptr));
    EXPECT_EQ(values[0], 600);
}

TEST_F(TitledGrid, CellsThatTakeNoEdits)
{
    EXPECT_FALSE(grid.EditCell(0, 0, "5"));  // a title
    EXPECT_EQ(grid.GetItemText(0, 0), "U1");
    EXPECT_FALSE(grid.EditCell(3, 1, "5"));  // outside the grid
    EXPECT_FALSE(grid.EditCell(0, -1, "5"));

    double ro = 7;
    // Adding at an occupied position replaces the cell, so (0, 1) is now bound to ro and no longer
    // to values[0]. The TRUE makes this one cell read-only in a grid that otherwise takes edits.
    ASSERT_TRUE(grid.AddCell(0, 1, &ro, 0, CGridCtrlMng::CELL_NUMBER, "", TRUE, kNoItems, nullptr, -1));
    EXPECT_FALSE(grid.EditCell(0, 1, "5"));
    EXPECT_EQ(ro, 7);

    // A grid set up as not editable takes no edits at all.
    CGridCtrlMng fixed;
    // The fifth argument switches editing for the whole grid. The cell itself is not marked
    // read-only, so the refusal below comes from the grid.
    fixed.SetGridDefault(1, 2, 0, 1, FALSE, 0);
    ASSERT_TRUE(fixed.AddCell(0, 1, &values[1], 0, CGridCtrlMng::CELL_NUMBER, "", 0, kNoItems, nullptr, -1));
    EXPECT_FALSE(fixed.EditCell(0, 1, "5"));
    EXPECT_EQ(values[1], 12.5);
}

TEST_F(TitledGrid, BadCellsAreRefused)
{
    EXPECT_FALSE(grid.AddCell(-1, 0, "x", 0, CGridCtrlMng::CELL_TEXT));
    // The kind of cell must match its source: a plain text cannot be a number cell, and a bound
    // value cannot be a text cell. A number cell also needs an address that is not null.
    EXPECT_FALSE(grid.AddCell(0, 0, "x", 0, CGridCtrlMng::CELL_NUMBER));
    EXPECT_FALSE(grid.AddCell(0, 1, static_cast<double*>(nullptr), 0, CGridCtrlMng::CELL_NUMBER, "", 0, kNoItems,
                              nullptr, -1));
    EXPECT_FALSE(grid.AddCell(0, 1, &values[0], 0, CGridCtrlMng::CELL_TEXT, "", 0, kNoItems, nullptr, -1));
    // The refused calls aimed at occupied positions, and the cells there keep their text and their
    // binding.
    EXPECT_EQ(grid.GetItemText(0, 0), "U1");
    EXPECT_EQ(grid.GetItemValue(0, 1), &values[0]);
}

TEST_F(TitledGrid, UpdateDataMovesBetweenValuesAndTexts)
{
    values[1] = 1.0 / 3;
    values[2] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(grid.GetItemText(1, 1), "12.5");  // texts follow only on UpdateData(FALSE)
    grid.UpdateData(FALSE);
    // Without fixed decimals, given as -1, one third is written with six digits.
    EXPECT_EQ(grid.GetItemText(1, 1), "0.333333");
    EXPECT_EQ(grid.GetItemText(2, 1), "nan");

    // Saving reads the texts back; a text that is no number keeps its value.
    ASSERT_TRUE(grid.EditCell(0, 1, "480"));
    // Both values are changed behind the grid's back. Saving overwrites them from the texts: 1
    // becomes the edited 480, and 2 becomes 0.333333, the rounded text and not the exact third.
    // The text "nan" does not read as a number, so the third value stays as it was.
    values[0] = 1;
    values[1] = 2;
    grid.UpdateData(TRUE);
    EXPECT_EQ(values[0], 480);
    EXPECT_NEAR(values[1], 0.333333, 1e-12);
    EXPECT_TRUE(std::isnan(values[2]));
}

TEST(Grid, UnitsAndFixedDecimals)
{
    CGridCtrlMng grid;
    grid.SetGridDefault(2, 1, 0, 0, 1, 0);
    double a = 1234.5, b = -0.0001;
    // The last argument fixes the number of decimals, and the unit is appended after a space, so
    // 1234.5 shows as "1234.50 mm".
    ASSERT_TRUE(grid.AddCell(0, 0, &a, 0, CGridCtrlMng::CELL_NUMBER, "mm", 0, kNoItems, nullptr, 2));
    ASSERT_TRUE(grid.AddCell(1, 0, &b, 0, CGridCtrlMng::CELL_NUMBER, "", 0, kNoItems, nullptr, 2));
    EXPECT_EQ(grid.GetItemText(0, 0), "1234.50 mm");
    EXPECT_EQ(grid.GetItemText(1, 0), "0.00");  // no "-0.00"
    // An edit may carry the cell's own unit or leave it out, and the text is then written anew
    // with the unit. Any other ending, such as "m" in a cell of "mm", makes the edit fail and
    // leaves the value at 26.
    EXPECT_TRUE(grid.EditCell(0, 0, "25 mm"));
    EXPECT_EQ(a, 25);
    EXPECT_EQ(grid.GetItemText(0, 0), "25.00 mm");
    EXPECT_TRUE(grid.EditCell(0, 0, "26"));
    EXPECT_EQ(a, 26);
    EXPECT_FALSE(grid.EditCell(0, 0, "27 m"));
    EXPECT_EQ(a, 26);
}

TEST(Grid, RedrawAndBinding)
{
    CGridCtrlMng grid;
    // Later counts are compared with this one, so the test does not depend on what construction
    // has counted.
    long n0 = grid.GetRedrawCount();
    grid.SetRedraw(FALSE, TRUE);
    EXPECT_FALSE(grid.IsRedrawAllowed());
    // Switching redrawing off adds nothing to the count; switching it on again adds one.
    EXPECT_EQ(grid.GetRedrawCount(), n0);
    grid.SetRedraw(TRUE, TRUE);
    EXPECT_TRUE(grid.IsRedrawAllowed());
    EXPECT_EQ(grid.GetRedrawCount(), n0 + 1);

    CWnd dlg;
    // Without an exchange object the grid stays unbound, which leaves it free for the real binding
    // below.
    DDX_GridControl(nullptr, 17005, grid);
    EXPECT_EQ(grid.GetDialog(), nullptr);
    CDataExchange dx(&dlg, FALSE);
    DDX_GridControl(&dx, 17005, grid);
    EXPECT_EQ(grid.GetDlgCtrlID(), 17005);
    EXPECT_EQ(grid.GetDialog(), &dlg);
    EXPECT_FALSE(grid.SubclassDlgItem(1, &dlg));  // bound already
    // The refused second binding must not have replaced the control ID.
    EXPECT_EQ(grid.GetDlgCtrlID(), 17005);
}
