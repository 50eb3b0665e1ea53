// One font file opened with FreeType and HarfBuzz: metrics, shaping and a glyph's coverage at a pixel
// size (the GlyphAtlas keeps what is rendered). Owned by its Font; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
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
    // Unique for the process, so a face made at a freed face's address is not taken for it.
    std::uint32_t id() const { return id_; }
    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }
    unsigned GlyphIndex(char32_t codePoint) const;
    float Ascent(float pixelSize) const;
    float Descent(float pixelSize) const; // positive, below the baseline
    float LineHeight(float pixelSize) const;

    // A HarfBuzz font set to the pixel size (positions in 1/64 px).
    hb_font_t* ShapingFont(float pixelSize);
    // A glyph's coverage at a pixel size, rendered now (empty for a glyph without ink).
    GlyphBitmap Render(unsigned index, float pixelSize);
    // The pixel size as used: 1/64 px, clamped to 1..500 px.
    static int SizeKey(float pixelSize);

private:
    FontFace() = default;
    void SetSize(float pixelSize);

    std::string path_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* font_ = nullptr;
    int currentSize_ = -1;
    std::uint32_t id_ = 0;
};

// A UTF-8 decoder that yields U+FFFD for invalid bytes and advances past them.
char32_t DecodeUtf8(const char*& it, const char* end);
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace engine::detail
