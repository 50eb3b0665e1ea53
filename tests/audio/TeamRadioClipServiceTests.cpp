// The team-radio clip download over loopback HTTP: a decoded clip, or a fault with the request's error
// text for a missing file, bytes that are no audio, and a server that never answers in time.
#include "audio/AudioTestSupport.h"
#include "engine/audio/AudioClipRequest.h"
#include "framework/contexts/IRunner.h"
#include "framework/network/Responder.h"
#include "playback/teamradio/TeamRadioClipService.h"

using namespace engine;
using namespace audiotest;
using Korvane::TeamRadio::TeamRadioClipService;

namespace {

// Lets the service start and stop its routines on an engine component, so they advance when the
// test steps the loop.
class ComponentRunner : public Component, public Quillory::Velloch::Framework::Contexts::IRunner {
public:
    RoutineHandle RunThread(Routine routine) override { return StartRoutine(std::move(routine)); }
    void StopThread(const RoutineHandle& routine) override { StopRoutine(routine); }
};

// The same download with a short time-out, so a stalled server fails within the test.
class QuickClipService : public TeamRadioClipService {
protected:
    // Replaces only the creation of the request; the rest of the service's download path runs as
    // inherited.
    std::shared_ptr<AudioClipRequest> RequestClip(const std::string& url) override {
        return AudioClipRequest::Get(url, AudioType::MPEG, 0.5);
    }
};

class TeamRadioClipServiceTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The service runs its work on this runner, so it has to be set before the first Download.
        // Each test gets a new component.
        service.Runner = &GameObject::Create("Runner").AddComponent<ComponentRunner>();
    }
    // The done flag marks that a callback ran, which tells an answer without a clip from no answer
    // yet. A result fills the clip and a fault fills the text.
    struct Answer {
        bool done = false;
        std::shared_ptr<AudioClip> clip;
        std::optional<std::string> fault;
    };
    // Turns the callback interface into a plain return value by stepping frames until one of the
    // two callbacks has run. They write to the local answer by reference, so the wait has to come
    // before the return.
    Answer Download(const std::string& path) {
        Answer answer;
        service.GetTeamRadioClip(server->Url(path), Quillory::Sprigo::Network::Responder::InstanceOf(
                                                        [&](const std::any& result) {
                                                            // The cast throws unless the payload has exactly
                                                            // this type, so the test also pins down what the
                                                            // service passes: a shared clip pointer here, a
                                                            // string for a fault.
                                                            answer.clip = std::any_cast<std::shared_ptr<AudioClip>>(result);
                                                            answer.done = true;
                                                        },
                                                        [&](const std::any& fault) {
                                                            answer.fault = std::any_cast<std::string>(fault);
                                                            answer.done = true;
                                                        }));
        EXPECT_TRUE(RunUntil([&] { return answer.done; }));
        return answer;
    }
    QuickClipService service;
};

TEST_F(TeamRadioClipServiceTest, AClipArrivesDecodedOrTheFaultSaysWhy) {
    const Answer clip = Download("clip.mp3");
    ASSERT_TRUE(clip.clip);
    EXPECT_EQ(clip.clip->loadState(), AudioDataLoadState::Loaded);
    EXPECT_NEAR(clip.clip->length(), 2, 0.1);
    EXPECT_FALSE(clip.fault);

    const Answer missing = Download("missing.mp3");
    EXPECT_FALSE(missing.clip);
    // Comparing with an optional makes a missing fault fail the check too, without dereferencing
    // it.
    EXPECT_EQ(missing.fault, std::optional<std::string>("HTTP 404"));

    // The bytes arrive but cannot be decoded. The service answers with a fault here, where the
    // bare request would still hand out a clip in the Failed state.
    const Answer bad = Download("bad.mp3");
    EXPECT_FALSE(bad.clip);
    ASSERT_TRUE(bad.fault);
    EXPECT_FALSE(bad.fault->empty());
    EXPECT_EQ(log.Count(LogType::Error, "Failed to load clip Failed"), 1);

    // The prefix covers stalled.mp3. The 0.5 s time-out of the request ends it long before the
    // default 30 s bound of RunUntil.
    server->StallOn("stalled");
    const Answer late = Download("stalled.mp3");
    EXPECT_FALSE(late.clip);
    ASSERT_TRUE(late.fault);
    EXPECT_FALSE(late.fault->empty());
}

} // namespace
