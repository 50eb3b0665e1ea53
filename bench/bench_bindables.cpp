// Cost of the observable state and the deferred validation that every view leans on.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "framework/Framework.h"
#include "framework/components/InvalidatingBehaviour.h"
#include "framework/values/BindableObject.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using Common::Behaviour::InvalidatingBehaviour;
using Common::Model::VO::BindableObject;

namespace {

class Cell : public InvalidatingBehaviour {
protected:
    void CommitProperties() override {
        benchmark::DoNotOptimize(this);
        InvalidatingBehaviour::CommitProperties();
    }
};

// A holder set to a new value each time, with one listener.
void BM_BindableSetValueChanged(benchmark::State& state) {
    auto holder = BindableObject<float>::InstanceOf();
    int heard = 0;
    holder->OnValueChanged.AddListener([&](float) { ++heard; });
    float value = 0;
    for (auto _ : state)
        holder->SetValue(value += 1.0f);
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_BindableSetValueChanged);

// The common case of a feed update: the same value again, nothing raised.
void BM_BindableSetValueUnchanged(benchmark::State& state) {
    auto holder = BindableObject<std::shared_ptr<int>>::InstanceOf(std::make_shared<int>(1));
    auto same = holder->Value();
    for (auto _ : state)
        holder->SetValue(same);
}
BENCHMARK(BM_BindableSetValueUnchanged);

void BM_EventInvokeThreeListeners(benchmark::State& state) {
    engine::Event<int> event;
    int sum = 0;
    for (int i = 0; i < 3; ++i)
        event.AddListener([&](int v) { sum += v; });
    for (auto _ : state)
        event.Invoke(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventInvokeThreeListeners);

// Invalidating a component whose validation is already scheduled: flags only.
void BM_InvalidateWhilePending(benchmark::State& state) {
    engine::PlayerLoop loop{engine::PlayerLoop::Mode::Test};
    Cell& cell = engine::GameObject::Create("Cell").AddComponent<Cell>();
    for (auto _ : state)
        cell.Invalidate();
}
BENCHMARK(BM_InvalidateWhilePending);

// A frame in which every one of N cells is invalidated ten times and validated once.
void BM_FrameOfInvalidatedCells(benchmark::State& state) {
    engine::PlayerLoop loop{engine::PlayerLoop::Mode::Test};
    std::vector<Cell*> cells;
    for (int i = 0; i < state.range(0); ++i)
        cells.push_back(&engine::GameObject::Create("Cell").AddComponent<Cell>());
    loop.Step(1.0 / 30);
    for (auto _ : state) {
        for (Cell* cell : cells)
            for (int i = 0; i < 10; ++i)
                cell->Invalidate();
        loop.Step(1.0 / 30);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfInvalidatedCells)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
