// One 1280x720 timing frame in the software renderer: 22 rows of 14 timing texts (each cell changing
// three times a second, a third of them flashing between two colours), a 400x400 map render texture
// with 20 moving markers shown by a raw image, and a footer bar. Reported: the whole frame, the canvas,
// layout and text part of it (everything but the device drawing), and memory over 10,000 frames.
// Also the map page at 1080x600 with its camera turning.
#include "engine/canvas/Canvas.h"
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Transform.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <fstream>
#include <vector>

using namespace engine;

namespace {

constexpr int Rows = 22, Columns = 14, Markers = 20;

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

std::shared_ptr<Texture> Disc(int size, Color32 colour) {
    auto texture = Texture::Create(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float coverage = std::clamp(r - d, 0.0f, 1.0f);
            texture->SetPixel(x, y,
                              {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(coverage * colour.a)});
        }
    }
    texture->Apply();
    return texture;
}

struct TimingFrame {
    PlayerLoop loop{PlayerLoop::Mode::Test};
    std::unique_ptr<Display> display = Display::Open({.headless = true, .width = 1280, .height = 720});
    std::vector<Text*> cells;
    std::shared_ptr<RenderTexture> map = RenderTexture::Create(400, 400);
    std::shared_ptr<Texture> track = Disc(360, {40, 44, 56, 255});
    std::vector<std::shared_ptr<Texture>> markers;
    DrawList mapList;
    std::uint64_t mapSource = 0;

    TimingFrame() {
        GameObject& root = GameObject::Create("Canvas");
        root.AddComponent<Canvas>();
        GameObject& grid = GameObject::Create("Grid", &root);
        RectTransform& gridRect = RectOf(grid);
        gridRect.SetAnchors({0, 0}, {1, 1});
        gridRect.SetSizeDelta({0, 0});
        gridRect.SetOffsetMin({0, 40});
        gridRect.SetOffsetMax({-420, 0});
        auto& column = grid.AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(2);
        column.SetChildForceExpandHeight(false);
        for (int r = 0; r < Rows; ++r) {
            GameObject& row = GameObject::Create("Row", &grid);
            RectOf(row);
            row.AddComponent<LayoutElement>().SetPreferredHeight(28);
            row.AddComponent<Image>().SetColor(r % 2 ? Color(0.1f, 0.1f, 0.14f, 1)
                                                     : Color(0.13f, 0.13f, 0.18f, 1));
            row.AddComponent<HorizontalLayoutGroup>().SetPadding({6, 6, 0, 0});
            for (int c = 0; c < Columns; ++c) {
                GameObject& cell = GameObject::Create("Cell", &row);
                RectOf(cell);
                auto& text = cell.AddComponent<Text>();
                text.SetFont(Font::Condensed());
                text.SetFontSize(15);
                text.SetAlignment(TextAnchor::MiddleCenter);
                text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
                cells.push_back(&text);
            }
        }
        GameObject& mapObject = GameObject::Create("Map", &root);
        RectTransform& mapRect = RectOf(mapObject);
        mapRect.SetAnchors({1, 1}, {1, 1});
        mapRect.SetPivot({1, 1});
        mapRect.SetSizeDelta({400, 400});
        mapRect.SetAnchoredPosition({-10, -10});
        mapObject.AddComponent<RawImage>().SetTexture(map);
        GameObject& footer = GameObject::Create("Footer", &root);
        RectTransform& footerRect = RectOf(footer);
        footerRect.SetAnchors({0, 0}, {1, 0});
        footerRect.SetPivot({0.5f, 0});
        footerRect.SetSizeDelta({0, 36});
        footer.AddComponent<Image>().SetColor({0.05f, 0.05f, 0.08f, 1});
        GameObject& scrubber = GameObject::Create("Scrubber", &footer);
        RectTransform& scrubberRect = RectOf(scrubber);
        scrubberRect.SetAnchors({0, 0.4f}, {0.6f, 0.6f});
        scrubberRect.SetSizeDelta({0, 0});
        scrubber.AddComponent<Image>().SetColor({0.9f, 0.1f, 0.2f, 1});
        for (int i = 0; i < Markers; ++i)
            markers.push_back(Disc(16, {static_cast<std::uint8_t>(60 + i * 9), 120, 220, 255}));
        // The map camera's work: draw the markers where they are this frame into the render texture.
        mapSource = Display::AddDrawSource(0, [this](RenderDevice& device, DrawList&) {
            mapList.Clear();
            mapList.Copy(*track, track->rect(), {20, 20, 360, 360});
            const float t = Time::time();
            for (int i = 0; i < Markers; ++i) {
                const float angle = t * 0.4f + i * 0.314f;
                mapList.Copy(*markers[i], markers[i]->rect(),
                             {192 + 160 * std::cos(angle), 192 + 160 * std::sin(angle), 16, 16});
            }
            device.DrawInto(*map, mapList, Color{0.02f, 0.02f, 0.03f, 1});
        });
        UpdateCells(0);
        loop.Step(1.0 / 30);
    }
    ~TimingFrame() { Display::RemoveDrawSource(mapSource); }

    // Each cell changes three times a second (every tenth frame at 30 fps, staggered), and a third
    // of them flash between two colours.
    void UpdateCells(std::int64_t frame) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if ((frame + static_cast<std::int64_t>(i)) % 10 != 0) continue;
            const std::int64_t value = (frame / 10 + static_cast<std::int64_t>(i) * 7919) % 60000;
            cells[i]->SetText(Format("1:{0:D2}.{1:D3}", value / 1000 % 60, value % 1000));
            if (i % 3 == 0)
                cells[i]->SetColor((frame / 10) % 2 ? Color(0.7f, 0.2f, 0.9f, 1)
                                                    : Color(0.2f, 0.9f, 0.3f, 1));
        }
    }
};

void BM_TimingFrame(benchmark::State& state) {
    TimingFrame frame;
    std::int64_t n = 1;
    for (auto _ : state) {
        frame.UpdateCells(n++);
        frame.loop.Step(1.0 / 30);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimingFrame)->Unit(benchmark::kMillisecond);

// The same frame without the device: cell updates, the layout step and building the draw list
// (text layout and rasterising included).
void BM_TimingFrameCanvasLayoutText(benchmark::State& state) {
    TimingFrame frame;
    DrawList list;
    std::int64_t n = 1;
    for (auto _ : state) {
        frame.UpdateCells(n++);
        Canvas::ForceUpdateCanvases();
        list.Clear();
        for (Canvas* canvas : Canvas::ScreenCanvases())
            canvas->BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.counters["draws"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_TimingFrameCanvasLayoutText)->Unit(benchmark::kMillisecond);

// Resident memory after 10,000 frames against after the first 1,000 (warm caches).
void BM_TimingFrameMemory(benchmark::State& state) {
    for (auto _ : state) {
        TimingFrame frame;
        std::int64_t n = 1;
        for (; n <= 1000; ++n) {
            frame.UpdateCells(n);
            frame.loop.Step(1.0 / 30);
        }
        const long warm = ResidentKilobytes();
        for (; n <= 10000; ++n) {
            frame.UpdateCells(n);
            frame.loop.Step(1.0 / 30);
        }
        state.counters["rss_growth_kb"] = static_cast<double>(ResidentKilobytes() - warm);
        state.counters["rss_kb"] = static_cast<double>(ResidentKilobytes());
    }
}
BENCHMARK(BM_TimingFrameMemory)->Unit(benchmark::kSecond)->Iterations(1);

// The map page on a 1080x600 phone screen: a camera over a stroked track with 20 cars, each with a
// world-space driver label (a panel, a team-colour image and the abbreviation), turning one degree a
// frame as two-finger rotation does; the labels turn with it. The track layer repaints every frame.
struct TurningMap {
    PlayerLoop loop{PlayerLoop::Mode::Test};
    std::unique_ptr<Display> display = Display::Open({.headless = true, .width = 1080, .height = 600});
    Camera* camera = nullptr;
    std::vector<Transform*> labels;
    float yaw = 0;

    TurningMap() {
        GameObject& eye = GameObject::Create("Map Camera");
        Transform::Of(eye).SetPosition({0, 50, 0});
        camera = &eye.AddComponent<Camera>();
        camera->SetOrthographicSize(6);
        camera->SetTargetTexture(RenderTexture::Create(1080, 600));
        std::vector<Vector3> track;
        for (int i = 0; i < 120; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / 120;
            track.push_back({9 * std::cos(a), 0, 4 * std::sin(a) + std::sin(3 * a)});
        }
        auto& line = GameObject::Create("Track").AddComponent<LineRenderer>();
        line.SetPositions(track);
        line.SetLoop(true);
        line.SetWidthMultiplier(0.3f);
        GameObject& screen = GameObject::Create("Canvas");
        screen.AddComponent<Canvas>();
        RectTransform& shown = RectOf(GameObject::Create("Map", &screen));
        shown.SetAnchors({0, 0}, {1, 1});
        shown.SetSizeDelta({0, 0});
        shown.gameObject().AddComponent<RawImage>().SetTexture(camera->targetTexture());
        for (int i = 0; i < Markers; ++i) {
            GameObject& label = GameObject::Create("Driver Label");
            Transform& place = Transform::Of(label);
            place.SetPosition(track[static_cast<std::size_t>(i) * 6] + Vector3{0, 1, 0});
            place.SetLocalScale({0.01f, 0.01f, 0.01f});
            auto& canvas = label.AddComponent<Canvas>();
            canvas.SetRenderMode(RenderMode::WorldSpace);
            canvas.SetWorldCamera(camera);
            RectOf(label).SetSizeDelta({100, 36});
            label.AddComponent<Image>().SetColor({0.08f, 0.08f, 0.1f, 0.9f});
            RectTransform& bar = RectOf(GameObject::Create("Team Colour", &label));
            bar.SetAnchors({0, 0}, {0, 1});
            bar.SetPivot({0, 0.5f});
            bar.SetSizeDelta({8, 0});
            bar.gameObject().AddComponent<Image>().SetColor({0.9f, 0.2f, 0.1f, 1});
            RectTransform& name = RectOf(GameObject::Create("Abbreviation", &label));
            name.SetAnchors({0, 0}, {1, 1});
            name.SetSizeDelta({-12, 0});
            auto& text = name.gameObject().AddComponent<Text>();
            text.SetText(Format("D{0:D2}", i));
            text.SetFontSize(22);
            text.SetAlignment(TextAnchor::MiddleCenter);
            labels.push_back(&place);
        }
        Turn();
    }

    void Turn() {
        yaw = std::fmod(yaw + 1, 360.0f);
        Transform::Of(camera->gameObject()).SetEulerAngles({90, yaw, 0});
        for (Transform* label : labels)
            label->SetEulerAngles({90, yaw, 0});
    }
};

void BM_MapCameraTurning(benchmark::State& state) {
    TurningMap map;
    for (auto _ : state) {
        map.Turn();
        map.loop.Step(1.0 / 30);
    }
}
BENCHMARK(BM_MapCameraTurning)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
