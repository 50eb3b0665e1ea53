/*
 * Copies the layout group's spacing at start and, once the wait of an update is over, sets the
 * rect's height to the children's sum, leaving the width alone.
 */
#include "ui/data/VerticalDataGroup.h"

#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quillory::Sprigo::UI::Component::Data {

void VerticalDataGroup::Start() {
    DataGroup::Start();
    if (auto* layout = gameObject().GetComponent<engine::VerticalLayoutGroup>())
        verticalLayoutSpacing_ = layout->spacing();
    UpdateBounds();
}

void VerticalDataGroup::UpdateBounds() {
    StartRoutine(UpdateBoundsLater());
}

float VerticalDataGroup::ChildrenHeight() const {
    // One spacing to begin with and one after each counted child cover the gaps and both ends:
    // children of 50 and 30 with spacing 10 give 10 + 60 + 40 = 110.
    float height = verticalLayoutSpacing_;
    for (engine::GameObject* child : gameObject().children()) {
        auto* component = child->GetComponent<IUIComponent>();
        if (!component) continue;
        const float observed = component->ObservedHeight();
        auto* rect = child->GetComponent<engine::RectTransform>();
        height += (observed != 0 || !rect ? observed : rect->rect().height) + verticalLayoutSpacing_;
    }
    return height;
}

engine::Routine VerticalDataGroup::UpdateBoundsLater() {
    // The children are measured after the wait, so the height reflects those present then, not
    // those at the call.
    co_await engine::WaitForSecondsRealtime(DELAY);
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::Error("[{0}] UpdateBounds() the group has no rect transform", ToString());
        co_return;
    }
    rect->SetSizeDelta({rect->sizeDelta().x, ChildrenHeight()});
}

} // namespace Quillory::Sprigo::UI::Component::Data
