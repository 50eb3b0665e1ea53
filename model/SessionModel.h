// What the module knows about the session on show: the host's launch description, the feed's session
// information, live or replay, type, part, status, laps, remaining time, the meeting's names, the
// header's progress cell and which optional leaderboard pages have data. A singleton of the application
// context, so it outlives session pages. Setters store a changed value, raise its event and return the
// model. Main thread only; listeners run inside the setter.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"
#include "feed/topics/SessionInfo.h"
#include "feed/topics/SessionStatusStatus.h"
#include "feed/topics/SessionType.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "model/PageDataAvailableVO.h"
#include "model/SessionProgressVO.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {

using StreamFeeds::SessionStatusStatus;

class SessionModel : public Framework::Model {
public:
    static constexpr const char* PATTERN_SHORT_NAME = "{0}{1}";
    static constexpr const char* PATTERN_REMAINING = "{0:0}:{1:00}:{2:00}";

    using PageDataList = std::vector<std::shared_ptr<PageDataAvailableVO>>;

    // Launch description (no event).
    const std::shared_ptr<ShellSessionInfoDTO>& ShellSessionInfo() const { return _shellSessionInfo; }
    void SetShellSessionInfo(std::shared_ptr<ShellSessionInfoDTO> value) {
        _shellSessionInfo = std::move(value);
    }

    const std::shared_ptr<StreamFeeds::SessionInfo>& SessionInfo() const { return _sessionInfo; }
    SessionModel& SetSessionInfo(std::shared_ptr<StreamFeeds::SessionInfo> value);

    bool IsLive() const { return _isLive; }
    SessionModel& SetIsLive(bool value);

    SessionStatusStatus Status() const { return _status; }
    SessionModel& SetStatus(SessionStatusStatus value);
    bool IsFinished() const;
    bool IsFinalised() const;

    StreamFeeds::SessionType SessionType() const { return _sessionType; }
    // Also recomputes the initial and short name and sends SessionTypeChangedMessage.
    SessionModel& SetSessionType(StreamFeeds::SessionType value);
    const std::string& SessionInitial() const { return _sessionInitial; }
    const std::string& SessionShortName() const { return _sessionShortName; }

    std::optional<int> SessionPart() const { return _sessionPart; }
    SessionModel& SetSessionPart(std::optional<int> value);
    const std::string& SessionPartName() const { return _sessionPartName; }

    const std::string& SessionName() const { return _sessionName; }
    SessionModel& SetSessionName(std::string value);

    std::optional<int> CurrentLap() const { return _currentLap; }
    SessionModel& SetCurrentLap(std::optional<int> value);
    std::optional<int> TotalLaps() const { return _totalLaps; }
    SessionModel& SetTotalLaps(std::optional<int> value);

    engine::TimeSpan Remaining() const { return _remaining; }
    // The display text changes only when the whole seconds do; the event fires on every change.
    SessionModel& SetRemaining(engine::TimeSpan span);
    const std::string& RemainingDisplay() const { return _remaingDisplay; }

    const std::string& CountryName() const { return _countryName; }
    SessionModel& SetCountryName(std::string value);
    const std::string& OfficialName() const { return _officialName; }
    SessionModel& SetOfficialName(std::string value);
    const std::string& CountryTLA() const { return _countryTLA; }
    SessionModel& SetCountryTLA(std::string value);
    const std::string& CircuitName() const { return _circuitName; }
    SessionModel& SetCircuitName(std::string value);

    const std::shared_ptr<SessionProgressVO>& Progress() const { return _progress; }
    // Raises OnSessionProgressChanged on every call.
    SessionModel& SetProgress(std::shared_ptr<SessionProgressVO> progress);

    // The plain field stores without an event; SetYearImageUrl raises YearImageUrlChanged on a change.
    std::string YearImageUrl;
    SessionModel& SetYearImageUrl(std::string url);

    bool AllowManualRedirect() const { return _AllowManualRedirect; }
    SessionModel& SetAllowManualRedirect(bool value);

    const PageDataList& PageDataAvailableList() const { return _pageDataAvailableList; }
    SessionModel& SetPageDataAvailable(PageDataList list);
    // Four fresh flags, all unavailable: segments, current tyre, tyre history and tyres of the leaderboard.
    SessionModel& InitializePageDataAvailable();
    std::shared_ptr<PageDataAvailableVO> GetPageDataAvailable(AnalyticsPageType pageType,
                                                              AnalyticsPage page) const;
    std::shared_ptr<PageDataAvailableVO> SetPageDataAvailable(AnalyticsPageType pageType, AnalyticsPage page,
                                                              bool available);

    engine::Event<std::shared_ptr<StreamFeeds::SessionInfo>> OnSessionInfoChanged;
    engine::Event<bool> OnIsLiveChanged;
    engine::Event<SessionStatusStatus> OnStatusChanged;
    engine::Event<StreamFeeds::SessionType> OnSessionTypeChanged;
    engine::Event<std::optional<int>> OnSessionPartChanged;
    engine::Event<std::optional<int>> OnCurrentLapChanged;
    engine::Event<std::optional<int>> OnTotalLapsChanged;
    engine::Event<engine::TimeSpan> OnRemainingChanged;
    engine::Event<std::string> OnCountryNameChanged;
    engine::Event<std::string> OnOfficialNameChanged;
    engine::Event<std::string> OnCountryTLAChanged;
    engine::Event<std::string> OnCircuitNameChanged;
    engine::Event<std::shared_ptr<SessionProgressVO>> OnSessionProgressChanged;
    engine::Event<std::string> YearImageUrlChanged;

private:
    void UpdateShortName();

    std::shared_ptr<ShellSessionInfoDTO> _shellSessionInfo;
    std::shared_ptr<StreamFeeds::SessionInfo> _sessionInfo;
    bool _isLive = false;
    SessionStatusStatus _status = SessionStatusStatus::Inactive;
    StreamFeeds::SessionType _sessionType = StreamFeeds::SessionType::None;
    std::string _sessionInitial;
    std::string _sessionShortName;
    std::optional<int> _sessionPart;
    std::string _sessionPartName;
    std::string _sessionName;
    std::optional<int> _currentLap;
    std::optional<int> _totalLaps;
    engine::TimeSpan _remaining;
    std::string _remaingDisplay;
    std::string _countryName;
    std::string _officialName;
    std::string _countryTLA;
    std::string _circuitName;
    std::shared_ptr<SessionProgressVO> _progress;
    bool _AllowManualRedirect = false;
    PageDataList _pageDataAvailableList;
};

} // namespace Korvane
