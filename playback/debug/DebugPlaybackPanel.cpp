/*
 * Links the clock and the panel's widgets in both directions. Clock events set the drop-down and
 * the slider, while the button and slider handlers call the playback controller. The slider's
 * maximum is the clock's duration, so its value is a clock time and needs no scaling.
 */
#include "playback/debug/DebugPlaybackPanel.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Log.h"

namespace Korvane::Debug {

std::vector<std::string> DebugPlaybackPanel::PlayStateNames() {
    std::vector<std::string> names;
    // Counts up from 0 until a value has no name, so the play states must be numbered without
    // gaps; an option's index then equals its state's value.
    for (int state = 0; !Korvane::ToString(static_cast<PlayState>(state)).empty(); ++state)
        names.emplace_back(Korvane::ToString(static_cast<PlayState>(state)));
    return names;
}

void DebugPlaybackPanel::AddListeners() {
    UIComponent::AddListeners();
    if (!PlaybackModel) return;
    Bind(PlaybackModel->OnPlayStateChanged, this, &DebugPlaybackPanel::HandlePlayStateChanged);
    Bind(PlaybackModel->OnDurationChanged, this, &DebugPlaybackPanel::HandleDurationChanged);
    Bind(PlaybackModel->OnCurrentTimeChanged, this, &DebugPlaybackPanel::HandleCurrentTimeChanged);
}

void DebugPlaybackPanel::HandlePlayStateChanged(PlayState state) {
    auto* dropdown = PlayStateDropdown.Get();
    if (!dropdown) return;
    const std::string_view name = Korvane::ToString(state);
    if (name.empty()) return;
    const auto& options = dropdown->options();
    // Matched by text rather than by index, so options in another order still work; without a
    // match the shown option stays.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].text == name) return dropdown->SetValueWithoutNotify(static_cast<int>(i));
}

void DebugPlaybackPanel::HandleDurationChanged(double duration) {
    if (auto* slider = PlaybackSlider.Get()) slider->SetMaxValue(static_cast<float>(duration));
}

void DebugPlaybackPanel::HandleCurrentTimeChanged(double time) {
    // Set without notifying, so that the clock's own progress does not come back as user input.
    // The float loses a little precision: near 7200 its steps are about 0.0005.
    if (auto* slider = PlaybackSlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(time));
}

void DebugPlaybackPanel::HandlePlayPauseButtonPressed() {
    if (PlaybackController) PlaybackController->TogglePlayPause();
}

void DebugPlaybackPanel::HandleSliderBeginDrag() {
    if (!PlaybackController || !PlaybackSlider) return;
    engine::Log::Info("[{0}] HandleSliderBeginDrag", ToString());
    SetClockToSlider();
    PlaybackController->StartScrubbing();
}

void DebugPlaybackPanel::HandleSliderDrop() {
    if (!PlaybackController || !PlaybackSlider) return;
    engine::Log::Info("[{0}] HandleSliderDrop", ToString());
    SetClockToSlider();
}

void DebugPlaybackPanel::SetClockToSlider() {
    if (PlaybackController && PlaybackSlider) PlaybackController->SetCurrentTime(PlaybackSlider->value());
}

} // namespace Korvane::Debug
