// The "Loading" scene's page: the state message, one progress line with the download's sizes, the
// job and error lines and a close button. The start-up progress comes from the application's
// LoadingViewModel, the connection's from the page's DataConnectionViewModel (LoadingProgress maps
// both onto the line).
#pragma once

#include "engine/core/Ref.h"
#include "shell/common/DataConnectionViewModel.h"
#include "shell/loading/LoaderModel.h"
#include "shell/loading/LoadingProgress.h"
#include "shell/loading/LoadingViewModel.h"
#include "startpages/dataconnection/DownloadProgressComponent.h"
#include "ui/component/UILocalisedComponent.h"

#include <memory>
#include <string>

namespace engine {
class Text;
}

namespace Korvane {



class LoadingView : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
    VELLOCH_CONFIGURE(UILocalisedComponent,
                      VELLOCH_OPTIONAL(LoadingViewModel, DataConnectionViewModel, LoaderModel))

public:
    static constexpr const char* CloseKey = "Application.Loading.Close";
    // The state message's key of a loader state.
    static std::string StateKey(LoaderState state);

    std::shared_ptr<Korvane::LoadingViewModel> LoadingViewModel;
    std::shared_ptr<Korvane::DataConnectionViewModel> DataConnectionViewModel;
    std::shared_ptr<Korvane::LoaderModel> LoaderModel;

    DownloadProgressComponent* Progress() const { return progress_.Get(); }
    void OnCloseApplicationButtonClicked();

protected:
    void Awake() override;
    void Start() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    void SetProgress(float progress, const char* process);
    void HandleStartUpProgress(float progress) { SetProgress(LoadingProgress::FromStartUp(progress), "init"); }
    void HandleDataProgress(float progress);
    void HandleTotalDownloadSize(int32_t bytes);
    void HandleJob(const std::string& job);
    void HandleError(const std::string& message);

    LoadingProgress analytics_;
    engine::Ref<DownloadProgressComponent> progress_;
    engine::Ref<engine::Text> state_, job_, error_, close_;
};

} // namespace Korvane
