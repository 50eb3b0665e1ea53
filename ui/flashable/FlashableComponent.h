// Shows a value as text over a background and flashes the colours when a new value arrives: the text,
// the overlay, the background and the foreground image run through the gradients of the value's state
// over Duration in steps of 1/15 s (FlashPlayer). The first value while active, and every value while
// inactive, shows the end colours at once. The steps run in the component's Update, so a grid of
// flashing cells starts no routine and allocates nothing per flash. Main thread only.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"
#include "ui/flashable/FlashPlayer.h"
#include "ui/flashable/GradientAnimation.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Korvane::Common::UI::Components::Animations {

class OverlayText;

class FlashableComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    static constexpr float ANIMATION_FRAME_RATE = FlashPlayer::ANIMATION_FRAME_RATE;

    engine::Ref<engine::Text> Label;
    engine::Ref<OverlayText> Overlay;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Image> foregroundImage;

    // Shows the value and plays a flash with a state's gradients (TextColour, BackgroundColour,
    // OverlayColour) and its text key (empty leaves the overlay's key as it is).
    void Flash(const std::string& value, const GradientAnimationPtr& foreground, const GradientAnimationPtr& background,
               const GradientAnimationPtr& overlay, const std::string& overrideKey);

    const std::string& Value() const { return value_; }
    void SetValue(const std::string& value);
    float Duration() const { return player_.Duration; }
    void SetDuration(float seconds) { player_.Duration = seconds; }
    int flashes() const { return player_.Flashes(); }
    bool IsFlashing() const { return player_.Running(); }

    virtual void UpdateUI(const GradientAnimation* foreground, const GradientAnimation* background,
                          const GradientAnimation* overlay, float progress);
    virtual void UpdateOverride(OverlayText* overlay, const std::string& overrideKey);
    virtual void UpdateOverride(OverlayText* overlay, engine::Color32 colour);
    virtual void UpdateText(OverlayText* text, const GradientAnimation* animation, float progress);
    virtual void UpdateText(engine::Text* label, const GradientAnimation* animation, float progress);
    virtual void UpdateText(engine::Text* label, engine::Color32 colour);
    virtual void UpdateText(engine::Text* label, const std::string& text);
    virtual void UpdateImage(engine::Image* image, const GradientAnimation* animation, float progress);
    virtual void UpdateImage(engine::Image* image, engine::Color32 colour);
    virtual void UpdateForegroundImage(const GradientAnimation* animation, float progress);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Paint(float progress);

    std::string value_;
    FlashPlayer player_;
    GradientAnimationPtr foreground_, background_, overlay_;
};

} // namespace Korvane::Common::UI::Components::Animations
