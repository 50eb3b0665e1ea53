/*
 * Fills a notification card's texts and colours from the bound item and, for team radio, runs its
 * playback controls. The base class's PopulateUI asks the subclass's Face for title, message and
 * two colours, then adds time and lap itself. The team radio card also listens to its item for
 * clip, playing state and progress, and these go straight to the widgets without PopulateUI. A
 * press on its button only sends messages; the icons change when the item reports a new state.
 */
#include "pages/footer/notifications/NotificationCardItemRenderer.h"

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/text/TextCase.h"
#include "engine/core/GameObject.h"
#include "feed/streaming/OmbrixModel.h"
#include "model/commands/DriverDataCommand.h"
#include "playback/rcm/RCMDataVO.h"
#include "framework/messages/IMessageExtensions.h"
#include "playback/teamradio/TeamRadioDataVO.h"
#include "playback/teamradio/TeamRadioMessages.h"
#include "shell/common/AnalyticsRecords.h"
#include "ui/look/Theme.h"

#include <cstdio>

namespace Korvane::Notification {

namespace {

// Returns the first component of type T on an object of that name, or null. An object with the
// right name but without a T is passed over.
template <class T> T* FindNamed(engine::GameObject& root, const std::string& name) {
    for (T* each : root.GetComponentsInChildren<T>(true))
        if (each->gameObject().name() == name) return each;
    return nullptr;
}

// Upper case by invariant rules, so the comparisons with fixed words below do not depend on the
// user's language.
std::string Upper(std::string_view text) {
    return engine::ToUpperInvariant(text);
}

// Null for a missing item or one of another class, so a caller has one test for both.
template <class T> std::shared_ptr<T> As(const NotificationDataVOPtr& item) {
    return std::dynamic_pointer_cast<T>(item);
}

} // namespace

void NotificationCardItemRenderer::Awake() {
    resourceBundle_ = "Components";
    ItemRenderer::Awake();
}

// A part that the card does not have leaves its Ref empty and is skipped when the card is filled,
// so a layout may leave parts out.
void NotificationCardItemRenderer::CollectComponents() {
    ItemRenderer::CollectComponents();
    accent_ = FindNamed<engine::Image>(gameObject(), "Accent");
    marker_ = FindNamed<engine::Image>(gameObject(), "Marker");
    title_ = FindNamed<engine::Text>(gameObject(), "Title");
    message_ = FindNamed<engine::Text>(gameObject(), "Message");
    time_ = FindNamed<engine::Text>(gameObject(), "Time");
    lap_ = FindNamed<engine::Text>(gameObject(), "Lap");
}

// Lap and time can still change after the item is bound, so the card listens for both.
void NotificationCardItemRenderer::AddListeners(const ValueObjectPtr& item) {
    if (auto notification = std::dynamic_pointer_cast<NotificationDataVO>(item)) {
        notification->OnLapChanged.AddListener(this, &NotificationCardItemRenderer::HandleLapChanged);
        notification->OnTimeChanged.AddListener(this, &NotificationCardItemRenderer::HandleTimeChanged);
    }
}

// Must mirror AddListeners for the same item, or a reused card would go on reacting to an item it
// no longer shows.
void NotificationCardItemRenderer::RemoveListeners(const ValueObjectPtr& item) {
    if (auto notification = std::dynamic_pointer_cast<NotificationDataVO>(item)) {
        notification->OnLapChanged.RemoveListener(this, &NotificationCardItemRenderer::HandleLapChanged);
        notification->OnTimeChanged.RemoveListener(this, &NotificationCardItemRenderer::HandleTimeChanged);
    }
}

NotificationDataVOPtr NotificationCardItemRenderer::Notification() const {
    return std::dynamic_pointer_cast<NotificationDataVO>(Data());
}

// Without a localisation controller the text is empty. LapText then formats an empty pattern, so
// the lap is blank as well.
std::string NotificationCardItemRenderer::Text(const char* key) const {
    return LocalisationController ? Localise(key) : std::string();
}

// The same number is named a part in a qualifying session and a lap in any other. Without a
// session model it counts as a lap, and an item without a number gives empty text.
std::string NotificationCardItemRenderer::LapText() const {
    const auto item = Notification();
    if (!item || !item->Lap()) return {};
    const bool qualifying = SessionModel && SessionModel->SessionType() == StreamFeeds::SessionType::Qualifying;
    return engine::Format(Text(qualifying ? "Components.Notifications.Part" : "Components.Notifications.Lap"),
                          *item->Lap());
}

// Zero ticks stand for "no time" and give empty text instead of 00:00:00.
std::string NotificationCardItemRenderer::TimeText(const NotificationDataVOPtr& item) {
    return item && item->Time().Ticks() != 0 ? item->Time().ToString("HH:mm:ss") : std::string();
}

void NotificationCardItemRenderer::PopulateUI() {
    const auto& theme = Quillory::Sprigo::UI::Look::Theme::Current();
    // Without a notification Face is not called and a default CardFace is drawn.
    const CardFace face = Notification() ? Face() : CardFace{};
    // The colour is either a theme name or, from the team radio card, a "#RRGGBB" string, so
    // Colour has to accept both forms.
    if (auto* accent = accent_.Get()) accent->SetColor(theme.Colour(face.Accent));
    if (auto* marker = marker_.Get()) marker->SetColor(theme.Colour(face.Marker));
    if (auto* title = title_.Get()) title->SetText(face.Title);
    if (auto* message = message_.Get()) message->SetText(face.Message);
    if (auto* time = time_.Get()) time->SetText(TimeText(Notification()));
    if (auto* lap = lap_.Get()) lap->SetText(LapText());
}

// The category, not the class, picks the title; message and colours do not depend on it.
CardFace RCMCardItemRenderer::Face() const {
    const auto item = As<RCM::RCMDataVO>(Notification());
    const bool carEvent = item && item->Category() == RCM::Categories::CarEvent;
    return {.Title = Text(carEvent ? "Components.Notifications.CarEvent" : "Components.Notifications.RaceControl"),
            .Message = item ? item->Message() : std::string(),
            .Accent = "text.secondary",
            .Marker = "text.secondary"};
}

// Compares in upper case, so "Yellow" and "YELLOW" are the same flag. Single and double yellow
// share a colour and are told apart only by the title. Null means an unknown flag, for which Face
// uses the secondary text colour.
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

// Knows the same names as FlagColour. A flag added to just one of the two would get a colour
// without a localised title, or the reverse.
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
    // An unknown flag shows its own name in upper case: "White" gives "WHITE" in the secondary
    // text colour.
    return {.Title = key ? Text(key) : Upper(item->Flag()),
            .Message = item->Message(),
            .Accent = colour ? colour : "text.secondary",
            .Marker = colour ? colour : "text.secondary"};
}

CardFace DRSRCMCardItemRenderer::Face() const {
    const auto item = As<RCM::DRSRCMDataVO>(Notification());
    if (!item) return {};
    // Only "ENABLED", in any letter case, counts as enabled; every other status, an empty one
    // included, gets the disabled title and colour.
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
    // Looks for the word anywhere in the mode, so "Virtual Safety Car" matches. A mode without it
    // gets the plain safety car title.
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
    // The title joins number and name with two spaces before it is put in upper case: "7" and
    // "Driver" give "7  DRIVER".
    CardFace face{.Title = Upper(item->RacingNumber() + "  " + item->DriverName()),
                  .Message = Text("Components.Notifications.TeamRadio"),
                  .Accent = "text.secondary",
                  .Marker = "text.primary"};
    // The separator is added together with the team name, so an item without a team does not end
    // in a loose dot.
    if (!item->TeamName().empty()) face.Message += " \xC2\xB7 " + item->TeamName();
    // The team colour needs the model, its current snapshot, a driver list and an entry for this
    // racing number. If one of them is missing, the accent stays at the secondary text colour.
    const auto& snapshot = OmbrixModel ? OmbrixModel->Current() : nullptr;
    if (snapshot && snapshot->DriverList)
        if (const auto* driver = snapshot->DriverList->Find(item->RacingNumber()); driver && *driver) {
            const engine::Color32 colour = Timing::TeamColourOf(**driver);
            // Exactly enough for "#", six hex digits and the terminator: red 255, green 128 and
            // blue 0 give "#FF8000".
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X", colour.r, colour.g, colour.b);
            face.Accent = hex;
        }
    return face;
}

std::shared_ptr<TeamRadio::TeamRadioDataVO> TeamRadioCardItemRenderer::TeamRadioData() const {
    return As<TeamRadio::TeamRadioDataVO>(Notification());
}

void TeamRadioCardItemRenderer::CollectComponents() {
    NotificationCardItemRenderer::CollectComponents();
    playPauseButton = FindNamed<engine::Button>(gameObject(), "PlayPause");
    playIconImage = FindNamed<engine::Image>(gameObject(), "PlayIcon");
    pauseIconImage = FindNamed<engine::Image>(gameObject(), "PauseIcon");
    loadingIndicatorImage = FindNamed<engine::Image>(gameObject(), "Loading");
    trackProgressSlider = FindNamed<engine::Slider>(gameObject(), "TrackProgress");
}

// The overload without an item looks after the button, the one with an item after the bound
// recording's events. The click listener can stay while items change, because the handler looks up
// the current item at each press.
void TeamRadioCardItemRenderer::AddListeners() {
    NotificationCardItemRenderer::AddListeners();
    if (auto* button = playPauseButton.Get()) button->onClick.AddListener(this, &TeamRadioCardItemRenderer::OnPlayPauseClicked);
}

void TeamRadioCardItemRenderer::RemoveListeners() {
    if (auto* button = playPauseButton.Get())
        button->onClick.RemoveListener(this, &TeamRadioCardItemRenderer::OnPlayPauseClicked);
    NotificationCardItemRenderer::RemoveListeners();
}

// A card bound to a capture shows where it stands at once: a card made (or reused) for a capture that
// is already playing must not offer "play".
void TeamRadioCardItemRenderer::AddListeners(const ValueObjectPtr& item) {
    NotificationCardItemRenderer::AddListeners(item);
    const auto radio = std::dynamic_pointer_cast<TeamRadio::TeamRadioDataVO>(item);
    if (radio) {
        radio->ClipChanged.AddListener(this, &TeamRadioCardItemRenderer::OnClipChanged);
        radio->PlayingStateChanged.AddListener(this, &TeamRadioCardItemRenderer::OnPlayingStateChanged);
        radio->PlayProgressChanged.AddListener(this, &TeamRadioCardItemRenderer::OnPlayProgressChanged);
    }
    // These calls run for an item of another class too and reset the controls to stopped with no
    // progress. The clip goes first, so the slider has its new maximum before the progress is set.
    OnClipChanged(radio ? radio->Clip() : nullptr);
    OnPlayingStateChanged(radio ? radio->GetPlayingState() : Audio::PlayingState::Stopped);
    OnPlayProgressChanged(radio ? radio->PlayProgress() : 0);
}

void TeamRadioCardItemRenderer::RemoveListeners(const ValueObjectPtr& item) {
    if (const auto radio = std::dynamic_pointer_cast<TeamRadio::TeamRadioDataVO>(item)) {
        radio->ClipChanged.RemoveListener(this, &TeamRadioCardItemRenderer::OnClipChanged);
        radio->PlayingStateChanged.RemoveListener(this, &TeamRadioCardItemRenderer::OnPlayingStateChanged);
        radio->PlayProgressChanged.RemoveListener(this, &TeamRadioCardItemRenderer::OnPlayProgressChanged);
    }
    NotificationCardItemRenderer::RemoveListeners(item);
}

void TeamRadioCardItemRenderer::OnClipChanged(const std::shared_ptr<engine::AudioClip>& clip) {
    // The maximum is the clip's length, so progress has to be in the same unit: for a length of
    // 12, progress 6 is half the bar. Without a clip the maximum is 1, which keeps the range from
    // being empty.
    if (auto* slider = trackProgressSlider.Get()) slider->SetMaxValue(clip ? clip->length() : 1);
}

void TeamRadioCardItemRenderer::OnPlayingStateChanged(Audio::PlayingState playingState) {
    using Audio::PlayingState;
    // Play stands for both Stopped and Paused, while Playing and Loading have an icon each, so no
    // two of the three show together.
    const bool canPlay = playingState == PlayingState::Stopped || playingState == PlayingState::Paused;
    if (auto* icon = playIconImage.Get()) icon->gameObject().SetActive(canPlay);
    if (auto* icon = pauseIconImage.Get()) icon->gameObject().SetActive(playingState == PlayingState::Playing);
    if (auto* icon = loadingIndicatorImage.Get()) icon->gameObject().SetActive(playingState == PlayingState::Loading);
}

void TeamRadioCardItemRenderer::OnPlayProgressChanged(float progress) {
    // Set without notifying, so that progress coming from playback does not raise the slider's
    // change event as if someone had moved it.
    if (auto* slider = trackProgressSlider.Get()) slider->SetValueWithoutNotify(progress);
}

void TeamRadioCardItemRenderer::OnPlayPauseClicked() {
    const auto item = TeamRadioData();
    if (!item) return;
    // Logged before the messages go out, because the log reads the play icon to tell play from
    // pause and the messages may change that icon.
    LogPlayPause();
    // The recording is selected before the toggle, since the control message is given only the
    // control and not the recording it is meant for.
    Messaging::SendUsing(TeamRadio::SelectTeamRadioMessage::InstanceOf()->SetTeamRadio(item), Dispatcher);
    Messaging::SendUsing(TeamRadio::TeamRadioPlaybackControlMessage::InstanceOf()->SetControl(Audio::PlaybackControl::TogglePlay),
                         Dispatcher);
}

// Analytics never stand in the way of the press.
void TeamRadioCardItemRenderer::LogPlayPause() const {
    try {
        const auto item = TeamRadioData();
        const auto* play = playIconImage.Get();
        // An active play icon means that this press starts playback. A card without that icon
        // decides from the item's state by the same rule as OnPlayingStateChanged.
        const bool playAction = play ? play->gameObject().activeSelf()
                                     : item->GetPlayingState() == Audio::PlayingState::Stopped ||
                                           item->GetPlayingState() == Audio::PlayingState::Paused;
        // Without a page view model the entry is still sent, with None as page type and page.
        auto log = TeamRadioInteractionLog::InstanceWith(
            playAction, SessionPageViewModel ? SessionPageViewModel->GetAnalyticsPageType() : AnalyticsPageType::None,
            SessionPageViewModel ? SessionPageViewModel->GetAnalyticsPage() : AnalyticsPage::None);
        log->SetDriverName(item->DriverName()).SetDriverTeam(item->TeamName());
        Messaging::SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(log), Dispatcher);
    } catch (...) {
    }
}

} // namespace Korvane::Notification
