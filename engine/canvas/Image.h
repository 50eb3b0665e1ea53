// Shows a sprite (or, without one, a plain rectangle of its colour) in one of four ways: simple
// (stretched, optionally keeping the sprite's aspect), sliced (borders kept, centre stretched), tiled
// (repeated at the sprite's size) or filled (a part of it by fill method, origin and amount). Drawn as
// texture copies and fills, not textured triangles, except the radial fill of a sprite. Its preferred
// size is the sprite's size in canvas units.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/ILayoutElement.h"
#include "engine/render/Sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: 0 bottom-left, 1 top-left,
    // 2 top-right, 3 bottom-right. Radial180 and Radial360: 0 bottom, 1 left, 2 top, 3 right.
    std::string TypeName() const override { return "engine.Image"; }

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void SetType(Type type);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value);

    Texture* mainTexture() const override { return sprite_ ? sprite_->texture().get() : nullptr; }
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    void Draw(GraphicDrawContext& context) override;

private:
    void DrawSimple(GraphicDrawContext& context, Color32 tint) const;
    void DrawSliced(GraphicDrawContext& context, Color32 tint) const;
    void DrawTiled(GraphicDrawContext& context, Color32 tint) const;
    void DrawFilled(GraphicDrawContext& context, Color32 tint);
    void DrawRadial(GraphicDrawContext& context, Color32 tint, Rect area);
    Rect DrawnRect() const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    float pixelsPerUnitMultiplier_ = 1;
    std::vector<DrawVertex> fan_;
    std::vector<int> fanIndices_;
};

} // namespace engine
