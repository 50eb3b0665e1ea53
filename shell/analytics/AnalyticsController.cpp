/*
 * Translates typed analytics records into named events with text parameters. A message enters
 * through HandleLogAnalyticsMessage, Translate picks the event's shape from the record's runtime
 * type, AddCommonParameters appends the context, and the result leaves as a
 * SendAnalyticsLogMessage on the dispatcher. Record types without a branch of their own go through
 * Generic, which reads the fields they list themselves. Page texts come from two shared tables
 * that the strict lookup only reads and the lenient one can extend.
 */
#include "shell/analytics/AnalyticsController.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "feed/topics/EnumHelpers.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "model/SessionModel.h"
#include "shell/bridge/BridgeMessages.h"
#include "shell/viewport/ViewportConfigModel.h"
#include "ui/localisation/LocalisationController.h"

#include <stdexcept>

namespace Korvane {

using Messaging::SendUsing;

namespace {

// Returned as a mutable reference because the lenient lookup adds entries. The table lives as long
// as the program, so additions are shared by every AnalyticsController.
std::map<AnalyticsPageType, std::string>& PageTypeTexts() {
    static std::map<AnalyticsPageType, std::string> texts{{AnalyticsPageType::None, "None"},
                                                          {AnalyticsPageType::DriverTracker, "driverTracker"},
                                                          {AnalyticsPageType::Leaderboard, "leaderboard"},
                                                          {AnalyticsPageType::Loading, "loading"},
                                                          {AnalyticsPageType::Settings, "Settings"},
                                                          {AnalyticsPageType::Insights, "Insights"}};
    return texts;
}

std::map<AnalyticsPage, std::string>& PageTexts() {
    static std::map<AnalyticsPage, std::string> texts{{AnalyticsPage::None, "None"},
                                                      {AnalyticsPage::Loading, "Loading"},
                                                      {AnalyticsPage::Laps, "Laps"},
                                                      {AnalyticsPage::Sectors, "Sectors"},
                                                      {AnalyticsPage::BestSectors, "Best Sectors"},
                                                      {AnalyticsPage::Tyres, "Tyres"},
                                                      {AnalyticsPage::CurrentTyre, "Current Tyre"},
                                                      {AnalyticsPage::DriverTracker, "Driver Tracker"},
                                                      {AnalyticsPage::Settings, "Settings"},
                                                      {AnalyticsPage::TyreHistory, "Tyre History"},
                                                      {AnalyticsPage::Leaderboard, "Leaderboard"},
                                                      {AnalyticsPage::Telemetry, "Telemetry"},
                                                      {AnalyticsPage::LapByLap, "Lap by Lap"},
                                                      {AnalyticsPage::AsItStands, "As It Stands"},
                                                      {AnalyticsPage::Segments, "Segments"},
                                                      {AnalyticsPage::Compare, "Compare"},
                                                      {AnalyticsPage::Drivers, "Drivers"},
                                                      {AnalyticsPage::Constructor, "Constructor"}};
    return texts;
}

// Throws for a value without a text, and while a message is handled this costs the whole event. A
// value that the lenient lookup has added earlier is in the same table and is found here too.
template <class E> std::string Strict(const std::map<E, std::string>& texts, E value) {
    auto found = texts.find(value);
    if (found == texts.end())
        throw std::out_of_range("no analytics text for the page value " +
                                std::to_string(static_cast<int>(value)));
    return found->second;
}

// Falls back to the enum member's converted name and stores it, so the conversion runs once per
// unknown value.
template <class E> std::string Lenient(std::map<E, std::string>& texts, E value) {
    auto found = texts.find(value);
    if (found != texts.end()) return found->second;
    std::string name(StreamFeeds::EnumHelpers<E>::Convert(value));
    texts.emplace(value, name);
    return name;
}

// The page type goes out as "locationInPage" and the page as "pageName". Both lookups are strict,
// so an unknown value throws.
void AddPageTexts(AnalyticsLogDTO& dto, AnalyticsPageType type, AnalyticsPage page) {
    dto.AddParameter("locationInPage", AnalyticsController::PageTypeText(type));
    dto.AddParameter("pageName", AnalyticsController::PageText(page));
}

std::shared_ptr<AnalyticsLogDTO> Interaction(const InteractionAnalyticsLog& log) {
    auto dto = AnalyticsLogDTO::InstanceWith("KvInteraction");
    dto->AddParameter("actionType", log.ActionType);
    return dto;
}

std::shared_ptr<AnalyticsLogDTO> PageInteraction(const InteractionPageAnalyticsLog& log) {
    auto dto = Interaction(log);
    AddPageTexts(*dto, log.PageType, log.Page);
    return dto;
}

// Handles records that Translate has no branch for: the base class decides the event name and
// first parameters, then the record's own fields follow.
std::shared_ptr<AnalyticsLogDTO> Generic(const AnalyticsLog& log) {
    std::shared_ptr<AnalyticsLogDTO> dto;
    // The page variant is tested before the plain interaction it derives from; in the other order
    // its page texts would be lost.
    if (auto* page = dynamic_cast<const InteractionPageAnalyticsLog*>(&log)) {
        dto = PageInteraction(*page);
    } else if (auto* interaction = dynamic_cast<const InteractionAnalyticsLog*>(&log)) {
        dto = Interaction(*interaction);
    } else if (auto* event = dynamic_cast<const EventAnalyticsLog*>(&log)) {
        dto = AnalyticsLogDTO::InstanceWith(event->eventName);
        if (auto* eventPage = dynamic_cast<const EventPageAnalyticsLog*>(event)) {
            // Events use the lenient lookup, so a page missing from the table is sent under its
            // member name and does not throw.
            dto->AddParameter("locationInPage", AnalyticsController::GetPageType(eventPage->pageType));
            dto->AddParameter("pageName", AnalyticsController::GetPageName(eventPage->pageName));
        }
    } else {
        // A record of none of these kinds is still sent, with no action type.
        dto = AnalyticsLogDTO::InstanceWith("KvInteraction");
    }
    // Each field contributes at most one value: the page type wins over the page, and the page
    // over the text. A field with none of them set adds nothing.
    for (const AnalyticsField& field : log.OwnFields()) {
        if (field.pageType)
            dto->AddParameter(field.name, AnalyticsController::GetPageType(*field.pageType));
        else if (field.page)
            dto->AddParameter(field.name, AnalyticsController::GetPageName(*field.page));
        else if (field.text)
            dto->AddParameter(field.name, *field.text);
    }
    return dto;
}

} // namespace

std::string AnalyticsController::PageTypeText(AnalyticsPageType type) {
    return Strict(PageTypeTexts(), type);
}
std::string AnalyticsController::PageText(AnalyticsPage page) {
    return Strict(PageTexts(), page);
}
std::string AnalyticsController::GetPageType(AnalyticsPageType type) {
    return Lenient(PageTypeTexts(), type);
}
std::string AnalyticsController::GetPageName(AnalyticsPage page) {
    return Lenient(PageTexts(), page);
}

// The branches here do not read OwnFields; only Generic does. A new record type therefore needs no
// branch if it lists its fields there, but a type given a branch must have each of its parameters
// added by hand.
std::shared_ptr<AnalyticsLogDTO> AnalyticsController::Translate(const AnalyticsLog& log) {
    std::shared_ptr<AnalyticsLogDTO> dto;
    if (auto* view = dynamic_cast<const PageViewAnalyticsLog*>(&log)) {
        dto = AnalyticsLogDTO::InstanceWith("page_view");
        AddPageTexts(*dto, view->PageType, view->Page);
    } else if (auto* select = dynamic_cast<const DriverTrackerSelectLog*>(&log)) {
        dto = PageInteraction(*select);
        dto->AddParameter("Kvdrivers", select->DriverName);
        // An empty team is left out, so the parameter is absent and not blank.
        if (!select->DriverTeam.empty()) dto->AddParameter("driverTeam", select->DriverTeam);
    } else if (auto* radio = dynamic_cast<const TeamRadioInteractionLog*>(&log)) {
        dto = PageInteraction(*radio);
        dto->AddParameter("radioName", radio->DriverName + " - " + radio->DriverTeam);
    } else if (dynamic_cast<const TeamRadioAutoPlayInteractionLog*>(&log) ||
               dynamic_cast<const CommentaryOnOffLog*>(&log)) {
        // The cast is unchecked and relies on both types deriving from InteractionAnalyticsLog.
        // The location is fixed to "Settings" and not taken from the record.
        dto = Interaction(static_cast<const InteractionAnalyticsLog&>(log));
        dto->AddParameter("locationInPage", "Settings");
        dto->AddParameter("pageName", "Settings");
    } else if (auto* toaster = dynamic_cast<const ToasterInteractionLog*>(&log)) {
        dto = PageInteraction(*toaster);
        // The parameter's name comes from the record as well as its value, so a label "banner"
        // with id "7" is sent as banner = 7.
        dto->AddParameter(toaster->TrackingLabel, toaster->TrackingId);
    } else if (auto* seek = dynamic_cast<const ScrubberEventSeekLog*>(&log)) {
        dto = AnalyticsLogDTO::InstanceWith("KvInteraction");
        // The action type is a constant for this record, so the event is not built through
        // PageInteraction.
        dto->AddParameter("actionType", "scrubberLabel");
        dto->AddParameter("scrubberEnhancement", seek->State);
        AddPageTexts(*dto, seek->PageType, seek->Page);
    } else if (auto* column = dynamic_cast<const ColumnHeaderSelectionLog*>(&log)) {
        dto = PageInteraction(*column);
        dto->AddParameter("columnSelect", column->ColumnSelect);
    } else if (dynamic_cast<const ShowFeedUpdatesLog*>(&log) ||
               dynamic_cast<const ScrubberPlayPauseLog*>(&log) ||
               dynamic_cast<const ScrubberSeekLog*>(&log)) {
        // These types add nothing beyond the page interaction. The unchecked cast requires each
        // type listed in the condition to derive from InteractionPageAnalyticsLog.
        dto = PageInteraction(static_cast<const InteractionPageAnalyticsLog&>(log));
    } else {
        dto = Generic(log);
    }
    AddCommonParameters(*dto);
    return dto;
}

// The models are optional, so each is tested before use, and a missing or empty value leaves its
// parameter out. The three constants and the session name are always added.
void AnalyticsController::AddCommonParameters(AnalyticsLogDTO& dto) const {
    dto.AddParameter("componentType", "KvEmbedded");
    dto.AddParameter("pageType", "Korvane");
    dto.AddParameter("AppPlatform", engine::ToString(engine::Application::platform()));
    // Needs both the viewport's configuration and the localisation controller, since the
    // configuration holds only the key of the display name.
    if (ViewportConfigModel && ViewportConfigModel->ViewportConfig() &&
        !ViewportConfigModel->ViewportConfig()->DisplayNameKey.empty() && LocalisationController) {
        dto.AddParameter("viewPortType",
                         LocalisationController->LocaliseString(
                             ViewportConfigModel->ViewportConfig()->DisplayNameKey, "Application"));
    }
    if (SessionModel) {
        if (!SessionModel->CountryName().empty())
            dto.AddParameter("trackCountry", SessionModel->CountryName());
        if (!SessionModel->CircuitName().empty()) dto.AddParameter("trackName", SessionModel->CircuitName());
        const auto& info = SessionModel->SessionInfo();
        if (info && info->Meeting && !info->Meeting->Name.empty())
            dto.AddParameter("raceName", info->Meeting->Name);
        // Without the shell's session info neither "live" nor "replay" is sent.
        if (SessionModel->ShellSessionInfo())
            dto.AddParameter("sessionType", SessionModel->IsLive() ? "live" : "replay");
    }
    // A missing session model counts as type None, so the parameter is sent even before a session
    // is known.
    const auto type = SessionModel ? SessionModel->SessionType() : StreamFeeds::SessionType::None;
    dto.AddParameter("sessionName",
                     std::string(StreamFeeds::EnumHelpers<StreamFeeds::SessionType>::Convert(type)));
}

// An exception from the translation or the sending ends here: the event is dropped and logged, and
// the sender of the message is not disturbed.
void AnalyticsController::HandleLogAnalyticsMessage(const std::shared_ptr<LogAnalyticsMessage>& message) {
    try {
        if (!message || !message->Log) return;
        SendUsing(SendAnalyticsLogMessage::InstanceOf()->SetLogDTO(Translate(*message->Log)), Dispatcher);
    } catch (const std::exception& e) {
        // The message can be null as far as this handler knows, so its text is guarded. The typeid
        // of the reference names the exception's actual type, not std::exception.
        engine::Log::Error("[{0}] HandleLogAnalyticsMessage({1}) Error={2} {3}", ToString(),
                           message ? message->ToString() : std::string(), e.what(), typeid(e).name());
    }
}

} // namespace Korvane
