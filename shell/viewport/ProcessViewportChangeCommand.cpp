/*
 * Chooses the layout in three dependent steps, viewport, then session, then orientation, and
 * writes each result to the viewport configuration model before the next step reads it back from
 * there. Each lookup runs inside Guarded, so a failed one stores null and the steps after it fail
 * and log in turn, while the command still reaches Result(). Missing viewport models are the case
 * that ends in FailureWith instead.
 */
#include "shell/viewport/ProcessViewportChangeCommand.h"

#include "engine/core/Log.h"
#include "shell/viewport/ViewportUtils.h"

#include <stdexcept>

namespace Korvane {

namespace {

// Runs a lookup; a failure is logged with the step's name and yields none.
template <class Lookup> auto Guarded(const std::string& command, const char* step, Lookup lookup) {
    try {
        return lookup();
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] {1}() Error={2}", command, step, e.what());
        // Value-initialises the lookup's own return type, which is a null shared_ptr for the three
        // lookups below.
        return decltype(lookup())();
    }
}

} // namespace

void ProcessViewportChangeCommand::Execute() {
    try {
        if (!ViewportConfigModel || !ViewportModel) throw std::runtime_error("no viewport models");
        ViewportConfigModel->SetViewportConfig(GetViewportConfig());
        ViewportConfigModel->SetSessionConfig(GetSessionConfig(ViewportConfigModel->ViewportConfig().get()));
        // Passing true announces the orientation configuration even when it is the same object as
        // before, so listeners hear of every completed run.
        ViewportConfigModel->SetOrientationConfig(
            GetOrientationConfig(ViewportConfigModel->SessionConfig().get()), true);
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] ProcessViewportChange() Error={1}", ToString(), e.what());
        return FailureWith(std::string(e.what()));
    }
    Result();
}

std::shared_ptr<ViewportConfig> ProcessViewportChangeCommand::GetViewportConfig() {
    return Guarded(ToString(), "GetViewportConfig", [this] {
        const auto* switcher = ViewportConfigModel->ViewSwitcherConfig().get();
        if (!switcher) throw std::runtime_error("no view switcher");
        // Without a settings model or a stored size, no viewport is found by name and the choice
        // falls through to the measured size.
        const std::string name = SettingsModel ? SettingsModel->ViewportSize().value_or("") : "";
        if (auto named = ViewportUtils::GetViewportByName(switcher, name)) {
            // Set while the argument of SetViewportConfig is still being evaluated, so the flag
            // already matches the new choice when the model raises its change event.
            ViewportConfigModel->AutoViewSwitcherConfig = false;
            return named;
        }
        ViewportConfigModel->AutoViewSwitcherConfig = true;
        // Reads the ideal size and orientation that ViewportController stored before it sent the
        // request.
        auto chosen = ViewportUtils::GetViewportBySize(switcher, ViewportModel->IdealViewportSize(),
                                                       ViewportModel->Orientation());
        const auto resolution = ViewportModel->Resolution();
        engine::Log::Info("For {0} {1} {2:F2} chosen {3}",
                          engine::Format("({0:F1}, {1:F1})", resolution.x, resolution.y),
                          ViewportModel->Orientation(), ViewportModel->AspectRatio(),
                          chosen ? chosen->DisplayNameKey : std::string());
        return chosen;
    });
}

std::shared_ptr<SessionConfig>
ProcessViewportChangeCommand::GetSessionConfig(const ViewportConfig* viewport) const {
    return Guarded(ToString(), "GetSessionConfig", [&] {
        if (!viewport) throw std::runtime_error("no viewport");
        const auto type = SessionModel ? SessionModel->SessionType() : StreamFeeds::SessionType::None;
        // A missing session model counts as Replay, just as its type counts as None above.
        const auto mode = SessionModel && SessionModel->IsLive() ? SessionMode::Live : SessionMode::Replay;
        return ViewportUtils::GetSession(viewport, type, mode);
    });
}

std::shared_ptr<OrientationConfig>
ProcessViewportChangeCommand::GetOrientationConfig(const SessionConfig* session) const {
    return Guarded(ToString(), "GetOrientationConfig", [&] {
        if (!session) throw std::runtime_error("no session configuration");
        return ViewportUtils::GetOrientation(session, ViewportModel->Orientation());
    });
}

} // namespace Korvane
