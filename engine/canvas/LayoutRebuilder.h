// Runs layout. Marking a rect is O(1) (a flag on it); in the frame's Layout phase each marked rect
// climbs through its parent layout groups only as far as layout sizes changed (a label whose row keeps
// its size re-lays out nothing but itself), and the rect reached is rebuilt once: element inputs bottom
// up, then controllers top down, horizontal first, then vertical. Marks made while a subtree is rebuilt
// that the rebuild itself covers are dropped, and size-changed events raised during the pass reach all
// but the layout controllers after it. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds the rect's own subtree now (only what sits under it).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds every marked rect (the Layout phase calls it).
    static void RebuildPending();
    static std::size_t pendingCount();
    static bool inLayoutPass();

    // What the rebuilder did, for tests and benchmarks.
    struct Counters {
        std::uint64_t marks = 0;
        std::uint64_t pendingEntriesExamined = 0; // entries looked at while marking
        std::uint64_t rebuilds = 0;               // subtrees rebuilt
    };
    static const Counters& counters();

private:
    friend class RectTransform;
    // During a pass, queues the rect's size-changed event for after it (true when queued).
    static bool QueueResized(RectTransform& rect);
};

} // namespace engine
