#include "shell/state/ShutDownCommand.h"

#include "engine/core/Log.h"
#include "framework/messages/IMessageExtensions.h"
#include "playback/clock/SessionUtil.h"
#include "shell/common/NavigationRequests.h"
#include "shell/state/ApplicationStateMessages.h"

namespace Korvane {

using namespace Quillory::Velloch::Framework::Commands;
using Quillory::Velloch::Framework::Messaging::SendUsing;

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
                            if (!response || !response->Success()) return Failure();
                            SendUsing(CloseApplicationMessage::InstanceOf(), Dispatcher);
                            Result();
                        }),
                        Callback([this](const CommandResponsePtr&) { Failure(); }));
    SendUsing(outro, Dispatcher);
}

} // namespace Korvane
