/*
 * Keeps the three sliders in step with the playback model and turns presses and drags into
 * controller calls. Model changes only invalidate; the commit then writes ranges and values
 * without notifying, so they do not come back as user input. A drag runs begin, drag, end: begin
 * sets the scrubbing flag and stores the start value, and end compares with it for the log, seeks
 * once more and clears the flag.
 */
#include "pages/footer/TransportComponent.h"

#include "engine/canvas/Slider.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/common/AnalyticsRecords.h"

#include <boost/describe/enum_to_string.hpp>
#include <cmath>

namespace Korvane {

namespace {

float Whole(double seconds) {
    return std::floor(static_cast<float>(seconds));
}

void SetValue(const engine::Ref<engine::Slider>& slider, float value) {
    if (auto* each = slider.Get()) each->SetValueWithoutNotify(value);
}

} // namespace

void TransportComponent::Awake() {
    UIComponent::Awake();
    SetIsVisible(false, false);
}

void TransportComponent::AddListeners() {
    UIComponent::AddListeners();
    if (!PlaybackModel) return;
    Bind(PlaybackModel->OnDurationChanged, this, &TransportComponent::Invalidate);
    Bind(PlaybackModel->OnEndTimeChanged, this, &TransportComponent::Invalidate);
    Bind(PlaybackModel->OnCurrentTimeChanged, this, &TransportComponent::Invalidate);
}

void TransportComponent::CommitProperties() {
    if (PlaybackModel) {
        // During scrubbing the ranges stay fixed, and the timeline slider is left to
        // HandleSliderDrag.
        if (PlaybackModel->GetPlayState() != PlayState::Scrubbing) {
            const float end = Whole(PlaybackModel->SafeEndTime());
            for (const auto* slider : {&RealTimeSlider, &CurrentTimeSlider, &TimelineSlider})
                if (auto* each = slider->Get()) each->SetMaxValue(end);
            // The component's own flag is tested as well as the model's state, so a commit during
            // a drag does not pull the handle from the user.
            if (!scrubbing) SetValue(CurrentTimeSlider, Whole(PlaybackModel->GetCurrentTime()));
            // Subtracts first and floors after: an end of 5400 with 3600.5 revealed gives 1799,
            // where flooring each part first would give 1800.
            SetValue(TimelineSlider,
                     std::floor(static_cast<float>(PlaybackModel->SafeEndTime()) -
                                static_cast<float>(PlaybackModel->RevealdTime())));
        }
        // Outside the scrubbing test, so the live edge keeps moving during a drag.
        SetValue(RealTimeSlider, Whole(PlaybackModel->DurationToLive()));
    }
    UIComponent::CommitProperties();
}

void TransportComponent::ShowFinished() {
    UIComponent::ShowFinished();
    Invalidate();
}

// Hidden, it stays enabled so that its sliders and listeners keep up.
void TransportComponent::HideFinished() {
    IsHiding = false;
}

void TransportComponent::HandlePlayPauseButtonPressed() {
    // Read before the toggle below: a paused state means this press is logged as play.
    const bool play = PlaybackModel && PlaybackModel->GetPlayState() == PlayState::Paused;
    if (SessionPageViewModel)
        Log(ScrubberPlayPauseLog::InstanceWith(play, SessionPageViewModel->GetAnalyticsPageType(),
                                               SessionPageViewModel->GetAnalyticsPage()));
    if (PlaybackController) PlaybackController->TogglePlayPause();
    if (IsVisible() && timeline) RequestTimelineEvents();
}

void TransportComponent::HandleSliderBeginDrag() {
    RequestTimelineEvents();
    // A second begin without an end keeps the first start value.
    if (scrubbing) return;
    SetScrubbing(true);
    scrubbingStartValue = SliderValue();
    if (PlaybackController) PlaybackController->SetCurrentTime(scrubbingStartValue);
}

void TransportComponent::HandleSliderDrag() {
    if (PlaybackController) PlaybackController->SetCurrentTime(SliderValue());
    // Takes the later of the revealed and current times, so dragging past the revealed part
    // shrinks the remainder: end 5400, revealed 3600, current 4000 gives 1400.
    if (PlaybackModel)
        SetValue(TimelineSlider, std::floor(static_cast<float>(PlaybackModel->SafeEndTime()) -
                                            static_cast<float>(std::max(PlaybackModel->RevealdTime(),
                                                                        PlaybackModel->GetCurrentTime()))));
}

void TransportComponent::HandleSliderEndDrag() {
    RequestTimelineEvents();
    // An end without a begin only asks for the events; it neither logs nor seeks.
    if (!scrubbing) return;
    const float value = SliderValue();
    if (SessionPageViewModel) {
        const auto pageType = SessionPageViewModel->GetAnalyticsPageType();
        const auto page = SessionPageViewModel->GetAnalyticsPage();
        // True for a forward seek; ending where the drag began counts as not forward.
        Log(ScrubberSeekLog::InstanceWith(value > scrubbingStartValue, pageType, page));
        // The null default makes a state with no described name skip this log.
        if (RaceStateModel && RaceStateModel->GetRaceState() != RaceState::AllClear)
            if (const char* state = boost::describe::enum_to_string(RaceStateModel->GetRaceState(), nullptr))
                Log(ScrubberEventSeekLog::InstanceWith(state, pageType, page));
    }
    // The seek comes before the flag is cleared, because once it is clear a commit may again
    // overwrite the handle with the model's time.
    if (PlaybackController) PlaybackController->SetCurrentTime(value);
    SetScrubbing(false);
}

void TransportComponent::SetScrubbing(bool value) {
    scrubbing = value;
    if (FooterViewModel) FooterViewModel->SetScrubbing(value);
}

void TransportComponent::RequestTimelineEvents() {
    Messaging::SendUsing(RebuildSessionAsItHappenedEvents::InstanceOf()->SetIsPrepared(false), Dispatcher);
}

void TransportComponent::Log(std::shared_ptr<AnalyticsLog> log) {
    Messaging::SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(std::move(log)), Dispatcher);
}

float TransportComponent::SliderValue() const {
    const auto* slider = CurrentTimeSlider.Get();
    return slider ? slider->value() : 0;
}

} // namespace Korvane
