/*
 * Swaps the shown value object or the selected flag, raises the matching event and requests a
 * redraw, which reaches PopulateUI through CommitProperties.
 */
#include "ui/data/ItemRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"

namespace Quillory::Sprigo::UI::Component::Data::ItemRenderers {

void ItemRenderer::SetData(ValueObjectPtr value) {
    // Pointers are compared, not contents: the same object handed in again raises no event and
    // gets no second set of listeners.
    if (value == data_) return;
    RemoveListeners(data_);
    data_ = std::move(value);
    AddListeners(data_);
    OnDataChanged.Invoke(*this);
    // An inactive renderer draws its data when it is next enabled.
    if (isActiveAndEnabled()) Invalidate();
}

void ItemRenderer::SetSelected(bool value) {
    if (!Change(selected_, value)) return;
    OnSelectedChanged.Invoke(*this);
    Invalidate();
}

void ItemRenderer::Select() {
    engine::Log::Info("[{0}] Select", gameObject().name());
    SetSelected(true);
}

void ItemRenderer::Start() {
    UILocalisedComponent::Start();
    Invalidate();
}

void ItemRenderer::OnDestroy() {
    UILocalisedComponent::OnDestroy();
    // The value object is shared and may outlive this renderer, so the listeners come off here.
    RemoveListeners(data_);
}

void ItemRenderer::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    PopulateUI();
}

} // namespace Quillory::Sprigo::UI::Component::Data::ItemRenderers
