// Start-up step 4: loads the page templates and the pages from the addressable content into their
// models; each model keeps the handles of its loads.
#pragma once

#include "engine/assets/Addressables.h"
#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandRequest.h"
#include "shell/common/PagesData.h"

#include <memory>

namespace Korvane {

class LoadApplicationDataCommandRequest : public Commands::RequestOf<LoadApplicationDataCommandRequest> {};

class LoadApplicationDataCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(templatesDataModel, pagesDataModel))

public:
    void Execute() override;

    std::shared_ptr<TemplatesDataModel> templatesDataModel;
    std::shared_ptr<PagesDataModel> pagesDataModel;

private:
    void TemplatesLoaded(const engine::AssetLoadHandle& load);
    void PagesLoaded(const engine::AssetLoadHandle& load);
    // Keeps the first failed load's reason.
    void Note(const engine::AssetLoadOperation& load);
    void GroupLoaded();

    int pending_ = 2;
    bool failed_ = false;
    std::string reason_;
};

} // namespace Korvane
