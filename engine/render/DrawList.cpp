/*
 * Records one frame's drawing as commands in call order, without drawing anything itself. Geometry
 * and quads put their bulk data in shared arrays, and their commands keep only an offset and a
 * count into them. Fully transparent or empty drawing is dropped at the door, so it costs the
 * renderer nothing.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    quads_.clear();
}

void DrawList::Fill(const Rect& rect, Color32 color) {
    if (color.a == 0 || rect.width <= 0 || rect.height <= 0) return;
    DrawCommand& command = commands_.emplace_back();
    command.kind = DrawCommand::Kind::Fill;
    command.destination = rect;
    command.color = color;
}

void DrawList::Copy(Texture& texture, const Rect& source, const Rect& destination, Color32 tint) {
    if (tint.a == 0 || destination.width == 0 || destination.height == 0) return;
    DrawCommand& command = commands_.emplace_back();
    command.kind = DrawCommand::Kind::Copy;
    command.texture = &texture;
    command.source = source;
    command.destination = destination;
    command.color = tint;
}

// The indices are stored unchanged and count from the command's own first vertex, not from the
// start of the shared array. With 4 vertices already stored, adding 3 records firstVertex 4 and
// vertexCount 3, and index 0 still means the first of those 3.
void DrawList::Geometry(Texture* texture, const DrawVertex* vertices, std::size_t vertexCount,
                        const int* indices, std::size_t indexCount) {
    if (vertexCount == 0 || indexCount < 3) return;
    DrawCommand& command = commands_.emplace_back();
    command.kind = DrawCommand::Kind::Geometry;
    command.texture = texture;
    command.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    command.vertexCount = static_cast<std::uint32_t>(vertexCount);
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    command.indexCount = static_cast<std::uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
}

// The span points into quads_, so fill it before the next Quads call, which may reallocate the
// array, or Clear.
std::span<DrawQuad> DrawList::Quads(Texture& texture, std::size_t count) {
    if (count == 0) return {};
    DrawCommand& command = commands_.emplace_back();
    command.kind = DrawCommand::Kind::Quads;
    command.texture = &texture;
    command.firstQuad = static_cast<std::uint32_t>(quads_.size());
    command.quadCount = static_cast<std::uint32_t>(count);
    quads_.resize(quads_.size() + count);
    return {quads_.data() + command.firstQuad, count};
}

// Recorded even when the rect is empty, so that each PopClip still finds its own push.
void DrawList::PushClip(const Rect& rect) {
    DrawCommand& command = commands_.emplace_back();
    command.kind = DrawCommand::Kind::PushClip;
    command.destination = rect;
}

void DrawList::PopClip() {
    commands_.emplace_back().kind = DrawCommand::Kind::PopClip;
}

} // namespace engine
