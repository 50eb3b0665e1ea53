/*
 * Gathers the current topic states from the processor's windows into one object. Factory asks
 * GetState for each topic by type, takes over the two look-ahead queues, and last uses the session
 * type just found to pick the timing page. TimingData later returns whichever page was set.
 */
#include "feed/processor/OmbrixData2.h"

namespace StreamFeeds {

namespace {

// Tries the windows in list order; the cast succeeds just for a window whose state type is T. With
// no such window the result is null, so a field of the snapshot may be empty.
template <class T> std::shared_ptr<T> GetState(const OmbrixData2::WindowList& windows) {
    for (const auto& window : windows)
        if (auto* typed = dynamic_cast<FeedHandler::IWindow<T>*>(window.get())) return typed->State();
    return nullptr;
}

} // namespace

std::shared_ptr<OmbrixData2> OmbrixData2::Factory(const WindowList& windows,
                                                  std::shared_ptr<CarDataQueue> telemetry,
                                                  std::shared_ptr<PositionQueue> positions) {
    auto data = std::make_shared<OmbrixData2>();
    data->AudioStreams = GetState<StreamFeeds::AudioStreams>(windows);
    data->DriverList = GetState<StreamFeeds::DriverList>(windows);
    data->ExtrapolatedClock = GetState<StreamFeeds::ExtrapolatedClock>(windows);
    data->Heartbeat = GetState<StreamFeeds::Heartbeat>(windows);
    data->LapCount = GetState<StreamFeeds::LapCount>(windows);
    data->RaceControlMessages = GetState<StreamFeeds::RaceControlMessages>(windows);
    data->SessionInfo = GetState<StreamFeeds::SessionInfo>(windows);
    data->SessionStatus = GetState<StreamFeeds::SessionStatus>(windows);
    data->TeamRadio = GetState<StreamFeeds::TeamRadio>(windows);
    data->TimingAppData = GetState<StreamFeeds::TimingAppData>(windows);
    data->TimingStats = GetState<StreamFeeds::TimingStats>(windows);
    data->TrackStatus = GetState<StreamFeeds::TrackStatus>(windows);
    data->WeatherData = GetState<StreamFeeds::WeatherData>(windows);
    data->ContentStreams = GetState<StreamFeeds::ContentStreams>(windows);
    data->PositionBlocks = std::move(positions);
    data->CarDataEntries = std::move(telemetry);
    // SessionInfo must be filled before this point. The match is exact: "Race" sets the race page
    // and the standings, while another spelling or no session information leaves all three pages
    // null.
    if (data->SessionInfo) {
        const std::string& type = data->SessionInfo->Type;
        if (type == "Practice") {
            data->TimingDataPractice = GetState<DriverPracticePage>(windows);
        } else if (type == "Qualifying") {
            data->TimingDataQualifying = GetState<DriverQualifyingPage>(windows);
        } else if (type == "Race") {
            data->TimingDataRace = GetState<DriverRacePage>(windows);
            data->ChampionshipStandings = GetState<ChampionshipPoints>(windows);
        }
    }
    return data;
}

// Null when no page is set, for example before the session type is known.
std::shared_ptr<DriverPage> OmbrixData2::TimingData() const {
    if (TimingDataRace) return TimingDataRace;
    if (TimingDataQualifying) return TimingDataQualifying;
    return TimingDataPractice;
}

} // namespace StreamFeeds
