/*
 * Checks clip loading and playback by fetching generated media over loopback HTTP while the
 * fixture steps the engine loop in real time. A request goes through Download, which steps frames
 * until it has finished; Clip adds the expectation that it succeeded and hands over the decoded
 * clip for a source to play. The playback test depends on the order of its steps, since each one
 * starts from the position the previous one left. The failure tests separate a request that yields
 * no clip from one that yields a clip whose loading failed.
 */
#include "audio/AudioTestSupport.h"
#include "engine/audio/AudioClipRequest.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

using namespace engine;
using namespace audiotest;

namespace {

class AudioSourceTest : public AudioTest {
protected:
    // Waits two seconds longer than the request's own time-out, so a stalled server ends as a
    // failed request and not as a failed wait: 0.5 s gives a limit of 2.5 s. A failed request is
    // returned as well, for the caller to inspect.
    std::shared_ptr<AudioClipRequest> Download(const std::string& url, double timeout = 5) {
        auto request = AudioClipRequest::Get(url, AudioType::MPEG, timeout);
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); }, timeout + 2)) << url;
        return request;
    }
    std::shared_ptr<AudioClip> Clip(const std::string& path) {
        auto request = Download(server->Url(path));
        EXPECT_TRUE(request->Succeeded()) << path << ": " << request->error();
        return request->clip();
    }
};

TEST_F(AudioSourceTest, WavOggAndMp3ClipsDecodeWithTheirLength) {
    for (const char* path : {"tone.wav", "tone.ogg", "clip.mp3"}) {
        auto clip = Clip(path);
        // Clip only records a failure and carries on, so a null clip has to end the test here,
        // before it is dereferenced.
        ASSERT_TRUE(clip) << path;
        EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded) << path;
        EXPECT_NEAR(clip->length(), 2.0f, 0.1f) << path;
        EXPECT_EQ(clip->name(), path);
    }
}

TEST_F(AudioSourceTest, PositionAdvancesUnderTheDummyDriverWithPauseAndSeek) {
    auto& source = GameObject::Create("Radio").AddComponent<AudioSource>();
    source.SetClip(Clip("clip.mp3"));
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    ASSERT_TRUE(RunUntil([&] { return source.time() >= 0.4f; }));
    EXPECT_EQ(AudioDevice::driver(), "dummy");

    source.Pause();
    const float held = source.time();
    RunFor(0.3);
    EXPECT_FALSE(source.isPlaying());
    // 0.03 s is a tenth of the 0.3 s waited, so a position that kept running would miss it.
    EXPECT_NEAR(source.time(), held, 0.03f);

    source.SetTime(1.5f);
    EXPECT_FLOAT_EQ(source.time(), 1.5f);
    source.Play();
    ASSERT_TRUE(RunUntil([&] { return source.time() >= 1.6f; }));
    ASSERT_TRUE(RunUntil([&] { return !source.isPlaying(); }));
    EXPECT_FLOAT_EQ(source.time(), 0); // at the end it rewinds
}

TEST_F(AudioSourceTest, FailedDownloadsAndCorruptFilesGiveLoadErrors) {
    // The argument is a path prefix, so "slow" covers slow.mp3. It has to be set before the
    // request goes out.
    server->StallOn("slow");
    struct Case {
        std::string url;
        double timeout;
        // Whether the request still hands out a clip: bad.mp3 arrives complete and gives a clip in
        // the Failed state, while the other cases give none.
        bool clip;
    };
    const Case cases[] = {
        {server->Url("missing.mp3"), 5, false},
        {"http://127.0.0.1:1/refused.mp3", 5, false},
        {server->Url("slow.mp3"), 0.5, false},
        {server->Url("bad.mp3"), 5, true},
    };
    for (auto& c : cases) {
        auto request = Download(c.url, c.timeout);
        EXPECT_FALSE(request->Succeeded()) << c.url;
        EXPECT_FALSE(request->error().empty()) << c.url;
        ASSERT_EQ(request->clip() != nullptr, c.clip) << c.url;
        if (c.clip) {
            EXPECT_EQ(request->clip()->loadState(), AudioDataLoadState::Failed);
        }
        EXPECT_TRUE(Logged(LogType::Warning, c.url)) << c.url;
    }
    EXPECT_EQ(Download(server->Url("missing.mp3"))->error(), "HTTP 404");
    auto& source = GameObject::Create("Radio").AddComponent<AudioSource>();
    source.SetClip(Download(server->Url("bad.mp3"))->clip());
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisposedRequestDropsItsResult) {
    auto request = AudioClipRequest::Get(server->Url("clip.mp3"), AudioType::MPEG, 5);
    request->Dispose();
    // Frames go on after the disposal so that a late result would have time to show up.
    RunFor(0.3);
    EXPECT_FALSE(request->clip());
}

} // namespace
