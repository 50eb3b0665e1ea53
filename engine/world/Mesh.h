// Triangles in a local space: vertex positions with optional per-vertex colours and texture
// coordinates (uv), and three vertex indices per triangle. Shared by mesh filters; each change bumps
// `version` so cameras repaint. Main thread only.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Mesh {
public:
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Color32>& colors() const { return colors_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void SetVertices(std::vector<Vector3> vertices);
    // Empty, or one per vertex.
    void SetColors(std::vector<Color32> colors);
    void SetUV(std::vector<Vector2> uv);
    // Indices outside the vertices are dropped with their triangle when drawn.
    void SetTriangles(std::vector<int> triangles);
    void Clear();

    // Bounds of the vertices in local space, kept up to date.
    const Bounds& bounds() const { return bounds_; }
    std::uint64_t version() const { return version_; }

private:
    void Changed() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Color32> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

class MeshFilter : public Component {
public:
    std::string TypeName() const override { return "engine.MeshFilter"; }
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace engine
