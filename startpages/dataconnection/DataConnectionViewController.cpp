/*
 * Turns feed messages into changes of the page's view model and requests the year image once the
 * page begins. Each message handler writes its values first and switches the page last, so the
 * page shown already has its data. Without a view model the messages are dropped.
 */
#include "startpages/dataconnection/DataConnectionViewController.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/network/Responder.h"
#include "framework/utils/LogUtil.h"

namespace Korvane {

void DataConnectionViewController::Begin() {
    Controller::Begin();
    engine::Log::Info(Velloch::Util::LogUtil::Tint("[" + ToString() + "] Begin()", "purple"));
    LoadYearImageResource();
}

void DataConnectionViewController::LoadYearImageResource() {
    // No session yet (the page at start-up): nothing to ask for.
    if (!SessionModel || !ResourceService || SessionModel->YearImageUrl.empty()) return;
    // Both callbacks capture this controller, so it has to be alive when either of them runs.
    ResourceService->LoadRemote(SessionModel->YearImageUrl,
                                Quillory::Sprigo::Network::Responder::InstanceOf(
                                    [this](const std::any& result) { OnYearImageLoaded(result); },
                                    [this](const std::any& fault) { OnYearImageLoadError(fault); }));
}

void DataConnectionViewController::OnYearImageLoadError(const std::any&) {
    // The session is tested again because this runs from a callback, not under the check made
    // before the request.
    engine::Log::Error("Failed to download year image from {0}.", SessionModel ? SessionModel->YearImageUrl : "");
}

void DataConnectionViewController::HandleProgressDataConnectionMessage(const ProgressDataConnectionMessage& message) {
    if (!DataConnectionViewModel) return;
    DataConnectionViewModel->SetTotalDownloadSize(message.TotalDownloadSize);
    DataConnectionViewModel->SetAssetProgress(message.Progress);
    DataConnectionViewModel->SetAssetJob(message.Message);
    // Progress that arrives after an error brings the loading page back, since the current page is
    // set on each message.
    ShowLoadingPage();
}

void DataConnectionViewController::HandleErrorDataConnectionMessage(const ErrorDataConnectionMessage& message) {
    if (!DataConnectionViewModel) return;
    DataConnectionViewModel->SetErrorMessage(message.Message());
    ShowErrorPage();
}

void DataConnectionViewController::ShowLoadingPage() {
    if (DataConnectionViewModel) DataConnectionViewModel->SetCurrent(DataConnectionViewModel::Page::Loading);
}

void DataConnectionViewController::ShowErrorPage() {
    if (DataConnectionViewModel) DataConnectionViewModel->SetCurrent(DataConnectionViewModel::Page::Error);
}

} // namespace Korvane
