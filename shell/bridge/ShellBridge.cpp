/*
 * Turns named host calls into messages, engine settings and session launches, and passes selected
 * messages back to the host. Receive is the single entry for host calls and catches what they
 * throw. A launch text is masked for the log, checked and completed by PrepareLaunch, stored in
 * pendingSession and sent by LaunchPendingSession once initialised is set. The flag
 * sessionLaunched turns further launches away until the application is closed or the launch
 * command refuses the request.
 */
#include "shell/bridge/ShellBridge.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
#include "engine/net/UrlText.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/Screen.h"
#include "framework/Framework.h"
#include "framework/messages/Gateway.h"
#include "framework/messages/IMessageExtensions.h"
#include "playback/audio/PlaybackControlMessage.h"
#include "shell/ShellScenes.h"
#include "shell/analytics/AnalyticsLog.h"
#include "shell/common/LaunchSessionCommandRequest.h"
#include "shell/screen/SafeArea.h"
#include "shell/state/LaunchSessionCommand.h"
#include "startpages/catalogue/SessionDropdownOptionFactory.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Korvane {

using namespace Commands;
using Messaging::SendUsing;

namespace {

constexpr const char* TokenMask = "********";

// Replaces every value of a query string ("a=1&b=2" -> "a=***&b=***").
std::string MaskQueryValues(const std::string& query) {
    std::string masked;
    std::size_t start = 0;
    // The test is <= so that an empty last pair is kept: "a=1&" gives "a=***&". An empty query
    // runs the loop once and stays empty.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        const auto equals = pair.find('=');
        // Testing start as well as masked keeps a leading separator: for "&a=1" the first pair is
        // empty, so masked is still empty when the second pair begins, and the result is "&a=***".
        if (!masked.empty() || start > 0) masked += '&';
        // The cut is at the first equals sign, so a value that contains one is masked whole:
        // "a=b=c" becomes "a=***".
        masked += equals == std::string::npos ? pair : pair.substr(0, equals + 1) + "***";
        start = end + 1;
    }
    return masked;
}

// The whole text must be one decimal integer that fits an int. "-1" passes, while "", " 60", "+60"
// and "60fps" throw, which Receive logs under the name of the host's call.
int ParseInt(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("not an integer: \"" + text + "\"");
    }
    return value;
}

// A bare scheme with nothing after it is refused too.
bool IsAllowedUrl(const std::string& url) {
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (url.size() > scheme.size() && engine::net::StartsWithScheme(url, scheme)) return true;
    return false;
}

} // namespace

void ShellBridge::Awake() {
    AbstractView::Awake();
    // The callback captures this, so the registration must not outlive the object; OnDestroy
    // removes it before the base class is torn down.
    engine::HostActivity::Register(
        ObjectName,
        [this](const std::string& method, const std::string& argument) { Receive(method, argument); });
}

void ShellBridge::OnDestroy() {
    engine::HostActivity::Unregister(ObjectName);
    AbstractView::OnDestroy();
}

// Compares the name exactly, case included, and runs the first match. Number arguments are parsed
// inside the try, so a bad one is logged before any setting is touched. RestartAudio ignores the
// argument.
void ShellBridge::Receive(const std::string& method, const std::string& argument) {
    try {
        if (method == "LaunchLiveMode") return LaunchLiveMode(argument);
        if (method == "LaunchReplayMode") return LaunchReplayMode(argument);
        if (method == "SetSafeAreaInsets") return SetSafeAreaInsets(argument);
        if (method == "ShowDevelopmentLauncher") return ShowDevelopmentLauncher(argument);
        if (method == "SetScreenOrientation") return SetScreenOrientation(argument);
        if (method == "SetScreenSleepTimeout") return SetScreenSleepTimeout(ParseInt(argument));
        if (method == "SetTargetFPS") return SetTargetFPS(ParseInt(argument));
        if (method == "RestartAudio") return RestartAudio();
        engine::Log::Error("[{0}] Unknown host call {1}", ToString(), method);
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] {1} failed: {2}", ToString(), method, e.what());
    }
}

std::string ShellBridge::MaskedLaunchText(const std::string& json) {
    boost::json::value document;
    // Text that is no JSON object cannot be masked by key, so only its length is reported and none
    // of its content.
    if (!engine::json::TryParse(json, document) || !document.is_object()) {
        return engine::Format("<launch document of {0} bytes that is no JSON object>", json.size());
    }
    for (auto& entry : document.get_object()) {
        // Keys are compared without regard to case, as in PrepareLaunch, so "jwttoken" is masked
        // too. The whole value is replaced whatever its type.
        if (engine::json::EqualsIgnoreCase(entry.key(), "JwtToken")) entry.value() = TokenMask;
        if (engine::json::EqualsIgnoreCase(entry.key(), "SignalRQS") && entry.value().is_string()) {
            entry.value() = MaskQueryValues(std::string(entry.value().get_string()));
        }
    }
    return engine::json::Write(document);
}

// Works in stages: parse, check the types of known fields, map to the DTO, then settle the live
// flag and the content address. Each failure sets reason and returns null; on success reason is
// left untouched. Being static, it changes no bridge state.
std::shared_ptr<ShellSessionInfoDTO> ShellBridge::PrepareLaunch(const std::string& json, bool isLive,
                                                                std::string& reason) {
    if (json.empty()) {
        reason = "Unable to parse ShellSessionInfoDTO";
        return nullptr;
    }
    boost::json::value document;
    std::string error;
    if (!engine::json::TryParse(json, document, &error)) {
        reason = "Unable to parse ShellSessionInfoDTO: " + error;
        return nullptr;
    }
    if (!document.is_object()) {
        reason = "Unable to parse ShellSessionInfoDTO";
        return nullptr;
    }
    // A value of another type fails the whole document, as the launch format says.
    static constexpr std::string_view fields[] = {"IsLive",       "CircuitUrl", "CircuitName",
                                                  "YearImageUrl", "JwtToken",   "SignalRUrl",
                                                  "SignalRQS",    "CdnBaseUrl", "OfficialName"};
    for (const auto& entry : document.get_object()) {
        const bool known = std::any_of(std::begin(fields), std::end(fields), [&](std::string_view field) {
            return engine::json::EqualsIgnoreCase(entry.key(), field);
        });
        if (!known) continue; // unknown keys are ignored
        const bool flag = engine::json::EqualsIgnoreCase(entry.key(), "IsLive");
        const auto& value = entry.value();
        // Null passes for every known field. Otherwise IsLive must be a boolean and the rest
        // strings, so "IsLive": "true" is refused, while "CircuitUrl": null goes on to the
        // mapping.
        if (value.is_null() || (flag ? value.is_bool() : value.is_string())) continue;
        reason = engine::Format("Unable to parse ShellSessionInfoDTO: {0} is not a {1}",
                                std::string(entry.key()), flag ? "boolean" : "string");
        return nullptr;
    }
    auto dto = std::make_shared<ShellSessionInfoDTO>();
    try {
        engine::json::FromJson(document, *dto);
    } catch (const std::exception& e) {
        reason = std::string("Unable to parse ShellSessionInfoDTO: ") + e.what();
        return nullptr;
    }
    // The operation the host called decides the mode, overriding any IsLive value in the document.
    dto->IsLive = isLive;
    if (isLive) {
        if (dto->SignalRUrl.empty()) {
            reason = "A live launch needs SignalRUrl";
            return nullptr;
        }
        std::string cdn = dto->SignalRUrl;
        // Replaces each "signalr" in the address, wherever it stands, so "host/signalr" becomes
        // "host/static". The search resumes at + 6, just behind the six letters of the inserted
        // "static". The match is case-sensitive.
        for (auto at = cdn.find("signalr"); at != std::string::npos; at = cdn.find("signalr", at + 6))
            cdn.replace(at, 7, "static");
        // A live launch overwrites any CdnBaseUrl the document carried.
        dto->CdnBaseUrl = cdn;
    } else if (dto->CdnBaseUrl.empty()) {
        reason = "A replay launch needs CdnBaseUrl";
        return nullptr;
    }
    // Both branches above leave a non-empty address, which back() requires. The result ends in a
    // slash, as in "host/static/".
    if (dto->CdnBaseUrl.back() != '/') dto->CdnBaseUrl += '/';
    return dto;
}

void ShellBridge::TryLaunchSession(const std::string& json, bool isLive) {
    if (sessionLaunched) {
        engine::Log::Info(
            "ShellBridge.TryLaunchSession: Session already running. Ignoring this launch request.");
        return;
    }
    // Logged before the document is checked, so a refused launch also leaves its masked text in
    // the log.
    engine::Log::Info("ShellBridge.TryLaunchSession: {0}", MaskedLaunchText(json));
    std::string reason;
    auto dto = PrepareLaunch(json, isLive, reason);
    if (!dto) {
        // A refused document leaves an earlier pending launch in place.
        engine::Log::Error("{0}", reason);
        return;
    }
    if (isLive) engine::Log::Info("Generated CdnBaseUrl from SignalRUrl -> {0}", dto->CdnBaseUrl);
    // The session goes through pendingSession even when start-up is complete, so both cases share
    // one launch path. Before start-up, a later valid launch replaces an earlier one.
    pendingSession = dto;
    if (initialised) LaunchPendingSession();
}

void ShellBridge::LaunchPendingSession() {
    // Emptying the slot while taking the session means the same launch cannot be sent twice.
    auto session = std::exchange(pendingSession, nullptr);
    if (!session) return;
    engine::Log::Info("ShellBridge.LaunchPendingSession: Launching {0} session.",
                      session->IsLive ? "live" : "replay");
    // Set before the request is sent: if the responder ran during the send, setting it afterwards
    // would overwrite the responder's reset and block the next launch.
    sessionLaunched = true;
    SendUsing(HideDevUIMessage::InstanceOf(), Dispatcher);
    auto request = LaunchSessionCommandRequest::InstanceOf()->SetShellSessionInfo(session);
    // A launch the command refuses in its state must not block the host's next one.
    request->SetResponder(nullptr, [this](const CommandResponsePtr& response) {
        // The pointer form of any_cast gives null for other response data instead of throwing, so
        // only a LaunchRefused clears the flag. The refused session is not put back; the host has
        // to send it again.
        if (response && std::any_cast<LaunchRefused>(&response->Data())) sessionLaunched = false;
    });
    SendUsing(request, Dispatcher);
}

void ShellBridge::HandleApplicationStartUpCompleteMessage(const ApplicationStartUpCompleteMessage&) {
    engine::Log::Info("ShellBridge.HandleApplicationStartUpCompleteMessage");
    // Set before the host is told, so a launch that follows the notification starts at once
    // instead of being held.
    initialised = true;
    engine::HostActivity::Call(ShellBridgeInitialised);
    if (pendingSession) LaunchPendingSession();
}

void ShellBridge::HandleCloseApplicationMessage(const CloseApplicationMessage&) {
    // Drops a held launch and allows a new one. The flag initialised stays set, so the next launch
    // does not wait for start-up again.
    pendingSession = nullptr;
    sessionLaunched = false;
    engine::HostActivity::Call(CloseEmbeddedApplication);
}

void ShellBridge::HandleLogPageViewMessage(const SendAnalyticsLogMessage& message) {
    if (!message.LogDTO) return;
    engine::HostActivity::Call(LogAnalytics, {AnalyticsLogJson(*message.LogDTO)});
}

void ShellBridge::HandleRedirectURLMessage(const RedirectURLMessage& message) {
    if (!IsAllowedUrl(message.Url)) {
        engine::Log::Warning("[{0}] Not opening {1}: only http, https and mailto addresses are opened",
                             ToString(), message.Url);
        return;
    }
    engine::Application::OpenURL(message.Url);
}

void ShellBridge::HandleMonitoringEventMessahe(const MonitoringEventMessage&) {}

void ShellBridge::ShowDevelopmentLauncher(const std::string& json) {
    boost::json::value document;
    if (!engine::json::TryParse(json, document) || !document.is_object())
        throw std::runtime_error("the launcher's settings are no JSON object");
    // Gives an empty text when the key is absent or its value is no string. Unlike launch
    // documents, keys must match in case here.
    const auto text = [&](const char* name) {
        const auto* value = document.as_object().if_contains(name);
        return value && value->is_string() ? std::string(value->as_string()) : std::string();
    };
    const std::string host = text("ContentHost");
    // Without a ContentHost, the catalogue configuration is left as it was.
    if (!host.empty()) SessionDropdownOptionFactory::Configure(DevelopmentHosts::AllAt(host));
    engine::Log::Info("[{0}] ShowDevelopmentLauncher catalogue at {1}", ToString(), SessionDropdownOptionFactory::LiveUrl());
    ShellScenes::ShowDevelopmentLauncher(text("JwtToken"));
}

void ShellBridge::SetSafeAreaInsets(const std::string& safeAreaInsetsJson) {
    engine::Log::Info("Received SetSafeAreaInsets call: {0}", safeAreaInsetsJson);
    try {
        SafeAreaInsets insets = SafeAreaInsets::Parse(safeAreaInsetsJson);
        // A multiplier of 0 is replaced by 3, so an inset of 44 becomes a margin of 132.
        if (insets.PixelsMultiplier == 0) insets.PixelsMultiplier = 3;
        if (!insets.Orientations) return;
        for (const auto& entry : *insets.Orientations) {
            // One message goes out per orientation in the document, not just for the current one.
            SendUsing(SetSafeAreaMessage::InstanceOf()
                          ->SetOrientation(entry.ScreenOrientation)
                          ->SetMargins(entry.SafeAreaInsets * insets.PixelsMultiplier),
                      Dispatcher);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("{0}", e.what());
    }
}

void ShellBridge::SetScreenOrientation(const std::string& orientation) {
    engine::Log::Info("[{0}] SetScreenOrientation orientation={1}", ToString(), orientation);
    if (orientation.empty()) return;
    engine::Screen::SetOrientation(ParseScreenOrientation(orientation));
    // The model receives the orientation the screen reports after the change, not the one that was
    // requested.
    if (ScreenModel) ScreenModel->SetOrientation(engine::Screen::orientation());
}

void ShellBridge::SetScreenSleepTimeout(int seconds) {
    engine::Log::Info("[{0}] SetScreenSleepTimeout seconds={1}", ToString(), seconds);
    engine::Screen::SetSleepTimeout(seconds);
}

void ShellBridge::SetTargetFPS(int targetFPS) {
    engine::Log::Info("[{0}] SetTargetFPS targetFPS={1}", ToString(), targetFPS);
    engine::Application::SetTargetFrameRate(targetFPS);
}

void ShellBridge::RestartAudio() {
    engine::Log::Info("[{0}] RestartAudio", ToString());
    // After an audio interruption the commentary stream starts again, unless the clock is held.
    SendUsing(Audio::CommentaryPlaybackControlMessage::InstanceOf()->SetControl(Audio::PlaybackControl::Restart),
              Dispatcher);
}

} // namespace Korvane
