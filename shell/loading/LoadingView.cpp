/*
 * Draws start-up and download progress on one line and reports the quarters it passes. Events from
 * the two view models reach the handlers, which first store the value and then show it if the
 * matching element exists. The stored values outlive the canvas: CollectParts finds the elements
 * of a new one and flags the lines as pending, and the next Update writes them back. Progress from
 * both sources runs through SetProgress, which also sends the analytics.
 */
#include "shell/loading/LoadingView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/Framework.h"
#include "shell/loading/LoadingAnalyticsLog.h"
#include "shell/state/ApplicationStateMessages.h"
#include "startpages/dataconnection/DownloadProgressComponent.h"

#include <cmath>

namespace Korvane {

using Messaging::SendUsing;

std::string LoadingView::StateKey(LoaderState state) {
    return state == LoaderState::Processing ? "Application.Loading.Processing" : "Application.Loading.Initializing";
}

void LoadingView::CollectParts() {
    state_ = TextOf("State");
    job_ = TextOf("Job");
    error_ = TextOf("Error");
    // Cleared first, so that a canvas without a "Progress" node does not leave the reference on an
    // earlier line.
    progress_ = nullptr;
    if (engine::GameObject* line = Node("Progress"))
        progress_ = &line->AddComponent<DownloadProgressComponent>();
    if (engine::Button* close = ButtonOf("Close"))
        close->onClick.AddListener(this, &LoadingView::OnCloseApplicationButtonClicked);
    // Writing the values here would be too early, as the new progress component clears itself when
    // it starts; Update does it instead.
    linesPending_ = true;
}

// After the new line has started (its start clears it).
void LoadingView::Update() {
    AuthoredOrientationView::Update();
    if (!linesPending_) return;
    linesPending_ = false;
    ShowLines();
}

void LoadingView::ShowLines() {
    if (progress_) {
        progress_->SetTotalDownloadSize(totalMegabytes_);
        progress_->SetDownloadedSoFar(downloaded_);
        // Sets the component directly rather than through SetProgress, so restoring a line sends
        // no analytics.
        progress_->SetProgressPercent(line_);
    }
    if (job_) job_->SetText(jobText_);
    if (error_) error_->SetText(errorText_);
}

void LoadingView::Start() {
    AuthoredOrientationView::Start();
    SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(
                  PageViewAnalyticsLog::InstanceWith(AnalyticsPageType::Loading, AnalyticsPage::Loading)),
              Dispatcher);
}

void LoadingView::AddListeners() {
    AuthoredOrientationView::AddListeners();
    // Both models are optional; without one, its events are simply not bound.
    if (LoadingViewModel) {
        Bind(LoadingViewModel->OnProgressChanged, this, &LoadingView::HandleStartUpProgress);
        Bind(LoadingViewModel->OnAssetJobChanged, this, &LoadingView::HandleJob);
        Bind(LoadingViewModel->OnErrorMessageChanged, this, &LoadingView::HandleError);
    }
    if (DataConnectionViewModel) {
        Bind(DataConnectionViewModel->OnAssetProgressChanged, this, &LoadingView::HandleDataProgress);
        Bind(DataConnectionViewModel->TotalDownloadSizeChanged, this, &LoadingView::HandleTotalDownloadSize);
        // Job and error events of both models share their handlers, so the latest message from
        // either one is shown.
        Bind(DataConnectionViewModel->OnAssetJobChanged, this, &LoadingView::HandleJob);
        Bind(DataConnectionViewModel->OnErrorMessageChanged, this, &LoadingView::HandleError);
    }
}

void LoadingView::CommitProperties() {
    AuthoredOrientationView::CommitProperties();
    // Without a LoaderModel the message is the one for Initializing.
    if (state_)
        state_->SetText(Localise(StateKey(LoaderModel ? LoaderModel->State() : LoaderState::Initializing)));
}

void LoadingView::SetProgress(float progress, const char* process) {
    // Stored before the check, so a value that arrives without a progress line appears once there
    // is one. Quarters are not counted in that case.
    line_ = progress;
    if (!progress_) return;
    progress_->SetProgressPercent(progress);
    // Start-up progress 0 maps to 0.3 and reports "25%"; data progress 0.5 maps to 0.75 and
    // reports "75%". A jump past several quarters reports only the highest, and falling back
    // reports nothing.
    const auto quarter = analytics_.Reached(progress);
    if (!quarter) return;
    const std::string screenLoad = engine::Format("{0}%", std::floor(*quarter * 100));
    SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(LoadingAnalyticsLog::InstanceWith(
                  screenLoad, engine::Time::realtimeSinceStartup(), process)),
              Dispatcher);
}

void LoadingView::HandleDataProgress(float progress) {
    downloaded_ = progress;
    if (progress_) progress_->SetDownloadedSoFar(progress);
    SetProgress(LoadingProgress::FromData(progress), "data");
}

void LoadingView::HandleTotalDownloadSize(int32_t bytes) {
    // The cast comes before the division so that fractions of a megabyte survive.
    totalMegabytes_ = static_cast<float>(bytes) / DownloadProgressComponent::BytesPerMegabyte;
    if (progress_) progress_->SetTotalDownloadSize(totalMegabytes_);
}

void LoadingView::HandleJob(const std::string& job) {
    jobText_ = job;
    if (job_) job_->SetText(job);
}

void LoadingView::HandleError(const std::string& message) {
    errorText_ = message;
    if (error_) error_->SetText(message);
}

void LoadingView::OnCloseApplicationButtonClicked() {
    // Only announces the shutdown; nothing in this view closes the application.
    SendUsing(ApplicationShutDownBeginMessage::InstanceOf(), Dispatcher);
}

} // namespace Korvane
