// What changed on screen since the last frame, from the two frames' draw lists. Every command is
// hashed (what it draws, where, in which clip, from which texture contents) into the 16-pixel tiles
// it touches, in drawing order; tiles whose hash differs from the last frame's are damaged, and runs
// of them merge into a few rects. Only those are drawn again, over the pixels the last frame left.
// SDL samples scaled copies and textured triangles from where a clip cuts them, so a rect that
// touches one grows to hold it whole: a part redrawn matches the whole drawn at once.
// Main thread only.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/detail/PixelRect.h"

#include <cstdint>
#include <vector>

namespace engine::detail {

// Where a command can change pixels, and the clip it draws in (the screen when unclipped).
struct CommandExtent {
    PixelRect bounds; // within the clip; empty for clips and commands that draw nothing
    PixelRect clip;
};

class FrameDamage {
public:
    static constexpr int TileSize = 16;

    // The rects to draw again this frame, disjoint; the whole screen after Invalidate or a size change.
    const std::vector<PixelRect>& Update(const DrawList& list, Color32 background, int width, int height);
    // The next frame draws everything (the pixels were drawn over another way).
    void Invalidate() { valid_ = false; }
    // Per command of the list last updated, in order.
    const std::vector<CommandExtent>& extents() const { return extents_; }

private:
    void Measure(const DrawList& list);
    void HashTiles(const DrawList& list, Color32 background);
    void CollectDamagedRects();
    bool GrowAroundWholeCommands(const DrawList& list);
    bool MergeOverlapping();
    void WholeScreen();

    bool valid_ = false;
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<std::uint64_t> tiles_, lastTiles_;
    std::vector<CommandExtent> extents_;
    std::vector<Rect> floatClips_; // the clips open while measuring
    std::vector<PixelRect> rects_, open_, next_;
};

} // namespace engine::detail
