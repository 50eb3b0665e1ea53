// The header of a column that switches between child columns: a click shows the next child (after
// the last, the first again) in every strip and records which one the user chose.
#pragma once

#include "display/grid/ClickableHeaderCell.h"
#include "display/grid/MultiColumnConfiguration.h"
#include "framework/Framework.h"
#include "framework/messages/MessageDispatcher.h"
#include "views/common/SessionPageViewModel.h"

namespace Korvane::Display {

class HeaderMultiCell : public ClickableHeaderCell {
    VELLOCH_CONFIGURE(ClickableHeaderCell, VELLOCH_INJECT(Dispatcher), VELLOCH_OPTIONAL(SessionPageViewModel))

public:
    Messaging::MessageDispatcher Dispatcher;
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;

    // The multi-column that built this header.
    MultiColumnConfiguration* ParentConfiguration() const { return dynamic_cast<MultiColumnConfiguration*>(ColumnId()); }
    // Moves the column to its next child; this cell is replaced by that child's header meanwhile.
    void HandleSimpleButtonOnClick() override;

protected:
    // The header's text with a chevron after it: a tap shows another value.
    void Awake() override;
};

} // namespace Korvane::Display
