/*
 * Turns two successive draw lists into the screen rects that must be painted again. Update drives
 * the steps in a fixed order: Measure fills extents_, HashTiles folds each command's hash into the
 * tiles under its extent, CollectDamagedRects joins the tiles that differ, and
 * GrowAroundWholeCommands widens the result until it settles. The later steps look up extents_ by
 * command position, so they must be given the same list Measure walked. Each frame's tile hashes
 * are kept as the baseline for the next call, and any doubt about that baseline ends in a redraw
 * of the whole screen.
 */
#include "engine/render/detail/FrameDamage.h"

#include "engine/render/Texture.h"

#include <bit>
#include <cmath>

namespace engine::detail {

namespace {

// Past this many rects, or this share of the screen, one redraw of everything is cheaper.
constexpr std::size_t MostRects = 160;
// On a 1280 by 720 screen the limit is 552,960 pixels; a larger summed area becomes one full
// redraw.
constexpr double MostShare = 0.6;
// A rect that grows may now cut a command it missed before, so the passes repeat. If the eighth
// still grows something, Update takes the whole screen.
constexpr int MostGrowthPasses = 8;

// Each result feeds the next call, so the same values mixed in another order give another hash;
// that is how a change of drawing order shows. The shifts by 29 and 35 add up to 64, a rotation
// that drops no bits.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value * 0x9E3779B97F4A7C15ull;
    hash = (hash << 29 | hash >> 35) * 0xBF58476D1CE4E5B9ull;
    return hash ^ (hash >> 31);
}

// Hashes the bits, not the number: 0.0 and -0.0 compare equal but hash differently, which costs at
// most a needless redraw.
std::uint64_t Mix(std::uint64_t hash, float value) {
    return Mix(hash, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

std::uint64_t Mix(std::uint64_t hash, const Rect& rect) {
    return Mix(Mix(Mix(Mix(hash, rect.x), rect.y), rect.width), rect.height);
}

std::uint64_t Mix(std::uint64_t hash, Color32 color) {
    return Mix(hash, static_cast<std::uint64_t>(color.r) << 24 | static_cast<std::uint64_t>(color.g) << 16 |
                         static_cast<std::uint64_t>(color.b) << 8 | color.a);
}

// The casts to 32 bits come before the widening, so a negative y can't spread its sign over the
// half that holds x. The second seed is hash + 1 because with equal seeds a rect such as 16, 16,
// 16, 16 would cancel to zero in the XOR.
std::uint64_t Mix(std::uint64_t hash, const PixelRect& rect) {
    return Mix(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect.x)) << 32 |
                         static_cast<std::uint32_t>(rect.y)) ^
           Mix(hash + 1, static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect.width)) << 32 |
                             static_cast<std::uint32_t>(rect.height));
}

// The stamp goes in beside the address, so a texture at the same address with a new stamp counts
// as changed.
std::uint64_t Mix(std::uint64_t hash, const Texture* texture) {
    if (!texture) return Mix(hash, std::uint64_t{0});
    return Mix(Mix(hash, reinterpret_cast<std::uintptr_t>(texture)), texture->stamp());
}

// Every pixel a rect of fractional pixels can touch, however the device rounds it.
PixelRect Covering(float x0, float y0, float x1, float y1) {
    if (!(x0 < x1) || !(y0 < y1)) {
        // A sliver still fills a pixel: the device draws at least one.
        x1 = std::max(x1, x0);
        y1 = std::max(y1, y0);
    }
    // Clamping comes before the casts, since converting a float beyond an int's range is
    // undefined. At 2^24 the difference of two edges still fits an int with room to spare.
    constexpr float Far = 1 << 24;
    x0 = std::clamp(x0, -Far, Far), y0 = std::clamp(y0, -Far, Far);
    x1 = std::clamp(x1, -Far, Far), y1 = std::clamp(y1, -Far, Far);
    // One pixel of margin is added on either side. For x from 10.3 to 20.6, left is 9 and the
    // width is 21 + 2 - 9 = 14, so pixels 9 to 22 are covered.
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    return {left, top, static_cast<int>(std::ceil(x1)) + 2 - left, static_cast<int>(std::ceil(y1)) + 2 - top};
}

PixelRect Covering(const Rect& rect) {
    return Covering(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
}

// Rounds as BlendQuad does, so both agree on which quads scale: widths of 15.6 and 16.2 both round
// to 16 and count as equal.
bool SameSize(const Rect& source, const Rect& destination) {
    return std::lround(source.width) == std::lround(destination.width) &&
           std::lround(source.height) == std::lround(destination.height);
}

// Whether SDL's sampling of the command could shift where a clip cuts it.
bool CutChangesIt(const DrawList& list, const DrawCommand& command) {
    switch (command.kind) {
    case DrawCommand::Kind::Geometry:
        // Untextured triangles fill by their edges, pixel by pixel, wherever the clip lies.
        return command.texture != nullptr;
    case DrawCommand::Kind::Copy:
        // Compared exactly, without rounding: a copy of equal size at x = 10.5 counts as sensitive
        // to cuts, one at x = 10 does not.
        return command.destination.width != command.source.width ||
               command.destination.height != command.source.height ||
               command.destination.x != std::floor(command.destination.x) ||
               command.destination.y != std::floor(command.destination.y);
    case DrawCommand::Kind::Quads:
        // One scaled quad decides for the whole command, because the command has a single extent
        // that is grown around as a unit.
        for (std::uint32_t i = 0; i < command.quadCount; ++i) {
            const DrawQuad& quad = list.quads()[command.firstQuad + i];
            if (!SameSize(quad.source, quad.destination)) return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace

// The returned reference is to rects_, which the next call rewrites. An empty result means that no
// tile changed.
const std::vector<PixelRect>& FrameDamage::Update(const DrawList& list, Color32 background, int width, int height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        // Rounded up so that a partial tile at the edge is counted: a width of 1366 gives 1381 /
        // 16 = 86 columns, the last only 6 pixels wide.
        columns_ = (width + TileSize - 1) / TileSize;
        rows_ = (height + TileSize - 1) / TileSize;
        valid_ = false;
    }
    // Measuring and hashing run even when everything will be redrawn, because extents() must
    // describe this list and the hashes are the next frame's baseline.
    Measure(list);
    HashTiles(list, background);
    if (!valid_ || lastTiles_.size() != tiles_.size()) {
        WholeScreen();
    } else {
        CollectDamagedRects();
        bool settled = false;
        for (int pass = 0; pass < MostGrowthPasses && !settled; ++pass)
            settled = !GrowAroundWholeCommands(list);
        // The rects are disjoint by now, so no pixel is counted twice.
        long long area = 0;
        for (const PixelRect& rect : rects_)
            area += rect.area();
        if (!settled || rects_.size() > MostRects ||
            static_cast<double>(area) > MostShare * static_cast<double>(width_) * height_)
            WholeScreen();
    }
    // This frame's hashes become the baseline, and the old buffer is refilled by the next
    // HashTiles.
    tiles_.swap(lastTiles_);
    valid_ = true;
    return rects_;
}

// Each command's clip (as the device sets it) and the pixels it may touch within it.
void FrameDamage::Measure(const DrawList& list) {
    const PixelRect screen{0, 0, width_, height_};
    extents_.clear();
    floatClips_.clear();
    PixelRect clip = screen;
    for (const DrawCommand& command : list.commands()) {
        // Clip commands get an entry too, with empty bounds, so that extents_[i] belongs to
        // commands()[i].
        CommandExtent& extent = extents_.emplace_back();
        switch (command.kind) {
        case DrawCommand::Kind::PushClip:
        case DrawCommand::Kind::PopClip:
            break;
        case DrawCommand::Kind::Fill:
        case DrawCommand::Kind::Copy:
            extent.bounds = Covering(command.destination);
            break;
        case DrawCommand::Kind::Geometry: {
            // The limits start inverted, so a command without vertices fails the test below and
            // keeps empty bounds.
            float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
                const Vector2 p = list.vertices()[command.firstVertex + i].position;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            if (x0 <= x1 && y0 <= y1) extent.bounds = Covering(x0, y0, x1, y1);
            break;
        }
        case DrawCommand::Kind::Quads:
            // One rect spans all the quads, gaps included: two glyphs far apart also mark the
            // tiles between them.
            for (std::uint32_t i = 0; i < command.quadCount; ++i)
                extent.bounds = Union(extent.bounds, Covering(list.quads()[command.firstQuad + i].destination));
            break;
        }
        if (command.kind == DrawCommand::Kind::PushClip) {
            // The device rounds the intersection of the nested clips, not each clip.
            const Rect& inner = command.destination;
            // Kept in floats until the end. An outer clip from 0 to 13 and an inner one from 10.6
            // to 16 meet in 10.6 to 13: pixel 10, width 2.4 rounded to 2. Rounding each clip first
            // would give a width of 3.
            floatClips_.push_back(floatClips_.empty() ? inner : IntersectClip(floatClips_.back(), inner));
            clip = Intersect(PixelsOf(floatClips_.back()), screen);
        } else if (command.kind == DrawCommand::Kind::PopClip) {
            // A pop with no open clip is ignored and leaves the screen as the clip.
            if (!floatClips_.empty()) floatClips_.pop_back();
            clip = floatClips_.empty() ? screen : Intersect(PixelsOf(floatClips_.back()), screen);
        }
        extent.clip = clip;
        // The clip lies within the screen, so this cut keeps the tile indices in HashTiles inside
        // the grid.
        extent.bounds = Intersect(extent.bounds, clip);
    }
}

void FrameDamage::HashTiles(const DrawList& list, Color32 background) {
    // The background seeds each tile, so a new background colour damages the whole screen.
    tiles_.assign(static_cast<std::size_t>(columns_) * rows_, Mix(0, background));
    const auto& commands = list.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        const CommandExtent& extent = extents_[i];
        // A command clipped away entirely reaches no tile, so it can change or move out of sight
        // without causing a redraw.
        if (extent.bounds.empty()) continue;
        // The clip is part of the hash: when it changes, all tiles under the command's new bounds
        // change, even where the same pixels result.
        std::uint64_t hash = Mix(Mix(static_cast<std::uint64_t>(command.kind) + 1, extent.clip), command.color);
        hash = Mix(Mix(Mix(hash, command.destination), command.source), command.texture);
        hash = Mix(hash, static_cast<std::uint64_t>(command.flipX) << 1 | command.flipY);
        for (std::uint32_t v = 0; v < command.vertexCount; ++v) {
            const DrawVertex& vertex = list.vertices()[command.firstVertex + v];
            hash = Mix(Mix(Mix(Mix(Mix(hash, vertex.position.x), vertex.position.y), vertex.color), vertex.uv.x),
                       vertex.uv.y);
        }
        for (std::uint32_t n = 0; n < command.indexCount; ++n)
            hash = Mix(hash, static_cast<std::uint64_t>(list.indices()[command.firstIndex + n]));
        // The hash describes the whole command, so moving one quad damages the tiles under all of
        // them.
        for (std::uint32_t q = 0; q < command.quadCount; ++q) {
            const DrawQuad& quad = list.quads()[command.firstQuad + q];
            hash = Mix(Mix(Mix(hash, quad.source), quad.destination), quad.color);
        }
        // The right and bottom edges are exclusive, hence the - 1: x = 10 with width 22 ends at 32
        // and covers columns 0 to 31 / 16 = 1, not column 2.
        const int c0 = extent.bounds.x / TileSize, c1 = (extent.bounds.right() - 1) / TileSize;
        const int r0 = extent.bounds.y / TileSize, r1 = (extent.bounds.bottom() - 1) / TileSize;
        for (int r = r0; r <= r1; ++r) {
            std::uint64_t* row = tiles_.data() + static_cast<std::size_t>(r) * columns_;
            for (int c = c0; c <= c1; ++c)
                row[c] = Mix(row[c], hash);
        }
    }
}

// Runs of damaged tiles on a row, each continuing the rect above it when it spans the same columns.
void FrameDamage::CollectDamagedRects() {
    // Rects pass through three lists: next_ takes the runs of the row being scanned, open_ holds
    // those of the row above that may still continue, and rects_ those that are finished.
    rects_.clear();
    open_.clear();
    for (int r = 0; r < rows_; ++r) {
        next_.clear();
        const std::size_t rowStart = static_cast<std::size_t>(r) * columns_;
        for (int c = 0; c < columns_;) {
            if (tiles_[rowStart + c] == lastTiles_[rowStart + c]) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns_ && tiles_[rowStart + c] != lastTiles_[rowStart + c])
                ++c;
            // The last column and row can reach past the screen, so their edges are cut back to
            // it.
            const int x = first * TileSize, right = std::min(c * TileSize, width_);
            const int y = r * TileSize, bottom = std::min(y + TileSize, height_);
            PixelRect run{x, y, right - x, bottom - y};
            for (PixelRect& above : open_) {
                // Damage in columns 4 to 6 of rows 2 and 3 gives the run 64, 32, 48, 16 and then
                // 64, 48, 48, 16, which join as 64, 32, 48, 32. Runs of different widths stay
                // separate, which keeps the rects disjoint.
                if (above.x == run.x && above.width == run.width && above.bottom() == run.y) {
                    run = {above.x, above.y, above.width, bottom - above.y};
                    above.width = 0; // taken
                    break;
                }
            }
            next_.push_back(run);
        }
        // A rect that no run continued is finished; continued ones live on in next_ and must not
        // be added twice.
        for (const PixelRect& above : open_)
            if (above.width > 0) rects_.push_back(above);
        open_.swap(next_);
    }
    // Rects that reach the bottom row have no later row to close them.
    for (const PixelRect& rect : open_)
        rects_.push_back(rect);
}

// True when a rect grew.
bool FrameDamage::GrowAroundWholeCommands(const DrawList& list) {
    bool grew = false;
    const auto& commands = list.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const PixelRect& bounds = extents_[i].bounds;
        if (bounds.empty() || !CutChangesIt(list, commands[i])) continue;
        PixelRect merged = bounds;
        bool touched = false, held = false;
        for (const PixelRect& rect : rects_) {
            if (!rect.Overlaps(bounds)) continue;
            touched = true;
            held |= rect.Contains(bounds);
            merged = Union(merged, rect);
        }
        // A command no rect touches keeps its old pixels, and one held whole by a single rect is
        // redrawn whole; only a partial cut needs growth.
        if (!touched || held) continue;
        // The touching rects give way to one that holds them and the command: a rect of x 0 to 32
        // and bounds of 20 to 60 become 0 to 60. The union may now overlap rects the bounds did
        // not, which MergeOverlapping settles after the loop.
        std::erase_if(rects_, [&](const PixelRect& rect) { return rect.Overlaps(bounds); });
        rects_.push_back(merged);
        grew = true;
    }
    if (grew) MergeOverlapping();
    return grew;
}

// Rects that overlap become their union, until none does.
bool FrameDamage::MergeOverlapping() {
    bool merged = false;
    // The scan starts over after each merge, since the larger rect may overlap one already passed.
    // It ends because each merge removes a rect.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t a = 0; a < rects_.size() && !again; ++a) {
            for (std::size_t b = a + 1; b < rects_.size(); ++b) {
                if (!rects_[a].Overlaps(rects_[b])) continue;
                rects_[a] = Union(rects_[a], rects_[b]);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(b));
                again = merged = true;
                break;
            }
        }
    }
    return merged;
}

void FrameDamage::WholeScreen() {
    rects_.clear();
    // A screen without area yields no rect at all.
    if (width_ > 0 && height_ > 0) rects_.push_back({0, 0, width_, height_});
}

} // namespace engine::detail
