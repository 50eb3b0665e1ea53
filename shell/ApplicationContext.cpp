/*
 * Registers the application's singletons, prototypes and commands with the context, then launches
 * the start-up once. The order of the singletons matters, because each one begins as it is mapped,
 * whereas a command is tied here to the request type that calls for it. Begin runs the StartUp
 * routine, which waits a moment, makes sure that a configuration has been looked for, and hands
 * over by message. From there the work belongs to whoever handles ApplicationStartUpBeginMessage.
 */
#include "shell/ApplicationContext.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "feed/negotiation/NegotiateConnectionCommand.h"
#include "feed/negotiation/NegotiateConnectionCommandRequest.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "feed/signalr/SignalRService2.h"
#include "feed/start/InitFeedCommand.h"
#include "feed/start/StartFeedCommand.h"
#include "feed/start/StartFeedCommandRequest.h"
#include "feed/streaming/OmbrixController.h"
#include "feed/streaming/OmbrixModel.h"
#include "feed/streaming/OmbrixService.h"
#include "feed/streaming/UpdateCurrentDeltaCommand.h"
#include "feed/streaming/UpdateCurrentDeltaCommandRequest.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/resource/GenericResourceLoaderService.h"
#include "model/InitSessionModelCommand.h"
#include "model/SessionController.h"
#include "model/SessionModel.h"
#include "playback/InitPlaybackModelCommand.h"
#include "playback/PlaybackController.h"
#include "playback/UpdateDeltaTimeCommand.h"
#include "playback/UpdatePlayStateCommand.h"
#include "playback/clock/PlaybackModel.h"
#include "playback/clock/PlaybackRequests.h"
#include "shell/addressable/LoadAddressablesByLabelsCommand.h"
#include "shell/addressable/LoadAddressablesByLabelsRequest.h"
#include "shell/analytics/AnalyticsController.h"
#include "shell/bridge/BridgeMessages.h"
#include "shell/common/ApplicationConfigModel.h"
#include "shell/common/ApplicationStateModel.h"
#include "shell/common/InitFeedCommandRequest.h"
#include "shell/common/PagesData.h"
#include "shell/config/LoadConfigurationCommand.h"
#include "shell/error/ErrorFlow.h"
#include "shell/error/ReloadSessionCommand.h"
#include "shell/loading/LoaderModel.h"
#include "shell/loading/LoadingViewModel.h"
#include "shell/navigation/NavigationCommands.h"
#include "shell/resources/circuits/CircuitsDataModel.h"
#include "shell/resources/teams/TeamAssetController.h"
#include "shell/resources/teams/TeamAssetService.h"
#include "shell/resources/teams/TeamDataModel.h"
#include "shell/resources/tyres/LoadTyresConfigDataCommand.h"
#include "shell/resources/tyres/TyresController.h"
#include "shell/screen/ScreenController.h"
#include "shell/startup/ApplicationStartUpCommand.h"
#include "shell/startup/LoadApplicationDataCommand.h"
#include "shell/state/ApplicationCloseController.h"
#include "shell/state/ApplicationStateController.h"
#include "shell/state/ApplicationStateMessages.h"
#include "shell/state/LaunchSessionCommand.h"
#include "shell/state/ShutDownCommand.h"
#include "shell/stats/StatsController.h"
#include "shell/viewport/PopulateViewportConfigModelCommand.h"
#include "ui/localisation/LocalisationCommands.h"
#include "ui/localisation/LocalisationController.h"

namespace Korvane {

using namespace Quillory::Sprigo::Localisation;
using Contexts::Context;
using Messaging::MessageQueue;
using Messaging::SendUsing;
using Quillory::Common::Localisation::ILocalisationController;
using Quillory::Common::Localisation::ILocalisationModel;

Context& ApplicationContext::MapSingletons() {
    // The base class maps its own singletons first, which puts them ahead of everything below in
    // the start-up order.
    Context::MapSingletons();
    // Each is injected and begun before the next is mapped: this order is the start-up order.
    MapSingleton<StatsModel>();
    // In the model and controller pairs of this list the model stands first. A singleton is
    // injected as it is mapped, so a controller moved above its model would be injected before
    // that model is there.
    MapSingleton<StatsController>();
    MapSingleton<MessageQueue>();
    MapSingleton<ApplicationStateModel>();
    MapSingleton<ApplicationStateController>();
    MapSingleton<LocalisationModel>();
    // The form with two types adds an interface as a second key for the class mapped just above,
    // so code that asks for the interface and code that asks for the class share one model. It has
    // to follow the mapping of the class itself.
    MapSingleton<ILocalisationModel, LocalisationModel>();
    MapSingleton<LocalisationController>();
    // As with the model: one controller under two keys, so that users of the interface do not
    // depend on the class.
    MapSingleton<ILocalisationController, LocalisationController>();
    MapSingleton<DataConnectionViewModel>();
    MapSingleton<LoadingViewModel>();
    MapSingleton<TeamAssetDataModel>();
    MapSingleton<ApplicationConfigModel>();
    // The configuration model also serves as the local data path, so a path lookup reads the same
    // object that holds the configuration.
    MapSingleton<Framework::Services::Resource::ILocalDataPath, ApplicationConfigModel>();
    MapSingleton<TeamDataModel>();
    MapSingleton<TeamAssetController>();
    MapSingleton<PagesDataModel>();
    MapSingleton<TemplatesDataModel>();
    MapSingleton<CircuitsDataModel>();
    MapSingleton<PageModel>();
    MapSingleton<TyresConfigModel>();
    MapSingleton<TyresController>();
    // One playback model for the whole context, so that those who take it from here follow the
    // same play state. It is mapped before PlaybackController, which begins at once.
    MapSingleton<PlaybackModel>();
    MapSingleton<PlaybackController>();
    MapSingleton<StreamFeeds::SignalRService2>();
    MapSingleton<StreamFeeds::OmbrixDataProcessor2>();
    MapSingleton<StreamFeeds::OmbrixService>();
    MapSingleton<StreamFeeds::IOmbrixService,
                 StreamFeeds::OmbrixService>(); // the same service, for controllers
    MapSingleton<StreamFeeds::OmbrixModel>();
    // Begins as soon as it is mapped, so the connection, the processor, the service and the feed
    // model all stand above it. Keep it last of the feed group.
    MapSingleton<StreamFeeds::OmbrixController>();
    // Mapped after the feed group, so nothing above can count on the session model while it is
    // being injected or begun.
    MapSingleton<SessionModel>();
    MapSingleton<SessionController>();
    MapSingleton<ScreenModel>();
    MapSingleton<ScreenController>();
    MapSingleton<ErrorViewModel>();
    MapSingleton<ErrorController>();
    MapSingleton<ApplicationCloseController>();
    MapSingleton<AnalyticsController>();
    MapSingleton<ViewportConfigModel>();
    MapSingleton<LoaderModel>();
    return *this;
}

// Prototypes differ from the singletons above in that a fresh object is made for each request, so
// nothing stored on one loader or asset service can be expected on the next.
Context& ApplicationContext::MapPrototypes() {
    Context::MapPrototypes();
    MapPrototype<Framework::Services::Resource::GenericResourceLoaderService>();
    MapPrototype<TeamAssetService>();
    return *this;
}

// Each line ties a request type to the command that serves it; the sender needs to know only the
// request. A new command needs its own line here, and each request type appears once, so there is
// no doubt about which command answers.
Context& ApplicationContext::MapCommands() {
    Context::MapCommands();
    MapCommand<PopulateViewportConfigModelCommandRequest, PopulateViewportConfigModelCommand>();
    MapCommand<StreamFeeds::UpdateCurrentDeltaCommandRequest, StreamFeeds::UpdateCurrentDeltaCommand>();
    MapCommand<LoadSceneCommandRequest, LoadSceneCommand>();
    MapCommand<ApplicationStartUpCommandRequest, ApplicationStartUpCommand>();
    MapCommand<ApplicationShutDownCommandRequest, ApplicationShutDownCommand>();
    MapCommand<LaunchSessionCommandRequest, LaunchSessionCommand>();
    MapCommand<LoadConfigurationCommandRequest, LoadConfigurationCommand>();
    MapCommand<LoadApplicationDataCommandRequest, LoadApplicationDataCommand>();
    MapCommand<LoadAddressablesByLabelsRequest, LoadAddressablesByLabelsCommand>();
    MapCommand<InitLocalisationCommandRequest, InitLocalisationCommand>();
    MapCommand<PopulateLocalisationCommandRequest, PopulateLocalisationCommand>();
    MapCommand<SelectInitialLocaleCommandRequest, SelectInitialLocaleCommand>();
    MapCommand<ChangeLocaleCommandRequest, ChangeLocaleCommand>();
    MapCommand<LoadTyresConfigDataCommandRequest, LoadTyresConfigDataCommand>();
    MapCommand<GoToFirstPageCommandRequest, GoToFirstPageCommand>();
    MapCommand<LoadPageCommandRequest, LoadPageCommand>();
    MapCommand<GoToPageTypeCommandRequest, GoToPageTypeCommand>();
    MapCommand<GoToNextPageCommandRequest, GoToNextPageCommand>();
    MapCommand<InitSessionModelCommandRequest, InitSessionModelCommand>();
    MapCommand<StreamFeeds::InitFeedCommandRequest, StreamFeeds::InitFeedCommand>();
    MapCommand<StreamFeeds::StartFeedCommandRequest, StreamFeeds::StartFeedCommand>();
    MapCommand<StreamFeeds::NegotiateConnectionCommandRequest, StreamFeeds::NegotiateConnectionCommand>();
    MapCommand<InitPlaybackModelCommandRequest, InitPlaybackModelCommand>();
    MapCommand<UpdateDeltaTimeCommandRequest, UpdateDeltaTimeCommand>();
    MapCommand<UpdatePlayStateCommandRequest, UpdatePlayStateCommand>();
    MapCommand<GoToCurrentSessionPageCommandRequest, GoToCurrentSessionPageCommand>();
    MapCommand<RecoverCommandRequest, RecoverCommand>();
    MapCommand<ReloadSessionCommandRequest, ReloadSessionCommand>();
    MapCommand<GoToErrorCommandRequest, GoToErrorCommand>();
    return *this;
}

// The base class part runs on each call, but the start-up runs only on the first, however often
// the context is begun.
void ApplicationContext::Begin() {
    Context::Begin();
    if (init) return;
    // Set before the routine is launched: StartUp suspends at its first wait, and another Begin
    // during that time would otherwise launch it again.
    init = true;
    RunThread(StartUp());
}

// Runs as a coroutine, so its waits give control back instead of blocking. The steps are strictly
// in order: pause, find a configuration, report the start, then hand over.
engine::Routine ApplicationContext::StartUp() {
    engine::Log::Warning("Queue START");
    // Lets a tenth of a second pass before anything is loaded or sent.
    co_await engine::WaitForSeconds(0.1);
    // A configuration already set takes precedence, and the catalogue is then not asked at all.
    if (!Configuration) {
        // No configuration set on the scene: the one the content catalogue holds.
        auto load = engine::Addressables::LoadAssetAsync(ConfigurationKey);
        // The outcome may be read only after this wait, when the load has finished either way.
        co_await load;
        // A load that succeeds but brings no asset counts as a failure too; this check also keeps
        // front() from being called on an empty result. Only the first asset is used, and one of
        // another type leaves Configuration null.
        if (load->succeeded() && !load->result().empty()) {
            Configuration = std::dynamic_pointer_cast<ApplicationConfigData>(load->result().front());
        } else {
            // The start-up then fails for want of a configuration: say why there is none.
            engine::Log::Error("The application configuration did not load: {0}", load->error());
        }
    }
    // Goes out ahead of the start-up message, so the start is reported before any work which that
    // message sets off.
    SendUsing(MonitoringEventMessage::InstanceOf()->SetEventName("Kv_Starting"), GetMessageDispatcher());
    // Sent whether or not a configuration was found. A null one travels in the message, and the
    // failure is left to the start-up itself.
    SendUsing(ApplicationStartUpBeginMessage::InstanceOf()->SetConfiguration(Configuration),
              GetMessageDispatcher());
}

} // namespace Korvane
