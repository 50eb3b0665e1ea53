// A UI graphic drawing a mesh fitted into its rect: the mesh keeps its aspect ratio, fills the rect
// along its relatively longer side and is centred across the other. Without a mesh nothing is drawn.
#pragma once

#include "engine/canvas/Graphic.h"

#include <memory>

namespace engine {
class Mesh;
class Texture;
class VertexHelper;
} // namespace engine

namespace Korvane {

class MeshGraphic : public engine::Graphic {
public:
    const std::shared_ptr<engine::Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<engine::Texture> value);
    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<engine::Mesh> value);

    engine::Texture* mainTexture() const override;
    // The vertices OnPopulateMesh draws.
    void BuildVertices(engine::VertexHelper& vh) const;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override { BuildVertices(vh); }

private:
    std::shared_ptr<engine::Texture> texture_;
    std::shared_ptr<engine::Mesh> mesh_;
};

} // namespace Korvane
