// A data group of 22 rows of 14 flashing cells at 1280x720, updated every frame at 30 frames a
// second: the same rows set again (the identity diff keeps every renderer), each cell's value changing
// three times a second (staggered) and a third of the cells flashing through their state's gradients.
// A second run flashes the values the cells already show (the colours alone change). Reported: the UI
// part of a frame (everything but the device drawing, measured between the layout
// and the render phases), the whole frame, and the heap allocations of a warm frame.
#include "bench/CountAllocations.h"
#include "bench/SaveFrame.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Display.h"
#include "framework/Framework.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/data/DataGroup.h"
#include "ui/flashable/FlashableComponent.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

using namespace engine;
using Korvane::Common::UI::Components::Animations::FlashableComponent;
using Korvane::Common::UI::Components::Animations::GradientAnimation;
using Korvane::Common::UI::Components::Animations::GradientAnimationPtr;
namespace Data = Quillory::Sprigo::UI::Component::Data;

namespace {

constexpr int Rows = 22, Columns = 14;

struct Car : Common::Model::VO::ValueObject {};

// One row: a strip of flashable cells.
class FlashRow : public Data::ItemRenderers::ItemRenderer {
public:
    std::vector<FlashableComponent*> cells;

protected:
    void Awake() override {
        RectOf(gameObject());
        gameObject().AddComponent<LayoutElement>().SetPreferredHeight(28);
        gameObject().AddComponent<Image>().SetColor({0.1f, 0.1f, 0.14f, 1});
        gameObject().AddComponent<HorizontalLayoutGroup>().SetPadding({6, 6, 0, 0});
        for (int c = 0; c < Columns; ++c) {
            GameObject& cell = GameObject::Create("Cell", &gameObject());
            RectOf(cell);
            auto& flashable = cell.AddComponent<FlashableComponent>();
            flashable.Background = &cell.AddComponent<Image>();
            GameObject& label = GameObject::Create("Label", &cell);
            RectOf(label).SetAnchors({0, 0}, {1, 1});
            flashable.Label = &label.AddComponent<Text>();
            flashable.Label->SetFontSize(14);
            cells.push_back(&flashable);
        }
        ItemRenderer::Awake();
    }
};

struct FlashGroup {
    PlayerLoop loop{PlayerLoop::Mode::Test};
    std::unique_ptr<Display> display = Display::Open({.headless = true, .width = 1280, .height = 720});
    Data::DataGroup* group = nullptr;
    Data::DataGroup::DataSource cars;
    std::vector<FlashRow*> rows;
    GradientAnimationPtr text = GradientAnimation::Between({177, 56, 221, 255}, {242, 243, 245, 255});
    GradientAnimationPtr background = GradientAnimation::Between({46, 51, 64, 255}, {20, 23, 29, 255});
    std::string value;
    double renderMs = 0;
    std::chrono::steady_clock::time_point renderStart;
    PlayerLoop::Hook beforeRender, afterRender;

    FlashGroup() {
        Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register(
            "Bench.FlashRow", [](GameObject& row) { row.AddComponent<FlashRow>(); });
        GameObject& root = GameObject::Create("Canvas");
        root.AddComponent<Canvas>();
        GameObject& object = GameObject::Create("Group", &root);
        auto& rect = RectOf(object);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& column = object.AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(2);
        column.SetChildForceExpandHeight(false);
        group = &object.AddComponent<Data::DataGroup>();
        group->ItemRendererFunction = [](const Data::DataGroup::ValueObjectPtr&) { return std::string("Bench.FlashRow"); };
        for (int r = 0; r < Rows; ++r) {
            auto car = std::make_shared<Car>();
            car->SetOrder(static_cast<float>(r));
            cars.push_back(car);
        }
        group->SetDataSource(cars);
        for (auto* renderer : group->ItemRenderers)
            rows.push_back(dynamic_cast<FlashRow*>(renderer));
        value.reserve(16);
        // The device's drawing runs in the render phase: stamped from the end of the layout phases to
        // the end of the render phase (hooks run after a phase's own work, in the order added).
        beforeRender = PlayerLoop::AddHook(FramePhase::PostLayout, [this] { renderStart = std::chrono::steady_clock::now(); });
        afterRender = PlayerLoop::AddHook(FramePhase::Render, [this] {
            renderMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - renderStart).count();
        });
        for (std::int64_t frame = 0; frame < 10; ++frame)
            Update(frame);
        loop.Step(1.0 / 30);
    }
    ~FlashGroup() { Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Unregister("Bench.FlashRow"); }

    // The frame's update: the rows again, every cell's value three times a second (staggered), a third
    // of the cells flashing.
    // With `newValues` off every flash shows the value the cell already has: the colours alone change.
    void Update(std::int64_t frame, bool newValues = true) {
        group->SetDataSource(cars);
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Columns; ++c) {
                const int i = r * Columns + c;
                if ((frame + i) % 10 != 0) continue;
                const std::int64_t v = ((newValues ? frame / 10 : 0) + i * 7919) % 60000;
                value.clear();
                FormatTo(value, "1:{0:D2}.{1:D3}", v / 1000 % 60, v % 1000);
                FlashableComponent* cell = rows[r]->cells[c];
                if (i % 3 == 0) {
                    cell->Flash(value, text, background, nullptr, {});
                } else {
                    cell->UpdateText(cell->Label.Get(), value);
                }
            }
        }
    }
};

void BM_FlashingGroupFrame(benchmark::State& state) {
    const bool newValues = state.range(0) != 0;
    FlashGroup group;
    std::int64_t frame = 11;
    for (int i = 0; i < 60; ++i) {
        group.Update(frame++, newValues);
        group.loop.Step(1.0 / 30);
    }
    SaveFrame(*group.display, newValues ? "FlashingGroup_values" : "FlashingGroup_colours");
    group.renderMs = 0;
    double totalMs = 0;
    const std::uint64_t before = allocations.load();
    std::uint64_t frames = 0, updateAllocations = 0;
    TraceAllocations(true);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t updating = allocations.load();
        group.Update(frame++, newValues);
        updateAllocations += allocations.load() - updating;
        group.loop.Step(1.0 / 30);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    TraceAllocations(false);
    // Read before the counters are written: each new counter is an allocation of its own.
    const std::uint64_t allocated = allocations.load() - before;
    int flashing = 0;
    for (auto* row : group.rows)
        for (auto* cell : row->cells)
            flashing += cell->IsFlashing();
    state.counters["ui_ms"] = (totalMs - group.renderMs) / static_cast<double>(frames);
    state.counters["frame_ms"] = totalMs / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    state.counters["update_allocs_per_frame"] = static_cast<double>(updateAllocations) / static_cast<double>(frames);
    state.counters["cells_flashing"] = flashing;
}
// Argument 1: the values change three times a second; 0: the same values flash again (colours only).
BENCHMARK(BM_FlashingGroupFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
