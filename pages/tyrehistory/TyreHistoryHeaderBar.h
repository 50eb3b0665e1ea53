// The header of the tyre-history table: the stint headers slide like the rows' cells, and the left
// and right buttons ask for the page before and after, each shown only when that page exists.
#pragma once

#include "engine/canvas/Button.h"
#include "framework/Framework.h"
#include "framework/messages/MessageDispatcher.h"
#include "pages/tyrehistory/TyreHistoryTableRow.h"

namespace Korvane {

class TyreHistoryHeaderBar : public TyreHistoryTableRow {
    VELLOCH_CONFIGURE(TyreHistoryTableRow, VELLOCH_INJECT(Dispatcher))

public:
    Messaging::MessageDispatcher Dispatcher;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;

    TyreHistoryHeaderBar() { stintCellPrototype = "TyreHistory.StintHeader"; }

    void GotoPage(int pageIndex) override;
    void OnNumberOfHistoryPagesChanged(int numberOfPages) override;
    void UpdateButtons(int pageIndex);
    void HandleLeftClicked();
    void HandleRightClicked();

protected:
    void AddListeners() override;
};

} // namespace Korvane
