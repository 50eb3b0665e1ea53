/*
 * Fills the dependency container of a session page in three steps: singletons, prototypes, and
 * commands bound to the request types that trigger them. Each override calls its parent first and
 * then appends, so the shared mappings precede those of the session type. Line order carries
 * meaning, above all where several commands share one request: the tabular data request gets its
 * first command in the base and two more in each session type. Every method returns the context
 * itself, so calls can be chained whatever the session type.
 */
#include "pages/SessionPageContext.h"

#include "display/filters/FilterContext.h"
#include "display/grid/DataGridController.h"
#include "display/grid/DataGridModel.h"
#include "framework/Framework.h"
#include "map/MapController.h"
#include "map/MapModel.h"
#include "map/touch/TouchInputModel.h"
#include "model/DriverDataController.h"
#include "model/RaceStateController.h"
#include "model/commands/BuildQualifyingDriverDataCommand.h"
#include "model/commands/BuildRaceDriverDataCommand.h"
#include "model/commands/DriverBattleCommand.h"
#include "model/commands/PerformerDriverDataCommand.h"
#include "model/commands/PhysicalDriverDataCommand.h"
#include "pages/footer/FooterViewController.h"
#include "pages/insights/InsightsViews.h"
#include "pages/leaderboard/LeaderboardTypes.h"
#include "pages/liveblog/LiveBlogController.h"
#include "pages/liveblog/UpdateLiveBlogCommand.h"
#include "pages/tracker/DriverTrackerTypes.h"
#include "pages/page/PageView.h"
#include "pages/settings/SettingsCommands.h"
#include "pages/settings/SettingsController.h"
#include "pages/settings/SettingsReaders.h"
#include "pages/tyrehistory/TyreHistoryController.h"
#include "playback/accordion/ToasterNotificationViewModel.h"
#include "playback/commentary/CommentaryPlaybackController.h"
#include "playback/commentary/CommentaryStreamVO.h"
#include "playback/insights/ChampionStandingsConstructorDataCommand.h"
#include "playback/insights/ChampionStandingsDriverDataCommand.h"
#include "playback/notifications/BuildNotificationDataCommand.h"
#include "playback/rcm/UpdateRCMDataCommand.h"
#include "playback/teamradio/TeamRadioClipService.h"
#include "playback/teamradio/TeamRadioDataVO.h"
#include "playback/teamradio/TeamRadioPlaybackController.h"
#include "playback/teamradio/TeamRadioPlaybackModel.h"
#include "playback/weather/WeatherDataVO.h"
#include "shell/resources/RemoteTextureController.h"
#include "shell/resources/RemoteTextureInMemoryCacheModel.h"
#include "shell/resources/circuits/CircuitsController.h"
#include "shell/resources/circuits/LoadCircuitAssetCommand.h"
#include "shell/viewport/ProcessViewportChangeCommand.h"
#include "shell/viewport/ViewportController.h"
#include "views/common/SessionPageViewModel.h"
#include "views/common/SettingsViewModel.h"

namespace Korvane {

using Contexts::Context;
using namespace Timing;

Context& SessionPageContext::MapSingletons() {
    // The parent's mappings come first in each override here; moving this call below the others
    // would change the order for everything after it.
    Context::MapSingletons();
    // Where a model and its controller are both mapped, the model comes first. Keep that when
    // adding a pair, so that the state is mapped ahead of the code that works on it.
    MapSingleton<SessionPageViewModel>();
    MapSingleton<SessionPageController>();
    MapSingleton<DriverDataModel>();
    MapSingleton<DriverDataController>();
    MapSingleton<RemoteTextureInMemoryCacheModel>();
    MapSingleton<RemoteTextureController>();
    MapSingleton<MapModel>();
    MapSingleton<MapController>();
    MapSingleton<Display::DataGridModel>();
    MapSingleton<Display::DataGridController>();
    MapSingleton<SettingsViewModel>();
    // Before the lists and playback that read the settings, so they begin with the stored values.
    MapSingleton<SettingsController>();
    // With two type arguments the first is the interface that is asked for and the second the
    // class that serves it. Race control and commentary code can thus depend on a narrow settings
    // interface without knowing the reader behind it. Both readers follow the settings view model
    // and controller.
    MapSingleton<RCM::IRaceControlSettings, RaceControlSettingsReader>();
    MapSingleton<Commentary::ICommentarySettings, CommentarySettingsReader>();
    MapSingleton<RaceStateModel>();
    MapSingleton<RaceStateController>();
    MapSingleton<Commentary::CommentaryViewModel>();
    MapSingleton<Commentary::CommentaryDataController>();
    MapSingleton<Commentary::CommentaryPlaybackModel>();
    MapSingleton<Commentary::CommentaryPlaybackController>();
    MapSingleton<TeamRadio::TeamRadioPlaybackModel>();
    MapSingleton<TeamRadio::TeamRadioPlaybackController>();
    MapSingleton<TeamRadio::TeamRadioClipService>();
    MapSingleton<LeaderboardNavigatorViewModel>();
    MapSingleton<LeaderboardNavigatorViewController>();
    MapSingleton<LapsViewModel>();
    MapSingleton<LapsController>();
    MapSingleton<SectorsViewModel>();
    MapSingleton<SectorsController>();
    MapSingleton<BestSectorsViewModel>();
    MapSingleton<BestSectorsController>();
    MapSingleton<CurrentTyreViewModel>();
    MapSingleton<CurrentTyreController>();
    MapSingleton<TyreHistoryViewModel>();
    MapSingleton<TyreHistoryController>();
    MapSingleton<LiveBlogViewModel>();
    MapSingleton<LiveBlogController>();
    MapSingleton<DriverTrackerNavigatorViewModel>();
    MapSingleton<DriverTrackerNavigatorController>();
    MapSingleton<TrackerTabViewModel>();
    MapSingleton<TrackerTabController>();
    MapSingleton<TelemetryTabViewModel>();
    MapSingleton<TelemetryTabBattleModeViewModel>();
    MapSingleton<TelemetryTabController>();
    MapSingleton<MapViewModel>();
    MapSingleton<CircuitsController>();
    MapSingleton<DriverTrackerBattleModeViewModel>();
    MapSingleton<DriverTrackerCompareTabViewModel>();
    MapSingleton<FooterViewModel>();
    MapSingleton<FooterViewController>();
    MapSingleton<Accordion::ToasterNotificationViewModel>();
    MapSingleton<ViewportModel>();
    MapSingleton<ViewportController>();
    MapSingleton<InsightsNavigatorViewModel>();
    MapSingleton<Display::FilterContext>();
    MapSingleton<TouchInputModel>();
    // The touch model is mapped a second time under the swipe interface, so that generic swipe
    // components can ask for ISwipeComponentModel and need no knowledge of this page's own class.
    MapSingleton<Quillory::Sprigo::UI::Component::Navigation::ISwipeComponentModel, TouchInputModel>();
    return *this;
}

Context& SessionPageContext::MapPrototypes() {
    Context::MapPrototypes();
    // No session type overrides this method, so practice, qualifying and race pages all take the
    // settings service from here.
    MapPrototype<SettingsService>();
    return *this;
}

Context& SessionPageContext::MapCommands() {
    Context::MapCommands();
    // The first argument is the request type that is sent, the second the command that handles it.
    // Senders know the request alone, so a command can be exchanged here without touching them.
    MapCommand<LoadSettingsDataCommandRequest, LoadSettingsDataCommand>();
    MapCommand<SaveSettingsDataCommandRequest, SaveSettingsDataCommand>();
    MapCommand<PhysicalDriverDataCommandRequest, PhysicalDriverDataCommand>();
    MapCommand<Notification::BuildNotificationDataCommandRequest,
               Notification::BuildNotificationDataCommand>();
    MapCommand<TeamRadio::UpdateTeamRadioDataCommandRequest, TeamRadio::UpdateTeamRadioDataCommand>();
    MapCommand<RCM::UpdateRCMDataCommandRequest, RCM::UpdateRCMDataCommand>();
    MapCommand<Weather::UpdateWeatherDataCommandRequest, Weather::UpdateWeatherDataCommand>();
    MapCommand<Commentary::UpdateCommentaryDataCommandRequest, Commentary::UpdateCommentaryDataCommand>();
    MapCommand<UpdateLiveBlogCommandRequest, UpdateLiveBlogCommand>();
    // Two commands are bound to the battle request, so a single request serves both the battle and
    // the comparison data. The battle command is mapped first; keep the two lines in this order.
    MapCommand<DriverBattleCommandRequest, DriverBattleCommand>();
    MapCommand<DriverBattleCommandRequest, DataCompareCommand>();
    // This is the first link of the tabular data chain. The session types add their row builder
    // and then the performer command to the same request, so on a race page the order is
    // DataAvailableCommand, BuildRaceDriverDataCommand, PerformerDriverDataCommand. A command
    // added to this request here would come ahead of the row builder on every session page.
    MapCommand<TabularDriverDataCommandRequest, DataAvailableCommand>();
    MapCommand<LoadCircuitAssetCommandRequest, LoadCircuitAssetCommand>();
    MapCommand<ProcessViewportChangeCommandRequest, ProcessViewportChangeCommand>();
    return *this;
}

Context& RaceSessionPageContext::MapSingletons() {
    SessionPageContext::MapSingletons();
    // The championship models and controllers are mapped for a race and not in the shared base, so
    // code that also serves practice or qualifying pages must not count on this context for them.
    MapSingleton<Insights::DriverChampionshipPointModel>();
    MapSingleton<Insights::ChampionshipDriverDatapointsController>();
    MapSingleton<Insights::ConstructorChampionshipPointModel>();
    MapSingleton<Insights::ChampionshipConstructorDatapointsController>();
    return *this;
}

Context& RaceSessionPageContext::MapCommands() {
    SessionPageContext::MapCommands();
    // Joins the request that the base has already bound to DataAvailableCommand, and so comes
    // after it.
    MapCommand<TabularDriverDataCommandRequest, BuildRaceDriverDataCommand>();
    MapCommand<Insights::ChampionStandingsDriverDataCommandRequest,
               Insights::ChampionStandingsDriverDataCommand>();
    MapCommand<Insights::ChampionStandingsConstructorDataCommandRequest,
               Insights::ChampionStandingsConstructorDataCommand>();
    // The performer command has to stay below the row builder, as both answer the same request.
    // The two championship mappings in between use requests of their own and do not affect this
    // chain.
    MapCommand<TabularDriverDataCommandRequest, PerformerDriverDataCommand>();
    return *this;
}

Context& QualifyingSessionPageContext::MapCommands() {
    SessionPageContext::MapCommands();
    // Same chain as for a race, with the qualifying builder in the middle place: availability from
    // the base, then the rows, then the performers. The championship commands are left out,
    // matching the singletons, which this class takes unchanged from the base.
    MapCommand<TabularDriverDataCommandRequest, BuildQualifyingDriverDataCommand>();
    MapCommand<TabularDriverDataCommandRequest, PerformerDriverDataCommand>();
    return *this;
}

Context& PracticeSessionPageContext::MapCommands() {
    SessionPageContext::MapCommands();
    // The practice chain differs from the qualifying one in its row builder alone, so a change to
    // the order in one of them most likely belongs in the other as well.
    MapCommand<TabularDriverDataCommandRequest, BuildPracticeDriverDataCommand>();
    MapCommand<TabularDriverDataCommandRequest, PerformerDriverDataCommand>();
    return *this;
}

} // namespace Korvane
