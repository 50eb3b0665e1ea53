// A generated race, qualifying and practice session launched headless as a host launches them: the
// session page lays itself out, and after a seek the Laps grid on screen shows the model's rows, one
// line per car of the feed's driver list with the feed's positions, labels and laps; a live race
// against the timing server moves the grid with the clock.
#include "ConnectionTestSupport.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "feed/topics/DriverList.h"
#include "feed/topics/DriverPage.h"
#include "framework/Framework.h"
#include "model/DriverDataModel.h"
#include "pages/GridLines.h"
#include "playback/PlaybackController.h"
#include "playback/clock/WallClock.h"

#include <list>
#include <map>
#include <utility>

namespace {

using namespace connectiontest;
using pagetest::CarLines;
using pagetest::CellText;
using Kind = SessionGen::SessionKind;

// A generated session of that kind, made once per kind and removed when the program ends.
const GeneratedRace& Generated(Kind kind) {
    static std::map<Kind, GeneratedRace> made;
    static std::list<FolderRemover> removers; // never moved: a moved-from copy would remove the folder
    auto [found, added] = made.try_emplace(kind);
    if (added) {
        found->second = GeneratedRace::Make(kind, 5, "session-page-" + std::to_string(int(kind)));
        removers.emplace_back(found->second.root);
    }
    return found->second;
}

class SessionPageTest : public ModuleTest {
protected:
    void Serve(const GeneratedRace& session, double speed = 1) {
        auto options = Options();
        options.contentRoot = session.root;
        options.sessionPath = session.sessionPath;
        options.speed = speed;
        ModuleTest::Serve(options);
    }
    static std::vector<std::shared_ptr<Korvane::Timing::DriverDataVO>> Cars() {
        std::vector<std::shared_ptr<Korvane::Timing::DriverDataVO>> cars;
        auto model = PageGet<Korvane::Timing::DriverDataModel>();
        if (!model || !model->DriverData2()) return cars;
        for (const auto& holder : *model->DriverData2())
            if (auto car = std::dynamic_pointer_cast<Korvane::Timing::DriverDataVO>(holder->Value()))
                cars.push_back(car);
        return cars;
    }
    static bool GridShowsEveryCar() {
        const auto* grid = Grid();
        const auto cars = Cars();
        return grid && !cars.empty() && CarLines(*grid).size() == cars.size();
    }
    // The lines show the rows' drivers in the rows' order.
    static bool GridFollowsTheRows() {
        std::vector<std::string> drivers;
        for (const auto& car : Cars()) drivers.push_back(car->Position()->DriverLabel());
        return !drivers.empty() && Shown("Grid.Header.Driver") == drivers;
    }
    // One frame in whose update the clock is moved, as the scrubber moves it.
    void SeekWithinAFrame(double seconds) {
        auto hook = engine::PlayerLoop::AddHook(engine::FramePhase::Update, [&, once = true]() mutable {
            if (std::exchange(once, false)) Get<Korvane::PlaybackController>()->SetCurrentTime(static_cast<float>(seconds));
        });
        ASSERT_EQ(timing_run_frame(module, 1.0 / 30), TIMING_OK);
    }
    static double RowsTime() {
        auto model = PageGet<Korvane::Timing::DriverDataModel>();
        return model ? model->RowsTime().value_or(0) : 0;
    }
    // Each line's texts, top to bottom.
    static std::vector<std::string> Shown(std::string_view key) {
        std::vector<std::string> texts;
        if (const auto* grid = Grid())
            for (const auto* line : CarLines(*grid)) texts.push_back(CellText(*line, key));
        return texts;
    }
    // Every line shows its row's texts, and the feed's position, driver and laps of that car.
    void ExpectLinesShowTheRowsAndTheFeed() const {
        const auto cars = Cars();
        const auto lines = CarLines(*Grid());
        const auto snapshot = Current();
        ASSERT_TRUE(snapshot && snapshot->DriverList && snapshot->TimingData());
        ASSERT_EQ(lines.size(), cars.size());
        EXPECT_EQ(lines.size(), snapshot->DriverList->size()) << "a line per car of the feed";
        const auto& feedLines = snapshot->TimingData()->GetLines();
        for (std::size_t i = 0; i < cars.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i));
            const auto& car = *cars[i];
            const std::string driver = CellText(*lines[i], "Grid.Header.Driver");
            const std::string position = CellText(*lines[i], "Grid.Header.Position");
            const std::string laps = CellText(*lines[i], "Grid.Header.Laps");
            const int label = car.Position()->PositionLabel();
            EXPECT_EQ(position, label > 0 ? std::to_string(label) : "") << "an unplaced car shows no position";
            EXPECT_EQ(driver, car.Position()->DriverLabel());
            EXPECT_EQ(CellText(*lines[i], "Grid.Header.LastLap"), car.LapTime() ? car.LapTime()->Text() : "");
            if (laps != "(none)") {
                EXPECT_EQ(laps, car.LapCount() ? car.LapCount()->Text() : "");
            }
            const auto* feedDriver = snapshot->DriverList->Find(car.RacingNumber());
            ASSERT_TRUE(feedDriver && *feedDriver) << car.RacingNumber();
            EXPECT_EQ(driver, (*feedDriver)->Tla);
            const auto* feedLine = feedLines.Find(car.RacingNumber());
            if (!feedLine || !*feedLine) {
                EXPECT_EQ(position, "") << "listed without a timing line (the reserve before the entry list is final)";
                continue;
            }
            EXPECT_EQ(position, std::to_string((*feedLine)->Line));
            if ((*feedLine)->NumberOfLaps && laps != "(none)") {
                EXPECT_EQ(laps, std::to_string(*(*feedLine)->NumberOfLaps));
            }
        }
    }
};

} // namespace

TEST_F(SessionPageTest, EverySessionTypeShowsItsPageWithTheFeedsCarsAfterASeek) {
    struct Case {
        Kind kind;
        const char* scene;
    } cases[] = {{Kind::Race, "RaceSessionPage"},
                 {Kind::Qualifying, "QualifyingSessionPage"},
                 {Kind::Practice, "PracticeSessionPage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        if (!module) {
            ASSERT_EQ(timing_create(1280, 720, TIMING_CLOCK_SIMULATED, nullptr, nullptr, &module), TIMING_OK);
        }
        const auto& session = Generated(c.kind);
        Serve(session);
        Launch(false, Base() + "/static/" + session.sessionPath);
        ASSERT_TRUE(PumpUntil([&] { return Scene() == c.scene && Current() && GridShowsEveryCar(); })) << Tail();
        const double seek = Get<StreamFeeds::OmbrixService>()->GetStartTime().TotalSeconds() + 6 * 60;
        SeekWithinAFrame(seek);
        EXPECT_GE(RowsTime(), seek - 1) << "the rows are those of the seek";
        EXPECT_LT(RowsTime(), seek + 30) << "not of the end";
        EXPECT_TRUE(GridShowsEveryCar() && GridFollowsTheRows()) << "drawn in the frame of the seek\n" << Tail();
        ExpectLinesShowTheRowsAndTheFeed();
        const auto laps = Shown("Grid.Header.LastLap");
        EXPECT_GT(std::count_if(laps.begin(), laps.end(), [](const std::string& t) { return !t.empty(); }), 0)
            << "six minutes in, lap times are shown";
        EXPECT_EQ(timing_destroy(module), TIMING_OK);
        module = nullptr;
        server.reset();
    }
}

TEST_F(SessionPageTest, ALiveRaceMovesTheGridWithTheClock) {
    // The session clock reads the module's simulated time, so each pumped frame moves it on by the frame.
    const engine::DateTime base = engine::DateTime::Now();
    Korvane::WallClock::SetSource([base] { return base + engine::TimeSpan::FromSeconds(engine::Time::unscaledTimeAsDouble()); });
    struct RestoreClock {
        ~RestoreClock() { Korvane::WallClock::SetSource(nullptr); }
    } restore;
    Serve(Generated(Kind::Race), 20); // twenty seconds of the race a second, so the live edge keeps ahead
    Launch(true, Base() + "/signalr");
    ASSERT_TRUE(PumpUntil([&] { return Scene() == "RaceSessionPage" && GridShowsEveryCar(); })) << Tail();
    auto clock = Get<Korvane::PlaybackModel>();
    ASSERT_TRUE(clock);
    const double first = RowsTime();
    const double started = clock->GetCurrentTime();
    const auto before = Shown("Grid.Header.Laps");
    // Frames of two simulated seconds until the clock has moved on a minute and some car has a lap more.
    ASSERT_TRUE(PumpUntil(
        [&] { return RowsTime() > first + 60 && Shown("Grid.Header.Laps") != before && GridFollowsTheRows(); }, 60,
        2.0))
        << "rows " << first << " -> " << RowsTime() << ", clock " << started << " -> " << clock->GetCurrentTime()
        << " (live " << clock->DurationToLive() << "), grid follows " << GridFollowsTheRows() << "\n"
        << Tail();
    EXPECT_GT(clock->GetCurrentTime(), started + 60);
    EXPECT_LE(clock->GetCurrentTime(), clock->DurationToLive()) << "the live clock stays behind the live edge";
    ExpectLinesShowTheRowsAndTheFeed();
}
