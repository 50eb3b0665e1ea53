// Shared pieces of the framework tests: a test-mode loop with captured log lines, a context whose mapping
// steps a test fills in, and a small journal that handlers and commands write to.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "framework/Framework.h"
#include "framework/Velloch.h"
#include "framework/commands/CommandController.h"
#include "framework/contexts/Context.h"
#include "framework/injection/Injector.h"
#include "framework/messages/Gateway.h"
#include "framework/messages/IMessageExtensions.h"
#include "framework/messages/MessageQueue.h"
#include "framework/mvc/Controller.h"
#include "tests/support/LogCapture.h"

#include <chrono>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace frameworktest {

using namespace Velloch;
using namespace Framework;
using namespace Contexts;
using namespace Messaging;
using namespace Commands;

using Journal = std::vector<std::string>;

// A context whose three mapping steps run what the test set before it woke.
class TestContext : public Context {
public:
    std::function<void(TestContext&)> singletons, prototypes, commands;
    bool mapQueue = true; // root contexts map the queue every Controller asks for
    int begins = 0;

    Context& MapSingletons() override {
        Context::MapSingletons();
        if (mapQueue && !Parent()) MapSingleton<MessageQueue>();
        if (singletons) singletons(*this);
        return *this;
    }
    Context& MapPrototypes() override {
        Context::MapPrototypes();
        if (prototypes) prototypes(*this);
        return *this;
    }
    Context& MapCommands() override {
        Context::MapCommands();
        if (commands) commands(*this);
        return *this;
    }
    void Begin() override {
        ++begins;
        Context::Begin();
    }
};

class FrameworkTest : public ::testing::Test {
protected:
    void TearDown() override {
        loop.reset(); // destroys every object while the log is still captured
    }

    // A context on a new object (below `parent` when given); `setup` runs before it wakes.
    template <class C = TestContext>
    C& MakeContext(const std::string& name, engine::GameObject* parent = nullptr) {
        return MakeContext<C>(name, parent, [](C&) {});
    }
    template <class C = TestContext, class Setup>
    C& MakeContext(const std::string& name, engine::GameObject* parent, Setup&& setup) {
        C* context = nullptr;
        {
            engine::ConstructionScope scope;
            context = &engine::GameObject::Create(name, parent).AddComponent<C>();
            setup(*context);
        }
        return *context;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            loop->Step(1.0 / 30);
    }
    // Steps frames, with real time for transfers, until `done` (at most five seconds).
    template <class Done> bool RunUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    int CountLogged(engine::LogType type, const std::string& part) const { return log.Count(type, part); }
    std::vector<std::string> Lines(engine::LogType type) const { return log.Texts(type); }

    testsupport::LogCapture log;
    std::vector<testsupport::LogCapture::Line>& logs = log.lines;
    std::optional<engine::PlayerLoop> loop{std::in_place, engine::PlayerLoop::Mode::Test};
};

} // namespace frameworktest
