/*
 * Turns the tyre history's paging messages into changes of the view model, which holds the current
 * page and the stints per page. Without a view model the messages do nothing.
 */
#include "pages/tyrehistory/TyreHistoryController.h"

#include "engine/core/Log.h"

namespace Korvane {

void TyreHistoryController::HandlePrevious(const GoToPreviousTyreHistoryPageMessage&) {
    if (ViewModel) ViewModel->SetCurrentHistoryPage(ViewModel->CurrentHistoryPage() - 1);
}

void TyreHistoryController::HandleNext(const GoToNextTyreHistoryPageMessage&) {
    if (ViewModel) ViewModel->SetCurrentHistoryPage(ViewModel->CurrentHistoryPage() + 1);
}

void TyreHistoryController::HandleStintsPerPage(const UpdateStintsPerTyreHistoryPageMessage& message) {
    if (ViewModel) ViewModel->SetStintsPerPage(message.StintsPerPage);
}

void TyreHistoryController::HandleGotoPage(const GotoTyreHistoryPageRequestMessage& message) {
    if (!ViewModel) return;
    try {
        const int current = ViewModel->CurrentHistoryPage();
        // PreviousPage and NextPage are marker values meaning one step from the current page;
        // other values are the page index itself, counted from 0.
        const int target = message.PageIndex == GotoTyreHistoryPageRequestMessage::PreviousPage ? current - 1
                           : message.PageIndex == GotoTyreHistoryPageRequestMessage::NextPage   ? current + 1
                                                                                                : message.PageIndex;
        // With 4 pages, 0 to 3 pass; NextPage on page 3 gives 4 and is dropped, leaving the page
        // as it was.
        if (target < 0 || target >= ViewModel->NumberOfHistoryPages()) return;
        ViewModel->SetCurrentHistoryPage(target);
    } catch (const std::exception& e) {
        engine::Log::Error("error:{0}", e.what());
    }
}

} // namespace Korvane
