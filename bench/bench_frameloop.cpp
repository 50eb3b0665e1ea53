// Cost of one frame of the player loop with many components updating (and, separately, many routines
// resuming each frame).
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Routine.h"

#include <benchmark/benchmark.h>

namespace {

// Steps an engine::PlayerLoop in its Test mode over a flat tree: one root with as many children as
// the benchmark's argument, each child carrying one component. The two benchmarks differ in what a
// child costs per frame, two virtual overrides in the one and a coroutine resumption in the other.
// Both step the loop once before timing starts, which keeps the first frame's work out of the
// figure.
class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { benchmark::DoNotOptimize(updates); }
};

class Ticker : public engine::Component {
public:
    int ticks = 0;
    engine::Routine Tick() {
        while (true) {
            // The wait comes before the increment, so ticks counts resumptions and not the start
            // of the routine.
            co_await engine::NextFrame();
            ++ticks;
        }
    }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    engine::PlayerLoop loop(engine::PlayerLoop::Mode::Test);
    const auto count = state.range(0);
    auto& root = engine::GameObject::Create("Root");
    for (int64_t i = 0; i < count; ++i)
        engine::GameObject::Create("Item", &root).AddComponent<Counter>();
    loop.Step(1.0 / 30);
    for (auto _ : state)
        loop.Step(1.0 / 30);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRoutinesWaitingForTheNextFrame(benchmark::State& state) {
    engine::PlayerLoop loop(engine::PlayerLoop::Mode::Test);
    const auto count = state.range(0);
    auto& root = engine::GameObject::Create("Root");
    for (int64_t i = 0; i < count; ++i) {
        auto& ticker = engine::GameObject::Create("Item", &root).AddComponent<Ticker>();
        ticker.StartRoutine(ticker.Tick());
    }
    loop.Step(1.0 / 30);
    for (auto _ : state)
        loop.Step(1.0 / 30);
    // An item is one routine resumed in one frame: 1000 items per iteration with the registered
    // argument.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRoutinesWaitingForTheNextFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
