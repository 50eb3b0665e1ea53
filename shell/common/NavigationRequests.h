// The requests of scene loading and page navigation.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"
#include "shell/common/PagesData.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane {

using Commands::CommandRequest;
using Commands::RequestOf;

// The scene can be given by name or by reference. The class does not enforce a choice: both may be
// set, or neither, which leaves an empty name and no reference.
class LoadSceneCommandRequest : public RequestOf<LoadSceneCommandRequest> {
public:
    static constexpr float DEFAULT_FADE_DURATION = 0.33f;

    auto SetSceneName(std::string name) { return Set(SceneName, std::move(name)); }
    auto SetSceneReference(AssetReferenceScene reference) {
        return Set(SceneReference, std::move(reference));
    }
    auto SetFadeDuration(float seconds) { return Set(FadeDuration, seconds); }

    std::string SceneName;
    std::optional<AssetReferenceScene> SceneReference;
    // In seconds; a request that does not call SetFadeDuration keeps the default of 0.33.
    float FadeDuration = DEFAULT_FADE_DURATION;
};

// Carries the page object itself, unlike GoToPageTypeCommandRequest, which names a type. Page is
// null until SetPage is called.
class LoadPageCommandRequest : public RequestOf<LoadPageCommandRequest> {
public:
    auto SetPage(std::shared_ptr<PageVO> page) { return Set(Page, std::move(page)); }
    std::shared_ptr<PageVO> Page;
    // On unless the sender clears it; there is no setter, so the field is written directly.
    bool AddHistory = true;
};

// Lets a sender ask for a page without holding its PageVO.
class GoToPageTypeCommandRequest : public RequestOf<GoToPageTypeCommandRequest> {
public:
    auto SetPage(PageType page) { return Set(Page, page); }
    // UnknownPage marks a request whose page was never set.
    PageType Page = PageType::UnknownPage;
    bool AddHistory = true;
};

// This and the next two requests add no data of their own, so the handler has to work out the
// target page itself.
class GoToFirstPageCommandRequest : public RequestOf<GoToFirstPageCommandRequest> {};

class GoToNextPageCommandRequest : public RequestOf<GoToNextPageCommandRequest> {};

class GoToCurrentSessionPageCommandRequest : public RequestOf<GoToCurrentSessionPageCommandRequest> {};

} // namespace Korvane
