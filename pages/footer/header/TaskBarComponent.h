// The footer's task bar: a thin status bar of the playback position over the session's length, and
// the settings button.
#pragma once

#include "engine/canvas/Slider.h" // Ref<Slider> needs the complete type
#include "engine/core/Ref.h"
#include "playback/clock/PlaybackModel.h"
#include "ui/component/UIComponent.h"
#include "ui/kit/SimpleButtonComponent.h"

namespace engine {
class Slider;
}

namespace Korvane::Header {

// Keeps a slider found among its children, with the playback length as maximum and the current
// time as value. Both setters do nothing when there is no slider.
class PlaybackStatusComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    void SetPlaybackDuration(float value);
    void SetCurrentPlaybackTime(float value);
    engine::Slider* Slider() const { return statusDisplaySlider_.Get(); }

protected:
    void CollectComponents() override;

private:
    // Filled in CollectComponents, so Slider() has nothing to return before that has run.
    engine::Ref<engine::Slider> statusDisplaySlider_;
};

class TaskBarComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    // PlaybackModel is declared optional, which is why the methods test it before each use.
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(PlaybackModel))

public:
    // CollectComponents looks up only the settings button, so this one has to be assigned from
    // outside. While it is empty, playback values are dropped.
    engine::Ref<PlaybackStatusComponent> playbackStatus;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;

    void SetPlaybackStatusVisible(bool visible);

protected:
    void CollectComponents() override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void HandleDurationChanged(double);
    void HandleCurrentTimeChanged(double time);
    void HandleSettingsButtonOnClick();

    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent> settingsButton_;
};

} // namespace Korvane::Header
