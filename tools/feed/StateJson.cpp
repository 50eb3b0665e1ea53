/*
 * Converts feed states to JSON. StateJson gets a window whose state type is known only at run time
 * and finds it by trying the classes in StateClasses one after another; SnapshotJson reads the
 * snapshot's typed fields directly. Both use OrNull, which turns a missing state into a JSON null,
 * while the snapshot's queues go through QueueSummary instead of being written item by item.
 */
#include "tools/feed/StateJson.h"

#include "engine/json/JsonMapping.h"
#include "feed/topics/PositionSeries.h"
#include "feed/topics/SessionDataSeries.h"

#include <boost/mp11/algorithm.hpp>
#include <boost/mp11/list.hpp>
#include <stdexcept>
#include <typeinfo>

namespace FeedTool {

namespace {

using namespace StreamFeeds;

// Every state class of the topic tables.
using StateClasses =
    boost::mp11::mp_list<AudioStreams, CarData, ChampionshipPoints, ContentStreams, DriverList,
                         DriverPracticePage, DriverQualifyingPage, DriverRacePage, ExtrapolatedClock,
                         Heartbeat, LapCount, PositionSeries, RaceControlMessages, SessionDataSeries,
                         SessionInfo, SessionStatus, TeamRadio, TimingAppData, TimingStats, TrackStatus,
                         WeatherData>;

// Dereferences only a non-null pointer, so callers can pass absent states without checking.
template <class T> boost::json::value OrNull(const std::shared_ptr<T>& state) {
    return state ? engine::json::ToJson(*state) : boost::json::value(nullptr);
}

// Size and time range of a look-ahead queue; each item's time is read by timeOf.
template <class Queue, class TimeOf>
boost::json::value QueueSummary(const std::shared_ptr<Queue>& queue, TimeOf timeOf) {
    // A null queue and an empty one look the same: Count is 0 and there is no First or Last. A
    // queue of one item reports that item's time as both.
    boost::json::object summary;
    summary["Count"] = queue ? queue->size() : 0;
    if (queue && !queue->empty()) {
        // The queue holds pointers, so its end items are tested before timeOf gets a reference to
        // them.
        summary["First"] = queue->front() ? engine::json::ToJson(timeOf(*queue->front())) : nullptr;
        summary["Last"] = queue->back() ? engine::json::ToJson(timeOf(*queue->back())) : nullptr;
    }
    return summary;
}

} // namespace

// The static type says nothing about the state, so each candidate T is tested with a dynamic_cast
// to IWindow<T>. A new topic state class must be added to StateClasses, or its windows end in the
// exception below.
boost::json::value StateJson(const FeedHandler::IWindow<>& window) {
    boost::json::value json;
    bool known = false;
    // mp_for_each passes a value-initialised object of each class, used only for its type, so
    // every listed class must be default constructible.
    boost::mp11::mp_for_each<StateClasses>([&](auto type) {
        using T = decltype(type);
        // mp_for_each cannot be left early; once a class has matched, the remaining calls return
        // here.
        if (known) return;
        if (const auto* typed = dynamic_cast<const FeedHandler::IWindow<T>*>(&window)) {
            // A matching window without a state gives null and still counts as known, which keeps
            // a missing state apart from an unsupported class.
            json = OrNull(typed->State());
            known = true;
        }
    });
    if (!known)
        throw std::invalid_argument(std::string("No JSON mapping for the window's state: ") +
                                    typeid(window).name());
    return json;
}

// Absent topics keep their key with a null value, so the document has the same top-level keys for
// each session type.
boost::json::value SnapshotJson(const OmbrixData2& snapshot) {
    boost::json::object json;
    json["AudioStreams"] = OrNull(snapshot.AudioStreams);
    json["DriverList"] = OrNull(snapshot.DriverList);
    json["ExtrapolatedClock"] = OrNull(snapshot.ExtrapolatedClock);
    json["Heartbeat"] = OrNull(snapshot.Heartbeat);
    json["LapCount"] = OrNull(snapshot.LapCount);
    json["RaceControlMessages"] = OrNull(snapshot.RaceControlMessages);
    json["SessionInfo"] = OrNull(snapshot.SessionInfo);
    json["SessionStatus"] = OrNull(snapshot.SessionStatus);
    json["TeamRadio"] = OrNull(snapshot.TeamRadio);
    json["TimingAppData"] = OrNull(snapshot.TimingAppData);
    json["TimingDataPractice"] = OrNull(snapshot.TimingDataPractice);
    json["TimingDataQualifying"] = OrNull(snapshot.TimingDataQualifying);
    json["TimingDataRace"] = OrNull(snapshot.TimingDataRace);
    json["ChampionshipStandings"] = OrNull(snapshot.ChampionshipStandings);
    json["TimingStats"] = OrNull(snapshot.TimingStats);
    json["TrackStatus"] = OrNull(snapshot.TrackStatus);
    json["WeatherData"] = OrNull(snapshot.WeatherData);
    json["ContentStreams"] = OrNull(snapshot.ContentStreams);
    // The two queues name their times differently, Timestamp for position blocks and Utc for car
    // data entries, hence a small reader for each.
    json["PositionBlocks"] =
        QueueSummary(snapshot.PositionBlocks, [](const PositionBlock& b) { return b.Timestamp; });
    json["CarDataEntries"] =
        QueueSummary(snapshot.CarDataEntries, [](const CarData::Entry& e) { return e.Utc; });
    return json;
}

} // namespace FeedTool
