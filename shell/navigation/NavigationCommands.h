// Scene loading and page navigation: a page names its template, the template the scene of its layout.
// The feed start asks for the page of the session type; that page's template scene is loaded.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "framework/contexts/IRunner.h"
#include "model/SessionModel.h"
#include "shell/common/NavigationRequests.h"
#include "shell/common/PageModel.h"
#include "shell/common/PagesData.h"

#include <memory>

namespace Korvane {

using Commands::Command;

// Loads a scene by name (held at 0.9, faded out and in) or by an addressable reference.
class LoadSceneCommand : public Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(Runner))

public:
    void Execute() override;

    engine::Ref<Contexts::IRunner> Runner;

private:
    engine::Routine Load(std::string sceneName, float fadeDuration);
    engine::Routine LoadReference(std::string sceneName);
    engine::Routine Fade(float duration);
};

class LoadPageCommand : public Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(PageModel, templatesDataModel))

public:
    void Execute() override;

    std::shared_ptr<Korvane::PageModel> PageModel;
    std::shared_ptr<TemplatesDataModel> templatesDataModel;
};

class GoToPageTypeCommand : public Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(PagesDataModel))

public:
    void Execute() override;

    std::shared_ptr<Korvane::PagesDataModel> PagesDataModel;
};

// Loads the first page of the page list.
class GoToFirstPageCommand : public Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(PagesDataModel))

public:
    void Execute() override;

    std::shared_ptr<Korvane::PagesDataModel> PagesDataModel;
};

// The next page: logs only, and never ends.
class GoToNextPageCommand : public Command {
public:
    void Execute() override;
};

class GoToCurrentSessionPageCommand : public Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(SessionModel))

public:
    void Execute() override;

    std::shared_ptr<Korvane::SessionModel> SessionModel;
};

} // namespace Korvane
