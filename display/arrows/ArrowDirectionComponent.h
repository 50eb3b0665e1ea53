// Drives a pair of arrow strips from a comparison: faster plays the first holder's right strip and the
// second's left one, slower the other way round; any other state hides every arrow.
#pragma once

#include "engine/core/Ref.h"
#include "framework/components/StructuredBehaviour.h"
#include "model/cells/CellStates.h"

#include <vector>

namespace Quillory::Sprigo::UI::Effects::ArrowEffects {
class AnimateArrow;
}

namespace Korvane::Display {

class ArrowDirectionComponent : public Quillory::Common::Behaviour::StructuredBehaviour {
public:
    using AnimateArrow = Quillory::Sprigo::UI::Effects::ArrowEffects::AnimateArrow;

    std::vector<engine::Ref<AnimateArrow>> arrows;

    Timing::DataOffsetState OffsetState() const { return offsetState_; }
    void SetOffsetState(Timing::DataOffsetState value);

protected:
    void CollectComponents() override;

private:
    Timing::DataOffsetState offsetState_ = Timing::DataOffsetState::Unknown;
};

} // namespace Korvane::Display
