// The audio player mirrors its item onto its output; the audio playback controller moves the item
// through its states and counts the seconds played, frame by frame.
#include "framework/ContextTestSupport.h"
#include "support/AudioTestItems.h"
#include "playback/audio/AudioPlaybackController.h"
#include "playback/audio/AudioPlayer.h"
#include "playback/audio/StreamAudioOutput.h"

namespace {

using namespace frameworktest;
using namespace Korvane::Audio;
using audioplayback::JournalOutput;
using audioplayback::TestAudioItem;
using Calls = std::vector<std::string>;

// Counts the completed seeks by overriding the player's hook; the rest of the player's behaviour
// is unchanged.
class RecordingPlayer : public AudioPlayer {
    VELLOCH_CONFIGURE(AudioPlayer)
public:
    int seeksCompleted = 0;

protected:
    void OnSeekComplete() override { ++seeksCompleted; }
};

// A controller over one item the test holds.
class HeldItemController : public AudioPlaybackController {
    // Runner is injected, so the controller has to be mapped in a context before it can run a
    // playing routine.
    VELLOCH_CONFIGURE(AudioPlaybackController, VELLOCH_INJECT(Runner))
public:
    // The controller finds its item through this call, so a test switches items by assigning the
    // field. Null is a valid value and means there is nothing to play.
    std::shared_ptr<IAudioViewData> ViewData() const override { return item; }
    Contexts::IRunner* RoutineRunner() const override { return Runner.Get(); }

    engine::Ref<Contexts::IRunner> Runner;
    std::shared_ptr<IAudioViewData> item;
};

class AudioPlaybackTest : public FrameworkTest {
protected:
    void SetUp() override {
        context = &MakeContext("Root", nullptr, [this](TestContext& c) {
            // Mapping the fixture's controller is what gets its Runner injected.
            c.singletons = [this](TestContext& t) { t.MapSingleton<HeldItemController>(controller); };
        });
        Frames(1);
    }
    template <class Output> RecordingPlayer& MakePlayer() {
        engine::ConstructionScope scope;
        auto& object = engine::GameObject::Create("Player", &context->gameObject());
        // The output is added before the player, so it is already on the object when the player is
        // made.
        object.AddComponent<Output>();
        return object.AddComponent<RecordingPlayer>();
    }
    // For players made with JournalOutput: the component is dereferenced without a check.
    JournalOutput& OutputOf(RecordingPlayer& player) { return *player.gameObject().GetComponent<JournalOutput>(); }
    // The state is set before the item is bound, so the player meets it as a starting state and
    // not as a change. The item has no clip unless the test adds one.
    std::shared_ptr<TestAudioItem> ItemIn(PlayingState state) {
        auto item = std::make_shared<TestAudioItem>();
        item->SetPlayingState(state);
        return item;
    }

    TestContext* context = nullptr;
    std::shared_ptr<HeldItemController> controller = std::make_shared<HeldItemController>();
};

TEST_F(AudioPlaybackTest, BindingAnItemAppliesItsClipStateAndAddress) {
    // Each binding first stops the output, then hands over the clip or its absence, then applies
    // the state and last the address. Loading adds no state call, and Stopped gives a second Stop.
    struct Row {
        PlayingState state;
        bool withClip;
        Calls expected;
    } rows[] = {
        {PlayingState::Playing, false, {"Stop", "NoClip", "Play", "Url https://media.test/clip.mp3"}},
        {PlayingState::Paused, true, {"Stop", "Clip", "Pause", "Url https://media.test/clip.mp3"}},
        {PlayingState::Loading, false, {"Stop", "NoClip", "Url https://media.test/clip.mp3"}},
        {PlayingState::Stopped, false, {"Stop", "NoClip", "Stop", "Url https://media.test/clip.mp3"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        // A new player for each row, so its journal starts empty.
        auto& player = MakePlayer<JournalOutput>();
        auto item = ItemIn(row.state);
        if (row.withClip) item->SetClip(audioplayback::SilentClip(1));
        player.SetData(item);
        EXPECT_EQ(OutputOf(player).calls, row.expected);

        // Empties the journal, so the next check sees just what binding the same item again would
        // add.
        OutputOf(player).calls.clear();
        player.SetData(item); // the same item: nothing
        EXPECT_TRUE(OutputOf(player).calls.empty());
        player.SetData(nullptr); // none: the output stops, with no address
        // The same calls as for a stopped item without a clip, except that no address follows.
        EXPECT_EQ(OutputOf(player).calls, (Calls{"Stop", "NoClip", "Stop"}));
    }
}

TEST_F(AudioPlaybackTest, TheBoundItemsChangesReachTheOutputAndAnUnboundOnesDoNot) {
    auto& player = MakePlayer<JournalOutput>();
    auto first = ItemIn(PlayingState::Stopped), second = ItemIn(PlayingState::Stopped);
    player.SetData(first);
    // A reference into the output component, so it must not be used once the player's object is
    // destroyed below.
    auto& calls = OutputOf(player).calls;
    calls.clear();

    first->SetPlayingState(PlayingState::Playing);
    first->SetPlayingState(PlayingState::Paused);
    first->SetPlayingState(PlayingState::Loading);
    first->SetPlayingState(PlayingState::Stopped);
    first->SetSeekPosition(0.25f, 90);
    first->SetSeekPosition(std::nullopt, 0); // a cleared seek does nothing
    // Four state changes give three calls, since Loading sends none to the output, and of the two
    // seeks the cleared one is not passed on.
    EXPECT_EQ(calls, (Calls{"Play", "Pause", "Stop", "Seek 0.250000 90"}));
    // The cleared seek does not count as completed either.
    EXPECT_EQ(player.seeksCompleted, 1);

    player.SetData(second);
    calls.clear();
    first->SetPlayingState(PlayingState::Playing);
    first->SetClip(audioplayback::SilentClip(1));
    EXPECT_TRUE(calls.empty());
    second->SetClip(audioplayback::SilentClip(1));
    // A clip change on a bound item stops the output before the new clip is handed over.
    EXPECT_EQ(calls, (Calls{"Stop", "Clip"}));

    // An item outliving its player holds nothing of it.
    engine::Object::DestroyImmediate(&player.gameObject());
    // No expectation follows: the point is that these changes run without reaching the destroyed
    // player, as they would if it were still listening.
    second->SetPlayingState(PlayingState::Playing);
    second->SetSeekPosition(0.5f, 0);
}

TEST_F(AudioPlaybackTest, AStreamsStopReportStopsOnlyAPlayingItem) {
    auto& player = MakePlayer<StreamAudioOutput>();
    auto& output = *player.gameObject().GetComponent<StreamAudioOutput>();
    ASSERT_NE(output.mediaPlayer, nullptr);
    output.mediaPlayer = nullptr; // no stream here: every output call is a no-op
    for (auto [state, after] : {std::pair{PlayingState::Playing, PlayingState::Stopped},
                                {PlayingState::Paused, PlayingState::Paused},
                                {PlayingState::Loading, PlayingState::Loading}}) {
        // Bound while stopped and moved afterwards, so the state reaches the player as a change on
        // a bound item.
        auto item = ItemIn(PlayingState::Stopped);
        player.SetData(item);
        item->SetPlayingState(state);
        // Raises the stop report by hand in place of a stream. Only the playing item moves to
        // Stopped; a paused or loading one must keep its state.
        output.OnStopped.Invoke();
        EXPECT_EQ(item->GetPlayingState(), after);
    }
    player.SetData(nullptr);
    // With no item bound the player reports a volume of 0.
    EXPECT_FLOAT_EQ(player.Volume(), 0);
}

TEST_F(AudioPlaybackTest, AStreamSeekInSecondsBecomesAFractionOfTheKnownLength) {
    // The position is in seconds and the length in milliseconds: 3,600,000 ms is 3600 s, so 30
    // gives 30 / 3600. Without a length the total duration, in seconds, divides instead: 30 /
    // 7200. With neither, the position passes through unchanged. The 400 ms row gives 0.5 and not
    // 0.5 / 0.4, so a length under a second counts as unknown.
    struct Row {
        float position;
        std::int64_t lengthMs, totalDuration;
        float fraction;
    } rows[] = {
        {30, 3'600'000, 0, 30.0f / 3600},
        {30, 3'600'000, 7200, 30.0f / 3600}, // a known length wins
        {30, 0, 7200, 30.0f / 7200},
        {30, 0, 0, 30},
        {0.5f, 400, 0, 0.5f}, // under a second: no division by zero
    };
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(StreamAudioOutput::SeekFraction(row.position, row.lengthMs, row.totalDuration), row.fraction)
            << row.position << " " << row.lengthMs << " " << row.totalDuration;
}

TEST_F(AudioPlaybackTest, TheControllersTransitionsByState) {
    enum Op { Start, Pause, Stop };
    // Progress starts at 2 in each row. Starting and pausing keep it; stopping resets it to 0,
    // unless the item was already stopped.
    struct Row {
        PlayingState from;
        Op op;
        PlayingState to;
        float progress;
    } rows[] = {
        {PlayingState::Stopped, Start, PlayingState::Playing, 2},
        {PlayingState::Paused, Start, PlayingState::Playing, 2},
        {PlayingState::Loading, Start, PlayingState::Playing, 2},
        {PlayingState::Playing, Pause, PlayingState::Paused, 2},
        {PlayingState::Paused, Pause, PlayingState::Paused, 2},
        {PlayingState::Stopped, Pause, PlayingState::Stopped, 2}, // progress not touched
        {PlayingState::Playing, Stop, PlayingState::Stopped, 0},
        {PlayingState::Paused, Stop, PlayingState::Stopped, 0},
        {PlayingState::Loading, Stop, PlayingState::Stopped, 0},
        {PlayingState::Stopped, Stop, PlayingState::Stopped, 2}, // not reset again
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.from)) + " op " + std::to_string(row.op));
        auto item = ItemIn(row.from);
        item->SetPlayProgress(2);
        controller->item = item;
        // Setting the state on the item starts no routine, so a row that begins in Playing needs
        // this call to have one for the operation to end.
        if (row.from == PlayingState::Playing) controller->StartPlaying(); // a running routine
        row.op == Start ? controller->StartPlaying() : row.op == Pause ? controller->PausePlaying() : controller->StopPlaying();
        EXPECT_EQ(item->GetPlayingState(), row.to);
        EXPECT_FLOAT_EQ(item->PlayProgress(), row.progress);
        // The routine must run exactly when the item ends in Playing.
        EXPECT_EQ(controller->IsPlayingRoutineRunning(), row.to == PlayingState::Playing);
        // Ends the routine of this row, so the next item does not begin with one already running.
        controller->StopPlaying();
    }
}

TEST_F(AudioPlaybackTest, AClipPlaysFrameByFrameToItsLengthThenStopsAndRewinds) {
    auto item = ItemIn(PlayingState::Stopped);
    item->SetClip(audioplayback::SilentClip(12));
    controller->item = item;
    controller->StartPlaying();
    // A second routine would count each frame twice, and the progress at frame 30 would be near 2
    // instead of 1.
    controller->StartPlaying(); // already playing: no second routine
    ASSERT_EQ(item->GetPlayingState(), PlayingState::Playing);

    // The frame on which the summed frame durations reach the clip's length.
    int expectedFrames = 0;
    // Adds the frame time step by step as a float, not as length times 30, because rounding in the
    // repeated sums can move the last frame by one.
    for (float sum = 0; sum < item->Clip()->length(); ++expectedFrames)
        sum += static_cast<float>(1.0 / 30);
    int frames = 0;
    // The limit of 1000 frames turns a clip that never stops into a failed check instead of an
    // endless loop.
    while (item->GetPlayingState() == PlayingState::Playing && frames < 1000) {
        Frames(1);
        ++frames;
        // Thirty frames of 1/30 s make one second. The tolerance allows for float rounding in the
        // sum.
        if (frames == 30) {
            EXPECT_NEAR(item->PlayProgress(), 1.0f, 1e-4);
        }
    }
    EXPECT_EQ(frames, expectedFrames);
    EXPECT_EQ(item->GetPlayingState(), PlayingState::Stopped);
    EXPECT_FLOAT_EQ(item->PlayProgress(), 0);
    EXPECT_FALSE(controller->IsPlayingRoutineRunning());
}

TEST_F(AudioPlaybackTest, AStreamPlaysUntilPausedAndSeeksPassThroughTheItem) {
    auto item = ItemIn(PlayingState::Stopped); // no clip: a stream
    controller->item = item;
    controller->StartPlaying();
    // Ninety frames at 30 a second make 3 seconds. There is no clip length to reach, so the item
    // goes on playing.
    Frames(90);
    EXPECT_NEAR(item->PlayProgress(), 3.0f, 1e-3);
    controller->PausePlaying();
    // Another second of frames while paused must add nothing to the progress.
    Frames(30);
    EXPECT_NEAR(item->PlayProgress(), 3.0f, 1e-3);

    std::vector<std::pair<std::optional<float>, std::int64_t>> seeks;
    item->SeekPositionChanged.AddListener([&](std::optional<float> p, std::int64_t d) { seeks.emplace_back(p, d); });
    // Given without a duration, which reaches the listener as 0.
    controller->SetSeek(12.5f);
    controller->SetSeek(30, 7200);
    // Only the position decides whether a seek is new: 30 again is dropped even though the
    // duration changed from 7200 to 60.
    controller->SetSeek(30, 60); // the same position: nothing
    controller->ClearSeek();
    EXPECT_EQ(seeks, (std::vector<std::pair<std::optional<float>, std::int64_t>>{
                         {12.5f, 0}, {30.0f, 7200}, {std::nullopt, 0}}));

    controller->item = nullptr; // without an item every operation is a no-op
    controller->StartPlaying();
    controller->SetSeek(1);
    EXPECT_FALSE(controller->IsPlayingRoutineRunning());
}

} // namespace
