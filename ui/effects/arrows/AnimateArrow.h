// Two strips of arrows that show a trend: made when the component is created from its arrow template,
// as many square arrows as fit its width, one strip anchored left and one anchored right and mirrored.
// Playing a strip shows its arrows one after the other, each sliding in and fading up a little more
// than the one before; the first stays transparent and the last ends opaque. Main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/components/StructuredBehaviour.h"

#include <string>
#include <vector>

namespace Quillory::Sprigo::UI::Effects::ArrowEffects {

class Arrow;

class AnimateArrow : public Common::Behaviour::StructuredBehaviour {
public:
    // The registered prototype of one arrow (its root carries an Arrow, a MoveToIn and a canvas group).
    std::string arrow;
    // FadeInDuration for single arrow.
    float fadeInDuration = 2;
    int offesetBetTwo = 15;

    int Steps() const { return steps_; }
    const std::vector<engine::Ref<Arrow>>& ForwardArrows() const { return forwardArrows_; }
    const std::vector<engine::Ref<Arrow>>& BackwardArrows() const { return backwardArrows_; }

    bool Direction() const { return direction_; }
    void SetDirection(bool direction);
    // Plays the right-anchored, mirrored strip for true, the left-anchored one for false.
    void AnimationCall(bool direction);
    // Stops playing and hides every arrow.
    void DirectDisolve();

protected:
    void CollectComponents() override;

private:
    void BuildStrip(bool forwardAnim);
    engine::Routine Play(bool direction);

    int steps_ = 0;
    bool direction_ = false;
    std::vector<engine::Ref<Arrow>> forwardArrows_, backwardArrows_;
    engine::RoutineHandle routine_;
};

} // namespace Quillory::Sprigo::UI::Effects::ArrowEffects
