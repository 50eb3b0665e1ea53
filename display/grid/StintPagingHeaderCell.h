// The paging headers of the tyre-history columns: their name in the look of their paging state (the
// None look hides it), and a click that asks for the next or the previous page. The next- and
// previous-page headers show themselves as the tab says whether there is such a page.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/grid/ClickableHeaderCell.h"
#include "framework/messages/MessageDispatcher.h"
#include "pages/tyrehistory/TyreHistoryMessages.h"

namespace Korvane::Display {

class StintPagingHeaderCell : public ClickableHeaderCell {
    VELLOCH_CONFIGURE(ClickableHeaderCell, VELLOCH_INJECT(Dispatcher))

public:
    Quillory::Velloch::Framework::Messaging::MessageDispatcher Dispatcher;
    // The looks per paging state; the catalogue's unless set.
    std::shared_ptr<const StintPageAssets> Assets;

    StintPageState State() const { return state_; }
    StintPagingHeaderCell& SetState(StintPageState value);
    int Page() const { return page_; }
    StintPagingHeaderCell& SetPage(int value) {
        page_ = value;
        return *this;
    }
    // The first look of the cell's state.
    std::shared_ptr<StintPageAsset> GetAsset() const;
    // Asks for the next page from the next-page column, else for the previous one.
    void HandleSimpleButtonOnClick() override;
    // The colour the name shows in now.
    engine::Color ShownColour() const;

protected:
    void Awake() override;
    void CommitProperties() override;

private:
    StintPageState state_ = StintPageState::None;
    int page_ = 0;
};

class GoToNextPageHeaderCell : public StintPagingHeaderCell {
    VELLOCH_CONFIGURE(StintPagingHeaderCell, VELLOCH_HANDLERS(HandleVisibility))

public:
    void HandleVisibility(const SetNextTyreHistoryPageButtonVisibilityMessage& message) {
        SetState(message.IsVisible ? StintPageState::Next : StintPageState::None);
    }
    void HandleSimpleButtonOnClick() override;
};

class GoToPreviousPageHeaderCell : public StintPagingHeaderCell {
    VELLOCH_CONFIGURE(StintPagingHeaderCell, VELLOCH_HANDLERS(HandleVisibility))

public:
    void HandleVisibility(const SetPreviousTyreHistoryPageButtonVisibilityMessage& message) {
        SetState(message.IsVisible ? StintPageState::Previous : StintPageState::None);
    }
    void HandleSimpleButtonOnClick() override;
};

} // namespace Korvane::Display
