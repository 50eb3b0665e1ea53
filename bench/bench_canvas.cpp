// The canvas's own costs on the timing grid (22 rows of 14 cells: 330 graphics): the event system's
// frame with the pointer still and moving over it, marking 16,000 layout roots, a resize of the
// grid's layout, and the heap allocations of a warm frame.
#include "bench/CountAllocations.h"
#include "engine/canvas/BaseInput.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Display.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <vector>

using namespace engine;

namespace {

// Builds a canvas scene for each benchmark run and times one kind of work on it. Grid owns the
// player loop, the headless display and a scripted pointer, and steps one frame at the end of its
// constructor, before timing starts. The pointer benchmarks then call the event system's Process
// directly, the resize one changes the grid's right offset and forces a canvas update, and the
// allocation one steps whole frames. The layout root benchmark uses a larger flat scene of its
// own.
constexpr int Rows = 22, Columns = 14;

// No button is ever down and nothing scrolls, so the event system only has hovering to deal with.
// A benchmark moves the pointer by writing position.
struct Pointer : BaseInput {
    Vector2 position{300, 400};
    Vector2 mousePosition() const override { return position; }
    bool mousePresent() const override { return true; }
    bool GetMouseButtonDown(int) const override { return false; }
    bool GetMouseButtonUp(int) const override { return false; }
    bool GetMouseButton(int) const override { return false; }
    Vector2 mouseScrollDelta() const override { return {}; }
};

struct Grid {
    // Declared first, so the loop exists before the constructor body creates any object and is
    // destroyed after the other members.
    PlayerLoop loop{PlayerLoop::Mode::Test};
    std::unique_ptr<Display> display = Display::Open({.headless = true, .width = 1280, .height = 720});
    std::shared_ptr<Pointer> pointer = std::make_shared<Pointer>();
    EventSystem* events = nullptr;
    RectTransform* gridRect = nullptr;

    Grid() {
        GameObject& root = GameObject::Create("Canvas");
        root.AddComponent<Canvas>();
        GameObject& grid = GameObject::Create("Grid", &root);
        gridRect = &RectOf(grid);
        gridRect->SetAnchors({0, 0}, {1, 1});
        gridRect->SetSizeDelta({0, 0});
        gridRect->SetOffsetMin({0, 40});
        // The anchors span the whole parent, so the offsets act as margins: 40 at the bottom and
        // 420 at the right.
        gridRect->SetOffsetMax({-420, 0});
        auto& column = grid.AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(2);
        // Rows are not stretched to fill the column. 22 rows of 28 with 21 gaps of 2 ask for 616 +
        // 42 = 658 units.
        column.SetChildForceExpandHeight(false);
        for (int r = 0; r < Rows; ++r) {
            GameObject& row = GameObject::Create("Row", &grid);
            RectOf(row);
            row.AddComponent<LayoutElement>().SetPreferredHeight(28);
            // The row's own background counts as a graphic too: 22 rows + 22 * 14 cells = 330.
            row.AddComponent<Image>().SetColor({0.1f, 0.1f, 0.14f, 1});
            row.AddComponent<HorizontalLayoutGroup>().SetPadding({6, 6, 0, 0});
            for (int c = 0; c < Columns; ++c) {
                GameObject& cell = GameObject::Create("Cell", &row);
                RectOf(cell);
                cell.AddComponent<Image>().SetColor({0.2f, 0.2f, 0.25f, 1});
            }
        }
        GameObject& system = GameObject::Create("EventSystem");
        events = &system.AddComponent<EventSystem>();
        events->SetInput(pointer);
        loop.Step(1.0 / 30);
    }
};

void BM_EventSystemPointerStill(benchmark::State& state) {
    Grid grid;
    for (auto _ : state)
        grid.events->Process();
}
BENCHMARK(BM_EventSystemPointerStill)->Unit(benchmark::kMicrosecond);

void BM_EventSystemPointerMoving(benchmark::State& state) {
    Grid grid;
    float x = 0;
    for (auto _ : state) {
        // Runs 7, 14 and so on up to 854, the first value above 850, then restarts at 0. At 854
        // the y below is 100 + 512.4 = 612.4, so the path is a diagonal across many rows and
        // cells.
        x = x > 850 ? 0 : x + 7;
        grid.pointer->position = {x, 100 + x * 0.6f};
        grid.events->Process();
    }
}
BENCHMARK(BM_EventSystemPointerMoving)->Unit(benchmark::kMicrosecond);

// 16,000 layout roots marked once each, then marked again (already pending).
void BM_MarkLayoutRoots(benchmark::State& state) {
    PlayerLoop loop{PlayerLoop::Mode::Test};
    auto display = Display::Open({.headless = true, .width = 1280, .height = 720});
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    std::vector<RectTransform*> rects;
    for (int i = 0; i < 16000; ++i) {
        auto& object = GameObject::Create("Fitted", &root);
        object.AddComponent<ContentSizeFitter>();
        rects.push_back(&RectOf(object));
    }
    loop.Step(1.0 / 30);
    for (auto _ : state) {
        // One iteration makes 32,000 calls, and the reported time covers both passes together.
        for (RectTransform* rect : rects)
            LayoutRebuilder::MarkLayoutForRebuild(*rect);
        for (RectTransform* rect : rects)
            LayoutRebuilder::MarkLayoutForRebuild(*rect);
        state.PauseTiming();
        // Clears the pending roots so that the next iteration's first pass marks them afresh;
        // without it only the first iteration would measure new marks. The clock is stopped
        // because the rebuild is not what is measured.
        LayoutRebuilder::RebuildPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MarkLayoutRoots)->Unit(benchmark::kMillisecond);

// The grid resized every frame: the layout step alone.
void BM_GridResizeLayout(benchmark::State& state) {
    Grid grid;
    float width = 0;
    for (auto _ : state) {
        // Cycles through 10 to 210 and back to 0, so the right offset differs from the previous
        // one in each iteration and a resize is always due.
        width = width > 200 ? 0 : width + 10;
        grid.gridRect->SetOffsetMax({-420 + width, 0});
        Canvas::ForceUpdateCanvases();
    }
}
BENCHMARK(BM_GridResizeLayout)->Unit(benchmark::kMicrosecond);

// Whole frames of the grid under a still pointer (event system, layout groups' checks, drawing).
void BM_WarmFrameAllocations(benchmark::State& state) {
    Grid grid;
    // Thirty untimed frames let one-off allocations happen before the counter is read.
    for (int i = 0; i < 30; ++i)
        grid.loop.Step(1.0 / 30);
    const std::uint64_t before = allocations.load();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        grid.loop.Step(1.0 / 30);
        ++frames;
    }
    // The cast comes before the division, so a fractional average survives: 15 allocations over 10
    // frames give 1.5.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / frames;
}
BENCHMARK(BM_WarmFrameAllocations)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
