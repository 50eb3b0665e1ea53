// The footer's playback control: play/pause and three stacked sliders over the session in whole
// seconds (the live edge, the playback position the user drags to seek, the part not yet revealed),
// with its marker timeline. Seeking and pausing ask for the timeline events to be rebuilt. It hides
// itself when made and stays enabled while hidden (its hide effects take it off the screen).
#pragma once

#include "engine/core/Ref.h"
#include "model/RaceStateModel.h"
#include "pages/footer/FooterViewModel.h"
#include "pages/footer/ScrubberTimelineComponent.h"
#include "playback/PlaybackController.h"
#include "playback/clock/PlaybackModel.h"
#include "ui/component/UIComponent.h"
#include "views/common/SessionPageViewModel.h"

#include <memory>

namespace engine {
class Slider;
}

namespace Korvane {

class AnalyticsLog;

class TransportComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent,
                      VELLOCH_OPTIONAL(PlaybackModel, SessionPageViewModel, RaceStateModel, PlaybackController,
                                       FooterViewModel))

public:
    engine::Ref<engine::Slider> RealTimeSlider;
    engine::Ref<engine::Slider> CurrentTimeSlider;
    engine::Ref<engine::Slider> TimelineSlider;
    engine::Ref<ScrubberTimelineComponent> timeline;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;
    std::shared_ptr<Korvane::RaceStateModel> RaceStateModel;
    std::shared_ptr<Korvane::PlaybackController> PlaybackController;
    std::shared_ptr<Korvane::FooterViewModel> FooterViewModel;

    bool Scrubbing() const { return scrubbing; }

    // Bound to the layout's controls.
    void HandlePlayPauseButtonPressed();
    void HandleSliderBeginDrag();
    void HandleSliderDrag();
    void HandleSliderEndDrag();

protected:
    void Awake() override;
    void AddListeners() override;
    void CommitProperties() override;
    void ShowFinished() override;
    void HideFinished() override;

private:
    void SetScrubbing(bool value);
    void RequestTimelineEvents();
    void Log(std::shared_ptr<AnalyticsLog> log);
    float SliderValue() const;

    bool scrubbing = false;
    float scrubbingStartValue = 0;
};

} // namespace Korvane
