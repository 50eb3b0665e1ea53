/*
 * Drives a GridSelection with row clicks and checks which rows stay selected and which events it
 * raises. A small harness owns the selection, four rows and an event log that its listeners append
 * to. Letters stand for rows, so a click sequence and its result read as short strings. One test
 * runs modes and limits as a table, one checks the order and number of events, and one deselects
 * through a row's value instead of its holder.
 */
#include "display/grid/GridSelection.h"
#include "model/rows/DriverDataVO.h"

#include <gtest/gtest.h>

using namespace Korvane::Display;
using Korvane::Timing::CellHolder;
using Korvane::Timing::DriverDataVO;

namespace {

struct Grid {
    GridSelection selection;
    std::vector<Korvane::Timing::CellHolderPtr> rows;
    std::vector<std::string> events;

    Grid(SelectionMode mode, int limit) {
        selection.SelectionMode = mode;
        selection.MaxSelections = limit;
        for (int i = 0; i < 4; ++i)
            rows.push_back(CellHolder::InstanceOf(DriverDataVO::InstanceOf()));
        // Both listeners capture this, so a Grid must stay where it was made and not be copied or
        // moved.
        selection.OnSelectedItemsChanged.AddListener([this](const auto& items) { events.push_back("items " + std::to_string(items.size())); });
        // An absent count is logged as -1.
        selection.OnSelectionsChanged.AddListener([this](std::optional<int> c) { events.push_back("count " + std::to_string(c.value_or(-1))); });
    }
    // The selected rows' indexes, oldest first.
    std::string Selected() const {
        std::string text;
        // Index 0 prints as A and 2 as C; an item that is not among the four rows would print as
        // E.
        for (const auto& item : selection.SelectedItems())
            text += static_cast<char>('A' + (std::find(rows.begin(), rows.end(), item) - rows.begin()));
        return text;
    }
    void Click(char row, bool on = true) { selection.HandleRowSelected(rows[static_cast<std::size_t>(row - 'A')], on); }
};

} // namespace

TEST(GridSelection, ModesAndLimitsAsATable) {
    struct Case {
        const char* name;
        SelectionMode mode;
        int limit;
        std::string clicks; // upper case selects, lower case deselects
        std::string selected;
    };
    const std::vector<Case> cases{
        {"normal, limit 1: the first selection is made", SelectionMode::Normal, 1, "A", "A"},
        {"normal, limit 2: a third click is refused", SelectionMode::Normal, 2, "ABC", "AB"},
        {"normal, limit 2: deselecting frees a place", SelectionMode::Normal, 2, "ABbC", "AC"},
        {"normal, unlimited", SelectionMode::Normal, -1, "ABCD", "ABCD"},
        {"normal, limit 0 refuses every selection", SelectionMode::Normal, 0, "A", ""},
        {"overwrite, limit 2 drops the oldest", SelectionMode::Overwrite, 2, "ABC", "BC"},
        {"overwrite, limit 2, then deselect", SelectionMode::Overwrite, 2, "ABCc", "B"},
        {"overwrite, limit 1 swaps", SelectionMode::Overwrite, 1, "AB", "B"},
        {"selecting twice keeps one entry", SelectionMode::Normal, 3, "AA", "A"},
    };
    for (const auto& c : cases) {
        Grid grid(c.mode, c.limit);
        // The case of the letter is the switch: ABbC selects A and B, deselects B, then selects C.
        for (char click : c.clicks)
            grid.Click(static_cast<char>(std::toupper(click)), std::isupper(click) != 0);
        EXPECT_EQ(grid.Selected(), c.selected) << c.name;
    }
}

TEST(GridSelection, EventsComeOncePerChangeItemsFirst) {
    Grid grid(SelectionMode::Overwrite, 2);
    grid.Click('A');
    grid.Click('B');
    grid.Click('C');
    // The third click swaps A for C: the members change but there are still two, so no count event
    // follows.
    EXPECT_EQ(grid.events, (std::vector<std::string>{"items 1", "count 1", "items 2", "count 2", "items 2"}));
    grid.events.clear();
    EXPECT_FALSE(grid.selection.SetSelectedItems({grid.rows[2], grid.rows[1]})) << "same members in another order";
    EXPECT_TRUE(grid.events.empty());
}

TEST(GridSelection, DeselectingADriverRemovesItsHolder) {
    Grid grid(SelectionMode::Normal, -1);
    grid.Click('A');
    grid.Click('B');
    // Row D was never selected, so there is nothing to remove.
    EXPECT_FALSE(grid.selection.Deselect(grid.rows[3]->Value().get()));
    EXPECT_TRUE(grid.selection.Deselect(grid.rows[0]->Value().get()));
    EXPECT_EQ(grid.Selected(), "B");
}
