#include "shell/loading/LoadingView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "framework/Framework.h"
#include "shell/loading/LoadingAnalyticsLog.h"
#include "shell/state/ApplicationStateMessages.h"
#include "startpages/dataconnection/DownloadProgressComponent.h"
#include "ui/UI.h"

#include <cmath>

namespace Korvane {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Messaging::SendUsing;

std::string LoadingView::StateKey(LoaderState state) {
    return state == LoaderState::Processing ? "Application.Loading.Processing" : "Application.Loading.Initializing";
}

void LoadingView::Awake() {
    Built view = Built(gameObject()).Background("background");
    Built panel = view.Child("Panel", Anchor::CentredBox, 320, {}, 150).Column(10);
    state_ = &panel.Cell("State").Size(0, 28).Label("", "title", engine::TextAnchor::MiddleCenter);
    progress_ = &panel.Cell("Progress").Size(0, 30).Add<DownloadProgressComponent>();
    job_ = &panel.Cell("Job").Size(0, 18).Label("", "footnote", engine::TextAnchor::MiddleCenter);
    error_ = &panel.Cell("Error").Size(0, 18).Label("", "cell", engine::TextAnchor::MiddleCenter);
    Built close = view.Child("Close", Anchor::BottomBar, "bar", {.left = 16, .right = 16, .bottom = 16});
    close_ = close.Button("", [this] { OnCloseApplicationButtonClicked(); }).gameObject().GetComponentInChildren<engine::Text>();
    UILocalisedComponent::Awake();
}

void LoadingView::Start() {
    UILocalisedComponent::Start();
    SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(
                  PageViewAnalyticsLog::InstanceWith(AnalyticsPageType::Loading, AnalyticsPage::Loading)),
              Dispatcher);
}

void LoadingView::AddListeners() {
    UILocalisedComponent::AddListeners();
    if (LoadingViewModel) {
        Bind(LoadingViewModel->OnProgressChanged, this, &LoadingView::HandleStartUpProgress);
        Bind(LoadingViewModel->OnAssetJobChanged, this, &LoadingView::HandleJob);
        Bind(LoadingViewModel->OnErrorMessageChanged, this, &LoadingView::HandleError);
    }
    if (DataConnectionViewModel) {
        Bind(DataConnectionViewModel->OnAssetProgressChanged, this, &LoadingView::HandleDataProgress);
        Bind(DataConnectionViewModel->TotalDownloadSizeChanged, this, &LoadingView::HandleTotalDownloadSize);
        Bind(DataConnectionViewModel->OnAssetJobChanged, this, &LoadingView::HandleJob);
        Bind(DataConnectionViewModel->OnErrorMessageChanged, this, &LoadingView::HandleError);
    }
}

void LoadingView::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    if (state_) state_->SetText(Localise(StateKey(LoaderModel ? LoaderModel->State() : LoaderState::Initializing)));
    if (close_) close_->SetText(Localise(CloseKey));
}

void LoadingView::SetProgress(float progress, const char* process) {
    if (!progress_) return;
    progress_->SetProgressPercent(progress);
    const auto quarter = analytics_.Reached(progress);
    if (!quarter) return;
    const std::string screenLoad = engine::Format("{0}%", std::floor(*quarter * 100));
    SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(LoadingAnalyticsLog::InstanceWith(
                  screenLoad, engine::Time::realtimeSinceStartup(), process)),
              Dispatcher);
}

void LoadingView::HandleDataProgress(float progress) {
    if (progress_) progress_->SetDownloadedSoFar(progress);
    SetProgress(LoadingProgress::FromData(progress), "data");
}

void LoadingView::HandleTotalDownloadSize(int32_t bytes) {
    if (progress_) progress_->SetTotalDownloadSize(static_cast<float>(bytes) / DownloadProgressComponent::BytesPerMegabyte);
}

void LoadingView::HandleJob(const std::string& job) {
    if (job_) job_->SetText(job);
}

void LoadingView::HandleError(const std::string& message) {
    if (error_) error_->SetText(message);
}

void LoadingView::OnCloseApplicationButtonClicked() {
    SendUsing(ApplicationShutDownBeginMessage::InstanceOf(), Dispatcher);
}

} // namespace Korvane
