// Team-radio playback: the controls by the selected capture's state, the download's outcomes, autoplay
// of the current alert, following the session clock, and the volume with the mute switch; the footer's
// player sounding the selection. The clip service is a fake the test answers, on a simulated clock.
#include "framework/ContextTestSupport.h"
#include "support/AudioTestItems.h"
#include "playback/teamradio/TeamRadioPlaybackController.h"
#include "playback/teamradio/TeamRadioPlayer.h"

namespace {

using namespace frameworktest;
using namespace Korvane;
using namespace Korvane::TeamRadio;
using Audio::PlaybackControl;
using Audio::PlayingState;
using audioplayback::JournalOutput;

// Holds each request for the test to answer.
class FakeClipService : public TeamRadioClipService {
    VELLOCH_CONFIGURE(TeamRadioClipService)
public:
    // Requests are kept in arrival order, so the index given to Answer or Fail is the order in
    // which the downloads began. Clearing the vector starts the numbering again at 0.
    struct Request {
        std::string url;
        ResponderPtr responder;
    };
    std::vector<Request> requests;

    void GetTeamRadioClip(const std::string& url, const ResponderPtr& responder) override {
        requests.push_back({url, responder});
    }
    // The result is a bare std::any, which lets a test deliver something that is not a clip. An
    // answered request stays in the vector, so its size counts the downloads begun since the last
    // clear, not those still open. An index that was not requested throws from at().
    void Answer(std::size_t index, const std::any& result) { requests.at(index).responder->Result(result); }
    // The error text travels as a std::string inside the std::any; the controller's log line is
    // expected to end with it.
    void Fail(std::size_t index, std::string error) { requests.at(index).responder->Fault(std::any(std::move(error))); }
};

// The context is given the very objects the fixture holds, so a test changes the clock or the
// settings and reads the model directly, while user actions go in as messages.
class TeamRadioPlaybackTest : public FrameworkTest {
protected:
    void SetUp() override {
        // Set before the context is made: the volume test expects the model to have taken this
        // value from the settings without any later change.
        settings->SetTeamRadioVolume(0.6f);
        context = &MakeContext("SessionPage", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<PlaybackModel>(clock);
                t.MapSingleton<SettingsViewModel>(settings);
                t.MapSingleton<TeamRadioPlaybackModel>(model);
                t.MapSingleton<TeamRadioClipService>(service);
                t.MapSingleton<TeamRadioPlaybackController>(controller);
            };
        });
        // Tests begin on a running clock, because a clip that arrives while the clock is paused is
        // not kept.
        clock->SetPlayState(PlayState::Playing);
        Frames(1);
    }
    // The number goes into the URL, so captures with different numbers can be told apart by their
    // requests. A new capture is Stopped and holds no clip, which Into and the autoplay test count
    // on.
    static TeamRadioDataVOPtr Capture(const std::string& number) {
        auto item = TeamRadioDataVO::InstanceOf();
        item->SetRacingNumber(number, 0);
        item->SetDriverName("Driver " + number).SetUrl("https://media.test/" + number + ".mp3");
        return item;
    }
    void Send(const Messaging::MessagePtr& message) { Messaging::SendUsing(message, controller->Dispatcher); }
    // The value stays empty except for Seek, which reads a float from it.
    void Control(PlaybackControl control, std::any value = {}) {
        Send(TeamRadioPlaybackControlMessage::InstanceOf()->SetControl(control)->SetValue(std::move(value)));
    }
    // What a card sends when pressed.
    void Press(const TeamRadioDataVOPtr& item) {
        // Selection goes first because the toggle acts on whatever is selected. Selecting the
        // capture that is already selected leaves its state alone: pressing a Loading one ends in
        // Stopped, whereas a reset to Stopped before the toggle would have put it back to Loading.
        Send(SelectTeamRadioMessage::InstanceOf()->SetTeamRadio(item));
        Control(PlaybackControl::TogglePlay);
    }
    // Puts a selected capture into `state` the way a user gets there.
    void Into(const TeamRadioDataVOPtr& item, PlayingState state, bool withClip) {
        // The clip has to be there before Play, or Play would start a download and leave the
        // capture Loading.
        if (withClip) item->SetClip(clip);
        Send(SelectTeamRadioMessage::InstanceOf()->SetTeamRadio(item));
        // Selecting does not start playback, so nothing more is needed for Stopped.
        if (state == PlayingState::Stopped) return;
        if (state == PlayingState::Loading) {
            // A capture that holds a clip plays at once and never passes through Loading here. A
            // failed ASSERT in this helper returns from the helper alone; the calling test carries
            // on.
            ASSERT_FALSE(withClip);
            Control(PlaybackControl::Play);
            return;
        }
        ASSERT_TRUE(withClip);
        Control(PlaybackControl::Play);
        // Paused is reached through Playing, so Play has already been sent by now. This also works
        // on a paused clock, since a clip already held does not wait for the clock.
        if (state == PlayingState::Paused) Control(PlaybackControl::Pause);
    }

    TestContext* context = nullptr;
    // One clip serves every capture. The tests ask whether a capture holds a clip, not which one
    // it is.
    std::shared_ptr<engine::AudioClip> clip = audioplayback::SilentClip(2);
    std::shared_ptr<PlaybackModel> clock = std::make_shared<PlaybackModel>();
    std::shared_ptr<SettingsViewModel> settings = std::make_shared<SettingsViewModel>();
    std::shared_ptr<TeamRadioPlaybackModel> model = std::make_shared<TeamRadioPlaybackModel>();
    std::shared_ptr<FakeClipService> service = std::make_shared<FakeClipService>();
    std::shared_ptr<TeamRadioPlaybackController> controller = std::make_shared<TeamRadioPlaybackController>();
};

// Each row brings a fresh capture into `from`, sends one control and checks where it ends. The
// download count covers the way into the state as well: a row that starts from Loading expects 1
// because Into's own Play asked for the clip, and the control must not ask again.
TEST_F(TeamRadioPlaybackTest, ControlsActOnTheSelectedCapturesState) {
    const auto none = std::optional<PlayingState>();
    struct Row {
        std::optional<PlayingState> from; // none: nothing selected
        bool withClip;
        PlaybackControl control;
        std::optional<PlayingState> to;
        std::size_t downloads;
    } rows[] = {
        {PlayingState::Stopped, false, PlaybackControl::Play, PlayingState::Loading, 1},
        {PlayingState::Stopped, true, PlaybackControl::Play, PlayingState::Playing, 0}, // kept clip: at once
        {PlayingState::Paused, true, PlaybackControl::Play, PlayingState::Playing, 0},
        {PlayingState::Playing, true, PlaybackControl::Play, PlayingState::Playing, 0},
        {PlayingState::Loading, false, PlaybackControl::Play, PlayingState::Loading, 1},
        {none, false, PlaybackControl::Play, none, 0},
        {PlayingState::Playing, true, PlaybackControl::Pause, PlayingState::Paused, 0},
        {PlayingState::Paused, true, PlaybackControl::Stop, PlayingState::Stopped, 0},
        {PlayingState::Stopped, false, PlaybackControl::TogglePlay, PlayingState::Loading, 1},
        {PlayingState::Playing, true, PlaybackControl::TogglePlay, PlayingState::Paused, 0},
        {PlayingState::Paused, true, PlaybackControl::TogglePlay, PlayingState::Playing, 0},
        {PlayingState::Loading, false, PlaybackControl::TogglePlay, PlayingState::Stopped, 1},
        {none, false, PlaybackControl::TogglePlay, none, 0},
        {PlayingState::Playing, true, PlaybackControl::None, PlayingState::Playing, 0},
        {PlayingState::Paused, true, PlaybackControl::Restart, PlayingState::Paused, 0},
    };
    int index = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(index);
        // Cleared before Into runs, so that the count belongs to this row and its first request is
        // at index 0.
        service->requests.clear();
        // Drops the capture of the previous row. The rows with nothing selected depend on it, as
        // they select nothing themselves.
        Send(SelectTeamRadioMessage::InstanceOf()->SetTeamRadio(nullptr));
        // The index grows after the trace has taken its value, so a failure traced as 0 concerns
        // capture "1", the first row.
        auto item = Capture(std::to_string(++index));
        if (row.from) Into(item, *row.from, row.withClip);
        Control(row.control);
        EXPECT_EQ(service->requests.size(), row.downloads);
        // Where nothing is selected there is no resulting state to compare, and the row rests on
        // the download count.
        if (row.to) {
            EXPECT_EQ(item->GetPlayingState(), *row.to);
        }
        if (row.downloads) {
            EXPECT_EQ(service->requests[0].url, item->Url());
        }
    }
    EXPECT_EQ(CountLogged(engine::LogType::Error, ""), 0);
}

// A clip is stored and played if its capture is still selected, the clock is playing and the
// result really is a clip. Under a paused clock, or with a result of another type, the capture
// stays selected and Loading with no error logged. A fault stops and deselects the capture; when
// another one has been selected meanwhile, the fault is still logged but the new selection is left
// alone.
TEST_F(TeamRadioPlaybackTest, ADownloadIsKeptOnlyForTheCaptureStillWaitingWhileTheClockRuns) {
    enum Outcome { Clip, NotAClip, Fault };
    struct Row {
        const char* name;
        PlayState clockAtArrival;
        bool switchedAway;
        Outcome outcome;
        PlayingState to;
        bool stillSelected;
        int errors;
    } rows[] = {
        {"arrives", PlayState::Playing, false, Clip, PlayingState::Playing, true, 0},
        {"clock paused", PlayState::Paused, false, Clip, PlayingState::Loading, true, 0},
        {"no clip", PlayState::Playing, false, NotAClip, PlayingState::Loading, true, 0},
        {"fails", PlayState::Playing, false, Fault, PlayingState::Stopped, false, 1},
        {"late, other selected", PlayState::Playing, true, Clip, PlayingState::Stopped, false, 0},
        {"late fault, other selected", PlayState::Playing, true, Fault, PlayingState::Stopped, false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        service->requests.clear();
        // Two rows fail with the same text, so without this the second would count the first one's
        // error too.
        logs.clear();
        // The row with the paused clock leaves it paused, so it is started again before the next
        // capture is pressed.
        clock->SetPlayState(PlayState::Playing);
        Send(SelectTeamRadioMessage::InstanceOf()->SetTeamRadio(nullptr));
        auto first = Capture("1"), other = Capture("44");
        Press(first);
        ASSERT_EQ(first->GetPlayingState(), PlayingState::Loading);
        // This becomes request 1, so index 0 below still belongs to the first capture.
        if (row.switchedAway) Press(other); // its own download waits too
        // Changed after the press, so that the download begins on a running clock and meets the
        // row's clock state on arrival.
        clock->SetPlayState(row.clockAtArrival);
        if (row.outcome == Clip) service->Answer(0, std::any(clip));
        // Delivered as a result and not as a fault, so the type of the value is what the
        // controller has to notice.
        if (row.outcome == NotAClip) service->Answer(0, std::any(std::string("text")));
        if (row.outcome == Fault) service->Fail(0, "HTTP 404");

        EXPECT_EQ(first->GetPlayingState(), row.to);
        // Playing is the one outcome that stores the clip; the other rows must leave the capture
        // without one, so that a later Play downloads again.
        EXPECT_EQ(first->Clip() != nullptr, row.to == PlayingState::Playing);
        EXPECT_EQ(model->SelectedTeamRadio() == first, row.stillSelected);
        EXPECT_EQ(CountLogged(engine::LogType::Error, "Error downloading team radio clip. HTTP 404"), row.errors);
        if (row.switchedAway) { // the other capture is untouched by the first's answer
            EXPECT_EQ(model->SelectedTeamRadio(), other);
            EXPECT_EQ(other->GetPlayingState(), PlayingState::Loading);
            EXPECT_EQ(other->Clip(), nullptr);
        }
    }
}

// After the clip is dropped the capture still reads Loading, although no download is open. The
// first press therefore toggles it to Stopped, and the second, on a running clock, makes request
// 1, whose clip is kept and played.
TEST_F(TeamRadioPlaybackTest, AWaitingCaptureDroppedOnAPausedClockStopsOnToggleAndDownloadsAgain) {
    settings->SetTeamRadioAutoPlay(true);
    clock->SetPlayState(PlayState::Paused);
    auto item = Capture("16");
    // The alert alone selects the capture and starts its download, even on a paused clock; the
    // clock matters when the clip arrives.
    Send(Notification::CurrentAlertChangedMessage::InstanceOf()->SetAlert(item));
    EXPECT_EQ(model->SelectedTeamRadio(), item);
    EXPECT_EQ(item->GetPlayingState(), PlayingState::Loading);
    service->Answer(0, std::any(clip));
    EXPECT_EQ(item->GetPlayingState(), PlayingState::Loading);
    EXPECT_EQ(item->Clip(), nullptr);

    Press(item);
    EXPECT_EQ(item->GetPlayingState(), PlayingState::Stopped);
    clock->SetPlayState(PlayState::Playing);
    Press(item);
    // Two requests show that nothing was kept from the first answer.
    ASSERT_EQ(service->requests.size(), 2u);
    service->Answer(1, std::any(clip));
    EXPECT_EQ(item->GetPlayingState(), PlayingState::Playing);
}

// Both conditions are needed: the setting is on and the alert is a team-radio capture. The four
// rows cover each combination, and a refused alert must neither select nor download.
TEST_F(TeamRadioPlaybackTest, AutoplayTakesOnlyTeamRadioAlertsAndOnlyWhenOn) {
    struct Row {
        bool autoplay, teamRadioAlert;
        bool selected;
    } rows[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const auto& row : rows) {
        // The trace reads as two digits, so "10" is the row with autoplay on and a plain alert.
        SCOPED_TRACE(std::to_string(row.autoplay) + std::to_string(row.teamRadioAlert));
        Send(SelectTeamRadioMessage::InstanceOf()->SetTeamRadio(nullptr));
        service->requests.clear();
        settings->SetTeamRadioAutoPlay(row.autoplay);
        auto radio = Capture("4");
        Notification::NotificationDataVOPtr alert =
            row.teamRadioAlert ? Notification::NotificationDataVOPtr(radio) : std::make_shared<Notification::NotificationDataVO>();
        Send(Notification::CurrentAlertChangedMessage::InstanceOf()->SetAlert(alert));
        // With a plain alert `radio` is never sent, so in those rows the request count is what
        // shows that nothing started.
        EXPECT_EQ(model->SelectedTeamRadio() == radio, row.selected);
        EXPECT_EQ(service->requests.size(), row.selected ? 1u : 0u);
        EXPECT_EQ(radio->GetPlayingState(), row.selected ? PlayingState::Loading : PlayingState::Stopped);
    }
}

// Pausing the clock pauses a playing capture, and starting it resumes a paused one. Scrubbing
// stops and deselects, while Buffering leaves playback as it was.
TEST_F(TeamRadioPlaybackTest, PlaybackFollowsTheClockAndScrubbingDropsIt) {
    struct Row {
        PlayingState from;
        PlayState clockState;
        PlayingState to;
        bool stillSelected;
    } rows[] = {
        {PlayingState::Playing, PlayState::Paused, PlayingState::Paused, true},
        {PlayingState::Paused, PlayState::Playing, PlayingState::Playing, true},
        {PlayingState::Stopped, PlayState::Playing, PlayingState::Stopped, true}, // only a paused one resumes
        {PlayingState::Playing, PlayState::Scrubbing, PlayingState::Stopped, false},
        {PlayingState::Paused, PlayState::Scrubbing, PlayingState::Stopped, false},
        {PlayingState::Playing, PlayState::Buffering, PlayingState::Playing, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.from)) + " clock " +
                     std::to_string(static_cast<int>(row.clockState)));
        // The clock first gets a state other than the row's, so that the later call is a real
        // change. For the row Paused to Playing it starts paused, the capture is played and paused
        // on it, and starting the clock then resumes the capture.
        clock->SetPlayState(row.clockState == PlayState::Playing ? PlayState::Paused : PlayState::Playing);
        auto item = Capture("81");
        Into(item, row.from, true);
        clock->SetPlayState(row.clockState);
        EXPECT_EQ(item->GetPlayingState(), row.to);
        EXPECT_EQ(model->SelectedTeamRadio() == item, row.stillSelected);
        // Deselected so that resetting the clock for the next row finds no capture to act on.
        Send(SelectTeamRadioMessage::InstanceOf()->SetTeamRadio(nullptr));
    }
}

TEST_F(TeamRadioPlaybackTest, SwitchingTheSelectionStopsTheOldCaptureAndRewindsTheNew) {
    auto first = Capture("1"), second = Capture("2");
    Into(first, PlayingState::Playing, true);
    // Lets the first capture play for a while, so that the zero progress expected below shows a
    // rewind and not merely a start value.
    Frames(15);
    // The new capture holds a clip and could play at once; being selected must still leave it
    // Stopped.
    second->SetClip(clip);
    second->SetPlayingState(PlayingState::Paused); // left paused by an older selection
    second->SetPlayProgress(1.5f);
    Send(SelectTeamRadioMessage::InstanceOf()->SetTeamRadio(second));
    EXPECT_EQ(first->GetPlayingState(), PlayingState::Stopped);
    EXPECT_FLOAT_EQ(first->PlayProgress(), 0);
    EXPECT_EQ(second->GetPlayingState(), PlayingState::Stopped);
    EXPECT_FLOAT_EQ(second->PlayProgress(), 0);
    Frames(5);
    EXPECT_FLOAT_EQ(first->PlayProgress(), 0); // the old routine is gone
}

TEST_F(TeamRadioPlaybackTest, SeeksPassAsFractionsAndABadValueIsLogged) {
    auto item = Capture("3");
    Into(item, PlayingState::Playing, true);
    // The value must hold exactly a float, as std::any_cast converts nothing; 0.5 stands for half
    // of the clip.
    Control(PlaybackControl::Seek, 0.5f);
    EXPECT_EQ(item->SeekPosition(), std::optional<float>(0.5f));
    // No player exists in this test, so the report that a seek has been carried out is sent by
    // hand. Until it comes, the position stays on the capture.
    Send(TeamRadioSeekCompleteMessage::InstanceOf());
    EXPECT_EQ(item->SeekPosition(), std::nullopt);
    Control(PlaybackControl::Seek, std::string("half"));
    EXPECT_EQ(item->SeekPosition(), std::nullopt);
    // The failed cast is logged once, does not reach the sender, and leaves no seek position
    // behind.
    EXPECT_EQ(CountLogged(engine::LogType::Error, "any_cast"), 1);

    Send(SelectTeamRadioMessage::InstanceOf()->SetTeamRadio(nullptr));
    Control(PlaybackControl::Play); // nothing selected: the controls do nothing
    // Called directly, loading without a selection logs an error. The count of 1 also shows that
    // the Play message before it logged none.
    controller->LoadAndPlayClip();
    EXPECT_EQ(CountLogged(engine::LogType::Error, "Cannot load Team Radio clip. Can't build clip URL."), 1);
}

TEST_F(TeamRadioPlaybackTest, TheVolumeFollowsTheSliderUnlessMutedAndReachesThePlayer) {
    EXPECT_FLOAT_EQ(model->Volume(), 0.6f); // from the settings at the start
    JournalOutput* output = nullptr;
    TeamRadioPlayer* player = nullptr;
    {
        // Waking is held back until the scope closes, so the player does not wake before its
        // output is on the same object.
        engine::ConstructionScope scope;
        auto& object = engine::GameObject::Create("TeamRadioPlayer", &context->gameObject());
        output = &object.AddComponent<JournalOutput>();
        player = &object.AddComponent<TeamRadioPlayer>();
    }
    Frames(1);
    EXPECT_FLOAT_EQ(output->volume, 0.6f);

    // The steps build on each other, so their order matters. The slider gives 0.3, muting gives 0,
    // moving the slider to 0.9 while muted keeps 0, and unmuting gives 0.9: the latest slider
    // value, not the one from before the mute.
    struct Step {
        std::optional<float> slider;
        std::optional<bool> muted;
        float volume;
    } steps[] = {{0.3f, {}, 0.3f}, {{}, true, 0}, {0.9f, {}, 0}, {{}, false, 0.9f}};
    for (const auto& step : steps) {
        if (step.slider) settings->SetTeamRadioVolume(*step.slider);
        if (step.muted) settings->SetAudioMuted(*step.muted);
        EXPECT_FLOAT_EQ(model->Volume(), step.volume);
        // No frame runs between the change and this check, so the new volume must reach the output
        // within the setter's call.
        EXPECT_FLOAT_EQ(output->volume, step.volume);
    }

    // The player sounds the selection; its seek report clears the seek.
    auto item = Capture("10");
    Into(item, PlayingState::Playing, true);
    EXPECT_EQ(player->Data(), item);
    EXPECT_EQ(output->calls.back(), "Play");
    // With a player present the seek is carried out and reported within this call, which is why
    // the position is already empty on the next line.
    Control(PlaybackControl::Seek, 0.25f);
    EXPECT_EQ(item->SeekPosition(), std::nullopt);
    EXPECT_EQ(output->calls.back(), "Seek 0.250000 0");
}

} // namespace
