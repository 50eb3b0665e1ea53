/*
 * Builds two static topic tables on first use and answers lookups from them. The per-session table
 * is made by putting the common table in front of each session type's own mappings, so asking for
 * it builds the common one first. Lookups by session type go through GetFeedTypes, while
 * CreateFeedHandler searches across the session types by state class alone. The tables are not
 * changed after they are built, so references handed out stay valid while the program runs.
 */
#include "feed/handler/FeedHandlerFactory.h"

#include "engine/core/Format.h"
#include "feed/handler/FeedStoreMaker.h"
#include "feed/topics/AudioStreams.h"
#include "feed/topics/CarData.h"
#include "feed/topics/ChampionshipPoints.h"
#include "feed/topics/ContentStreams.h"
#include "feed/topics/DriverList.h"
#include "feed/topics/DriverPracticePage.h"
#include "feed/topics/DriverQualifyingPage.h"
#include "feed/topics/DriverRacePage.h"
#include "feed/topics/ExtrapolatedClock.h"
#include "feed/topics/Heartbeat.h"
#include "feed/topics/LapCount.h"
#include "feed/topics/PositionSeries.h"
#include "feed/topics/RaceControlMessages.h"
#include "feed/topics/SessionDataSeries.h"
#include "feed/topics/SessionInfo.h"
#include "feed/topics/SessionStatus.h"
#include "feed/topics/TeamRadio.h"
#include "feed/topics/TimingAppData.h"
#include "feed/topics/TimingStats.h"
#include "feed/topics/TrackStatus.h"
#include "feed/topics/WeatherData.h"

#include <stdexcept>

namespace FeedHandler {

namespace {

using namespace StreamFeeds;

// Type and Create come from the same T, so a mapping found by its state class makes a store of
// that class.
template <class T> FeedMapping Map(std::string name) {
    return {std::move(name), typeid(T), &MakeFeedStore<T>};
}

// Works on a copy of the common table, which other session types reuse. The type's own topics go
// last, so in "Race" the topic "TimingData" follows "SessionData".
std::vector<FeedMapping> WithCommon(std::vector<FeedMapping> own) {
    std::vector<FeedMapping> all = FeedHandlerFactory::CommonSessionFeedMappings();
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

} // namespace

const std::vector<FeedMapping>& FeedHandlerFactory::CommonSessionFeedMappings() {
    // A function-local static is initialised once, even when several threads ask for it first, and
    // is ready whenever another static table needs it.
    static const std::vector<FeedMapping> mappings = {
        Map<Heartbeat>("Heartbeat"),
        Map<AudioStreams>("AudioStreams"),
        Map<DriverList>("DriverList"),
        Map<ExtrapolatedClock>("ExtrapolatedClock"),
        Map<RaceControlMessages>("RaceControlMessages"),
        Map<SessionInfo>("SessionInfo"),
        Map<SessionStatus>("SessionStatus"),
        Map<TeamRadio>("TeamRadio"),
        Map<TimingAppData>("TimingAppData"),
        Map<TimingStats>("TimingStats"),
        Map<TrackStatus>("TrackStatus"),
        Map<WeatherData>("WeatherData"),
        Map<PositionSeries>("Position.z"),
        Map<CarData>("CarData.z"),
        Map<ContentStreams>("ContentStreams"),
        Map<SessionDataSeries>("SessionData"),
    };
    return mappings;
}

const StreamLibrary::Dictionary<std::vector<FeedMapping>>& FeedHandlerFactory::SessionFeedMappings() {
    // "TimingData" has a different state class in each session type, so the topic name alone does
    // not decide the store.
    static const StreamLibrary::Dictionary<std::vector<FeedMapping>> mappings = {
        {"Practice", WithCommon({Map<DriverPracticePage>("TimingData")})},
        {"Qualifying", WithCommon({Map<DriverQualifyingPage>("TimingData")})},
        {"Race", WithCommon({Map<DriverRacePage>("TimingData"), Map<LapCount>("LapCount"),
                             Map<ChampionshipPoints>("ChampionshipPrediction")})},
    };
    return mappings;
}

const std::vector<FeedMapping>& FeedHandlerFactory::GetFeedTypes(std::string_view sessionType) {
    // Find answers null for an unknown key, which becomes an exception here because callers
    // receive a reference and have no empty result to test.
    if (const auto* found = SessionFeedMappings().Find(sessionType)) return *found;
    throw std::out_of_range(engine::Format("No topics for the session type '{0}'", sessionType));
}

const std::string& FeedHandlerFactory::GetFeedName(std::type_index type, std::string_view sessionType) {
    // The search stays within one session type: DriverRacePage gives "TimingData" for "Race" but
    // throws for "Practice".
    for (const auto& mapping : GetFeedTypes(sessionType))
        if (mapping.Type == type) return mapping.Name;
    throw std::out_of_range(
        engine::Format("No topic of the session type '{0}' holds the state {1}", sessionType, type.name()));
}

std::shared_ptr<IFeedHandler<>> FeedHandlerFactory::CreateFeedHandler(std::string name,
                                                                      std::type_index type) {
    // Common topics occur under every session type, but the first match returns, so name is moved
    // from at most once.
    for (const auto& [sessionType, mappings] : SessionFeedMappings())
        for (const auto& mapping : mappings)
            if (mapping.Type == type && mapping.Create) return mapping.Create(std::move(name));
    throw std::invalid_argument(engine::Format("No store for the state {0}", type.name()));
}

} // namespace FeedHandler
