/*
 * Lays out timeline events as a row of markers. A resized container or a prepared rebuild
 * invalidates the component, and the commit then calls Spawn, which each class overrides to choose
 * its event list. SpawnFrom walks that list, reuses or makes a marker for each event, and sets its
 * place and width. The width comes from FindRationalWidth, also overridden, because the two
 * timelines differ in when their last event ends.
 */
#include "pages/footer/ScrubberTimelineComponent.h"

#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectTransform.h"
#include "pages/navigators/Spawn.h"
#include "ui/kit/LastSiblingComponent.h"

namespace Korvane {

using Common::UI::Components::Common::LastSiblingComponent;

void ScrubberTimelineComponent::CollectComponents() {
    UIComponent::CollectComponents();
    timelineContainerComponent = gameObject().GetComponentInParent<TimelineContainerComponent>();
    // Cleared first so that collecting again does not list a marker twice.
    events.clear();
    for (auto* marker : gameObject().GetComponentsInChildren<ScrubberTimelineEventComponent>(true))
        events.emplace_back(marker);
    filler = gameObject().GetComponentInChildren<LastSiblingComponent>(true);
}

// Widths are shares of the container's width: a resized container re-spawns.
void ScrubberTimelineComponent::AddListeners() {
    UIComponent::AddListeners();
    if (auto* container = timelineContainerComponent.Get())
        if (auto* rect = container->gameObject().GetComponent<engine::RectTransform>())
            Bind(rect->dimensionsChanged, this, &ScrubberTimelineComponent::Invalidate);
}

void ScrubberTimelineComponent::HandleRebuildSessionAsItHappenedEvents(const RebuildSessionAsItHappenedEvents& message) {
    // A message that is not yet prepared is ignored.
    if (message.Prepared) Invalidate();
}

void ScrubberTimelineComponent::CommitProperties() {
    UIComponent::CommitProperties();
    Spawn();
}

void ScrubberTimelineComponent::Spawn() {
    if (PlaybackModel) SpawnFrom(PlaybackModel->Events);
}

void ScrubberRaceControlFlagTimelineComponent::Spawn() {
    if (PlaybackModel) SpawnFrom(PlaybackModel->RaceControlEvents);
}

void ScrubberTimelineComponent::SpawnFrom(const std::shared_ptr<TimelineEventList>& list) {
    // Without a list the markers already there stay as they are.
    if (!list) return;
    // Must be set before the loop, since FindRationalWidth looks the index up in this list.
    spawned = list;
    for (int i = 0; i < static_cast<int>(list->size()); ++i) {
        auto* marker = InstantiateNew((*list)[i]);
        // An event for which no marker could be made is skipped, but its index still counts for
        // the places of those after it.
        if (!marker) continue;
        engine::GameObject& object = marker->gameObject();
        // Place 0 is left free: the first event goes to 1, the second to 2.
        object.SetSiblingIndex(i + 1);
        const float width = FindRationalWidth(i);
        if (auto* element = object.GetComponent<engine::LayoutElement>()) {
            // Minimum and preferred width are equal, so the layout has no room to squeeze the
            // marker below its share.
            element->SetMinWidth(width);
            element->SetPreferredWidth(width);
        }
        if (object.parent() != &gameObject()) object.SetParent(&gameObject());
        // Set after the parent, since a change of parent can alter the local scale.
        if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->SetLocalScale({1, 1, 1});
    }
    // Done after the loop because new markers would otherwise end up behind the filler.
    if (auto* last = filler.Get()) last->gameObject().SetAsLastSibling();
}

// Looks for the exact type first and falls back to the AllClear asset in a second pass; null if
// neither is there.
std::shared_ptr<Display::TimelineAsset> ScrubberTimelineComponent::AssetFor(TimelineEventType type) const {
    for (const auto& asset : Assets)
        if (asset && asset->TimelineEventType == type) return asset;
    for (const auto& asset : Assets)
        if (asset && asset->TimelineEventType == TimelineEventType::AllClear) return asset;
    return nullptr;
}

// Finds a known marker by the identity of the event object, not by its content, so a rebuilt list
// that keeps its event objects also keeps their markers.
ScrubberTimelineEventComponent* ScrubberTimelineComponent::InstantiateNew(const std::shared_ptr<TimelineEventVO>& event) {
    for (const auto& known : events)
        if (auto* marker = known.Get(); marker && marker->Data() == event) return marker;
    if (!event) return nullptr;
    auto asset = AssetFor(event->RaceState);
    if (!asset) return nullptr;
    auto* marker = SpawnView<ScrubberTimelineEventComponent>(ToString(), asset->eventPrototype, gameObject());
    if (!marker) return nullptr;
    // The data is what the lookup above compares, so it must be set for the marker to be found on
    // the next spawn.
    marker->SetData(event);
    marker->SetConfig(asset);
    events.emplace_back(marker);
    return marker;
}

// For a container 1000 wide and an end time of 7200 s, an event of 360 s gets 50. Zero without a
// container or a positive end time, which also avoids the division by zero.
float ScrubberTimelineComponent::WidthOf(double seconds) const {
    const auto* container = timelineContainerComponent.Get();
    const auto* rect = container ? container->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const double end = PlaybackModel ? PlaybackModel->SafeEndTime() : 0;
    if (!rect || end <= 0) return 0;
    return static_cast<float>(rect->rect().width * (seconds / end));
}

// Two events at the same time give a span of 0, which is a valid width; no value means the caller
// must work out the end itself. That is also the answer if either event is null.
std::optional<double> ScrubberTimelineComponent::SpanToNext(const TimelineEventList& list, int index) {
    if (index + 1 >= static_cast<int>(list.size()) || !list[index] || !list[index + 1]) return std::nullopt;
    return (list[index + 1]->EventTime - list[index]->EventTime).TotalSeconds();
}

namespace {

// Other states get no width as the last event, which leaves the rest of the track to the filler.
bool LastsToTheEnd(TimelineEventType type) {
    return type == TimelineEventType::RedFlag || type == TimelineEventType::SafetyCar ||
           type == TimelineEventType::VirtualSafetyCar || type == TimelineEventType::YellowFlag;
}

} // namespace

// An event with a successor ends where that one begins. The last one grows with the revealed time,
// unless a later Finished status fixes its end.
float ScrubberTimelineComponent::FindRationalWidth(int index) {
    if (!spawned || index < 0 || index >= static_cast<int>(spawned->size()) || !PlaybackModel) return 0;
    if (auto span = SpanToNext(*spawned, index)) return WidthOf(*span);
    const auto& event = (*spawned)[index];
    if (!event || !LastsToTheEnd(event->RaceState)) return 0;
    const engine::DateTime first = PlaybackModel->GetFirstDeltaTime();
    engine::DateTime end = first + engine::TimeSpan::FromSeconds(PlaybackModel->RevealdTime());
    // The first later Finished status in list order wins and replaces the revealed time as the
    // end.
    if (const auto& statuses = PlaybackModel->RaceControlEvents) {
        for (const auto& status : *statuses) {
            if (status && status->Timestamp > event->Timestamp && status->RaceState == TimelineEventType::Finished) {
                end = first + status->Timestamp;
                break;
            }
        }
    }
    // With the first delta at 14:00:00 and 3600 s revealed, the end is 15:00:00; an event from
    // 14:50:00 spans 600 s.
    return WidthOf((end - event->EventTime).TotalSeconds());
}

// Unlike the base version, the last event gets a width whatever its type, and its end does not
// depend on the revealed time.
float ScrubberRaceControlFlagTimelineComponent::FindRationalWidth(int index) {
    if (!spawned || index < 0 || index >= static_cast<int>(spawned->size()) || !PlaybackModel) return 0;
    if (auto span = SpanToNext(*spawned, index)) return WidthOf(*span);
    const auto& event = (*spawned)[index];
    if (!event) return 0;
    const engine::DateTime first = PlaybackModel->GetFirstDeltaTime();
    // The session must be both live and finished for the delta span to set the end; otherwise, and
    // without a SessionModel, the duration to live does.
    const bool ended = SessionModel && SessionModel->IsLive() && SessionModel->IsFinished();
    const engine::DateTime end =
        ended ? first + PlaybackModel->DeltaSpan() : first + engine::TimeSpan::FromSeconds(PlaybackModel->DurationToLive());
    // With the first delta at 14:00:00 and an end two hours later, a last event from 15:30:00
    // spans 1800 s.
    return WidthOf((end - event->EventTime).TotalSeconds());
}

} // namespace Korvane
