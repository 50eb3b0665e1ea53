// What both development playback panels share: while enabled they show the clock's play state in
// their drop-down (the option named after it), its duration as the slider's maximum and its time as
// the slider's value; the play/pause button toggles the clock, and the slider scrubs it. Without a
// clock model or controller the widgets do nothing.
#pragma once

#include "engine/core/Ref.h"
#include "playback/PlaybackController.h"
#include "playback/clock/PlaybackModel.h"
#include "ui/component/UIComponent.h"

namespace engine {
class Button;
class Dropdown;
class Slider;
} // namespace engine

namespace Korvane::Debug {

class DebugPlaybackPanel : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(PlaybackModel, PlaybackController))

public:
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<Korvane::PlaybackController> PlaybackController;

    engine::Ref<engine::Button> PlayPauseButton;
    engine::Ref<engine::Dropdown> PlayStateDropdown;
    engine::Ref<engine::Slider> PlaybackSlider;

    // The widgets' handlers (the panel's builder binds them).
    void HandlePlayPauseButtonPressed();
    void HandleSliderBeginDrag();
    void HandleSliderEndDrag() { SetClockToSlider(); }
    void HandleSliderDrop();
    void HandleSliderSubmit() { SetClockToSlider(); }

    // The play states' names, in the drop-down's order.
    static std::vector<std::string> PlayStateNames();

protected:
    void AddListeners() override;

private:
    void HandlePlayStateChanged(PlayState state);
    void HandleDurationChanged(double duration);
    void HandleCurrentTimeChanged(double time);
    void SetClockToSlider();
};

} // namespace Korvane::Debug
