/*
 * Loads the "templates" and "pages" groups side by side and answers once both have reported. Each
 * callback hands its load to its model, notes a failure, copies the entries of the first asset
 * into new objects and counts down in GroupLoaded. The two may finish in either order.
 */
#include "shell/startup/LoadApplicationDataCommand.h"

#include "engine/core/Log.h"
#include "shell/addressable/DisposableHandle.h"

namespace Korvane {

namespace {

// The first asset of a successful load, as T.
template <class T> std::shared_ptr<T> FirstAsset(const engine::AssetLoadHandle& load) {
    // The empty check matters because front() on an empty list is undefined. An asset of another
    // type also gives null, through the cast.
    if (!load->succeeded() || load->result().empty()) return nullptr;
    return std::dynamic_pointer_cast<T>(load->result().front());
}

} // namespace

void LoadApplicationDataCommand::Execute() {
    // Checked before anything loads, because the callbacks use both models without a test.
    if (!templatesDataModel || !pagesDataModel) return Failure(std::string("no page or template model"));
    auto templates = engine::Addressables::LoadAssetsAsync({"templates"});
    auto pages = engine::Addressables::LoadAssetsAsync({"pages"});
    templates->OnCompleted([this](engine::AsyncOperation& op) {
        TemplatesLoaded(engine::CompletedAs<engine::AssetLoadOperation>(op));
    });
    pages->OnCompleted([this](engine::AsyncOperation& op) {
        PagesLoaded(engine::CompletedAs<engine::AssetLoadOperation>(op));
    });
}

void LoadApplicationDataCommand::TemplatesLoaded(const engine::AssetLoadHandle& load) {
    // Handed over before the outcome is looked at, so a failed load goes to the model as well.
    templatesDataModel->AddDependancy(std::make_shared<DisposableHandle>(load));
    Note(*load);
    // Without an asset SetTemplates is not called, and the model keeps the list it had.
    if (auto asset = FirstAsset<Templates>(load)) {
        TemplatesDataModel::List list;
        for (const auto& entry : asset->templates) {
            auto vo = std::make_shared<TemplateVO>();
            vo->ID = entry.ID;
            vo->Scene = entry.scene;
            list.push_back(std::move(vo));
        }
        engine::Log::Info("Loaded {0} templates", list.size());
        templatesDataModel->SetTemplates(std::move(list));
    }
    GroupLoaded();
}

void LoadApplicationDataCommand::PagesLoaded(const engine::AssetLoadHandle& load) {
    pagesDataModel->AddDependancy(std::make_shared<DisposableHandle>(load));
    Note(*load);
    if (auto asset = FirstAsset<Pages>(load)) {
        PagesDataModel::List list;
        for (const auto& entry : asset->pages) {
            auto vo = std::make_shared<PageVO>();
            vo->ID = entry.ID;
            vo->pageType = entry.pageType;
            vo->Template = entry.Template;
            list.push_back(std::move(vo));
        }
        engine::Log::Info("Loaded {0} pages", list.size());
        pagesDataModel->SetPages(std::move(list));
    }
    // Has to come last, as it may answer the command, and runs on failure too, or the countdown
    // would never finish.
    GroupLoaded();
}

void LoadApplicationDataCommand::Note(const engine::AssetLoadOperation& load) {
    if (load.succeeded()) return;
    failed_ = true;
    // Keeps the first reason when both loads fail; the fallback text ensures that a failure has
    // one.
    if (reason_.empty()) reason_ = load.error().empty() ? "a content load failed" : load.error();
}

void LoadApplicationDataCommand::GroupLoaded() {
    // Relies on pending_ starting at the number of loads that Execute begins.
    if (--pending_ > 0) return;
    // A failure undoes nothing: if only the pages fail, templates already set stay in their model.
    if (failed_) return Failure(reason_);
    Result();
}

} // namespace Korvane
