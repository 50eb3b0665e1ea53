// A marker timeline of the scrubber: one marker per timeline event, side by side, each as wide as its
// event lasted relative to the session; a filler takes the rest. Markers are made once per event
// object and kept for the page's life. ScrubberTimelineComponent draws the track-status events,
// ScrubberRaceControlFlagTimelineComponent the session-status events.
#pragma once

#include "display/states/StateAssets.h"
#include "engine/core/Ref.h"
#include "model/SessionModel.h"
#include "model/TimelineEventVO.h"
#include "pages/footer/ScrubberTimelineEventComponent.h"
#include "playback/clock/PlaybackModel.h"
#include "ui/component/UIComponent.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Common::UI::Components::Common {
class LastSiblingComponent;
}

namespace Korvane {

// Marks the element whose width is the timeline's full width.
class TimelineContainerComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent)
};

class ScrubberTimelineComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_OPTIONAL(PlaybackModel, SessionModel),
                      VELLOCH_HANDLERS(HandleRebuildSessionAsItHappenedEvents))

public:
    std::vector<std::shared_ptr<Display::TimelineAsset>> Assets;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;

    void HandleRebuildSessionAsItHappenedEvents(const RebuildSessionAsItHappenedEvents& message);
    const std::vector<engine::Ref<ScrubberTimelineEventComponent>>& Markers() const { return events; }

    virtual void Spawn();
    virtual ScrubberTimelineEventComponent* InstantiateNew(const std::shared_ptr<TimelineEventVO>& event);
    virtual float FindRationalWidth(int index);

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void CommitProperties() override;

    void SpawnFrom(const std::shared_ptr<TimelineEventList>& list);
    float WidthOf(double seconds) const;
    // The event's span up to the next event's time; none for the last one.
    static std::optional<double> SpanToNext(const TimelineEventList& list, int index);

    std::shared_ptr<TimelineEventList> spawned;

private:
    std::shared_ptr<Display::TimelineAsset> AssetFor(TimelineEventType type) const;

    engine::Ref<TimelineContainerComponent> timelineContainerComponent;
    std::vector<engine::Ref<ScrubberTimelineEventComponent>> events;
    engine::Ref<Common::UI::Components::Common::LastSiblingComponent> filler;
};

class ScrubberRaceControlFlagTimelineComponent : public ScrubberTimelineComponent {
    VELLOCH_CONFIGURE(ScrubberTimelineComponent)

public:
    void Spawn() override;
    float FindRationalWidth(int index) override;
};

} // namespace Korvane
