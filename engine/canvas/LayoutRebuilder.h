// Runs layout: a rect marked for rebuild finds its layout root (the highest ancestor in an unbroken
// chain of layout groups) and the root is rebuilt once in the frame's Layout phase: element inputs
// bottom up, then controllers top down, horizontal first, then vertical. Main thread only.
#pragma once

#include <cstddef>

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds the rect's own subtree now (only what sits under it).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds every marked root (the Layout phase calls it).
    static void RebuildPending();
    static std::size_t pendingCount();
};

} // namespace engine
