// The constructors' prediction rows, teams joining and leaving the prediction on either side, and
// the controllers that build only for a live session and a prediction they have not looked at.
#include "framework/ContextTestSupport.h"
#include "playback/insights/ChampionStandingsConstructorDataCommand.h"
#include "playback/insights/ChampionStandingsDriverDataCommand.h"

using namespace frameworktest;
using namespace Korvane;
using namespace StreamFeeds;

namespace {

// Builds a snapshot for the tests. Team and Driver return the object itself, so calls can be
// chained, and a test can go on changing the snapshot between runs.
struct Prediction {
    std::shared_ptr<OmbrixData2> snapshot = std::make_shared<OmbrixData2>();

    // Makes both the standings and the driver list up front, because Team and Driver write into
    // them without a check.
    Prediction() {
        snapshot->ChampionshipStandings = std::make_shared<ChampionshipPoints>();
        snapshot->DriverList = std::make_shared<DriverList>();
    }
    Prediction& Team(const std::string& name, int current, int predicted, float points,
                     float predictedPoints) {
        auto e = std::make_shared<TeamPoints>();
        e->TeamName = name;
        e->CurrentPosition = current;
        e->PredictedPosition = predicted;
        e->CurrentPoints = points;
        e->PredictedPoints = predictedPoints;
        snapshot->ChampionshipStandings->Teams.Set(name, e);
        return *this;
    }
    // Writes the driver twice under one number: into the driver list, which carries the team and
    // its colour, and into the prediction, which carries the position. The colours in the team
    // rows come from the first.
    Prediction& Driver(const std::string& number, const std::string& team, const std::string& colour,
                       int predicted) {
        auto driver = std::make_shared<StreamFeeds::Driver>();
        driver->RacingNumber = number;
        driver->Tla = "T" + number;
        driver->TeamName = team;
        driver->TeamColour = colour;
        snapshot->DriverList->Set(number, driver);
        auto e = std::make_shared<DriverPoints>();
        e->RacingNumber = number;
        e->PredictedPosition = predicted;
        snapshot->ChampionshipStandings->Drivers.Set(number, e);
        return *this;
    }
};

// Runs the command by hand, with no context, so its model is assigned directly. The previous rows
// may be null for a first build, and the columns may be null as well.
Timing::RowListPtr RunTeams(const std::shared_ptr<OmbrixData2>& snapshot, Timing::RowListPtr previous,
                            const std::shared_ptr<Timing::DriverDataModel>& columns) {
    Insights::ChampionStandingsConstructorDataCommand command;
    command.DriverDataModel = columns;
    auto request = Insights::ChampionStandingsConstructorDataCommandRequest::InstanceOf();
    request->Keyframe = snapshot;
    request->Teams = std::move(previous);
    // Stays null unless the success handler below runs, so a caller sees a failure as a null list.
    Timing::RowListPtr rows;
    // The handler writes to a local by reference and the list is returned straight after Execute,
    // so the answer has to come during that call. The second, empty handler is for failures.
    request->SetResponder(
        [&](const Commands::CommandResponsePtr& r) {
            rows =
                std::static_pointer_cast<Insights::ChampionStandingsConstructorDataCommandResponse>(r)->Teams;
        },
        {});
    command.SetPayload(request);
    static_cast<Commands::ICommand&>(command).Execute();
    return rows;
}

// Neither the index nor the type is checked, so callers assert the number of rows first.
std::shared_ptr<Insights::ConstructorChampionshipVO> Team(const Timing::RowListPtr& rows, std::size_t i) {
    return std::static_pointer_cast<Insights::ConstructorChampionshipVO>((*rows)[i]->Value());
}

} // namespace

TEST(ConstructorChampionship, RowsSortedByPredictionWithTeamColours) {
    Prediction p;
    // The current order would put Bravo, at 1, ahead of Alpha, at 3; the predicted order puts
    // Alpha first. Nomad has no current position and gets no drivers.
    p.Team("Alpha", 3, 1, 100, 125).Team("Bravo", 1, 2, 130, 148).Team("Nomad", 0, 3, 0, 1);
    p.Driver("7", "Bravo", "FF0000", 2).Driver("8", "Alpha", "00FF00", 1).Driver("9", "Alpha", "0000FF", 3);
    auto columns = std::make_shared<Timing::DriverDataModel>();
    int view = 0;
    // The address of the local is just something to register the column under; its value is not
    // used.
    columns->RegisterActiveColumns(&view, {Timing::ColumnName::ConstructorPredictedPoints});

    // The second run is given the rows of the first, so the checks below look at updated rows and
    // not at newly built ones.
    auto first = RunTeams(p.snapshot, nullptr, columns);
    auto rows = RunTeams(p.snapshot, first, columns);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ(Team(rows, 0)->TeamName(), "Alpha");
    EXPECT_EQ(Team(rows, 1)->TeamName(), "Bravo");
    auto alpha = Team(rows, 0);
    auto position = alpha->Get<Timing::PositionVO>(alpha->_position2);
    EXPECT_EQ(position->DriverLabel(), "Alpha");
    // Alpha has drivers 8 and 9. The green of 8 is taken and the blue of 9 is not.
    EXPECT_EQ(position->TeamColor(), (engine::Color32{0, 255, 0, 255})) << "the first driver of the team";
    auto nomad = Team(rows, 2)->Get<Timing::PositionVO>(Team(rows, 2)->_position2);
    EXPECT_EQ(nomad->TeamColor(), engine::Color32{}) << "a team without drivers has no colour";

    auto delta = alpha->Get<Timing::PositionDeltaVO>(alpha->_positionDelta2);
    // From current position 3 to predicted 1 is a gain of 2. The text has no sign; the state tells
    // the direction.
    EXPECT_EQ(delta->Text(), "2");
    EXPECT_EQ(delta->State(), Timing::DeltaState::Gaining);
    // The points the race would add: 125 - 100 = 25.
    EXPECT_EQ(alpha->Get<Insights::InsightVO>(alpha->_predictedRacePoints)->Text(), "25");
    // Nomad goes from 0 points to 1, yet its text is empty and not "1".
    EXPECT_EQ(Team(rows, 2)->Get<Insights::InsightVO>(Team(rows, 2)->_predictedRacePoints)->Text(), "");
    // The label is the predicted position 1, not the current 3.
    EXPECT_EQ(alpha->Get<Timing::BackgroundVO>(alpha->_background2)->PositionLabel(), 1);
    for (std::size_t i = 0; i < rows->size(); ++i)
        EXPECT_EQ((*rows)[i], (*first)[i]) << "the same holders";

    Prediction noDrivers;
    noDrivers.Team("Alpha", 1, 1, 1, 1);
    // Takes away the list the constructor made, while the standings still hold a team.
    noDrivers.snapshot->DriverList.reset();
    EXPECT_FALSE(RunTeams(noDrivers.snapshot, nullptr, columns))
        << "no rows without a driver list: a failure";
}

TEST(ConstructorChampionship, TeamsJoiningAndLeavingThePrediction) {
    Prediction p;
    p.Team("Alpha", 1, 1, 10, 20).Team("Bravo", 2, 2, 5, 8);
    p.Driver("7", "Alpha", "FF0000", 1);
    // Built without a column model, which the command accepts.
    auto first = RunTeams(p.snapshot, nullptr, nullptr);
    ASSERT_EQ(first->size(), 2u);

    // One team leaves and one joins, so the count stays at two. The row's identity and the name
    // checked below are what show the change.
    p.snapshot->ChampionshipStandings->Teams.Remove("Bravo");
    p.Team("Charlie", 3, 2, 1, 2);
    auto rows = RunTeams(p.snapshot, first, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    // Compares the holders themselves, so the row must be reused and not rebuilt with equal
    // values.
    EXPECT_EQ((*rows)[0], (*first)[0]) << "the staying team keeps its row";
    EXPECT_EQ(Team(rows, 1)->TeamName(), "Charlie") << "a team that joined gets a row";
}

namespace {

class ChampionshipControllerTest : public FrameworkTest {
protected:
    TestContext& Page() {
        // The context creates these singletons itself, so a test fetches them through Get instead
        // of holding them as fields.
        return MakeContext("Race", nullptr, [](TestContext& context) {
            context.singletons = [](TestContext& c) {
                c.MapSingleton<SessionModel>();
                c.MapSingleton<Timing::DriverDataModel>();
                c.MapSingleton<Insights::DriverChampionshipPointModel>();
                c.MapSingleton<Insights::ChampionshipDriverDatapointsController>();
                c.MapSingleton<Insights::ConstructorChampionshipPointModel>();
                c.MapSingleton<Insights::ChampionshipConstructorDatapointsController>();
            };
            context.commands = [](TestContext& c) {
                c.MapCommand<Insights::ChampionStandingsDriverDataCommandRequest,
                             Insights::ChampionStandingsDriverDataCommand>();
                c.MapCommand<Insights::ChampionStandingsConstructorDataCommandRequest,
                             Insights::ChampionStandingsConstructorDataCommand>();
            };
        });
    }
    // Looks up the dependency by type and returns its shared instance. A type that is not mapped,
    // or not mapped as a singleton, fails the cast and gives null.
    template <class T> std::shared_ptr<T> Get(Context& context) {
        auto* dependency = dynamic_cast<const SingletonDependency*>(context.GetDependency(typeid(T)));
        return dependency ? std::static_pointer_cast<T>(dependency->Instance().Shared) : nullptr;
    }
};

} // namespace

TEST_F(ChampionshipControllerTest, BuildsOnlyLiveAndOnceAPrediction) {
    TestContext& page = Page();
    Frames(1);
    auto drivers = Get<Insights::DriverChampionshipPointModel>(page);
    auto teams = Get<Insights::ConstructorChampionshipPointModel>(page);
    // Count the change events of each model, so a build that should not happen shows up as an
    // extra count.
    int driverLists = 0, teamLists = 0;
    drivers->OnDriversChanged.AddListener([&](const Timing::RowListPtr&) { ++driverLists; });
    teams->OnTeamsChanged.AddListener([&](const Timing::RowListPtr&) { ++teamLists; });
    Prediction p;
    p.Team("Alpha", 1, 1, 10, 20).Driver("7", "Alpha", "FF0000", 1);
    // Sends the same snapshot object each time, so whether a build follows depends on the live
    // state, the forced flag and whether the standings were marked as updated.
    auto send = [&](bool forced) {
        SendUsing(CurrentDeltaChangedMessage::InstanceOf()->SetDelta(p.snapshot)->SetForced(forced),
                  page.GetMessageDispatcher());
    };

    send(false);
    EXPECT_EQ(driverLists + teamLists, 0) << "a replay builds nothing";
    Get<SessionModel>(page)->SetIsLive(true);
    // Marks the prediction as new before the first send that should build. A later send without
    // this mark builds nothing.
    p.snapshot->ChampionshipStandings->Updated();
    send(false);
    EXPECT_EQ(driverLists, 1);
    EXPECT_EQ(teamLists, 1);
    ASSERT_TRUE(teams->Teams());
    EXPECT_EQ(teams->Teams()->size(), 1u);
    send(false);
    EXPECT_EQ(teamLists, 1) << "a prediction already looked at";
    // The standings have not changed since the last send, so the flag alone causes this build.
    send(true);
    EXPECT_EQ(driverLists, 2) << "a forced resend builds again";
    EXPECT_EQ(teamLists, 2);

    // Keeps the holder of driver 7 from the current list, to compare with the first row after the
    // next build.
    auto firstRow = (*drivers->Drivers())[0];
    // Driver 8 is given the same predicted position as driver 7, so position alone cannot order
    // the two rows.
    p.Driver("8", "Alpha", "FF0000", 1);
    // Without this the unforced send would be skipped as already looked at, and driver 8 would get
    // no row.
    p.snapshot->ChampionshipStandings->Updated();
    send(false);
    ASSERT_EQ(drivers->Drivers()->size(), 2u) << "a driver who joined the prediction gets a row";
    EXPECT_EQ((*drivers->Drivers())[0], firstRow) << "equal predictions keep the earlier row first";
}
