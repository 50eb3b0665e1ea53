// A button whose background takes the clicked colour for fadeDuration after a click, then the regular
// colour again; the inactive colour while the button cannot be used. A click during the clicked
// colour restarts its time, so an earlier click never cuts a later one's colour short.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/kit/SimpleButtonComponent.h"

namespace engine {
class Image;
}

namespace Korvane::Display {

class BackgroundComponentButton : public Common::UI::Components::Inputs::SimpleButtonComponent {
    VELLOCH_CONFIGURE(SimpleButtonComponent)

public:
    engine::Ref<engine::Image> texture;
    engine::Color clikedColour;
    engine::Color regularColour;
    engine::Color inactiveColour;
    float fadeDuration = 0.1f;

    bool IsFadingCompleted() const { return isFadingCompleted_; }
    void StopAnimation();
    // Repaints for the button's state: inactive, or regular once the clicked colour has run out.
    void UpdateUI(engine::Button* button);

protected:
    void CollectComponents() override;
    void HandleOnClick() override;
    void UpdateUI() override;
    virtual engine::Routine AnimationThread();

private:
    bool isFadingCompleted_ = true;
    engine::RoutineHandle animation_;
};

} // namespace Korvane::Display
