// The race page shows the Laps grid: one line per car in row order, its texts those of the model's
// rows, following the next snapshot in the frame it arrives.
#include "../model/SnapshotFixture.h"
#include "display/grid/DataGridView.h"
#include "display/grid/TypedCells.h"
#include "engine/canvas/Text.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "feed/streaming/OmbrixModel.h"
#include "framework/ContextTestSupport.h"
#include "model/DriverDataModel.h"
#include "model/SessionModel.h"
#include "pages/SessionPageScenes.h"
#include "playback/clock/PlaybackModel.h"
#include "shell/resources/circuits/CircuitsDataModel.h"
#include "shell/viewport/ViewportConfigModel.h"

using namespace frameworktest;
using namespace Korvane;

// The text of the cell of the Laps column with that header key.
std::string CellText(const Display::Row& row, std::string_view key) {
    for (auto* cell : row.Container()->Cells())
        if (cell->GetColumnConfiguration() && cell->GetColumnConfiguration()->GetColumnNameKey() == key)
            if (auto* data = dynamic_cast<Display::DataCell*>(cell)) return data->Shown();
    return "(none)";
}

namespace {

class SessionPageGridTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        display = engine::Display::Open({.headless = true, .width = 1280, .height = 720});
        root = &MakeContext("Application", nullptr, [](TestContext& c) {
            c.singletons = [](TestContext& t) {
                t.MapSingleton<SessionModel>();
                t.MapSingleton<PlaybackModel>();
                t.MapSingleton<StreamFeeds::OmbrixModel>();
                t.MapSingleton<CircuitsDataModel>();
                t.MapSingleton<ViewportConfigModel>();
            };
        });
        root->gameObject().DontDestroyOnLoad(); // the application outlives its scenes, as in the app
        Frames(1);
        SessionPageScenes::Register();
        engine::SceneManager::LoadScene("RaceSessionPage");
        Frames(2);
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        FrameworkTest::TearDown();
    }
    void Send(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
        SendUsing(StreamFeeds::CurrentDeltaChangedMessage::InstanceOf()->SetDelta(snapshot),
                  root->GetMessageDispatcher());
        Frames(1);
    }
    std::shared_ptr<Timing::DriverDataModel> Model() const {
        auto* context = SessionPageScenes::Context();
        auto* dependency = dynamic_cast<const SingletonDependency*>(context->GetDependency(typeid(Timing::DriverDataModel)));
        return std::static_pointer_cast<Timing::DriverDataModel>(dependency->Instance().Shared);
    }
    Display::DataGrid* Grid() const {
        auto* view = SessionPageScenes::Context()->gameObject().GetComponentInChildren<Display::DataGridView>();
        return view ? view->Grid() : nullptr;
    }
    // The car lines top to bottom.
    std::vector<Display::Row*> Lines() const {
        std::vector<Display::Row*> lines;
        for (auto* row : Grid()->OrderedRows())
            if (dynamic_cast<Display::DataRow*>(row)) lines.push_back(row);
        return lines;
    }
    // The model's car rows, in order.
    std::vector<std::shared_ptr<Timing::DriverDataVO>> Cars() const {
        std::vector<std::shared_ptr<Timing::DriverDataVO>> cars;
        for (const auto& holder : *Model()->DriverData2())
            if (auto car = std::dynamic_pointer_cast<Timing::DriverDataVO>(holder->Value())) cars.push_back(car);
        return cars;
    }

    std::unique_ptr<engine::Display> display;
    TestContext* root = nullptr;
};

} // namespace

TEST_F(SessionPageGridTest, EveryCarLineShowsItsRowsTexts) {
    Send(model_test::RaceSnapshot(12));
    ASSERT_NE(Grid(), nullptr);
    const auto cars = Cars();
    const auto lines = Lines();
    ASSERT_EQ(cars.size(), 12u);
    ASSERT_EQ(lines.size(), cars.size()) << "one line per car, separators left out";
    for (std::size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        const auto& car = *cars[i];
        EXPECT_EQ(CellText(*lines[i], "Grid.Header.Position"), std::to_string(car.Position()->PositionLabel()));
        EXPECT_EQ(CellText(*lines[i], "Grid.Header.Driver"), car.Position()->DriverLabel());
        EXPECT_EQ(CellText(*lines[i], "Grid.Header.Gap"), car.Gap()->Text());
        EXPECT_EQ(CellText(*lines[i], "Grid.Header.Interval"), car.Interval()->Text());
        EXPECT_EQ(CellText(*lines[i], "Grid.Header.LastLap"), car.LapTime()->Text());
    }
    EXPECT_EQ(CellText(*lines[0], "Grid.Header.Driver"), "D1");
    EXPECT_EQ(CellText(*lines[3], "Grid.Header.Gap"), "+4.100");
    auto texts = Grid()->gameObject().GetComponentsInChildren<engine::Text>();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](engine::Text* t) { return t->text() == "+4.100"; }))
        << "the texts are on screen, not only in the view";
}

TEST_F(SessionPageGridTest, TheGridFollowsTheNextSnapshot) {
    Send(model_test::RaceSnapshot(12));
    auto next = model_test::RaceSnapshot(12);
    next->TimingDataRace->Lines.FindDerived("4")->GapToLeader = "+9.900";
    Send(next);
    EXPECT_EQ(CellText(*Lines()[3], "Grid.Header.Gap"), "+9.900");
    auto texts = Grid()->gameObject().GetComponentsInChildren<engine::Text>();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](engine::Text* t) { return t->text() == "+9.900"; }));
}
