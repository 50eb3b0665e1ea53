// The part of a display cell that shows a value: a label over a background, with an optional overlay
// label and foreground picture. Flash sets the text at once and runs the colours of a look through
// their gradients: the first flash while active shows the end colours at once, later ones animate
// over Duration in 1/15 s steps on the game clock, and a new flash restarts the run.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/text/TextSettings.h"
#include "ui/component/UIComponent.h"
#include "ui/flashable/FlashPlayer.h"
#include "ui/flashable/GradientAnimation.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Korvane::Display {

using Common::UI::Components::Animations::GradientAnimationPtr;

class FlashableComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    engine::Ref<engine::Text> Label;
    engine::Ref<engine::Text> Overlay;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Image> ForegroundImage;
    float Duration = 0.33f;

    // A flashable filling `object`: a background image and a label in the theme's font role.
    static FlashableComponent& Build(engine::GameObject& object, std::string_view fontRole = "cell",
                                     engine::TextAnchor alignment = engine::TextAnchor::MiddleRight);

    void Flash(const std::string& value, const GradientAnimationPtr& foreground,
               const GradientAnimationPtr& background, const GradientAnimationPtr& overlay,
               const std::string& overrideKey);

    const std::string& Text() const { return text_; }
    // The localisation key the overlay shows instead of its own text (kept from the last non-empty one).
    const std::string& OverrideKey() const { return overrideKey_; }
    int Flashes() const { return player_.Flashes(); }
    bool Flashing() const { return player_.Running(); }
    // The progress painted last (1 once a flash has ended).
    float Progress() const { return progress_; }

protected:
    void OnDisable() override;
    // Paints every part at `progress`; a part or gradient that is missing is left as it is.
    virtual void UpdateUI(const GradientAnimationPtr& foreground, const GradientAnimationPtr& background,
                          const GradientAnimationPtr& overlay, float progress);

private:
    engine::Routine PlayFlash(GradientAnimationPtr foreground, GradientAnimationPtr background,
                              GradientAnimationPtr overlay);

    Common::UI::Components::Animations::FlashPlayer player_;
    engine::RoutineHandle routine_;
    std::string text_;
    std::string overrideKey_;
    float progress_ = 1;
};

} // namespace Korvane::Display
