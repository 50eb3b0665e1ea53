// A grid that shares its own height among its rows instead of a fixed row height: what is left below
// the header and above the footer goes to the rows, the separator lines keeping their own height.
// It follows its height: a resized grid sizes its rows again at the end of that frame.
#pragma once

#include "display/grid/DataGrid.h"

#include <optional>

namespace Korvane::Display {

class AutoSizeDataGrid : public DataGrid {
public:
    static constexpr float DEFAULT_FOOTER_HEIGHT = 76;

    float FooterHeight() const { return footerHeight_; }
    AutoSizeDataGrid& SetFooterHeight(float value);

    // The height of each full row when `height` less the header, the footer and the short rows'
    // heights is shared among `rows` rows of which `shortRows` are short; none without a full row
    // (the row height then stays as it was). Never below 0.
    static std::optional<float> SharedRowHeight(float height, float headerHeight, float footerHeight, int rows,
                                                int shortRows = 0, float shortRowsHeight = 0);

    using DataGrid::SetData;
    DataGrid& SetData(const Timing::RowList* list) override;

protected:
    void LateUpdate() override;
    void UpdateUI() override;

private:
    void FitRowHeight(const Timing::RowList& list);

    float footerHeight_ = DEFAULT_FOOTER_HEIGHT;
};

} // namespace Korvane::Display
