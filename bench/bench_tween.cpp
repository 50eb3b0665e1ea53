// Tween phase cost: one frame's update of 1,000 live tweens (goal: under 0.2 ms).
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace engine;

constexpr float Frame = 1.0f / 30;

// Endless yoyo tweens, so every frame moves every one of them.
void BM_TweenFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count);
    std::vector<std::shared_ptr<Tween>> tweens;
    for (std::size_t i = 0; i < count; ++i) {
        float* value = &values[i];
        auto tween = Tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f,
                                      0.5f + static_cast<float>(i % 7) * 0.1f);
        tween->SetEase(static_cast<Ease>(i % 31)).SetLoops(-1, LoopType::Yoyo);
        tweens.push_back(tween);
    }
    for (auto _ : state) {
        TweenManager::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    TweenManager::Clear();
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same number of tweens in 250 sequences of four, the form the panels' open and close use.
void BM_SequenceFrame(benchmark::State& state) {
    std::vector<float> values(1000);
    std::vector<std::shared_ptr<Sequence>> sequences;
    for (std::size_t s = 0; s < 250; ++s) {
        auto sequence = Sequence::Create();
        for (std::size_t i = 0; i < 4; ++i) {
            float* value = &values[s * 4 + i];
            sequence->Append(
                Tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.5f));
        }
        sequence->SetLoops(-1, LoopType::Yoyo);
        sequences.push_back(sequence);
    }
    for (auto _ : state) {
        TweenManager::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    TweenManager::Clear();
}
BENCHMARK(BM_SequenceFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
