/*
 * Colours a paging header's label by its paging state and turns clicks into paging messages.
 * SetState invalidates the cell on a change, and CommitProperties then finds the state's look and
 * applies its text colour. The two page-header subclasses send messages of their own in place of
 * the page request.
 */
#include "display/grid/StintPagingHeaderCell.h"

#include "display/states/CatalogueLooks.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "ui/flashable/GradientAnimation.h"

namespace Korvane::Display {

using Messaging::SendUsing;

void StintPagingHeaderCell::Awake() {
    // Looks set beforehand are kept; the catalogue's are fetched before the base class wakes.
    if (!Assets) Assets = CatalogueLooks::Get<StintPageAssets>("looks-StintPageAssets");
    ClickableHeaderCell::Awake();
}

StintPagingHeaderCell& StintPagingHeaderCell::SetState(StintPageState value) {
    if (!Change(state_, value)) return *this;
    Invalidate();
    return *this;
}

std::shared_ptr<StintPageAsset> StintPagingHeaderCell::GetAsset() const {
    if (!Assets) return nullptr;
    return Assets->Find([this](const StintPageAsset& look) { return look.State == state_; });
}

engine::Color StintPagingHeaderCell::ShownColour() const {
    const auto* text = Label() ? Label()->gameObject().GetComponent<engine::Text>() : nullptr;
    // Without a label or its text the answer is fully transparent black.
    return text ? text->color() : engine::Color(0, 0, 0, 0);
}

void StintPagingHeaderCell::CommitProperties() {
    ClickableHeaderCell::CommitProperties();
    const auto look = GetAsset();
    auto* text = Label() ? Label()->gameObject().GetComponent<engine::Text>() : nullptr;
    // A state with no look leaves the label's colour untouched.
    if (!look || !text) return;
    // Evaluated at position 1 and set after the base commit, so this colour stands over one the
    // base may have set.
    text->SetColor(Common::UI::Components::Animations::Evaluate(look->TextColour.get(), 1));
}

void StintPagingHeaderCell::HandleSimpleButtonOnClick() {
    // A header without a column id counts as the previous-page one.
    const bool next = ColumnId() && ColumnId()->ColumnName() == Timing::ColumnName::TyreHistoryNext;
    SendUsing(GotoTyreHistoryPageRequestMessage::InstanceOf()->SetPageIndex(
                  next ? GotoTyreHistoryPageRequestMessage::NextPage : GotoTyreHistoryPageRequestMessage::PreviousPage),
              Dispatcher);
}

void GoToNextPageHeaderCell::HandleSimpleButtonOnClick() {
    SendUsing(GoToNextTyreHistoryPageMessage::InstanceOf(), Dispatcher);
}

void GoToPreviousPageHeaderCell::HandleSimpleButtonOnClick() {
    SendUsing(GoToPreviousTyreHistoryPageMessage::InstanceOf(), Dispatcher);
}

} // namespace Korvane::Display
