// Text work of one timing row (14 cells): laying out fresh strings and finding their glyphs in the
// atlas (rasterising only the first time), and a frame's worth of layouts from the cache, where most
// cells have not changed.
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextCache.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RowTexts(int frame) {
    std::vector<std::string> texts = {
        "12",  "VER", "1:31.447", "+0.214", "28.112", "33.901",  "29.434",
        "L54", "PIT", "3",        "312",    "S",      "+12.334", "<b>1:29.708</b>"};
    // Times differ per frame so every one is new.
    texts[2] = "1:" + std::to_string(10 + frame % 50) + "." + std::to_string(100 + frame % 900);
    texts[3] = "+" + std::to_string(frame % 10) + "." + std::to_string(100 + frame % 900);
    return texts;
}

engine::TextSettings CellSettings() {
    engine::TextSettings settings;
    settings.font = engine::Font::Condensed();
    settings.fontSize = 18;
    settings.extents = {90, 24};
    settings.alignment = engine::TextAnchor::MiddleRight;
    settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    return settings;
}

void BM_LayoutAndFindGlyphsRow(benchmark::State& state) {
    engine::TextSettings settings = CellSettings();
    engine::GlyphAtlas& atlas = engine::GlyphAtlas::Shared();
    int frame = 0;
    for (auto _ : state) {
        for (const std::string& text : RowTexts(frame++)) {
            auto layout = engine::TextLayout::Build(text, settings);
            for (const auto& glyph : layout->glyphs())
                benchmark::DoNotOptimize(atlas.Find(*glyph.face, glyph.index, glyph.pixelSize));
        }
    }
    state.SetItemsProcessed(state.iterations() * 14);
    state.counters["rasterised"] = static_cast<double>(atlas.rasterised());
}
BENCHMARK(BM_LayoutAndFindGlyphsRow);

void BM_LayoutRowOnly(benchmark::State& state) {
    engine::TextSettings settings = CellSettings();
    int frame = 0;
    for (auto _ : state) {
        for (const std::string& text : RowTexts(frame++))
            benchmark::DoNotOptimize(engine::TextLayout::Build(text, settings));
    }
    state.SetItemsProcessed(state.iterations() * 14);
}
BENCHMARK(BM_LayoutRowOnly);

// 22 rows of 14 cells from the cache; each frame one cell in ten is new (three changes a second
// at 30 frames) and a third of the cells flash between two colours (the same layout in both).
void BM_CachedFrameOf22Rows(benchmark::State& state) {
    engine::TextCache cache;
    engine::TextSettings settings = CellSettings();
    engine::TextSettings purple = settings;
    purple.color = {170, 0, 255, 255};
    int frame = 0;
    for (auto _ : state) {
        for (int row = 0; row < 22; ++row) {
            std::vector<std::string> texts = RowTexts(0);
            for (int cell = 0; cell < 14; ++cell) {
                int version = (frame + row * 14 + cell) / 10;
                std::string text = texts[static_cast<std::size_t>(cell)] + std::to_string(version);
                bool flashing = cell % 3 == 0 && (frame / 5) % 2 == 1;
                benchmark::DoNotOptimize(cache.Get(text, flashing ? purple : settings));
            }
        }
        ++frame;
    }
    state.counters["cacheKiB"] = static_cast<double>(cache.bytes()) / 1024;
}
BENCHMARK(BM_CachedFrameOf22Rows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
