// The typed analytics records that views send in LogAnalyticsMessage. The analytics controller turns
// each into an event; records it has no row for are translated from their kind and their own fields.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "shell/common/AnalyticsPage.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvane {

// Keeps the action texts in one place; the factories below copy them into ActionType. Their
// spelling follows no single pattern (ShowFeedUpdates is "showUpdates", OpenFeed is "expandFeed"),
// so use the constants and do not derive a text from a member's name.
struct AnalyticsAction {
    static constexpr const char* DriverTrackerSelect = "multipledriverSelect";
    static constexpr const char* TeamRadioPlay = "teamRadioPlay";
    static constexpr const char* TeamRadioPause = "teamRadioPause";
    static constexpr const char* ShowFeedUpdates = "showUpdates";
    static constexpr const char* TeamRadioAutoPlayOn = "teamRadioAutoplayOn";
    static constexpr const char* TeamRadioAutoPlayOff = "teamRadioAutoplayOff";
    static constexpr const char* CommentaryOn = "audioCommentaryOn";
    static constexpr const char* CommentaryOff = "audioCommentaryOff";
    static constexpr const char* ScrubberPlay = "sessionPlay";
    static constexpr const char* ScrubberPause = "sessionPause";
    static constexpr const char* ScrubberForward = "sessionForward";
    static constexpr const char* ScrubberRewind = "sessionRewind";
    static constexpr const char* ScrubberEventSeek = "Kvscrubberinteraction";
    static constexpr const char* ToasterInteraction = "kvtoasterinteraction";
    static constexpr const char* ColumnSelectInteraction = "columnSwitched";
    static constexpr const char* KorvaneLoading = "KorvaneLoading";
    static constexpr const char* OpenFeed = "expandFeed";
    static constexpr const char* CloseFeed = "closeFeed";
    static constexpr const char* ShowBlueFlags = "displayBlueFlagOn";
    static constexpr const char* HideBlueFlags = "displayBlueFlagOff";
    // Holds a {0} placeholder that has to be filled before the text goes into a record, since the
    // factories below store actions unformatted.
    static constexpr const char* ViewportSwitch = "Viewport changed:{0}";
    static constexpr const char* VisitHelp = "visitHelp";
    static constexpr const char* LearnMoreAboutData = "learnMoreAboutData";
    static constexpr const char* ManualRotationEnabled = "manualRotationOn";
    static constexpr const char* ManualRotationDisabled = "manualRotationOff";
    static constexpr const char* UserZoomsInMap = "zoomIn";
    static constexpr const char* UserZoomsOutMap = "zoomOut";
};

// A record field for the generic translation: a text, a page type or a page (none is skipped).
struct AnalyticsField {
    std::string name;
    // The fields built in this header set exactly one of these three. An optional that holds an
    // empty text still counts as set, which differs from no text at all. The order of the members
    // matters, because the fields are built by position.
    std::optional<std::string> text;
    std::optional<AnalyticsPageType> pageType;
    std::optional<AnalyticsPage> page;
};
using AnalyticsFields = std::vector<AnalyticsField>;

// The common root that lets one message carry any record. Records with an ActionType and records
// with an eventName form two separate branches below it, and the page view and page timing records
// derive from it directly.
class AnalyticsLog {
public:
    virtual ~AnalyticsLog() = default;
    // The fields the record's own class declares, in declaration order.
    virtual AnalyticsFields OwnFields() const { return {}; }
};

// Base of the records known by an action text instead of an event name.
class InteractionAnalyticsLog : public AnalyticsLog {
public:
    std::string ActionType;
};

class InteractionPageAnalyticsLog : public InteractionAnalyticsLog {
public:
    // Makes a plain page record for any action. Use a derived type's factory when the record has
    // details of its own, since the object made here is exactly this class.
    static std::shared_ptr<InteractionPageAnalyticsLog>
    InstanceWith(std::string action, AnalyticsPageType pageType, AnalyticsPage page) {
        auto log = std::make_shared<InteractionPageAnalyticsLog>();
        log->Set(std::move(action), pageType, page);
        return log;
    }
    AnalyticsPageType PageType = AnalyticsPageType::None;
    AnalyticsPage Page = AnalyticsPage::None;

protected:
    // Fills the three shared values together, so a factory cannot forget one. PageActionLog may
    // call it on a Self only because Self derives from that same PageActionLog, so the template
    // argument must be the deriving class itself.
    void Set(std::string action, AnalyticsPageType pageType, AnalyticsPage page) {
        ActionType = std::move(action);
        PageType = pageType;
        Page = page;
    }
};

// Records of one fixed action on a page, made by InstanceWith(pageType, page).
template <class Self> class PageActionLog : public InteractionPageAnalyticsLog {
public:
    // Creates the derived record, not the base, so the caller gets a pointer through which the
    // record's own fields can be filled. Self needs a default constructor. A derived class that
    // declares its own InstanceWith hides this one, which is why those factories call it with the
    // PageActionLog qualifier.
    static std::shared_ptr<Self> InstanceWith(std::string action, AnalyticsPageType pageType,
                                              AnalyticsPage page) {
        auto log = std::make_shared<Self>();
        log->Set(std::move(action), pageType, page);
        return log;
    }
};

// For actions that belong to no page; the caller supplies the action text.
class UserGeneralInteractionLog : public InteractionAnalyticsLog {
public:
    static std::shared_ptr<UserGeneralInteractionLog> InstanceWith(std::string action) {
        auto log = std::make_shared<UserGeneralInteractionLog>();
        log->ActionType = std::move(action);
        return log;
    }
};

class CommentaryOnOffLog : public InteractionAnalyticsLog {
public:
    // The switch's new state picks the action: true gives "audioCommentaryOn", false gives
    // "audioCommentaryOff". The record carries no page.
    static std::shared_ptr<CommentaryOnOffLog> InstanceWith(bool on) {
        auto log = std::make_shared<CommentaryOnOffLog>();
        log->ActionType = on ? AnalyticsAction::CommentaryOn : AnalyticsAction::CommentaryOff;
        return log;
    }
};

class TeamRadioAutoPlayInteractionLog : public InteractionAnalyticsLog {
public:
    // Works like the commentary record: false gives "teamRadioAutoplayOff". The state is held only
    // in the action text, not in a separate field.
    static std::shared_ptr<TeamRadioAutoPlayInteractionLog> InstanceWith(bool on) {
        auto log = std::make_shared<TeamRadioAutoPlayInteractionLog>();
        log->ActionType = on ? AnalyticsAction::TeamRadioAutoPlayOn : AnalyticsAction::TeamRadioAutoPlayOff;
        return log;
    }
};

class ColumnHeaderSelectionLog : public PageActionLog<ColumnHeaderSelectionLog> {
public:
    // Takes the same argument types as the hidden base factory, but the first text is the column,
    // not the action. InstanceWith("Gap", ...) gives the ActionType "columnSwitched" and the
    // ColumnSelect "Gap".
    static std::shared_ptr<ColumnHeaderSelectionLog>
    InstanceWith(std::string column, AnalyticsPageType pageType, AnalyticsPage page) {
        auto log = PageActionLog::InstanceWith(AnalyticsAction::ColumnSelectInteraction, pageType, page);
        log->ColumnSelect = std::move(column);
        return log;
    }
    std::string ColumnSelect;
};

// The factory fixes the action and the page, while the driver's name and team stay empty until the
// setters are called.
class DriverTrackerSelectLog : public PageActionLog<DriverTrackerSelectLog> {
public:
    static std::shared_ptr<DriverTrackerSelectLog> InstanceWith(AnalyticsPageType pageType,
                                                                AnalyticsPage page) {
        return PageActionLog::InstanceWith(AnalyticsAction::DriverTrackerSelect, pageType, page);
    }
    // Returns the record itself so calls can be chained. The result is a plain reference that owns
    // nothing, so keep the shared pointer from InstanceWith for sending.
    DriverTrackerSelectLog& SetDriverName(std::string name) {
        DriverName = std::move(name);
        return *this;
    }
    DriverTrackerSelectLog& SetDriverTeam(std::string team) {
        DriverTeam = std::move(team);
        return *this;
    }
    std::string DriverName;
    std::string DriverTeam;
};

class TeamRadioInteractionLog : public PageActionLog<TeamRadioInteractionLog> {
public:
    // The flag chooses between two action texts: true gives "teamRadioPlay", false gives
    // "teamRadioPause". Driver and team are added afterwards through the setters.
    static std::shared_ptr<TeamRadioInteractionLog> InstanceWith(bool playAction, AnalyticsPageType pageType,
                                                                 AnalyticsPage page) {
        return PageActionLog::InstanceWith(
            playAction ? AnalyticsAction::TeamRadioPlay : AnalyticsAction::TeamRadioPause, pageType, page);
    }
    TeamRadioInteractionLog& SetDriverName(std::string name) {
        DriverName = std::move(name);
        return *this;
    }
    TeamRadioInteractionLog& SetDriverTeam(std::string team) {
        DriverTeam = std::move(team);
        return *this;
    }
    std::string DriverName;
    std::string DriverTeam;
};

// This record and the next declare no factory, so the inherited one applies and the caller must
// pass the action text, for example AnalyticsAction::LearnMoreAboutData. Each is still a type of
// its own, and its factory returns that type.
class LearnMoreAboutDataLog : public PageActionLog<LearnMoreAboutDataLog> {};
class ToasterOpenCloseLog : public PageActionLog<ToasterOpenCloseLog> {};

class ShowFeedUpdatesLog : public PageActionLog<ShowFeedUpdatesLog> {
public:
    // The action is always "showUpdates", so only the page is asked for.
    static std::shared_ptr<ShowFeedUpdatesLog> InstanceWith(AnalyticsPageType pageType, AnalyticsPage page) {
        return PageActionLog::InstanceWith(AnalyticsAction::ShowFeedUpdates, pageType, page);
    }
};

class ScrubberPlayPauseLog : public PageActionLog<ScrubberPlayPauseLog> {
public:
    // True means playback starts and gives "sessionPlay"; false gives "sessionPause".
    static std::shared_ptr<ScrubberPlayPauseLog> InstanceWith(bool play, AnalyticsPageType pageType,
                                                              AnalyticsPage page) {
        return PageActionLog::InstanceWith(
            play ? AnalyticsAction::ScrubberPlay : AnalyticsAction::ScrubberPause, pageType, page);
    }
};

class ScrubberSeekLog : public PageActionLog<ScrubberSeekLog> {
public:
    // Records only the direction: true gives "sessionForward", false gives "sessionRewind". The
    // distance moved is not kept.
    static std::shared_ptr<ScrubberSeekLog> InstanceWith(bool forward, AnalyticsPageType pageType,
                                                         AnalyticsPage page) {
        return PageActionLog::InstanceWith(
            forward ? AnalyticsAction::ScrubberForward : AnalyticsAction::ScrubberRewind, pageType, page);
    }
};

class ScrubberEventSeekLog : public PageActionLog<ScrubberEventSeekLog> {
public:
    // state: the race state's member name ("SafetyCar", "RedFlag" ...).
    static std::shared_ptr<ScrubberEventSeekLog> InstanceWith(std::string state, AnalyticsPageType pageType,
                                                              AnalyticsPage page) {
        // The action is the same for every race state; only State tells the seeks apart. For
        // "RedFlag" the record holds the ActionType "Kvscrubberinteraction" and the State
        // "RedFlag".
        auto log = PageActionLog::InstanceWith(AnalyticsAction::ScrubberEventSeek, pageType, page);
        log->State = std::move(state);
        return log;
    }
    std::string State;
};

class ToasterInteractionLog : public PageActionLog<ToasterInteractionLog> {
public:
    // The two leading texts are the id and the label, in that order; swapping them still compiles.
    // Neither is the action, which is fixed to "kvtoasterinteraction".
    static std::shared_ptr<ToasterInteractionLog> InstanceWith(std::string trackingId,
                                                               std::string trackingLabel,
                                                               AnalyticsPageType pageType,
                                                               AnalyticsPage page) {
        auto log = PageActionLog::InstanceWith(AnalyticsAction::ToasterInteraction, pageType, page);
        log->TrackingId = std::move(trackingId);
        log->TrackingLabel = std::move(trackingLabel);
        return log;
    }
    std::string TrackingId;
    std::string TrackingLabel;
};

// Base of the records that name their event directly instead of through an action.
class EventAnalyticsLog : public AnalyticsLog {
public:
    std::string eventName;
};

class EventPageAnalyticsLog : public EventAnalyticsLog {
public:
    // The names differ in case and wording from PageType and Page in the interaction records, so
    // code for one branch does not fit the other unchanged.
    AnalyticsPageType pageType = AnalyticsPageType::None;
    AnalyticsPage pageName = AnalyticsPage::None;
};

// A click described by four free texts, which it offers as fields for the generic translation.
class GenericClickAnalyticsLog : public EventPageAnalyticsLog {
public:
    // Five of the arguments are plain texts, so a wrong order compiles unnoticed: action, element,
    // location, click text, then the optional event name.
    static std::shared_ptr<GenericClickAnalyticsLog>
    InstanceWith(AnalyticsPageType pageType, AnalyticsPage page, std::string actionType,
                 std::string navigationElement, std::string locationInPage, std::string clickText,
                 std::string eventName = "") {
        auto log = std::make_shared<GenericClickAnalyticsLog>();
        // An omitted or empty name becomes "genericClick", so a record made here always has an
        // event name.
        log->eventName = eventName.empty() ? "genericClick" : std::move(eventName);
        log->pageType = pageType;
        log->pageName = page;
        log->actionType = std::move(actionType);
        log->navigationElement = std::move(navigationElement);
        log->locationInPage = std::move(locationInPage);
        log->clickText = std::move(clickText);
        return log;
    }
    AnalyticsFields OwnFields() const override {
        // The four fields are present even when their texts are empty, because Text stores an
        // empty value as a set optional.
        return {Text("actionType", actionType), Text("navigationElement", navigationElement),
                Text("locationInPage", locationInPage), Text("clickText", clickText)};
    }
    std::string actionType, navigationElement, locationInPage, clickText;

    // Makes a text field, leaving the page type and page unset. It is public because
    // LinkClickAnalyticsLog builds its fields with it too.
    static AnalyticsField Text(std::string name, const std::string& value) {
        return {std::move(name), value, {}, {}};
    }
};

class LinkClickAnalyticsLog : public EventPageAnalyticsLog {
public:
    // Sets the event name, page, path and click text; pathType and actionType keep the defaults of
    // their declarations.
    static std::shared_ptr<LinkClickAnalyticsLog> InstanceWith(AnalyticsPageType pageType,
                                                               AnalyticsPage pageName, std::string path,
                                                               std::string clickText) {
        auto log = std::make_shared<LinkClickAnalyticsLog>();
        log->eventName = "linkClick";
        log->pageType = pageType;
        log->pageName = pageName;
        log->path = std::move(path);
        log->clickText = std::move(clickText);
        return log;
    }
    AnalyticsFields OwnFields() const override {
        return {GenericClickAnalyticsLog::Text("path", path),
                GenericClickAnalyticsLog::Text("pathType", pathType),
                GenericClickAnalyticsLog::Text("actionType", actionType),
                GenericClickAnalyticsLog::Text("clickText", clickText)};
    }
    std::string path;
    // A caller that needs another path type must change it on the record after InstanceWith, which
    // takes no argument for it.
    std::string pathType = "Internal";
    // The same text as the event name the factory sets, but sent as a separate field.
    std::string actionType = "linkClick";
    std::string clickText;
};

// Carries its page in its own two members and does not override OwnFields, so a reader needs the
// concrete type to get at them.
class PageViewAnalyticsLog : public AnalyticsLog {
public:
    static std::shared_ptr<PageViewAnalyticsLog> InstanceWith(AnalyticsPageType pageType,
                                                              AnalyticsPage page) {
        auto log = std::make_shared<PageViewAnalyticsLog>();
        log->PageType = pageType;
        log->Page = page;
        return log;
    }
    AnalyticsPageType PageType = AnalyticsPageType::None;
    AnalyticsPage Page = AnalyticsPage::None;
};

// The time spent on a page that is being left.
class PageTimingAnalyticsLog : public AnalyticsLog {
public:
    static std::shared_ptr<PageTimingAnalyticsLog> InstanceWith(AnalyticsPageType pageType, AnalyticsPage page,
                                                                float seconds) {
        auto log = std::make_shared<PageTimingAnalyticsLog>();
        log->PageType = pageType;
        log->Page = page;
        log->Seconds = seconds;
        return log;
    }
    AnalyticsFields OwnFields() const override {
        // The page pair is listed here, unlike in the click records, because this class declares
        // it itself. The time is cut to whole seconds, not rounded: 12.9 gives "12" and 0.8 gives
        // "0". Seconds must be within the range of int, since the cast is undefined outside it.
        return {{"pageType", std::nullopt, PageType, std::nullopt},
                {"pageName", std::nullopt, std::nullopt, Page},
                {"pageTiming", std::to_string(static_cast<int>(Seconds)), std::nullopt, std::nullopt}};
    }
    AnalyticsPageType PageType = AnalyticsPageType::None;
    AnalyticsPage Page = AnalyticsPage::None;
    float Seconds = 0;
};

class LogAnalyticsMessage : public Messaging::MessageOf<LogAnalyticsMessage> {
public:
    // Takes any record through its base pointer. Ownership is shared, so a sender that keeps its
    // pointer and changes the record afterwards changes what the receiver sees.
    auto SetLog(std::shared_ptr<AnalyticsLog> log) { return Set(Log, std::move(log)); }
    std::shared_ptr<AnalyticsLog> Log;
};

} // namespace Korvane
