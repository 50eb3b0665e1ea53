// The driver data controller in a page context: a snapshot becomes rows through the mapped commands,
// a selection rebuilds them, and a snapshot without drivers keeps the rows.
#include "SnapshotFixture.h"
#include "framework/ContextTestSupport.h"
#include "model/DriverDataController.h"
#include "model/commands/BuildRaceDriverDataCommand.h"
#include "model/commands/DriverBattleCommand.h"
#include "model/commands/PerformerDriverDataCommand.h"
#include "shell/common/AnalyticsRecords.h"

using namespace frameworktest;
using namespace Korvane::Timing;

namespace {

// The context creates the listener, so a test cannot hand it a list directly; it points this at a
// local vector instead. While it is null, messages are dropped.
std::vector<std::shared_ptr<Korvane::DriverTrackerSelectLog>>* selections = nullptr;

// Stands in for the receiving end of analytics. A log of another type is stored as null by the
// cast, so it still adds to the count, which is why the test checks the pointer before reading its
// fields.
class AnalyticsListener : public Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(Hear))

public:
    void Hear(const Korvane::LogAnalyticsMessage& message) {
        if (selections)
            selections->push_back(std::dynamic_pointer_cast<Korvane::DriverTrackerSelectLog>(message.Log));
    }
};

class DriverDataControllerTest : public FrameworkTest {
protected:
    // One TabularDriverDataCommandRequest is mapped to three commands: the availability check, the
    // row builder and the performers. A battle request is likewise mapped to both the battle and
    // the compare. The controller under test therefore reaches the model through the same request
    // types a page would use. Tests run a frame after this call before they ask for singletons.
    TestContext& Page() {
        return MakeContext("Page", nullptr, [](TestContext& context) {
            context.singletons = [](TestContext& c) {
                c.MapSingleton<Korvane::SessionModel>();
                c.MapSingleton<StreamFeeds::OmbrixModel>();
                c.MapSingleton<DriverDataModel>();
                c.MapSingleton<DriverDataController>();
                c.MapSingleton<Korvane::SessionPageViewModel>();
                c.MapSingleton<AnalyticsListener>();
            };
            context.commands = [](TestContext& c) {
                c.MapCommand<TabularDriverDataCommandRequest, DataAvailableCommand>();
                c.MapCommand<TabularDriverDataCommandRequest, BuildRaceDriverDataCommand>();
                c.MapCommand<TabularDriverDataCommandRequest, PerformerDriverDataCommand>();
                c.MapCommand<DriverBattleCommandRequest, DriverBattleCommand>();
                c.MapCommand<DriverBattleCommandRequest, DataCompareCommand>();
            };
        });
    }
};

// Gives null when the type is not mapped or is mapped as something other than a singleton. The
// static cast relies on the lookup by typeid(T): T has to be the type used in MapSingleton, not a
// base of it.
template <class T> std::shared_ptr<T> Singleton(Context& context) {
    auto* dependency = dynamic_cast<const SingletonDependency*>(context.GetDependency(typeid(T)));
    return dependency ? std::static_pointer_cast<T>(dependency->Instance().Shared) : nullptr;
}

} // namespace

TEST_F(DriverDataControllerTest, SnapshotsAndSelectionsBecomeRows) {
    TestContext& page = Page();
    Frames(1);
    auto model = Singleton<DriverDataModel>(page);
    int view = 0;
    // Nothing but the gap column is asked for, which is the cell the selection check at the end
    // reads.
    model->RegisterActiveColumns(&view, {ColumnName::GapTime});
    int rebuilt = 0;
    model->OnDriverData2Changed.AddListener([&](const RowListPtr&) { ++rebuilt; });

    auto snapshot = model_test::RaceSnapshot(12);
    SendUsing(StreamFeeds::CurrentDeltaChangedMessage::InstanceOf()->SetDelta(snapshot),
              page.GetMessageDispatcher());
    ASSERT_TRUE(model->DriverData2());
    // Twelve drivers make thirteen rows, because a separator row follows the tenth driver.
    EXPECT_EQ(model->DriverData2()->size(), 13u);
    EXPECT_EQ(rebuilt, 1);

    // An empty driver list must not wipe what the page shows: the thirteen rows stay and a single
    // error is logged.
    auto empty = model_test::RaceSnapshot(0);
    SendUsing(StreamFeeds::CurrentDeltaChangedMessage::InstanceOf()->SetDelta(empty),
              page.GetMessageDispatcher());
    EXPECT_EQ(model->DriverData2()->size(), 13u) << "a snapshot without drivers keeps the rows";
    EXPECT_EQ(CountLogged(engine::LogType::Error, "UpdateDriverDataModelFault"), 1);

    // The selection rebuilds the rows of the current snapshot at once.
    auto omb = Singleton<StreamFeeds::OmbrixModel>(page);
    // The snapshot was sent straight to the page as a message, so the feed model is given it by
    // hand; a selection carries no snapshot of its own and needs a current one to rebuild from.
    omb->SetCurrent(snapshot);
    // Counted after SetCurrent, so a rebuild caused by that call cannot pass for one caused by the
    // selection.
    const int before = rebuilt;
    auto third = (*model->DriverData2())[2];
    SendUsing(DriversSelectedMessage::InstanceOf()->SetSelectedDrivers({third}), page.GetMessageDispatcher());
    EXPECT_EQ(model->SelectedDrivers(), RowList{third});
    EXPECT_GT(rebuilt, before);
    // Read through the holder taken before the rebuild, so this also relies on the holder staying
    // in use. The third car gets the Leader state because gaps are now measured from it, not
    // because it leads.
    auto* row = dynamic_cast<DriverDataVO*>(third->Value().get());
    EXPECT_EQ(row->Gap()->State(), TimeState::Leader) << "the selected row is the reference";
}

TEST_F(DriverDataControllerTest, SelectionsAreReportedToAnalytics) {
    std::vector<std::shared_ptr<Korvane::DriverTrackerSelectLog>> heard;
    selections = &heard;
    TestContext& page = Page();
    Frames(1);
    // These two values are set on the view model ahead of the selections and have to come back
    // unchanged in the log record checked at the end.
    Singleton<Korvane::SessionPageViewModel>(page)->SetAnalyticsPageAndType(
        Korvane::AnalyticsPage::Telemetry, Korvane::AnalyticsPageType::DriverTracker);
    auto model = Singleton<DriverDataModel>(page);
    SendUsing(StreamFeeds::CurrentDeltaChangedMessage::InstanceOf()->SetDelta(model_test::RaceSnapshot(4)),
              page.GetMessageDispatcher());
    // A copy of the list, so the indexes below keep meaning the same drivers even if a selection
    // makes the model publish a new list.
    const RowList rows = *model->DriverData2();

    // With one driver selected, the label fills the second place with "Driver Select".
    SendUsing(DriverSelectedMessage::InstanceOf()->SetSelectedDriver(rows[0]), page.GetMessageDispatcher());
    // Row 2 is named before row 0, against the order on the page, so "D3 vs D1" can only come from
    // the selection order.
    SendUsing(DriversSelectedMessage::InstanceOf()->SetSelectedDrivers({rows[2], rows[0]}),
              page.GetMessageDispatcher());
    SendUsing(DriversSelectedMessage::InstanceOf()->SetSelectedDrivers({}), page.GetMessageDispatcher());
    // Three messages were sent and two records are expected: the empty selection leaves no trace.
    ASSERT_EQ(heard.size(), 2u) << "an empty selection is not reported";
    ASSERT_TRUE(heard[0]);
    EXPECT_EQ(heard[0]->DriverName, "D1 vs Driver Select");
    EXPECT_EQ(heard[1]->DriverName, "D3 vs D1") << "labels in selection order";
    EXPECT_EQ(heard[1]->ActionType, "multipledriverSelect");
    EXPECT_EQ(heard[1]->PageType, Korvane::AnalyticsPageType::DriverTracker);
    EXPECT_EQ(heard[1]->Page, Korvane::AnalyticsPage::Telemetry);
    // The vector is local to this test, so the pointer is cleared before the vector goes out of
    // scope.
    selections = nullptr;
}

// A driver list the rows cannot be built from fails every snapshot the same way: one log line with
// the reason, and again only once the reason changes or rows were built in between.
TEST_F(DriverDataControllerTest, AnUnusableDriverListIsLoggedOnceWithItsReason) {
    TestContext& page = Page();
    Frames(1);
    // Twelve drivers are present but their lines are cleared. That is a different failure from an
    // empty list and must be logged with a different reason.
    auto garbage = model_test::RaceSnapshot(12);
    for (const auto& [number, driver] : *garbage->DriverList)
        driver->Line = {};
    const auto send = [&](const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
        SendUsing(StreamFeeds::CurrentDeltaChangedMessage::InstanceOf()->SetDelta(snapshot),
                  page.GetMessageDispatcher());
    };
    // Five identical failures stand for a feed that keeps sending the same unusable list; they may
    // leave one log line between them.
    for (int i = 0; i < 5; ++i)
        send(garbage);
    EXPECT_EQ(CountLogged(engine::LogType::Error, "UpdateDriverDataModelFault"), 1);
    // The short text above also matches lines that carry a reason, so the two counts together show
    // that the one line logged is this one.
    EXPECT_EQ(CountLogged(engine::LogType::Error,
                          "UpdateDriverDataModelFault: no driver of the driver list has a line to show"),
              1);
    // The reason changes from lines missing to no drivers at all, so a second line is due. Sending
    // the same empty list again adds none, which leaves the total at 2.
    send(model_test::RaceSnapshot(0));
    EXPECT_EQ(CountLogged(engine::LogType::Error, "UpdateDriverDataModelFault: the driver list holds no driver"), 1);
    send(model_test::RaceSnapshot(0));
    EXPECT_EQ(CountLogged(engine::LogType::Error, "UpdateDriverDataModelFault"), 2);
}
