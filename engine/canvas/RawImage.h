// Shows a texture (a render texture, a downloaded image) through a uv rect: (0, 0, 1, 1) is the whole
// texture, y up from its bottom edge. The part of the uv rect outside the texture is left empty.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/ILayoutElement.h"
#include "engine/render/Texture.h"

namespace engine {

class RawImage : public Graphic, public ILayoutElement {
public:
    std::string TypeName() const override { return "engine.RawImage"; }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& rect);

    Texture* mainTexture() const override { return texture_.get(); }
    float preferredWidth() const override { return texture_ ? static_cast<float>(texture_->width()) : 0; }
    float preferredHeight() const override { return texture_ ? static_cast<float>(texture_->height()) : 0; }

    void Draw(GraphicDrawContext& context) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace engine
