// A header whose column widens with the mini-sector marks of its cells: the first time a segment cell
// reports its width, the header lays itself out again and has its strip's container size itself anew.
// Later reports change nothing; a header rebuilt for its column reacts once more.
#pragma once

#include "display/grid/DataGridMessages.h"
#include "display/grid/HeaderCell.h"

namespace Korvane::Display {

class HeaderFlexibleCell : public HeaderCell {
    VELLOCH_CONFIGURE(HeaderCell, VELLOCH_HANDLERS(HandleOnWidthChange))

public:
    void HandleOnWidthChange(const CellWidthChangeMessage& message);
    bool IsInvalidated() const { return isInvalidated_; }

private:
    bool isInvalidated_ = false;
};

} // namespace Korvane::Display
