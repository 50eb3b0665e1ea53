// --seek: its time text, and the move of the clock through the playback controller once a snapshot
// is in, with the timeline rebuilt around it as for a scrub.
#include "app/Options.h"
#include "app/Seek.h"
#include "feed/streaming/OmbrixService.h"
#include "framework/ContextTestSupport.h"
#include "model/TimelineEventVO.h"
#include "playback/clock/WallClock.h"

using namespace frameworktest;
using namespace Korvane;

// Hours may have one digit or several, while minutes and seconds need exactly two and stay below
// 60: 1:02:03 is 3600 + 120 + 3 = 3723, and 123:00:59 is 442800 + 59 = 442859. Hours have an upper
// limit too, as the well-formed 9999999:00:00 is refused.
TEST(SeekOption, ClockTimeText) {
    struct Case {
        const char* text;
        std::optional<double> seconds;
    } cases[] = {
        {"00:10:00", 600},
        {"1:02:03", 3723},
        {"123:00:59", 442859},
        {"00:60:00", std::nullopt},
        {"00:00:60", std::nullopt},
        {"10:00", std::nullopt},
        {"00:1:00", std::nullopt},
        {"-1:00:00", std::nullopt},
        {"", std::nullopt},
        {"00:10:00x", std::nullopt},
        {"9999999:00:00", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ParseClockTime(c.text), c.seconds) << c.text;
}

TEST(SeekOption, CommandLine) {
    app::Options options;
    CLI::App program;
    app::AddOptions(program, options);
    // The list is in reverse, as CLI11 reads a vector from its end: --seek 00:10:00 replay
    // /tmp/session.
    program.parse(std::vector<std::string>{"/tmp/session", "replay", "00:10:00", "--seek"});
    EXPECT_EQ(options.seek, 600.0);
    EXPECT_EQ(options.mode, "replay");

    app::Options refused;
    CLI::App strict;
    app::AddOptions(strict, refused);
    // A bad time is refused by the option's validator while parsing, before any run starts.
    EXPECT_THROW(strict.parse(std::vector<std::string>{"/tmp/session", "replay", "10", "--seek"}),
                 CLI::ValidationError);
}

namespace {

// Kept outside the listener because the context creates that object and the test holds no pointer
// to it.
int rebuilds = 0;

class RebuildListener : public Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(Hear))

public:
    void Hear(const RebuildSessionAsItHappenedEvents& message) {
        // Messages that carry Prepared are left out of the count.
        if (!message.Prepared) ++rebuilds;
    }
};

class SeekTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Time stands still unless a test changes now.
        WallClock::SetSource([this] { return now; });
        MakeContext("Root", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                // The model, the snapshots and the controller are made by the fixture and mapped
                // as instances, so a test acts on the very objects the context uses.
                t.MapSingleton<PlaybackModel>(model);
                t.MapSingleton<SessionModel>();
                t.MapSingleton<StreamFeeds::OmbrixService>();
                t.MapSingleton<StreamFeeds::IOmbrixService, StreamFeeds::OmbrixService>();
                t.MapSingleton<StreamFeeds::OmbrixModel>(snapshots);
                t.MapSingleton<PlaybackController>(controller);
                t.MapSingleton<RebuildListener>();
            };
        });
        Frames(1);
        // Zeroed after the first frame, so a rebuild during start-up is not counted.
        rebuilds = 0;
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        // The source captures this fixture, so it must be dropped before the fixture goes; the
        // context is torn down first, while the source still answers.
        WallClock::SetSource(nullptr);
    }

    engine::DateTime now = engine::DateTime(2026, 5, 1, 15, 0, 0);
    std::shared_ptr<PlaybackModel> model = std::make_shared<PlaybackModel>();
    std::shared_ptr<StreamFeeds::OmbrixModel> snapshots = std::make_shared<StreamFeeds::OmbrixModel>();
    std::shared_ptr<PlaybackController> controller = std::make_shared<PlaybackController>();
};

} // namespace

TEST_F(SeekTest, MovesTheClockOnceTheFirstSnapshotIsIn) {
    // Without a snapshot the call changes nothing and returns false, so it can simply be tried
    // again later.
    EXPECT_FALSE(app::SeekWhenReady(*snapshots, *controller, 600)) << "no snapshot yet";
    EXPECT_EQ(model->GetCurrentTime(), 0);
    EXPECT_EQ(rebuilds, 0);

    snapshots->SetCurrent(std::make_shared<StreamFeeds::OmbrixData2>());
    EXPECT_TRUE(app::SeekWhenReady(*snapshots, *controller, 600));
    EXPECT_EQ(model->GetCurrentTime(), 600);
    EXPECT_EQ(rebuilds, 2) << "the timeline is rebuilt before and after the move, as for a scrub";

    model->SetPlayState(PlayState::Playing);
    controller->StartPlayback();
    // One second on the wall clock takes the playback time from 600 to 601; the tolerance covers
    // rounding and the frame steps.
    now = now + engine::TimeSpan::FromSeconds(1);
    Frames(2);
    EXPECT_NEAR(model->GetCurrentTime(), 601, 0.1) << "the clock goes on from the new time";
}
