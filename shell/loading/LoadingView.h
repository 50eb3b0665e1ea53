// The "Loading" scene's page: the state message, one progress line with the download's sizes, the
// job and error lines and a close button, on the authored canvas of its orientation. The start-up
// progress comes from the application's LoadingViewModel, the connection's from the page's
// DataConnectionViewModel (LoadingProgress maps both onto the line).
#pragma once

#include "engine/core/Ref.h"
#include "shell/common/DataConnectionViewModel.h"
#include "shell/loading/LoaderModel.h"
#include "shell/loading/LoadingProgress.h"
#include "shell/loading/LoadingViewModel.h"
#include "shell/orientation/AuthoredOrientationView.h"
#include "startpages/dataconnection/DownloadProgressComponent.h"

#include <memory>
#include <string>

namespace engine {
class Text;
}

namespace Korvane {

class LoadingView : public AuthoredOrientationView {
    VELLOCH_CONFIGURE(AuthoredOrientationView,
                      VELLOCH_OPTIONAL(LoadingViewModel, DataConnectionViewModel, LoaderModel))

public:
    LoadingView()
        : AuthoredOrientationView("Loading") {}

    static constexpr const char* CloseKey = "Application.Loading.Close";
    // The state message's key of a loader state.
    static std::string StateKey(LoaderState state);

    std::shared_ptr<Korvane::LoadingViewModel> LoadingViewModel;
    std::shared_ptr<Korvane::DataConnectionViewModel> DataConnectionViewModel;
    std::shared_ptr<Korvane::LoaderModel> LoaderModel;

    DownloadProgressComponent* Progress() const { return progress_.Get(); }
    void OnCloseApplicationButtonClicked();

protected:
    void CollectParts() override;
    void Start() override;
    void Update() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    void SetProgress(float progress, const char* process);
    void HandleStartUpProgress(float progress) { SetProgress(LoadingProgress::FromStartUp(progress), "init"); }
    void HandleDataProgress(float progress);
    void HandleTotalDownloadSize(int32_t bytes);
    void HandleJob(const std::string& job);
    void HandleError(const std::string& message);

    void ShowLines();

    LoadingProgress analytics_;
    engine::Ref<DownloadProgressComponent> progress_;
    engine::Ref<engine::Text> state_, job_, error_;
    // What the lines show, kept for a canvas made anew.
    float line_ = 0, downloaded_ = 0, totalMegabytes_ = 0;
    std::string jobText_, errorText_;
    bool linesPending_ = false;
};

} // namespace Korvane
