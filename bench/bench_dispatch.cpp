// Cost of one synchronous send: a notification heard by ten handlers, and a request run by one command.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PlayerLoop.h"
#include "framework/Framework.h"
#include "framework/commands/SimpleCommand.h"
#include "framework/contexts/Context.h"
#include "framework/messages/IMessageExtensions.h"
#include "framework/mvc/Controller.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace Velloch;
using namespace Framework;
using namespace Contexts;
using namespace Messaging;
using namespace Commands;

// Times SendUsing on a context that has ten configured listeners and one mapped command. A Tick
// reaches Hear on each Listener, while a Work request runs Worker through the mapping made in
// BenchContext. Each benchmark builds its own Fixture and sends one message object over and over,
// so neither setup nor message creation is timed.
struct Tick : Message {
    int Value = 1;
};
struct Work : CommandRequest {};

class Listener : public Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(Hear))

public:
    void Hear(const Tick& tick) { sum += tick.Value; }
    long sum = 0;
};

class Worker : public SimpleCommand {
public:
    // Reports its result at once, so the measured time is that of the dispatch and not of any
    // work.
    void Execute() override { Result(); }
};

class BenchContext : public Context {
public:
    Context& MapCommands() override {
        Context::MapCommands();
        MapCommand<Work, Worker>();
        return *this;
    }
};

struct Fixture {
    Fixture() {
        // Silences logging so that writing text does not count towards a send.
        previous = engine::Log::SetHandler([](engine::LogType, const std::string&) {});
        context = &engine::GameObject::Create("Bench").AddComponent<BenchContext>();
        for (int i = 0; i < 10; ++i) {
            listeners.push_back(std::make_shared<Listener>());
            context->ConfigureInstance(listeners.back());
        }
    }
    ~Fixture() {
        // Runs before the members are destroyed, so the loop and the listeners still exist while
        // the context goes down. The log handler is restored last, which keeps the teardown quiet
        // too.
        engine::Object::DestroyImmediate(&context->gameObject());
        engine::Log::SetHandler(previous);
    }
    engine::PlayerLoop loop{engine::PlayerLoop::Mode::Test};
    engine::LogHandler previous;
    BenchContext* context = nullptr;
    std::vector<std::shared_ptr<Listener>> listeners;
};

void BM_NotificationToTenHandlers(benchmark::State& state) {
    Fixture fixture;
    MessageDispatcher dispatcher = fixture.context->GetMessageDispatcher();
    auto tick = std::make_shared<Tick>();
    for (auto _ : state)
        SendUsing(tick, dispatcher);
    benchmark::DoNotOptimize(fixture.listeners.front()->sum);
    // Counts handler calls, not sends: 1,000 sends are 10,000 items.
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_NotificationToTenHandlers);

void BM_RequestToOneCommand(benchmark::State& state) {
    Fixture fixture;
    MessageDispatcher dispatcher = fixture.context->GetMessageDispatcher();
    auto work = std::make_shared<Work>();
    // Triggers a release at 256, 512 and so on. It runs inside the timed loop, so its cost is
    // spread over 256 sends.
    long sent = 0;
    for (auto _ : state) {
        SendUsing(work, dispatcher);
        // Ended plain commands are released with the next frame's completions.
        if (++sent % 256 == 0) engine::MainThread::RunPending();
    }
}
BENCHMARK(BM_RequestToOneCommand);

} // namespace

BENCHMARK_MAIN();
