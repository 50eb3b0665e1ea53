/*
 * Stores the session's values and tells listeners when they change. Simple setters let Change
 * raise the event; those with derived text first ask Change whether the value differs, update the
 * text and only then raise the event themselves, so that listeners read matching values. Session
 * type and part both feed the short name, whichever is set first. The page flags are a small list
 * searched by page type and name.
 */
#include "model/SessionModel.h"

#include "engine/core/Format.h"
#include "feed/topics/EnumHelpers.h"
#include "framework/messages/IMessageExtensions.h"
#include "model/SessionModelMessages.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

SessionModel& SessionModel::SetSessionInfo(std::shared_ptr<StreamFeeds::SessionInfo> value) {
    Change(_sessionInfo, std::move(value), OnSessionInfoChanged);
    return *this;
}

SessionModel& SessionModel::SetIsLive(bool value) {
    Change(_isLive, value, OnIsLiveChanged);
    return *this;
}

SessionModel& SessionModel::SetStatus(SessionStatusStatus value) {
    Change(_status, value, OnStatusChanged);
    return *this;
}

bool SessionModel::IsFinished() const {
    // Finished alone counts as finished but not as finalised; the three finalised statuses count
    // as both.
    return _status == SessionStatusStatus::Finished || IsFinalised();
}

bool SessionModel::IsFinalised() const {
    return _status == SessionStatusStatus::Aborted || _status == SessionStatusStatus::Finalised ||
           _status == SessionStatusStatus::Ends;
}

SessionModel& SessionModel::SetSessionType(StreamFeeds::SessionType value) {
    if (!Change(_sessionType, value)) return *this;
    // The initial has to be in place before UpdateShortName reads it, and both before the event
    // and the message go out. A type converted to "Qualifying" gives "Q", and with part 2 the
    // short name becomes "Q2".
    _sessionInitial =
        std::string(StreamFeeds::EnumHelpers<StreamFeeds::SessionType>::Convert(value).substr(0, 1));
    UpdateShortName();
    OnSessionTypeChanged.Invoke(value);
    SendUsing(SessionTypeChangedMessage::InstanceOf()->SetSessionType(value), Dispatcher);
    return *this;
}

SessionModel& SessionModel::SetSessionPart(std::optional<int> value) {
    if (!Change(_sessionPart, value)) return *this;
    _sessionPartName = value ? std::to_string(*value) : std::string();
    UpdateShortName();
    OnSessionPartChanged.Invoke(value);
    return *this;
}

void SessionModel::UpdateShortName() {
    // No part, or part 0, leaves the initial on its own, so the short name never ends in 0 for a
    // session without parts.
    if (_sessionPartName.empty() || _sessionPartName == "0") {
        _sessionShortName = _sessionInitial;
    } else {
        _sessionShortName = engine::Format(PATTERN_SHORT_NAME, _sessionInitial, _sessionPartName);
    }
}

SessionModel& SessionModel::SetSessionName(std::string value) {
    // No event is raised for the name, so a view that shows it has to read it again on some other
    // signal.
    _sessionName = std::move(value);
    return *this;
}

SessionModel& SessionModel::SetCurrentLap(std::optional<int> value) {
    Change(_currentLap, value, OnCurrentLapChanged);
    return *this;
}

SessionModel& SessionModel::SetTotalLaps(std::optional<int> value) {
    Change(_totalLaps, value, OnTotalLapsChanged);
    return *this;
}

SessionModel& SessionModel::SetRemaining(engine::TimeSpan span) {
    // Taken before Change overwrites the field, since the comparison of whole seconds below needs
    // the old value.
    const engine::TimeSpan previous = _remaining;
    if (!Change(_remaining, span)) return *this;
    // Going from 61.9 to 61.2 seconds keeps the text, as both round down to 61; going on to 60.9
    // rewrites it as "0:01:00". Each component is held at zero or above, so a clock that has run
    // past its end shows "0:00:00".
    if (std::floor(span.TotalSeconds()) != std::floor(previous.TotalSeconds())) {
        _remaingDisplay = engine::Format(PATTERN_REMAINING, std::max(0, span.Hours()),
                                         std::max(0, span.Minutes()), std::max(0, span.Seconds()));
    }
    OnRemainingChanged.Invoke(span);
    return *this;
}

SessionModel& SessionModel::SetCountryName(std::string value) {
    Change(_countryName, std::move(value), OnCountryNameChanged);
    return *this;
}

SessionModel& SessionModel::SetOfficialName(std::string value) {
    Change(_officialName, std::move(value), OnOfficialNameChanged);
    return *this;
}

SessionModel& SessionModel::SetCountryTLA(std::string value) {
    Change(_countryTLA, std::move(value), OnCountryTLAChanged);
    return *this;
}

SessionModel& SessionModel::SetCircuitName(std::string value) {
    Change(_circuitName, std::move(value), OnCircuitNameChanged);
    return *this;
}

SessionModel& SessionModel::SetProgress(std::shared_ptr<SessionProgressVO> progress) {
    _progress = std::move(progress);
    // Raised without comparing, because the controller fills the progress object in place: the
    // same pointer may come back with new text, and an equality test would miss that.
    OnSessionProgressChanged.Invoke(_progress);
    return *this;
}

SessionModel& SessionModel::SetYearImageUrl(std::string url) {
    Change(YearImageUrl, std::move(url), YearImageUrlChanged);
    return *this;
}

SessionModel& SessionModel::SetAllowManualRedirect(bool value) {
    _AllowManualRedirect = value;
    return *this;
}

SessionModel& SessionModel::SetPageDataAvailable(PageDataList list) {
    Change(_pageDataAvailableList, std::move(list));
    return *this;
}

SessionModel& SessionModel::InitializePageDataAvailable() {
    PageDataList list;
    for (AnalyticsPage page : {AnalyticsPage::Segments, AnalyticsPage::CurrentTyre,
                               AnalyticsPage::TyreHistory, AnalyticsPage::Tyres}) {
        auto entry = PageDataAvailableVO::InstanceOf();
        entry->SetPageType(AnalyticsPageType::Leaderboard).SetPageName(page);
        list.push_back(std::move(entry));
    }
    // Replaces the whole list, so entries handed out earlier are no longer the ones that later
    // lookups find or update.
    _pageDataAvailableList = std::move(list);
    return *this;
}

std::shared_ptr<PageDataAvailableVO> SessionModel::GetPageDataAvailable(AnalyticsPageType pageType,
                                                                        AnalyticsPage page) const {
    for (const auto& entry : _pageDataAvailableList) {
        if (entry && entry->PageType() == pageType && entry->PageName() == page) return entry;
    }
    return nullptr;
}

std::shared_ptr<PageDataAvailableVO> SessionModel::SetPageDataAvailable(AnalyticsPageType pageType,
                                                                        AnalyticsPage page, bool available) {
    auto entry = GetPageDataAvailable(pageType, page);
    // Only an existing entry is updated. Before the list is filled, or for a page it does not
    // hold, the flag is not stored and the caller gets null.
    if (entry) entry->SetIsDataAvailable(available);
    return entry;
}

} // namespace Korvane
