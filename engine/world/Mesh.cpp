/*
 * Replaces the mesh's arrays whole and raises the version after each replacement; the bounds
 * follow the vertices alone.
 */
#include "engine/world/Mesh.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // Starts at the first vertex, so the local origin is not included unless the vertices reach
    // it.
    bounds_ = vertices_.empty() ? Bounds() : Bounds(vertices_.front(), Vector3::zero());
    for (Vector3 v : vertices_)
        bounds_.Encapsulate(v);
    Changed();
}

void Mesh::SetColors(std::vector<Color32> colors) {
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    triangles_ = std::move(triangles);
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = {};
    Changed();
}

} // namespace engine
