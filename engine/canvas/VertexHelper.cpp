/*
 * Collects a mesh's vertices and triangle indices in two lists that are cleared together.
 */
#include "engine/canvas/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv) {
    vertices_.push_back({position, color, uv});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    const int count = currentVertCount();
    // A triangle's vertices must be added before it; otherwise it is dropped whole, which keeps
    // the stored indices in range.
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) return;
    indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    // With 8 vertices already present, the triangles are 8-9-10 and 10-11-8.
    const int first = currentVertCount();
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(quad[i]);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

} // namespace engine
