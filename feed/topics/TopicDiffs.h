// The delta engine's instantiation for each topic state compiles once, beside the topic's store in the
// feed library (feed/handler/FeedStores*.cpp); this tells every other unit that applies a delta to a
// topic state (the tests above all) not to instantiate the whole engine again.
#pragma once

#include "feed/library/JsonDiffTyped.h"

// clang-format off
#define TIMING_TOPIC_STATES(X) \
    X(Heartbeat) \
    X(AudioStreams) \
    X(ExtrapolatedClock) \
    X(RaceControlMessages) \
    X(SessionInfo) \
    X(SessionStatus) \
    X(TeamRadio) \
    X(TrackStatus) \
    X(WeatherData) \
    X(ContentStreams) \
    X(SessionDataSeries) \
    X(LapCount) \
    X(TimingAppData) \
    X(TimingStats) \
    X(DriverList) \
    X(ChampionshipPoints) \
    X(CarData) \
    X(PositionSeries) \
    X(DriverPracticePage) \
    X(DriverQualifyingPage) \
    X(DriverRacePage)
// clang-format on

namespace StreamFeeds {
#define TIMING_TOPIC_DECLARE(T) class T;
TIMING_TOPIC_STATES(TIMING_TOPIC_DECLARE)
#undef TIMING_TOPIC_DECLARE
} // namespace StreamFeeds

namespace StreamLibrary::detail {
#define TIMING_TOPIC_EXTERN(T)                                                                               \
    extern template void ApplyRoot<StreamFeeds::T>(od::document&, StreamFeeds::T&, Mode);
TIMING_TOPIC_STATES(TIMING_TOPIC_EXTERN)
#undef TIMING_TOPIC_EXTERN
} // namespace StreamLibrary::detail

// The instantiation itself, at namespace scope in the feed library's unit of the topic's store.
#define TIMING_TOPIC_DIFF_INSTANCE(T)                                                                        \
    template void StreamLibrary::detail::ApplyRoot<StreamFeeds::T>(                                          \
        StreamLibrary::detail::od::document&, StreamFeeds::T&, StreamLibrary::detail::Mode);
