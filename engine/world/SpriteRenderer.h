// Draws a sprite in the object's local x-y plane (its pivot at the object's origin, pixels per unit
// from the sprite), tinted by a colour. Drawn every frame above the camera's vector layer: an
// upright sprite is one plain copy, a turned one two textured triangles.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/world/Renderer.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::string TypeName() const override { return "engine.SpriteRenderer"; }

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    Bounds bounds() const override;

protected:
    void DrawSprites(DrawList& list, const CameraProjection& projection) const override;

private:
    // Corners in local space: bottom-left, bottom-right, top-right, top-left.
    void LocalCorners(Vector3 corners[4]) const;

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
};

} // namespace engine
