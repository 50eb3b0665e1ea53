// The frame's commit step: components that changed schedule their validation here, and the player loop
// runs every pending one in the commit phase, between late update and layout, so a change is committed,
// laid out and drawn in the frame it was made. Validations scheduled during the commit, the layout or
// the post-layout phase (a parent whose child's measured size changed) run in a further round of the
// same frame, up to a bound; what is left then waits for the next frame. A validation whose component
// is gone, inactive or disabled when its turn comes is skipped; its owner notices through its ticket.
// Main thread only.
//
//     ticket_ = CommitQueue::Schedule(*this, validate_);   // validate_(ticket) runs in the commit phase
#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

namespace engine {

class Component;

class CommitQueue {
public:
    using Action = std::function<void(std::uint64_t ticket)>;

    // Queues `action` (kept by reference: it belongs to `owner` and must live as long as it) for the next
    // commit round; answers the ticket it will be called with, never 0.
    static std::uint64_t Schedule(Component& owner, const Action& action);
    static bool HasPending();

    // Runs the pending validations, those scheduled meanwhile included, in the order they were scheduled.
    // Failures are logged with their component. Answers whether any ran. Player loop only.
    static bool RunPending();
    // Forgets everything pending (a new world).
    static void Clear();

    // Rounds of commit, layout and post-layout a frame runs at most.
    static constexpr int MaxRoundsPerFrame = 4;
};

} // namespace engine
