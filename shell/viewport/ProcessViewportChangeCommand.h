// Chooses the page's layout: the viewport the settings name (else the one that fits the measured size),
// its session configuration for the session's type and mode, and that one's configuration for the
// measured orientation. Each lookup that fails is logged and yields none; the orientation configuration
// is announced on every run. Mapped in the session page context.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandRequest.h"
#include "model/SessionModel.h"
#include "shell/viewport/ViewportConfigModel.h"
#include "shell/viewport/ViewportModel.h"
#include "views/common/SettingsViewModel.h"

#include <memory>

namespace Korvane {

class ProcessViewportChangeCommandRequest : public Commands::RequestOf<ProcessViewportChangeCommandRequest> {
};

class ProcessViewportChangeCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command,
                      VELLOCH_INJECT(SettingsModel, SessionModel, ViewportModel, ViewportConfigModel))

public:
    void Execute() override;

    std::shared_ptr<SettingsViewModel> SettingsModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::ViewportModel> ViewportModel;
    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;

private:
    std::shared_ptr<ViewportConfig> GetViewportConfig();
    std::shared_ptr<SessionConfig> GetSessionConfig(const ViewportConfig* viewport) const;
    std::shared_ptr<OrientationConfig> GetOrientationConfig(const SessionConfig* session) const;
};

} // namespace Korvane
