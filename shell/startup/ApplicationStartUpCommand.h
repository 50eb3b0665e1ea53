// Start-up in four chained steps: configuration, localisation, viewport configuration and the page
// data, reporting one progress (step + f - 1) / 4.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandRequest.h"
#include "shell/common/ApplicationConfigData.h"

#include <memory>

namespace Korvane {

class ApplicationStartUpCommandRequest : public Commands::RequestOf<ApplicationStartUpCommandRequest> {
public:
    auto SetConfiguration(std::shared_ptr<ApplicationConfigData> value) {
        return Set(Configuration, std::move(value));
    }
    std::shared_ptr<ApplicationConfigData> Configuration;
};

class ApplicationStartUpCommand : public Commands::Command {
public:
    static constexpr int TotalSteps = 4;

    void Execute() override;

private:
    using ResponsePtr = Commands::CommandResponsePtr;

    std::shared_ptr<ApplicationStartUpCommandRequest> Request() const;
    void LoadConfiguration();
    void InitLocalisation();
    void PopulateViewportConfig();
    void LoadApplicationData();
    void Complete();
    // Sends the step's request; the next step runs from a successful result. A failure carries the
    // step's name and its command's reason as its data.
    void SendStep(const std::shared_ptr<Commands::CommandRequest>& request, int step,
                  void (ApplicationStartUpCommand::*next)(), const char* faultLine, const char* stepName);
};

} // namespace Korvane
