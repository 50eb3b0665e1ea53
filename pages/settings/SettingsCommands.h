// The two commands that read and write the stored settings through the settings service.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/CommandRequest.h"
#include "framework/commands/GenericCommand.h"
#include "pages/settings/SettingsDTO.h"
#include "pages/settings/SettingsService.h"

#include <memory>

namespace Korvane {

class LoadSettingsDataCommandRequest : public Commands::RequestOf<LoadSettingsDataCommandRequest> {};

class SaveSettingsDataCommandRequest : public Commands::RequestOf<SaveSettingsDataCommandRequest> {
public:
    auto SetSettings(std::shared_ptr<SettingsDTO> settings) { return Set(Settings, std::move(settings)); }

    std::shared_ptr<SettingsDTO> Settings;
};

// Answers the stored SettingsDTO; Failure for anything else.
class LoadSettingsDataCommand : public Commands::Generic::Command<LoadSettingsDataCommandRequest> {
    using Base = Commands::Generic::Command<LoadSettingsDataCommandRequest>;
    VELLOCH_CONFIGURE(Base, VELLOCH_INJECT(SettingsService))

public:
    void Execute(const std::shared_ptr<LoadSettingsDataCommandRequest>& request) override;

    std::shared_ptr<Korvane::SettingsService> SettingsService;
};

// Stores the request's record and answers it; Failure without a record or when the store fails.
class SaveSettingsDataCommand : public Commands::Generic::Command<SaveSettingsDataCommandRequest> {
    using Base = Commands::Generic::Command<SaveSettingsDataCommandRequest>;
    VELLOCH_CONFIGURE(Base, VELLOCH_INJECT(SettingsService))

public:
    void Execute(const std::shared_ptr<SaveSettingsDataCommandRequest>& request) override;

    std::shared_ptr<Korvane::SettingsService> SettingsService;
};

} // namespace Korvane
