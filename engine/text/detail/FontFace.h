// One font file opened with FreeType and HarfBuzz, with a glyph cache per pixel size holding each
// glyph's coverage bitmap. Owned by its Font; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace engine::detail {

struct GlyphBitmap {
    int left = 0; // pixels from the pen position to the bitmap's left column
    int top = 0;  // pixels from the baseline up to the bitmap's top row
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; // rows top to bottom
};

class FontFace {
public:
    // nullptr, with a log line, when the file cannot be opened as a font.
    static std::unique_ptr<FontFace> Open(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return path_; }
    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }
    unsigned GlyphIndex(char32_t codePoint) const;
    float Ascent(float pixelSize) const;
    float Descent(float pixelSize) const; // positive, below the baseline
    float LineHeight(float pixelSize) const;

    // A HarfBuzz font set to the pixel size (positions in 1/64 px).
    hb_font_t* ShapingFont(float pixelSize);
    std::size_t cachedGlyphs() const { return glyphs_.size(); }
    // The cached coverage of a glyph at a pixel size; rendered on first use. Shared, so a caller
    // holding several keeps them when the cache starts again.
    std::shared_ptr<const GlyphBitmap> Glyph(unsigned index, float pixelSize);

private:
    FontFace() = default;
    void SetSize(float pixelSize);
    static int SizeKey(float pixelSize);

    std::string path_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* font_ = nullptr;
    int currentSize_ = -1;
    std::unordered_map<std::uint64_t, std::shared_ptr<const GlyphBitmap>>
        glyphs_; // size key << 32 | glyph index
};

// A UTF-8 decoder that yields U+FFFD for invalid bytes and advances past them.
char32_t DecodeUtf8(const char*& it, const char* end);
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace engine::detail
