/*
 * Sets the race state from three sources and fills the timeline lists of the playback model. A
 * snapshot goes through UpdateFromFlags, and through UpdateFromTrackStatus if the flags settle
 * nothing; the remaining time can add a short SessionEnding state in qualifying. These paths share
 * the state in RaceStateModel, so each has to respect what another has set. A rebuild request
 * takes the live or the replay route and is answered with a prepared message.
 */
#include "model/RaceStateController.h"

#include "engine/core/Log.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "feed/topics/SessionDataSeries.h"
#include "feed/topics/SessionStatusExtensions.h"

#include <algorithm>
#include <cctype>

namespace Korvane {

using namespace StreamFeeds;

namespace {

// The casts to unsigned char are needed because std::tolower is undefined for negative char
// values.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

// Codes 4, 6 and 7 share one timeline type, although UpdateFromTrackStatus shows 4 and 6 or 7 as
// different states. An unlisted code gives no event.
std::optional<TimelineEventType> TrackEvent(std::string_view status) {
    if (status == "1") return TimelineEventType::AllClear;
    if (status == "2") return TimelineEventType::YellowFlag;
    if (status == "5") return TimelineEventType::RedFlag;
    if (status == "4" || status == "6" || status == "7") return TimelineEventType::SafetyCar;
    return std::nullopt;
}

std::optional<TimelineEventType> StatusEvent(SessionStatusStatus status) {
    if (status == SessionStatusStatus::Started) return TimelineEventType::Started;
    if (status == SessionStatusStatus::Finished) return TimelineEventType::Finished;
    return std::nullopt;
}

// Added unless the list holds an event of that time and type.
void Add(TimelineEventList& list, engine::DateTime first, engine::TimeSpan timestamp,
         TimelineEventType type) {
    // Makes a repeated rebuild harmless for events already listed: RebuildLive goes over the whole
    // series on each request, and entries with the same offset and type are skipped.
    for (const auto& event : list)
        if (event && event->Timestamp == timestamp && event->RaceState == type) return;
    auto event = TimelineEventVO::InstanceOf();
    event->SetTimestamp(timestamp).SetEventTime(first + timestamp).SetSate(type);
    list.push_back(event);
}

// Sorts a copy and then swaps the pointer, so whoever holds the old list keeps it unchanged. The
// stable sort leaves events of equal time in the order they were added.
void SortByTime(std::shared_ptr<TimelineEventList>& list) {
    auto sorted = std::make_shared<TimelineEventList>(*list);
    std::stable_sort(sorted->begin(), sorted->end(),
                     [](const auto& a, const auto& b) { return a->EventTime < b->EventTime; });
    list = sorted;
}

} // namespace

void RaceStateController::Begin() {
    Controller::Begin();
    if (SessionModel)
        remainingToken = SessionModel->OnRemainingChanged.AddListener(
            [this](engine::TimeSpan remaining) { HandleRemainingChanged(remaining); });
}

void RaceStateController::End() {
    // The token from Begin identifies the listener, which captures this and so must be removed
    // before the controller goes away.
    if (SessionModel) SessionModel->OnRemainingChanged.RemoveListener(remainingToken);
    Controller::End();
}

void RaceStateController::HandleCurrentDeltaChangedMessage(const CurrentDeltaChangedMessage& message) {
    if (message.Delta) Update(*message.Delta);
}

void RaceStateController::Update(const OmbrixData2& snapshot) {
    // Without race control messages the snapshot is ignored as a whole, track status included.
    if (!RaceStateModel || !snapshot.RaceControlMessages) return;
    if (!UpdateFromFlags(snapshot)) UpdateFromTrackStatus(snapshot);
}

// True means the race state has been set here; false hands the decision to the track status.
bool RaceStateController::UpdateFromFlags(const OmbrixData2& snapshot) {
    const auto& messages = snapshot.RaceControlMessages->Messages;
    if (messages.empty() || !SessionModel) return false;
    const SessionType type = SessionModel->SessionType();
    int chequered = 0;
    // Walks from the last message to the first, so the latest deciding flag is met first.
    for (auto it = messages.end(); it != messages.begin();) {
        const auto& message = *--it;
        if (!message || message->Category != RaceControlMessages::Rcm::Categories::Flag) continue;
        // In practice, a green flag listed after the chequered one means the session is running
        // again, so the older chequered flag no longer counts.
        if (message->Flag == "GREEN" && type == SessionType::Practice) return false;
        if (message->Flag != "CHEQUERED") continue;
        if (type == SessionType::Qualifying) {
            // Qualifying shows one chequered flag for each part, so they are counted over the
            // whole list and compared with the current part below.
            ++chequered;
        } else if (type == SessionType::Race) {
            const auto& info = SessionModel->SessionInfo();
            const bool sprint = info && ContainsIgnoringCase(info->Name, SprintQualifyingIdentifier);
            RaceStateModel->SetRaceState(sprint ? RaceState::FinishedSprintRace : RaceState::FinishedRace);
            return true;
        } else if (type == SessionType::Practice) {
            RaceStateModel->SetRaceState(RaceState::FinishedSession);
            return true;
        }
    }
    const auto part = SessionModel->SessionPart();
    // In part 2 a single chequered flag belongs to part 1, and 1 < 2 leaves the state to the track
    // status; the second flag ends the part.
    if (type != SessionType::Qualifying || !part || chequered < *part) return false;
    RaceStateModel->SetRaceState(*part < 3 ? RaceState::ChequeredFlag : RaceState::FinishedSession);
    return true;
}

void RaceStateController::UpdateFromTrackStatus(const OmbrixData2& snapshot) {
    const std::string status = snapshot.TrackStatus ? snapshot.TrackStatus->Status : std::string();
    // Stays in force for a missing status and for codes not listed below.
    RaceState state = RaceState::AllClear;
    if (status == "1") {
        const RaceState current = RaceStateModel->GetRaceState();
        // The track is normally clear while the warning shows; without this the next snapshot
        // would overwrite SessionEnding before its display time is over.
        if (current == RaceState::SessionEnding) state = current;
    } else if (status == "2") {
        state = RaceState::YellowFlag;
    } else if (status == "4") {
        state = RaceState::SafetyCar;
    } else if (status == "5") {
        state = RaceState::RedFlag;
    } else if (status == "6" || status == "7") {
        state = RaceState::VirtualSafetyCar;
    }
    RaceStateModel->SetRaceState(state);
}

void RaceStateController::HandleRemainingChanged(engine::TimeSpan remaining) {
    if (!SessionModel || !RaceStateModel || SessionModel->SessionType() != SessionType::Qualifying) return;
    // The whole remaining time within the threshold's second (from 2:00.000 to just before 2:01), so an
    // hour and two minutes left does not count as the end of a part.
    const auto threshold = RemainingTimeWarningTreshold.Ticks();
    const bool atThreshold =
        remaining.Ticks() >= threshold && remaining.Ticks() < threshold + engine::TimeSpan::TicksPerSecond;
    // Flags and safety cars take precedence over the warning. The check also stops a second start
    // within the same second, since the state is SessionEnding by then.
    if (!atThreshold || RaceStateModel->GetRaceState() != RaceState::AllClear) return;
    RaceStateModel->SetRaceState(RaceState::SessionEnding);
    if (Runner) Runner->RunThread(EndSessionEnding());
}

engine::Routine RaceStateController::EndSessionEnding() {
    co_await engine::WaitForSeconds(RemainingTimeWarningDisplayDuration);
    // The state may have changed during the wait, for example to a red flag, and that newer state
    // must stand.
    if (RaceStateModel && RaceStateModel->GetRaceState() == RaceState::SessionEnding)
        RaceStateModel->SetRaceState(RaceState::AllClear);
}

void RaceStateController::HandleRebuildSessionAsItHappenedEvents(
    const RebuildSessionAsItHappenedEvents& message) {
    // This handler sends the prepared message itself; without the check it would answer its own
    // answer again and again.
    if (message.Prepared) return;
    if (PlaybackModel) {
        if (!PlaybackModel->Events) PlaybackModel->Events = std::make_shared<TimelineEventList>();
        if (!PlaybackModel->RaceControlEvents)
            PlaybackModel->RaceControlEvents = std::make_shared<TimelineEventList>();
        // A live session keeps growing, so its lists are extended on each request. A replay is
        // read again only while its race control list is empty.
        if (SessionModel && SessionModel->IsLive())
            RebuildLive();
        else if (PlaybackModel->RaceControlEvents->empty())
            RebuildReplay();
    }
    // Sent even when there is no playback model, so the requester still gets an answer.
    Dispatcher(RebuildSessionAsItHappenedEvents::InstanceOf()->SetIsPrepared(true));
}

void RaceStateController::RebuildLive() {
    const engine::DateTime first = PlaybackModel->GetFirstDeltaTime();
    auto processor = Service ? Service->Processor() : nullptr;
    auto series = processor ? processor->SeekAllSessionDataSeries() : nullptr;
    if (!series) return;
    Add(*PlaybackModel->RaceControlEvents, first, engine::TimeSpan::Zero(), TimelineEventType::AllClear);
    Add(*PlaybackModel->Events, first, engine::TimeSpan::Zero(), TimelineEventType::AllClear);
    for (const auto& frame : *series) {
        if (!frame.Data) continue;
        for (const auto& event : frame.Data->StatusSeries) {
            // Timeline offsets count from the first delta, so an earlier entry would get a
            // negative one. With a first delta at 14:00:00, an entry at 14:03:10 lands at 3:10.
            if (!event || event->Utc < first) continue;
            const engine::TimeSpan at = event->Utc - first;
            if (event->SessionStatus)
                if (auto type = StatusEvent(*event->SessionStatus))
                    Add(*PlaybackModel->RaceControlEvents, first, at, *type);
            if (event->TrackStatus)
                if (auto type = TrackEvent(std::to_string(static_cast<int>(*event->TrackStatus))))
                    Add(*PlaybackModel->Events, first, at, *type);
        }
    }
}

// Stored frames already carry their offset from the start, so Timestamp is used directly, where
// RebuildLive has to subtract the first time. Session statuses go to RaceControlEvents, track
// statuses to Events.
void RaceStateController::RebuildReplay() {
    const engine::DateTime first = PlaybackModel->GetFirstDeltaTime();
    auto processor = Service ? Service->Processor() : nullptr;
    if (!processor) return;
    if (auto statuses = processor->SeekAllSessionStatusMessages()) {
        Add(*PlaybackModel->RaceControlEvents, first, engine::TimeSpan::Zero(), TimelineEventType::AllClear);
        for (const auto& frame : *statuses)
            if (auto type = StatusEvent(SessionStatusExtensions::GetStatus(frame.Data.get())))
                Add(*PlaybackModel->RaceControlEvents, first, frame.Timestamp, *type);
    }
    SortByTime(PlaybackModel->RaceControlEvents);
    if (auto tracks = processor->SeekAllTrackStatus()) {
        Add(*PlaybackModel->Events, first, engine::TimeSpan::Zero(), TimelineEventType::AllClear);
        for (const auto& frame : *tracks)
            if (auto type = TrackEvent(frame.Data ? frame.Data->Status : std::string()))
                Add(*PlaybackModel->Events, first, frame.Timestamp, *type);
    }
    SortByTime(PlaybackModel->Events);
}

} // namespace Korvane
