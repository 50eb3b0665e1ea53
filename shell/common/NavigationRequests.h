// The requests of scene loading and page navigation.
#pragma once

#include "framework/commands/CommandRequest.h"
#include "shell/common/PagesData.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane {

using Quillory::Velloch::Framework::Commands::CommandRequest;

class LoadSceneCommandRequest : public CommandRequest {
public:
    static constexpr float DEFAULT_FADE_DURATION = 0.33f;

    static std::shared_ptr<LoadSceneCommandRequest> InstanceOf() {
        return std::make_shared<LoadSceneCommandRequest>();
    }
    std::shared_ptr<LoadSceneCommandRequest> SetSceneName(std::string name) {
        SceneName = std::move(name);
        return SharedFrom(this);
    }
    std::shared_ptr<LoadSceneCommandRequest> SetSceneReference(AssetReferenceScene reference) {
        SceneReference = std::move(reference);
        return SharedFrom(this);
    }
    std::shared_ptr<LoadSceneCommandRequest> SetFadeDuration(float seconds) {
        FadeDuration = seconds;
        return SharedFrom(this);
    }

    std::string SceneName;
    std::optional<AssetReferenceScene> SceneReference;
    float FadeDuration = DEFAULT_FADE_DURATION;
};

class LoadPageCommandRequest : public CommandRequest {
public:
    static std::shared_ptr<LoadPageCommandRequest> InstanceOf() {
        return std::make_shared<LoadPageCommandRequest>();
    }
    std::shared_ptr<LoadPageCommandRequest> SetPage(std::shared_ptr<PageVO> page) {
        if (page != Page) Page = std::move(page);
        return SharedFrom(this);
    }
    std::shared_ptr<PageVO> Page;
    bool AddHistory = true;
};

class GoToPageTypeCommandRequest : public CommandRequest {
public:
    static std::shared_ptr<GoToPageTypeCommandRequest> InstanceOf() {
        return std::make_shared<GoToPageTypeCommandRequest>();
    }
    std::shared_ptr<GoToPageTypeCommandRequest> SetPage(PageType page) {
        Page = page;
        return SharedFrom(this);
    }
    PageType Page = PageType::UnknownPage;
    bool AddHistory = true;
};

class GoToFirstPageCommandRequest : public CommandRequest {
public:
    static std::shared_ptr<GoToFirstPageCommandRequest> InstanceOf() {
        return std::make_shared<GoToFirstPageCommandRequest>();
    }
};

class GoToNextPageCommandRequest : public CommandRequest {
public:
    static std::shared_ptr<GoToNextPageCommandRequest> InstanceOf() {
        return std::make_shared<GoToNextPageCommandRequest>();
    }
};

class GoToCurrentSessionPageCommandRequest : public CommandRequest {
public:
    static std::shared_ptr<GoToCurrentSessionPageCommandRequest> InstanceOf() {
        return std::make_shared<GoToCurrentSessionPageCommandRequest>();
    }
};

} // namespace Korvane
