// What only the main thread may do stops the process when another thread tries it (test-mode loops check).
#include "ContextTestSupport.h"

#include <thread>

namespace frameworktest {
namespace {

struct Note : Message {};

void OnAnotherThread(const std::function<void()>& action) {
    std::thread(action).join();
}

using MainThreadDeathTest = FrameworkTest;

TEST_F(MainThreadDeathTest, MainThreadOnlyCallsFromAnotherThreadStopTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestContext& root = MakeContext("Root");
    MessageDispatcher dispatcher = root.GetMessageDispatcher();
    engine::GameObject& object = engine::GameObject::Create("Made here");
    struct Case {
        const char* name;
        std::function<void()> action;
        const char* line;
    } cases[] = {
        {"gateway send", [] { MessagingUtil::SendMessageToGateways(std::make_shared<Note>()); },
         "Sending a message to the gateways called off the main thread"},
        {"context delivery", [&] { dispatcher(std::make_shared<Note>()); },
         "Delivering a message to a context called off the main thread"},
        {"creation", [] { engine::GameObject::Create("Made there"); },
         "Creating an engine object called off the main thread"},
        {"destruction", [&] { engine::Object::DestroyImmediate(&object); },
         "Destroying an engine object called off the main thread"},
    };
    for (const Case& c : cases)
        EXPECT_DEATH(OnAnotherThread(c.action), c.line) << c.name;
    // The same calls on the main thread are fine.
    dispatcher(std::make_shared<Note>());
    engine::Object::DestroyImmediate(&object);
}

} // namespace
} // namespace frameworktest
