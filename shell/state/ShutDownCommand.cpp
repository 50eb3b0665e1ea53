#include "shell/state/ShutDownCommand.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "playback/clock/SessionUtil.h"
#include "shell/common/NavigationRequests.h"
#include "shell/state/ApplicationStateMessages.h"

namespace Korvane {

using namespace Commands;
using Messaging::SendUsing;

namespace {

// A failing step is logged and the shut-down goes on, so the host can still close the module.
template <class Step> void Guarded(const char* what, Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        engine::Log::Error("Closing application: {0} failed: {1}", what, e.what());
    }
}

template <class Model> void DisposeModel(const std::shared_ptr<Model>& model, const char* what) {
    if (model) Guarded(what, [&] { model->Dispose(); });
}

} // namespace

void ApplicationShutDownCommand::Execute() {
    engine::Log::Info("Closing application...");
    SessionUtil::Forget(PlaybackModel.get());
    DisposeModel(CircuitsDataModel, "CircuitsDataModel");
    DisposeModel(TeamAssetDataModel, "TeamAssetDataModel");
    DisposeModel(TyresConfigModel, "TyreConfigModel");
    DisposeModel(LocalisationModel, "LocalisationModel");
    DisposeModel(PagesDataModel, "PagesDataModel");
    DisposeModel(TemplatesDataModel, "TemplatesDataModel");
    if (PlaybackController) Guarded("StopPlayback", [this] { PlaybackController->StopPlayback(); });
    if (OmbrixController) Guarded("StopFeed", [this] { OmbrixController->Stop(); });

    auto outro = LoadSceneCommandRequest::InstanceOf()->SetSceneName("Outro");
    outro->SetResponder(Callback([this](const CommandResponsePtr& response) {
                            if (!response || !response->Success()) return CloseWithoutOutro();
                            Close();
                        }),
                        Callback([this](const CommandResponsePtr&) { CloseWithoutOutro(); }));
    SendUsing(outro, Dispatcher);
}

void ApplicationShutDownCommand::Close() {
    SendUsing(CloseApplicationMessage::InstanceOf(), Dispatcher);
    Result();
}

// Everything is released and stopped by now: the host is asked to close all the same, so that a
// missing "Outro" cannot leave the module shutting down for good.
void ApplicationShutDownCommand::CloseWithoutOutro() {
    engine::Log::Error("[{0}] the scene Outro did not load; closing without it", ToString());
    Close();
}

} // namespace Korvane
