// An image coloured by a value in 0..1, from OffColour (0) to OnColor (1), with an optional icon;
// the animated toggles drive its value. Applied at the commit.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Korvane::Common::UI::Components::Animations {

class TintableImageComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    engine::Color32 OffColour{255, 255, 255, 255};
    engine::Color32 OnColor{255, 255, 255, 255};

    float Value() const { return value_; }
    void SetValue(float value);
    const std::shared_ptr<engine::Sprite>& Icon() const { return icon_; }
    void SetTexture(std::shared_ptr<engine::Sprite> icon);
    void ClearTexture();
    engine::Color32 GetColor() const { return GetColor(value_); }
    engine::Color32 GetColor(float t) const;
    engine::Image* Image() const;

protected:
    void CollectComponents() override;
    void CommitProperties() override;

private:
    engine::Ref<engine::Image> image_;
    float value_ = 0;
    std::shared_ptr<engine::Sprite> icon_;
};

} // namespace Korvane::Common::UI::Components::Animations
