/*
 * Turns clicks on the two buttons into page requests sent through the dispatcher. A click moves
 * nothing here: the strip and the buttons follow later, when the view model's page events reach
 * the overrides of GotoPage and OnNumberOfHistoryPagesChanged.
 */
#include "pages/tyrehistory/TyreHistoryHeaderBar.h"

#include "engine/core/GameObject.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/tyrehistory/TyreHistoryMessages.h"

namespace Korvane {

using Messaging::SendUsing;

void TyreHistoryHeaderBar::AddListeners() {
    TyreHistoryTableRow::AddListeners();
    if (auto* left = leftButton.Get()) Bind(left->onClick, this, &TyreHistoryHeaderBar::HandleLeftClicked);
    if (auto* right = rightButton.Get()) Bind(right->onClick, this, &TyreHistoryHeaderBar::HandleRightClicked);
}

void TyreHistoryHeaderBar::HandleLeftClicked() {
    if (ViewModel && ViewModel->CurrentHistoryPage() > 0)
        SendUsing(GotoTyreHistoryPageRequestMessage::InstanceOf()->SetPageIndex(ViewModel->CurrentHistoryPage() - 1),
                  Dispatcher);
}

void TyreHistoryHeaderBar::HandleRightClicked() {
    // With three pages, page 1 asks for page 2, while on page 2 the test 2 < 2 fails and nothing
    // is sent.
    if (ViewModel && ViewModel->CurrentHistoryPage() < ViewModel->NumberOfHistoryPages() - 1)
        SendUsing(GotoTyreHistoryPageRequestMessage::InstanceOf()->SetPageIndex(ViewModel->CurrentHistoryPage() + 1),
                  Dispatcher);
}

void TyreHistoryHeaderBar::GotoPage(int pageIndex) {
    TyreHistoryTableRow::GotoPage(pageIndex);
    UpdateButtons(pageIndex);
}

void TyreHistoryHeaderBar::OnNumberOfHistoryPagesChanged(int numberOfPages) {
    TyreHistoryTableRow::OnNumberOfHistoryPagesChanged(numberOfPages);
    // The count can change while the page stays, as when a second page appears behind page 0, so
    // the right button has to be judged again here.
    UpdateButtons(ViewModel ? ViewModel->CurrentHistoryPage() : 0);
}

void TyreHistoryHeaderBar::UpdateButtons(int pageIndex) {
    if (auto* left = leftButton.Get()) left->gameObject().SetActive(pageIndex > 0);
    if (auto* right = rightButton.Get())
        right->gameObject().SetActive(ViewModel && pageIndex < ViewModel->NumberOfHistoryPages() - 1);
}

} // namespace Korvane
