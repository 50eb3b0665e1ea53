// One frame's drawing as a flat list of commands in pixels (top-left origin), built by walking the
// canvases (or a camera's scene) once and drawn by the RenderDevice in one pass. Commands hold raw
// texture pointers: a list is drawn in the frame it is built, while its graphics hold their textures.
// Reuse one list across frames (Clear keeps its capacity) so a warm frame allocates nothing.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture;

struct DrawVertex {
    Vector2 position; // pixels
    Color32 color;
    Vector2 uv;
};

// An upright copy of a texture region in a colour (multiplying the texture's): a glyph from its atlas.
struct DrawQuad {
    Rect source;      // texture pixels
    Rect destination; // pixels
    Color32 color;
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, Copy, Geometry, Quads, PushClip, PopClip };
    Kind kind = Kind::Fill;
    Rect destination;                               // Fill, Copy; the clip for PushClip
    Rect source;                                    // Copy: texture pixels
    Color32 color{255, 255, 255, 255};              // fill colour, or the tint of a copy (white: none)
    Texture* texture = nullptr;                     // Copy, Geometry (nullptr: untextured), Quads
    std::uint32_t firstVertex = 0, vertexCount = 0; // Geometry
    std::uint32_t firstIndex = 0, indexCount = 0;
    std::uint32_t firstQuad = 0, quadCount = 0; // Quads
    bool flipX = false, flipY = false;
};

class DrawList {
public:
    void Clear();
    void Fill(const Rect& rect, Color32 color);
    void Copy(Texture& texture, const Rect& source, const Rect& destination,
              Color32 tint = {255, 255, 255, 255});
    void Geometry(Texture* texture, const DrawVertex* vertices, std::size_t vertexCount, const int* indices,
                  std::size_t indexCount);
    // Room for `count` quads from one texture, drawn in order; the caller fills them in.
    std::span<DrawQuad> Quads(Texture& texture, std::size_t count);
    // Clips are nested: each is intersected with the one around it.
    void PushClip(const Rect& rect);
    void PopClip();

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawQuad>& quads() const { return quads_; }
    bool empty() const { return commands_.empty(); }

private:
    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawQuad> quads_;
};

} // namespace engine
