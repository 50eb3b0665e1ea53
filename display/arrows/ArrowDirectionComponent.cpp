/*
 * Turns a change of comparison state into calls on the arrow strips found among the object's
 * children. The strips are collected once and looked up again while the list is empty; the last
 * state is kept so that repeats cost nothing.
 */
#include "display/arrows/ArrowDirectionComponent.h"

#include "engine/core/GameObject.h"
#include "ui/effects/arrows/AnimateArrow.h"

namespace Korvane::Display {

void ArrowDirectionComponent::CollectComponents() {
    arrows.clear();
    for (AnimateArrow* each : gameObject().GetComponentsInChildren<AnimateArrow>(true)) arrows.emplace_back(each);
}

void ArrowDirectionComponent::SetOffsetState(Timing::DataOffsetState value) {
    // Setting the same state again must not restart a running animation.
    if (value == offsetState_) return;
    if (arrows.empty()) CollectComponents(); // holders made after the component
    AnimateArrow* first = arrows.size() > 0 ? arrows[0].Get() : nullptr;
    AnimateArrow* second = arrows.size() > 1 ? arrows[1].Get() : nullptr;
    if (value == Timing::DataOffsetState::Faster || value == Timing::DataOffsetState::Slower) {
        const bool faster = value == Timing::DataOffsetState::Faster;
        if (first) first->AnimationCall(faster);
        if (second) second->AnimationCall(!faster);
    } else {
        // Hiding goes through the whole list, not just the first two.
        for (const auto& each : arrows)
            if (each) each->DirectDisolve();
    }
    offsetState_ = value;
}

} // namespace Korvane::Display
