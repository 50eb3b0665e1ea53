// The module's contact with its native host. The host calls operations by name with one text argument
// (delivered on the main thread between frames); the bridge calls the host's methods
// "shellBridgeInitialised", "closeEmbeddedApplication" and "logAnalytics". A launch that arrives
// before start-up has completed is held and started right after the host is told start-up finished.
// Every host call is caught and logged, so a bad call leaves the module as it was.
#pragma once

#include "framework/attributes/Declare.h"
#include "framework/components/AbstractView.h"
#include "shell/bridge/BridgeMessages.h"
#include "shell/common/ShellSessionInfoDTO.h"
#include "shell/screen/ScreenModel.h"
#include "shell/state/ApplicationStateMessages.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane {

class ShellBridge : public Quillory::Common::View::AbstractView {
    VELLOCH_CONFIGURE(AbstractView, VELLOCH_OPTIONAL(ScreenModel),
                      VELLOCH_HANDLERS(HandleApplicationStartUpCompleteMessage, HandleCloseApplicationMessage,
                                       HandleLogPageViewMessage, HandleRedirectURLMessage,
                                       HandleMonitoringEventMessahe))

public:
    static constexpr const char* ObjectName = "ShellBridge";
    static constexpr const char* ShellBridgeInitialised = "shellBridgeInitialised";
    static constexpr const char* CloseEmbeddedApplication = "closeEmbeddedApplication";
    static constexpr const char* LogAnalytics = "logAnalytics";

    // The host's operations.
    void LaunchLiveMode(const std::string& json) { TryLaunchSession(json, true); }
    void LaunchReplayMode(const std::string& json) { TryLaunchSession(json, false); }
    void SetSafeAreaInsets(const std::string& safeAreaInsetsJson);
    // A development run without a session: {"ContentHost": catalogue host, "JwtToken": the run's token};
    // neither is logged or stored.
    void ShowDevelopmentLauncher(const std::string& json);
    void SetScreenOrientation(const std::string& orientation);
    void SetScreenSleepTimeout(int seconds);
    void SetTargetFPS(int targetFPS);
    void RestartAudio();

    // Runs a host call by its operation name; an unknown name or a bad argument is logged.
    void Receive(const std::string& method, const std::string& argument);

    bool Initialised() const { return initialised; }
    bool SessionLaunched() const { return sessionLaunched; }

    // The launch text as it may be logged: the token masked whole, the query string's values masked.
    static std::string MaskedLaunchText(const std::string& json);
    // The description of a launch text, with its live flag and content address prepared; none (and the
    // reason) when the text cannot be launched.
    static std::shared_ptr<ShellSessionInfoDTO> PrepareLaunch(const std::string& json, bool isLive,
                                                              std::string& reason);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TryLaunchSession(const std::string& json, bool isLive);
    void LaunchPendingSession();
    void HandleApplicationStartUpCompleteMessage(const ApplicationStartUpCompleteMessage& message);
    void HandleCloseApplicationMessage(const CloseApplicationMessage& message);
    void HandleLogPageViewMessage(const SendAnalyticsLogMessage& message);
    void HandleRedirectURLMessage(const RedirectURLMessage& message);
    void HandleMonitoringEventMessahe(const MonitoringEventMessage& message);

    std::shared_ptr<Korvane::ScreenModel> ScreenModel;
    bool initialised = false;
    std::shared_ptr<ShellSessionInfoDTO> pendingSession;
    bool sessionLaunched = false;
};

} // namespace Korvane
