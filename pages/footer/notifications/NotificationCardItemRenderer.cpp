#include "pages/footer/notifications/NotificationCardItemRenderer.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/text/TextCase.h"
#include "engine/core/GameObject.h"
#include "feed/streaming/OmbrixModel.h"
#include "model/commands/DriverDataCommand.h"
#include "playback/rcm/RCMDataVO.h"
#include "playback/teamradio/TeamRadioDataVO.h"
#include "ui/look/Theme.h"

#include <cstdio>

namespace Korvane::Notification {

namespace {

template <class T> T* FindNamed(engine::GameObject& root, const std::string& name) {
    for (T* each : root.GetComponentsInChildren<T>(true))
        if (each->gameObject().name() == name) return each;
    return nullptr;
}

std::string Upper(std::string_view text) {
    return engine::ToUpperInvariant(text);
}

template <class T> std::shared_ptr<T> As(const NotificationDataVOPtr& item) {
    return std::dynamic_pointer_cast<T>(item);
}

} // namespace

void NotificationCardItemRenderer::Awake() {
    resourceBundle_ = "Components";
    ItemRenderer::Awake();
}

void NotificationCardItemRenderer::CollectComponents() {
    ItemRenderer::CollectComponents();
    accent_ = FindNamed<engine::Image>(gameObject(), "Accent");
    marker_ = FindNamed<engine::Image>(gameObject(), "Marker");
    title_ = FindNamed<engine::Text>(gameObject(), "Title");
    message_ = FindNamed<engine::Text>(gameObject(), "Message");
    time_ = FindNamed<engine::Text>(gameObject(), "Time");
    lap_ = FindNamed<engine::Text>(gameObject(), "Lap");
}

void NotificationCardItemRenderer::AddListeners(const ValueObjectPtr& item) {
    if (auto notification = std::dynamic_pointer_cast<NotificationDataVO>(item)) {
        notification->OnLapChanged.AddListener(this, &NotificationCardItemRenderer::HandleLapChanged);
        notification->OnTimeChanged.AddListener(this, &NotificationCardItemRenderer::HandleTimeChanged);
    }
}

void NotificationCardItemRenderer::RemoveListeners(const ValueObjectPtr& item) {
    if (auto notification = std::dynamic_pointer_cast<NotificationDataVO>(item)) {
        notification->OnLapChanged.RemoveListener(this, &NotificationCardItemRenderer::HandleLapChanged);
        notification->OnTimeChanged.RemoveListener(this, &NotificationCardItemRenderer::HandleTimeChanged);
    }
}

NotificationDataVOPtr NotificationCardItemRenderer::Notification() const {
    return std::dynamic_pointer_cast<NotificationDataVO>(Data());
}

std::string NotificationCardItemRenderer::Text(const char* key) const {
    return LocalisationController ? Localise(key) : std::string();
}

std::string NotificationCardItemRenderer::LapText() const {
    const auto item = Notification();
    if (!item || !item->Lap()) return {};
    const bool qualifying = SessionModel && SessionModel->SessionType() == StreamFeeds::SessionType::Qualifying;
    return engine::Format(Text(qualifying ? "Components.Notifications.Part" : "Components.Notifications.Lap"),
                          *item->Lap());
}

std::string NotificationCardItemRenderer::TimeText(const NotificationDataVOPtr& item) {
    return item && item->Time().Ticks() != 0 ? item->Time().ToString("HH:mm:ss") : std::string();
}

void NotificationCardItemRenderer::PopulateUI() {
    const auto& theme = Quillory::Sprigo::UI::Look::Theme::Current();
    const CardFace face = Notification() ? Face() : CardFace{};
    if (auto* accent = accent_.Get()) accent->SetColor(theme.Colour(face.Accent));
    if (auto* marker = marker_.Get()) marker->SetColor(theme.Colour(face.Marker));
    if (auto* title = title_.Get()) title->SetText(face.Title);
    if (auto* message = message_.Get()) message->SetText(face.Message);
    if (auto* time = time_.Get()) time->SetText(TimeText(Notification()));
    if (auto* lap = lap_.Get()) lap->SetText(LapText());
}

CardFace RCMCardItemRenderer::Face() const {
    const auto item = As<RCM::RCMDataVO>(Notification());
    const bool carEvent = item && item->Category() == RCM::Categories::CarEvent;
    return {.Title = Text(carEvent ? "Components.Notifications.CarEvent" : "Components.Notifications.RaceControl"),
            .Message = item ? item->Message() : std::string(),
            .Accent = "text.secondary",
            .Marker = "text.secondary"};
}

const char* FlagRCMCardItemRenderer::FlagColour(const std::string& flag) {
    const std::string name = Upper(flag);
    if (name == "GREEN" || name == "CLEAR") return "flag.green";
    if (name == "YELLOW" || name == "DOUBLE YELLOW") return "flag.yellow";
    if (name == "RED") return "flag.red";
    if (name == "BLUE") return "flag.blue";
    if (name == "CHEQUERED") return "flag.chequeredLight";
    if (name == "BLACK AND WHITE") return "flag.chequeredLight";
    return nullptr;
}

const char* FlagRCMCardItemRenderer::FlagNameKey(const std::string& flag) {
    const std::string name = Upper(flag);
    if (name == "GREEN") return "Components.Notifications.Flag.Green";
    if (name == "CLEAR") return "Components.Notifications.Flag.Clear";
    if (name == "YELLOW") return "Components.Notifications.Flag.Yellow";
    if (name == "DOUBLE YELLOW") return "Components.Notifications.Flag.DoubleYellow";
    if (name == "RED") return "Components.Notifications.Flag.Red";
    if (name == "BLUE") return "Components.Notifications.Flag.Blue";
    if (name == "CHEQUERED") return "Components.Notifications.Flag.Chequered";
    if (name == "BLACK AND WHITE") return "Components.Notifications.Flag.BlackAndWhite";
    return nullptr;
}

CardFace FlagRCMCardItemRenderer::Face() const {
    const auto item = As<RCM::FlagRCMDataVO>(Notification());
    if (!item) return {};
    const char* colour = FlagColour(item->Flag());
    const char* key = FlagNameKey(item->Flag());
    return {.Title = key ? Text(key) : Upper(item->Flag()),
            .Message = item->Message(),
            .Accent = colour ? colour : "text.secondary",
            .Marker = colour ? colour : "text.secondary"};
}

CardFace DRSRCMCardItemRenderer::Face() const {
    const auto item = As<RCM::DRSRCMDataVO>(Notification());
    if (!item) return {};
    const bool enabled = Upper(item->Status()) == "ENABLED";
    const char* colour = enabled ? "flag.green" : "text.disabled";
    return {.Title = Text(enabled ? "Components.Notifications.DrsEnabled" : "Components.Notifications.DrsDisabled"),
            .Message = item->Message(),
            .Accent = colour,
            .Marker = colour};
}

CardFace SafetyCarRCMCardItemRenderer::Face() const {
    const auto item = As<RCM::SafetyCarRCMDataVO>(Notification());
    if (!item) return {};
    const bool virtualCar = Upper(item->Mode()).find("VIRTUAL") != std::string::npos;
    return {.Title = Text(virtualCar ? "Components.Notifications.VirtualSafetyCar"
                                     : "Components.Notifications.SafetyCar"),
            .Message = item->Message(),
            .Accent = "flag.safetyCar",
            .Marker = "flag.safetyCar"};
}

CardFace TeamRadioCardItemRenderer::Face() const {
    const auto item = As<TeamRadio::TeamRadioDataVO>(Notification());
    if (!item) return {};
    CardFace face{.Title = Upper(item->RacingNumber() + "  " + item->DriverName()),
                  .Message = Text("Components.Notifications.TeamRadio"),
                  .Accent = "text.secondary",
                  .Marker = "text.primary"};
    if (!item->TeamName().empty()) face.Message += " \xC2\xB7 " + item->TeamName();
    const auto& snapshot = OmbrixModel ? OmbrixModel->Current() : nullptr;
    if (snapshot && snapshot->DriverList)
        if (const auto* driver = snapshot->DriverList->Find(item->RacingNumber()); driver && *driver) {
            const engine::Color32 colour = Timing::TeamColourOf(**driver);
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X", colour.r, colour.g, colour.b);
            face.Accent = hex;
        }
    return face;
}

} // namespace Korvane::Notification
