// Pages the tyre history as the paging cells, the header bar and the view ask; requests for pages
// that do not exist are ignored.
#pragma once

#include "pages/tyrehistory/TyreHistoryMessages.h"
#include "pages/tyrehistory/TyreHistoryViewModel.h"

namespace Korvane {

class TyreHistoryController : public LeaderboardTabController<TyreHistoryViewModel> {
    VELLOCH_CONFIGURE(LeaderboardTabController<TyreHistoryViewModel>,
                      VELLOCH_HANDLERS(HandlePrevious, HandleNext, HandleStintsPerPage, HandleGotoPage))

public:
    void HandlePrevious(const GoToPreviousTyreHistoryPageMessage&);
    void HandleNext(const GoToNextTyreHistoryPageMessage&);
    void HandleStintsPerPage(const UpdateStintsPerTyreHistoryPageMessage& message);
    void HandleGotoPage(const GotoTyreHistoryPageRequestMessage& message);
};

} // namespace Korvane
