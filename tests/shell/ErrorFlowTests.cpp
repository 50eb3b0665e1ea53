// The error flow in the running module: a recoverable error that recovers, one that turns fatal with
// its own keys, fatal errors showing the error scene, and reloading the session after one.
#include "engine/scene/SceneManager.h"
#include "framework/Framework.h"
#include "shell/common/ErrorMessages.h"
#include "shell/error/ErrorFlow.h"
#include "shell/error/ReloadSessionCommand.h"
#include "tests/shell/ShellHostFixture.h"

#include <optional>

namespace {

using shelltest::ShellHostTest;
using namespace Korvane;

// Results are read from outside the module: the active scene's name, the view model's keys and the
// number of matching log lines. Log counts grow through a test, so a check either expects a
// running total or subtracts a count taken earlier.
class ErrorFlowTest : public ShellHostTest {
protected:
    void SetUp() override {
        ShellHostTest::SetUp();
        Run(3);
    }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().name(); }
    std::shared_ptr<ErrorViewModel> Model() { return Context().Get<ErrorViewModel>(); }
    // Simulated seconds until done, at most a minute.
    template <class Done> bool RunUntil(Done done) {
        // The condition is tested before a second is spent, so one that already holds costs no
        // time. The closing call tests it once more, so an outcome reached in the sixtieth second
        // still counts.
        for (int second = 0; second < 60 && !done(); ++second)
            Run(1);
        return done();
    }
    // Sends a reload; answers 1 for a result, 0 for a failure, -1 while none came.
    std::shared_ptr<int> Reload() {
        // Shared because both responders keep a copy of the pointer and may run after this
        // function has returned.
        auto answer = std::make_shared<int>(-1);
        auto request = ReloadSessionCommandRequest::InstanceOf();
        request->SetResponder([answer](const auto&) { *answer = 1; }, [answer](const auto&) { *answer = 0; });
        Messaging::SendUsing(request, Context().GetMessageDispatcher());
        return answer;
    }
};

TEST_F(ErrorFlowTest, ARecoverableErrorRecoversOrTurnsFatalWithItsKeys) {
    struct Case {
        const char* name;
        // Three states are needed: a retry that succeeds, one that fails, and a message that
        // carries no retry function.
        std::optional<bool> retry; // none: no retry function
        bool recovers;
    } cases[] = {
        {"retry answers true", true, true},
        {"retry answers false", false, false},
        {"no retry", std::nullopt, false},
    };
    for (const Case& c : cases) {
        // The cases share one module and its log, so each takes its own starting counts and
        // compares differences.
        const int recoveredBefore = Logged("Woo, we recovered from an error ... apparently ...");
        const int errorScenesBefore = Logged("Load() sceneName=Error");
        int retries = 0;
        auto message = RecoverableErrorMessage::InstanceOf();
        message->SetTitleKey(std::string("Title.") + c.name)->SetMessageKey(std::string("Message.") + c.name);
        // The comma expression counts the call and then gives the fixed answer. The counter is
        // captured by reference and must outlive the run below, so both stay within one loop pass.
        if (c.retry) message->SetRetry([&retries, answer = *c.retry] { return ++retries, answer; });
        Send(message);
        Run(1.5);
        // A false answer is not asked for again: one call, then the error turns fatal.
        EXPECT_EQ(retries, c.retry ? 1 : 0) << c.name;
        EXPECT_EQ(Logged("Woo, we recovered from an error ... apparently ...") - recoveredBefore,
                  c.recovers ? 1 : 0)
            << c.name;
        EXPECT_EQ(Logged("Load() sceneName=Error") - errorScenesBefore, c.recovers ? 0 : 1) << c.name;
        if (c.recovers) continue;
        EXPECT_EQ(Scene(), "Error") << c.name;
        // The keys contain the case name, so keys left over from the preceding fatal case would
        // not match.
        EXPECT_EQ(Model()->TitleKey(), std::string("Title.") + c.name) << "the fatal error keeps the keys";
        EXPECT_EQ(Model()->MessageKey(), std::string("Message.") + c.name);
    }
}

TEST_F(ErrorFlowTest, AFatalErrorShowsTheErrorSceneWithTheGenericKeys) {
    std::vector<std::string> titles;
    // The listener is attached before the first error, so the change to the generic title is
    // counted.
    Model()->OnTitleChanged.AddListener([&](const std::string& key) { titles.push_back(key); });
    Send(FatalErrorMessage::InstanceOf());
    Run(1.5);
    EXPECT_EQ(Scene(), "Error");
    EXPECT_EQ(Model()->TitleKey(), "Error.Generic.Title");
    EXPECT_EQ(Model()->MessageKey(), "Error.Generic.Message");

    Send(FatalErrorMessage::InstanceOf());
    Run(1.5);
    EXPECT_EQ(titles.size(), 1u) << "the same keys raise no second change";
    EXPECT_EQ(Logged("Load() sceneName=Error"), 2) << "the scene is loaded again";
}

TEST_F(ErrorFlowTest, AReloadLaunchesTheSessionAgainAndFailsWithoutOne) {
    // The answer is read with no frame run in between, so the failure has to arrive while the
    // request is being sent.
    EXPECT_EQ(*Reload(), 0) << "nothing was launched";
    EXPECT_EQ(Logged("no session to reload"), 1);

    ASSERT_EQ(Call("LaunchReplayMode", R"({"CdnBaseUrl":"http://127.0.0.1:1/x/"})"), TIMING_OK);
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Error"; }))
        << "the refused session ends on the error screen";
    EXPECT_EQ(Logged("downloading session info from replay 0 0"), 1);

    Reload();
    // The error scene is already active here, so waiting for its name would succeed at once; the
    // second load is the sign that the reload ran and failed again.
    ASSERT_TRUE(RunUntil([&] { return Logged("Load() sceneName=Error") == 2; }));
    EXPECT_EQ(Logged("downloading session info from replay 0 0"), 2) << "the same session started again";
    EXPECT_EQ(Session()->ShellSessionInfo()->CdnBaseUrl, "http://127.0.0.1:1/x/");
    EXPECT_EQ(Model()->TitleKey(), "Error.Generic.Title");
    EXPECT_EQ(Model()->MessageKey(), "Error.Generic.Message");
}

} // namespace
