/*
 * Writes the session-level topics from the state held in the shared World. The constructor
 * registers the streams, Start gives each its full first value, and Update then passes on the
 * current state. Start must run before Update, because it also records the clock setting, list
 * lengths and send times that Update compares against.
 */
#include "tools/sessiongen/SessionWriter.h"

#include "tools/sessiongen/SessionInfoJson.h"
#include "tools/sessiongen/World.h"

#include <boost/json.hpp>

namespace SessionGen {
namespace json = boost::json;

namespace {

constexpr Millis HeartbeatInterval = 30'000;
constexpr Millis ClockSyncInterval = 5 * 60'000;

} // namespace

SessionWriter::SessionWriter(World& world_, const std::filesystem::path& folder_)
    : TopicWriter(world_, folder_)
    , info(AddTopic("SessionInfo"))
    , status(AddTopic("SessionStatus"))
    , clock(AddTopic("ExtrapolatedClock"))
    , heartbeat(AddTopic("Heartbeat"))
    , data(AddTopic("SessionData"))
    , track(AddTopic("TrackStatus")) {
    // Sprints count as races here, since their plan type is also "Race". In other sessions the
    // pointer stays null, and Start and Update test it before use.
    if (world.Plan.IsRace()) lapCount = &AddTopic("LapCount");
}

// Utc and Remaining are both taken at the same offset, so a reader can count down from the pair.
// With 600 s measured at offset 100 s and the clock running, offset 160 s gives 540 s.
json::object SessionWriter::Clock(Millis at) const {
    const auto& session = world.Session;
    return {{"Utc", FormatUtc(world.Utc(at))},
            {"Remaining", FormatClock(session.RemainingAt(at))},
            {"Extrapolating", session.Extrapolating}};
}

json::array SessionWriter::Series() const {
    json::array out;
    for (const auto& event : world.Session.Series) {
        json::object e{{"Utc", FormatUtc(world.Utc(event.Time))}};
        if (event.Lap) e["Lap"] = *event.Lap;
        if (event.QualifyingPart) e["QualifyingPart"] = *event.QualifyingPart;
        out.push_back(std::move(e));
    }
    return out;
}

json::array SessionWriter::StatusSeries() const {
    json::array out;
    for (const auto& event : world.Session.StatusSeries) {
        json::object e{{"Utc", FormatUtc(world.Utc(event.Time))}};
        // An empty string marks the half that the event is not about, and that member is left out.
        if (!event.TrackStatus.empty()) e["TrackStatus"] = event.TrackStatus;
        if (!event.SessionStatus.empty()) e["SessionStatus"] = event.SessionStatus;
        out.push_back(std::move(e));
    }
    return out;
}

void SessionWriter::Start(Millis at) {
    auto& session = world.Session;
    // The two opening entries go to the front, ahead of events already recorded, and must be in
    // place before the first SessionData frame is built below.
    session.StatusSeries.insert(session.StatusSeries.begin(),
                                {{at, "", "AllClear"}, {at, session.Status, ""}});
    info.Start(at, SessionInfo(world.Plan));
    status.Start(at, json::object{{"Status", session.Status}});
    // The first clock frame fixes the archive's epoch: its Utc minus its line's offset.
    clock.Start(at, Clock(at + clock.Phase()));
    heartbeat.Start(at, json::object{{"Utc", FormatUtc(world.Utc(at + heartbeat.Phase()))}});
    data.Start(at, json::object{{"Series", Series()}, {"StatusSeries", StatusSeries()}});
    track.Start(at, json::object{{"Status", std::to_string(int(session.Track))},
                                 {"Message", TrackCodeName(session.Track)}});
    if (lapCount)
        lapCount->Start(at,
                        json::object{{"CurrentLap", session.CurrentLap}, {"TotalLaps", session.TotalLaps}});
    seriesWritten = session.Series.size();
    statusWritten = session.StatusSeries.size();
    clockSetAt = session.ClockSetAt;
    clockRunning = session.Extrapolating;
    lastClockSync = at;
    nextHeartbeat = at + HeartbeatInterval;
}

void SessionWriter::Update(Millis now) {
    const auto& session = world.Session;
    status.Set({"Status"}, json::value(session.Status));
    // A new Remaining is noticed only through ClockSetAt or the running flag, so code that resets
    // the clock must change one of them. A running clock is also resent every five minutes; a
    // stopped one is not.
    const bool clockChanged = session.ClockSetAt != clockSetAt || session.Extrapolating != clockRunning;
    if (clockChanged || (session.Extrapolating && now - lastClockSync >= ClockSyncInterval)) {
        clock.Set({}, Clock(now));
        clockSetAt = session.ClockSetAt;
        clockRunning = session.Extrapolating;
        lastClockSync = now;
    }
    if (now >= nextHeartbeat) {
        heartbeat.Set({"Utc"}, json::value(FormatUtc(world.Utc(now + heartbeat.Phase()))));
        // Stepping from the planned time, not from now, keeps the beats on a 30 s grid when an
        // update comes late.
        nextHeartbeat += HeartbeatInterval;
    }
    // Comparing lengths is enough only while the lists grow by appending; an entry edited in place
    // would not trigger a write.
    if (session.Series.size() != seriesWritten || session.StatusSeries.size() != statusWritten) {
        data.Set({"Series"}, Series());
        data.Set({"StatusSeries"}, StatusSeries());
        seriesWritten = session.Series.size();
        statusWritten = session.StatusSeries.size();
    }
    track.Set({"Status"}, json::value(std::to_string(int(session.Track))));
    track.Set({"Message"}, json::value(TrackCodeName(session.Track)));
    if (lapCount) lapCount->Set({"CurrentLap"}, json::value(session.CurrentLap));
}

} // namespace SessionGen
