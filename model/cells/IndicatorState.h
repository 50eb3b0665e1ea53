// The looks of the telemetry indicators, one per gear or DRS value; a component shows the first
// whose key equals the current value exactly.
#pragma once

#include "feed/topics/DRSState.h"
#include "feed/topics/GearName.h"
#include "ui/flashable/FlashableBehaviourAsset.h"

#include <memory>
#include <vector>

namespace Korvane::Timing {

class IndicatorState : public Common::UI::Components::Animations::FlashableBehaviourAsset {
public:
    BOOST_DESCRIBE_CLASS(IndicatorState, (Common::UI::Components::Animations::FlashableBehaviourAsset), (), (),
                         ())

protected:
    IndicatorState() = default;
};

class GearIndicatorState : public IndicatorState {
public:
    StreamFeeds::GearName GearName = StreamFeeds::GearName::Neutral;
    BOOST_DESCRIBE_CLASS(GearIndicatorState, (IndicatorState), (GearName), (), ())
};

class DrsIndicatorState : public IndicatorState {
public:
    StreamFeeds::DRSState DRSState{};
    BOOST_DESCRIBE_CLASS(DrsIndicatorState, (IndicatorState), (DRSState), (), ())
};

// The first state of the list whose key equals `value`; none when nothing matches.
template <class State, class Key>
std::shared_ptr<State> FindIndicatorState(const std::vector<std::shared_ptr<State>>& states, Key value) {
    for (const auto& state : states) {
        if constexpr (std::is_same_v<State, GearIndicatorState>) {
            if (state && state->GearName == value) return state;
        } else {
            if (state && state->DRSState == value) return state;
        }
    }
    return nullptr;
}

} // namespace Korvane::Timing
