/*
 * Checks how the width of a strip is shared among its columns by their preferred widths, with each
 * minimum as a floor. Small helpers build the columns from pairs, lend them out as raw pointers
 * and reduce the resulting slots to widths. The second test feeds a header's widths back into the
 * columns and shares again, as a row would.
 */
#include "display/grid/StripWidths.h"

#include <gtest/gtest.h>

using namespace Korvane::Display;

namespace {

std::vector<std::shared_ptr<ColumnConfiguration>> Columns(std::vector<std::pair<float, float>> minPreferred) {
    std::vector<std::shared_ptr<ColumnConfiguration>> columns;
    for (auto [minimum, preferred] : minPreferred) {
        auto column = std::make_shared<ColumnConfiguration>();
        column->SetMinimumWidth(minimum).SetPreferredWidth(preferred);
        columns.push_back(column);
    }
    return columns;
}

// The pointers are borrowed, so the vector passed in has to outlive the view.
std::vector<const ColumnConfiguration*> View(const std::vector<std::shared_ptr<ColumnConfiguration>>& columns) {
    std::vector<const ColumnConfiguration*> view;
    for (const auto& c : columns)
        view.push_back(c.get());
    return view;
}

std::vector<float> Widths(const std::vector<CellSlot>& slots) {
    std::vector<float> widths;
    for (const auto& s : slots)
        widths.push_back(s.Width);
    return widths;
}

} // namespace

TEST(StripWidths, SharesInProportionAboveTheMinimums) {
    struct Case {
        const char* name;
        float width;
        std::vector<std::pair<float, float>> columns;
        std::vector<float> widths;
    };
    // The preferred widths of the first case sum to 400, so 150 gets 300 * 150 / 400 = 112.5 and
    // 100 gets 75. In the second the minimum of 100 replaces that 75 and the others do not shrink,
    // so the total of 325 exceeds the strip.
    const std::vector<Case> cases{
        {"proportional", 300, {{50, 150}, {50, 150}, {50, 100}}, {112.5f, 112.5f, 75}},
        {"a minimum wins over its share", 300, {{50, 150}, {50, 150}, {100, 100}}, {112.5f, 112.5f, 100}},
        {"preferred widths summing to zero keep the minimums", 300, {{28, 0}, {40, 0}}, {28, 40}},
        {"a zero-wide strip gives the minimums", 0, {{28, 28}, {64, 64}}, {28, 64}},
    };
    for (const auto& c : cases) {
        auto columns = Columns(c.columns);
        EXPECT_EQ(Widths(ShareStripWidth(c.width, View(columns))), c.widths) << c.name;
    }
}

TEST(StripWidths, RowsMatchTheHeaderAfterItsFeedback) {
    auto columns = Columns({{50, 150}, {50, 150}, {50, 100}});
    auto header = ShareStripWidth(300, View(columns));
    std::vector<ColumnConfiguration*> writable;
    for (const auto& c : columns)
        writable.push_back(c.get());
    WriteBackPreferredWidths(writable, header);
    EXPECT_EQ(columns[2]->PreferredWidth(), 75);
    // The preferred widths are now 112.5, 112.5 and 75, which sum to 300, so sharing 300 again
    // changes nothing.
    auto row = ShareStripWidth(300, View(columns));
    EXPECT_EQ(Widths(row), Widths(header));
    EXPECT_EQ(row[2].X, 225);
}
