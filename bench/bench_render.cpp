// One 1280x720 timing frame in the software renderer: 22 rows of 14 timing texts (each cell changing
// three times a second, a third of them flashing between two colours), a 400x400 map render texture
// with 20 moving markers shown by a raw image, and a footer bar. Reported: the whole frame, the canvas,
// layout and text part of it (everything but the device drawing), the frame late in a session against
// early, memory over 10,000 frames, the grid fading against still (landscape at scale 1, a phone at
// scale 3), and measuring labels. Also the map page at 1080x600 with its camera turning.
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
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

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <vector>

using namespace engine;

namespace {

// Rows times Columns gives the 308 cells of the grid, the same count as Labels in
// BM_SoftwareGlyphForms. Markers also sets the labels of TurningMap, which takes every sixth of
// 120 track points, so a value above 20 would index past the end of that track.
constexpr int Rows = 22, Columns = 14, Markers = 20;

// Scans the process status for its resident-set line, skips the six characters of the prefix and
// lets std::stol pass over the padding and stop at the unit. Returns 0 if the line is not found.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

// Draws a filled circle with a soft edge: alpha is the distance from the pixel centre to the rim,
// clamped to 0..1. For size 16, pixel (15, 8) lies about 7.52 from the centre, so its coverage is
// 8 - 7.52 = 0.48 and an opaque colour gets alpha 123 there.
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

// Size in pixels and the canvas scale factor. A height greater than the width selects the portrait
// arrangement in TimingFrame.
struct FrameSize {
    int width = 1280;
    int height = 720;
    float scale = 1;
};

// The scene shared by the frame, memory and fade benchmarks. The constructor builds the canvas
// tree and registers the map drawing; after that a frame is UpdateCells, where texts should
// change, followed by loop.Step. Members initialise in declaration order, so the loop and the
// display exist before the textures are created.
struct TimingFrame {
    PlayerLoop loop{PlayerLoop::Mode::Test};
    std::unique_ptr<Display> display;
    // Row by row, so the cell at row r and column c has index r * 14 + c; UpdateCells derives both
    // the stagger and the text from that index.
    std::vector<Text*> cells;
    CanvasGroup* gridGroup = nullptr;
    std::shared_ptr<RenderTexture> map = RenderTexture::Create(400, 400);
    std::shared_ptr<Texture> track = Disc(360, {40, 44, 56, 255});
    std::vector<std::shared_ptr<Texture>> markers;
    DrawList mapList;
    // Handle of the registered draw source, kept so that the destructor can remove it.
    std::uint64_t mapSource = 0;

    // A portrait frame gives the grid the whole width and puts the map over its lower rows.
    explicit TimingFrame(FrameSize size = {})
        : display(Display::Open({.headless = true, .width = size.width, .height = size.height})) {
        const bool portrait = size.height > size.width;
        GameObject& root = GameObject::Create("Canvas");
        root.AddComponent<Canvas>();
        root.AddComponent<CanvasScaler>().scaleFactor = size.scale;
        GameObject& grid = GameObject::Create("Grid", &root);
        RectTransform& gridRect = RectOf(grid);
        gridRect.SetAnchors({0, 0}, {1, 1});
        gridRect.SetSizeDelta({0, 0});
        // The 40 units left free at the bottom clear the 36-unit footer. In landscape the 420
        // units on the right hold the 400-unit map, its 10-unit margin and a 10-unit gap.
        gridRect.SetOffsetMin({0, 40});
        gridRect.SetOffsetMax({portrait ? 0.0f : -420.0f, 0});
        gridGroup = &grid.AddComponent<CanvasGroup>();
        auto& column = grid.AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(2);
        // Rows keep their preferred height instead of sharing out the spare space: 22 rows of 28
        // and 21 gaps of 2 take 658 of the 680 units available at 1280x720.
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
        mapRect.SetSizeDelta(portrait ? Vector2{200, 200} : Vector2{400, 400});
        // Portrait replaces the top-right anchor set above with the bottom-right one. With the
        // pivot in the same corner, the offset (-10, 50) keeps the map above the footer.
        if (portrait) mapRect.SetAnchors({1, 0}, {1, 0});
        mapRect.SetPivot(portrait ? Vector2{1, 0} : Vector2{1, 1});
        mapRect.SetAnchoredPosition(portrait ? Vector2{-10, 50} : Vector2{-10, -10});
        mapObject.AddComponent<RawImage>().SetTexture(map);
        GameObject& footer = GameObject::Create("Footer", &root);
        RectTransform& footerRect = RectOf(footer);
        footerRect.SetAnchors({0, 0}, {1, 0});
        footerRect.SetPivot({0.5f, 0});
        footerRect.SetSizeDelta({0, 36});
        footer.AddComponent<Image>().SetColor({0.05f, 0.05f, 0.08f, 1});
        GameObject& scrubber = GameObject::Create("Scrubber", &footer);
        RectTransform& scrubberRect = RectOf(scrubber);
        // The anchors alone size the bar, since its size delta is zero: the left 60% of the footer
        // and the middle fifth of its height, 7.2 of 36 units.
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
                // Steps of 0.314 radians spread 20 markers over almost exactly one turn (6.28). At
                // time 0 marker 0 is copied to (352, 192); being 16 wide, its centre is at (360,
                // 200), 160 from the middle of the 400x400 texture and inside the track disc of
                // radius 180.
                const float angle = t * 0.4f + i * 0.314f;
                mapList.Copy(*markers[i], markers[i]->rect(),
                             {192 + 160 * std::cos(angle), 192 + 160 * std::sin(angle), 16, 16});
            }
            device.DrawInto(*map, mapList, Color{0.02f, 0.02f, 0.03f, 1});
        });
        // Ten consecutive frames are needed because a single call touches just one cell in ten.
        for (std::int64_t frame = 0; frame < 10; ++frame)
            UpdateCells(frame); // every cell has its text
        // One full step before any measurement, so the first layout and drawing of the scene are
        // not part of the timed frames.
        loop.Step(1.0 / 30);
    }
    // The registered callback holds a pointer to this object, so it has to go before the members
    // it draws with are destroyed; a destructor body runs ahead of member destruction.
    ~TimingFrame() { Display::RemoveDrawSource(mapSource); }

    // Each cell changes three times a second (every tenth frame at 30 fps, staggered), and a third
    // of them flash between two colours.
    void UpdateCells(std::int64_t frame) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Lets through cells whose index and frame add up to a multiple of ten, about 31 of
            // 308 per frame. Cell 1 changes at frames 9, 19, 29 and so on.
            if ((frame + static_cast<std::int64_t>(i)) % 10 != 0) continue;
            // A time in milliseconds below one minute. The factor 7919 moves neighbouring cells
            // far apart, and frame / 10 raises a cell's value by one at each change. Cell 1 at
            // frame 9 gives 7919, shown as 1:07.919; at frame 19 it gives 7920.
            const std::int64_t value = (frame / 10 + static_cast<std::int64_t>(i) * 7919) % 60000;
            cells[i]->SetText(Format("1:{0:D2}.{1:D3}", value / 1000 % 60, value % 1000));
            // Because frame / 10 grows by one between two changes of the same cell, its parity
            // flips each time and the colour alternates with every new text.
            if (i % 3 == 0)
                cells[i]->SetColor((frame / 10) % 2 ? Color(0.7f, 0.2f, 0.9f, 1)
                                                    : Color(0.2f, 0.9f, 0.3f, 1));
        }
    }
};

// Measures a cell update and a whole loop step per iteration. Items are frames, so the reported
// item rate is frames per second.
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
        // No loop step runs in this benchmark, so the layout has to be forced here before the draw
        // lists are built from it.
        Canvas::ForceUpdateCanvases();
        // The list outlives the iterations; without clearing, each one would append to the
        // commands of the last and the draws counter would grow with the iteration count.
        list.Clear();
        for (Canvas* canvas : Canvas::ScreenCanvases())
            canvas->BuildDrawList(list);
        // Makes the finished commands count as used, so that the compiler cannot drop the work
        // that produced them.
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
        // The counter lives outside both loops, so the second one continues at frame 1001 and the
        // cells keep changing without a jump.
        for (; n <= 1000; ++n) {
            frame.UpdateCells(n);
            frame.loop.Step(1.0 / 30);
        }
        const long warm = ResidentKilobytes();
        for (; n <= 10000; ++n) {
            frame.UpdateCells(n);
            frame.loop.Step(1.0 / 30);
        }
        // Read while the frame is still alive, so the scene counts in both readings. The result is
        // signed: it goes negative if the process has given memory back since the warm reading.
        state.counters["rss_growth_kb"] = static_cast<double>(ResidentKilobytes() - warm);
        state.counters["rss_kb"] = static_cast<double>(ResidentKilobytes());
    }
}
// One iteration is already the whole 10,000-frame run, and the counters are overwritten on each
// pass.
BENCHMARK(BM_TimingFrameMemory)->Unit(benchmark::kSecond)->Iterations(1);

// The median frame of a run of frames: steady against other work on the machine.
double MedianMillisecondsPerFrame(TimingFrame& frame, std::int64_t& n, int frames) {
    // Each sample covers the cell update and the loop step. The caller's frame counter is advanced
    // by reference, so successive runs continue the same session; frames must be at least 1, since
    // the middle element is read.
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame.UpdateCells(n++);
        frame.loop.Step(1.0 / 30);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Only the middle element has to be in its sorted place, so a full sort is not needed. For 300
    // samples this picks index 150, the upper of the two middle values.
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[static_cast<std::size_t>(frames / 2)];
}

// A session's frame late (after 10,000 frames of changing cells) against early (from frame 100).
void BM_TimingFrameLateInSession(benchmark::State& state) {
    for (auto _ : state) {
        TimingFrame frame;
        std::int64_t n = 1;
        for (; n < 100; ++n) {
            frame.UpdateCells(n);
            frame.loop.Step(1.0 / 30);
        }
        // Samples frames 100 to 399. The loop below then runs on from 400 to 9999, and the late
        // sample covers frames 10000 to 10299.
        const double early = MedianMillisecondsPerFrame(frame, n, 300);
        while (n < 10000) {
            frame.UpdateCells(n++);
            frame.loop.Step(1.0 / 30);
        }
        const double late = MedianMillisecondsPerFrame(frame, n, 300);
        state.counters["frame100_ms"] = early;
        state.counters["frame10000_ms"] = late;
        // A ratio above 1 means that frames became slower as the session went on.
        state.counters["late_over_early"] = late / early;
    }
}
BENCHMARK(BM_TimingFrameLateInSession)->Unit(benchmark::kSecond)->Iterations(1);

// The grid with its cells unchanged, fading (its group's alpha moving every frame) or still.
void GridFrames(benchmark::State& state, FrameSize size) {
    // The constructor has already filled every cell, and UpdateCells is not called again here, so
    // the texts stay the same and only the alpha may differ between frames.
    TimingFrame frame(size);
    const bool fading = state.range(0) != 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        // 37 and 200 share no factor, so all 200 levels come up before one repeats: 92, 129, 166,
        // 203, 240, then 77, each divided by 255. The alpha stays between 0.22 and just under 1,
        // so the grid is never fully hidden or fully opaque.
        ++n;
        // A new alpha every frame, as fades at any speed give: 200 levels visited in a stride.
        if (fading) frame.gridGroup->SetAlpha(static_cast<float>(55 + (n * 37) % 200) / 255);
        frame.loop.Step(1.0 / 30);
    }
    state.SetLabel(fading ? "fading" : "still");
}
void BM_GridFade1280x720Scale1(benchmark::State& state) {
    GridFrames(state, {1280, 720, 1});
}
// Taller than wide, so this run also uses the portrait arrangement, with the map lying over the
// grid.
void BM_GridFade1080x1920Scale3(benchmark::State& state) {
    GridFrames(state, {1080, 1920, 3});
}
BENCHMARK(BM_GridFade1280x720Scale1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridFade1080x1920Scale3)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 300 labels given new texts and measured (preferred width and height), as a layout pass does.
void BM_Measure300Labels(benchmark::State& state) {
    PlayerLoop loop{PlayerLoop::Mode::Test};
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    std::vector<Text*> labels;
    for (int i = 0; i < 300; ++i) {
        GameObject& object = GameObject::Create("Label", &root);
        RectOf(object).SetSizeDelta({120, 24});
        auto& text = object.AddComponent<Text>();
        // Half of the labels use each font, so both are measured in every iteration.
        text.SetFont(i % 2 ? Font::Condensed() : Font::Default());
        text.SetFontSize(15);
        labels.push_back(&text);
    }
    std::int64_t n = 0;
    float total = 0;
    for (auto _ : state) {
        ++n;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Each iteration gives the labels a fresh block of 300 consecutive values, so a label
            // never keeps its previous text: label 5 shows 1:00.305 at n = 1 and 1:00.605 at n =
            // 2. The minute is fixed in the format, so texts come round again after 200
            // iterations.
            const std::int64_t value = (n * 300 + static_cast<std::int64_t>(i)) % 600000;
            labels[i]->SetText(Format("1:{0:D2}.{1:D3}", value / 1000 % 60, value % 1000));
            total += labels[i]->preferredWidth() + labels[i]->preferredHeight();
        }
    }
    // The sum ties every measurement to a value that is used, which keeps the calls from being
    // optimised away.
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_Measure300Labels)->Unit(benchmark::kMillisecond);

// How the software renderer draws a frame's text in each form, 2,464 glyphs of 9x14 pixels (308
// labels of 8): one pre-coloured texture a label (no modulation), a copy per glyph from a white atlas
// with colour modulation set once a label (opaque, and at half alpha), and SDL geometry (one call a
// label, and one call for the frame) with colour per vertex.
enum class GlyphForm {
    // The numeric values matter: they are the benchmark argument and the index into names, and the
    // label loop relies on both device forms coming last. A new form needs the names, the
    // DenseRange limits and that comparison kept in step.
    LabelTextures,
    GlyphCopies,
    GlyphCopiesHalfAlpha,
    GeometryPerLabel,
    GeometryBatch,
    GlyphCopiesWhite,
    LabelTexturesModulated,
    DeviceQuads,
    DeviceQuadsHalfAlpha
};

void BM_SoftwareGlyphForms(benchmark::State& state) {
    // A label is a strip of 8 glyphs, 72 pixels wide and 14 high.
    constexpr int Labels = 308, PerLabel = 8, W = 9, H = 14;
    const auto form = static_cast<GlyphForm>(state.range(0));
    auto device = RenderDevice::CreateOffscreen(1280, 720);
    SDL_Renderer* renderer = device->native();
    // A synthetic glyph in place of a font: an elliptical ring at 0.7 of the half size, fading to
    // nothing 0.25 to either side. The centre pixel (4, 7) gets 0, while (8, 7) at the right edge
    // lies 0.19 off the ring and gets 59 of 255.
    auto coverage = [](int x, int y) {
        const float dx = (x + 0.5f - W / 2.0f) / (W / 2.0f), dy = (y + 0.5f - H / 2.0f) / (H / 2.0f);
        const float d = std::abs(std::sqrt(dx * dx + dy * dy) - 0.7f);
        return static_cast<std::uint32_t>(std::clamp(1.0f - d * 4, 0.0f, 1.0f) * 255);
    };
    // Starts fully transparent; the one glyph shape fills just the top-left 9x14 corner. Its
    // pixels are white with the coverage in the alpha byte, so a modulation or vertex colour
    // becomes the colour of the glyph.
    std::vector<std::uint32_t> atlasPixels(64 * 64, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            atlasPixels[y * 64 + x] = coverage(x, y) << 24 | 0xFFFFFF;
    SDL_Texture* atlas =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    SDL_UpdateTexture(atlas, nullptr, atlasPixels.data(), 64 * 4);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    // The same pixels again as an engine texture, for the two forms that draw through the device
    // instead of calling SDL directly.
    auto atlasTexture = Texture::Create(64, 64);
    std::copy(atlasPixels.begin(), atlasPixels.end(), atlasTexture->pixels().begin());
    atlasTexture->Apply();
    DrawList list;
    // Labels alternate between the two, so the colour changes from each label to the next and
    // modulation cannot simply be set once for the frame.
    const SDL_Color colours[2] = {{180, 50, 230, 255}, {50, 230, 80, 255}};
    std::vector<SDL_Texture*> labelTextures;
    // One texture per label with the colour baked into its pixels. The column x % W repeats the
    // glyph along the strip: x = 20 is column 2 of the third glyph.
    for (int l = 0; l < Labels; ++l) {
        const SDL_Color c = colours[l % 2];
        std::vector<std::uint32_t> pixels(W * PerLabel * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W * PerLabel; ++x)
                pixels[y * W * PerLabel + x] =
                    coverage(x % W, y) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, W * PerLabel, H);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), W * PerLabel * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        labelTextures.push_back(texture);
    }
    auto labelOrigin = [](int l) { return SDL_FPoint{8.0f + (l % 14) * 90.0f, 8.0f + (l / 14) * 30.0f}; };
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Appends four vertices and six indices per glyph without clearing, so the caller decides
    // whether a batch is one label (32 vertices) or the whole frame (9,856).
    auto addLabel = [&](int l, std::uint8_t alpha) {
        const SDL_FPoint o = labelOrigin(l);
        SDL_Color c = colours[l % 2];
        c.a = alpha;
        for (int g = 0; g < PerLabel; ++g) {
            // Indices count from the start of the whole vertex array, so each glyph's two
            // triangles are offset by the vertices already there.
            const int first = static_cast<int>(vertices.size());
            const float x0 = o.x + g * W, x1 = x0 + W, y0 = o.y, y1 = o.y + H;
            // SDL geometry takes texture coordinates as fractions of the texture, not in pixels:
            // 9/64 and 14/64 mark the far corner of the glyph.
            const float u1 = W / 64.0f, v1 = H / 64.0f;
            vertices.push_back({{x0, y0}, c, {0, 0}});
            vertices.push_back({{x1, y0}, c, {u1, 0}});
            vertices.push_back({{x1, y1}, c, {u1, v1}});
            vertices.push_back({{x0, y1}, c, {0, v1}});
            for (int i : {0, 1, 2, 2, 3, 0})
                indices.push_back(first + i);
        }
    };
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 10, 10, 16, 255);
        SDL_RenderClear(renderer);
        // The device forms gather all labels in one list and draw it with a single call; the loop
        // further down is then skipped by its own condition.
        if (form == GlyphForm::DeviceQuads || form == GlyphForm::DeviceQuadsHalfAlpha) {
            list.Clear();
            for (int l = 0; l < Labels; ++l) {
                const SDL_FPoint o = labelOrigin(l);
                const SDL_Color c = colours[l % 2];
                const Color32 colour{c.r, c.g, c.b,
                                     form == GlyphForm::DeviceQuads ? std::uint8_t(255) : std::uint8_t(128)};
                // Room for a label's glyphs is taken from the list in one go and every entry is
                // assigned in place. The alpha travels in each quad's colour, so no texture state
                // is touched.
                std::span<DrawQuad> quads = list.Quads(*atlasTexture, PerLabel);
                for (int g = 0; g < PerLabel; ++g)
                    quads[g] = {{0, 0, W, H}, {o.x + g * W, o.y, W, H}, colour};
            }
            device->Draw(list);
        }
        for (int l = 0; l < Labels && form < GlyphForm::DeviceQuads; ++l) {
            const SDL_FPoint o = labelOrigin(l);
            switch (form) {
            case GlyphForm::LabelTextures: {
                const SDL_FRect to{o.x, o.y, W * PerLabel, H};
                SDL_RenderCopyF(renderer, labelTextures[l], nullptr, &to);
                break;
            }
            case GlyphForm::LabelTexturesModulated: {
                const SDL_Color c = colours[l % 2];
                SDL_SetTextureColorMod(labelTextures[l], c.r, c.b, c.g);
                SDL_SetTextureAlphaMod(labelTextures[l], 200);
                const SDL_FRect to{o.x, o.y, W * PerLabel, H};
                SDL_RenderCopyF(renderer, labelTextures[l], nullptr, &to);
                break;
            }
            // No modulation is set in this form. The atlas is created anew for each run, so it
            // still has SDL's default of full white and the copies show the cost without tinting.
            case GlyphForm::GlyphCopiesWhite: {
                const SDL_Rect from{0, 0, W, H};
                for (int g = 0; g < PerLabel; ++g) {
                    const SDL_FRect to{o.x + g * W, o.y, W, H};
                    SDL_RenderCopyF(renderer, atlas, &from, &to);
                }
                break;
            }
            case GlyphForm::GlyphCopies:
            case GlyphForm::GlyphCopiesHalfAlpha: {
                const SDL_Color c = colours[l % 2];
                // SDL keeps the modulation on the texture until it is changed, so one pair of
                // calls serves all eight copies of the label.
                SDL_SetTextureColorMod(atlas, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(atlas, form == GlyphForm::GlyphCopies ? 255 : 128);
                const SDL_Rect from{0, 0, W, H};
                for (int g = 0; g < PerLabel; ++g) {
                    const SDL_FRect to{o.x + g * W, o.y, W, H};
                    SDL_RenderCopyF(renderer, atlas, &from, &to);
                }
                break;
            }
            case GlyphForm::GeometryPerLabel:
                // Emptied for every label, so each geometry call carries only its own eight
                // glyphs.
                vertices.clear();
                indices.clear();
                addLabel(l, 255);
                SDL_RenderGeometry(renderer, atlas, vertices.data(), static_cast<int>(vertices.size()),
                                   indices.data(), static_cast<int>(indices.size()));
                break;
            case GlyphForm::GeometryBatch:
                // Cleared at the first label and drawn at the last, so the frame's 2,464 glyphs go
                // out in one call. The arrays must be emptied here because they persist across
                // iterations.
                if (l == 0) {
                    vertices.clear();
                    indices.clear();
                }
                addLabel(l, 255);
                if (l == Labels - 1)
                    SDL_RenderGeometry(renderer, atlas, vertices.data(), static_cast<int>(vertices.size()),
                                       indices.data(), static_cast<int>(indices.size()));
                break;
            // Never reached, as the loop condition excludes both forms; listed so that the switch
            // names every value.
            case GlyphForm::DeviceQuads:
            case GlyphForm::DeviceQuadsHalfAlpha:
                break;
            }
        }
        // SDL may queue render commands, and nothing here presents the frame. Flushing makes the
        // drawing happen inside the iteration that issued it.
        SDL_RenderFlush(renderer);
    }
    static const char* names[] = {
        "label textures",          "glyph copies",        "glyph copies, half alpha",  "geometry per label",
        "geometry batch",          "glyph copies, white", "label textures, modulated", "device quads",
        "device quads, half alpha"};
    state.SetLabel(names[state.range(0)]);
    // The textures belong to the renderer, so they are destroyed while the device, a local of this
    // function, is still alive.
    for (SDL_Texture* texture : labelTextures)
        SDL_DestroyTexture(texture);
    SDL_DestroyTexture(atlas);
}
BENCHMARK(BM_SoftwareGlyphForms)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// The map page on a 1080x600 phone screen: a camera over a stroked track with 20 cars, each with a
// world-space driver label (a panel, a team-colour image and the abbreviation), turning one degree a
// frame as two-finger rotation does; the labels turn with it. The track layer repaints every frame.
struct TurningMap {
    PlayerLoop loop{PlayerLoop::Mode::Test};
    std::unique_ptr<Display> display = Display::Open({.headless = true, .width = 1080, .height = 600});
    Camera* camera = nullptr;
    std::vector<Transform*> labels;
    float yaw = 0;

    // Builds the camera and its target texture first, since the raw image and the labels both
    // refer to them.
    TurningMap() {
        GameObject& eye = GameObject::Create("Map Camera");
        Transform::Of(eye).SetPosition({0, 50, 0});
        camera = &eye.AddComponent<Camera>();
        camera->SetOrthographicSize(6);
        camera->SetTargetTexture(RenderTexture::Create(1080, 600));
        std::vector<Vector3> track;
        // Points lie 3 degrees apart on an ellipse in the ground plane, with a sin(3a) term
        // bending its sides: point 0 is (9, 0, 0) and point 30 is (0, 0, 3). The last is at 357
        // degrees, so the line must be set to loop to close the gap.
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
            // Every sixth track point, 0 to 114, spaces the 20 labels evenly round the loop,
            // raised one unit above the line.
            place.SetPosition(track[static_cast<std::size_t>(i) * 6] + Vector3{0, 1, 0});
            // Brings canvas units down to world size: the 100x36 label becomes 1 by 0.36 units.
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
        // Gives the camera and labels their first downward orientation; until this call no
        // rotation has been set on either.
        Turn();
    }

    // Advances the heading by one degree, wrapping from 359 to 0, and tilts by 90 degrees to look
    // straight down. The labels take exactly the camera's angles, so they stay parallel to the
    // view and upright on the screen.
    void Turn() {
        yaw = std::fmod(yaw + 1, 360.0f);
        Transform::Of(camera->gameObject()).SetEulerAngles({90, yaw, 0});
        for (Transform* label : labels)
            label->SetEulerAngles({90, yaw, 0});
    }
};

// Times one turn and one loop step per iteration. Since the heading changes every time, no two
// consecutive frames show the same view.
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
