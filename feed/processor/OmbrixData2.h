// The snapshot of every topic state at one time. It holds the data processor's own window states
// and look-ahead queues, not copies: it reads true on the main thread until the next seek.
#pragma once

#include "feed/handler/IWindow.h"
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
#include "feed/topics/PositionBlock.h"
#include "feed/topics/RaceControlMessages.h"
#include "feed/topics/SessionInfo.h"
#include "feed/topics/SessionStatus.h"
#include "feed/topics/TeamRadio.h"
#include "feed/topics/TimingAppData.h"
#include "feed/topics/TimingStats.h"
#include "feed/topics/TrackStatus.h"
#include "feed/topics/WeatherData.h"

#include <deque>
#include <memory>
#include <vector>

namespace StreamFeeds {

class OmbrixData2 {
public:
    using PositionQueue = std::deque<std::shared_ptr<PositionBlock>>;
    using CarDataQueue = std::deque<std::shared_ptr<CarData::Entry>>;
    using WindowList = std::vector<std::shared_ptr<FeedHandler::IWindow<>>>;

    // Each topic takes the state of the first window of its class; the timing page (and the
    // championship for a race) only for the session type the session information names.
    static std::shared_ptr<OmbrixData2> Factory(const WindowList& windows,
                                                std::shared_ptr<CarDataQueue> telemetry,
                                                std::shared_ptr<PositionQueue> positions);

    // The race page when set, else the qualifying page, else the practice page.
    std::shared_ptr<StreamFeeds::DriverPage> TimingData() const;

    std::shared_ptr<StreamFeeds::AudioStreams> AudioStreams;
    std::shared_ptr<StreamFeeds::DriverList> DriverList;
    std::shared_ptr<StreamFeeds::ExtrapolatedClock> ExtrapolatedClock;
    std::shared_ptr<StreamFeeds::Heartbeat> Heartbeat;
    std::shared_ptr<StreamFeeds::LapCount> LapCount;
    std::shared_ptr<StreamFeeds::RaceControlMessages> RaceControlMessages;
    std::shared_ptr<StreamFeeds::SessionInfo> SessionInfo;
    std::shared_ptr<StreamFeeds::SessionStatus> SessionStatus;
    std::shared_ptr<StreamFeeds::TeamRadio> TeamRadio;
    std::shared_ptr<StreamFeeds::TimingAppData> TimingAppData;
    std::shared_ptr<DriverPracticePage> TimingDataPractice;
    std::shared_ptr<DriverQualifyingPage> TimingDataQualifying;
    std::shared_ptr<DriverRacePage> TimingDataRace;
    std::shared_ptr<ChampionshipPoints> ChampionshipStandings;
    std::shared_ptr<StreamFeeds::TimingStats> TimingStats;
    std::shared_ptr<StreamFeeds::TrackStatus> TrackStatus;
    std::shared_ptr<StreamFeeds::WeatherData> WeatherData;
    std::shared_ptr<StreamFeeds::ContentStreams> ContentStreams;
    std::shared_ptr<PositionQueue> PositionBlocks; // the processor's position queue itself
    std::shared_ptr<CarDataQueue> CarDataEntries;  // the processor's car-data queue itself
};

} // namespace StreamFeeds
