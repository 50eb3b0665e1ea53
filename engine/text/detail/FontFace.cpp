/*
 * Opens a font file as a FreeType face with a HarfBuzz font on top, and converts between UTF-8 and
 * code points. The face has one current size, shared by shaping and rendering: both go through
 * SetSize, which does work only when the size key changes. The vertical metrics scale the font's
 * design units directly and leave that size alone. Callers decode text to code points, map these
 * to glyph indices, then shape or render by index.
 */
#include "engine/text/detail/FontFace.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cmath>
#include <hb-ft.h>
#include <hb.h>

namespace engine::detail {

namespace {

FT_Library Library() {
    // Runs once, on first use. A null result is kept too, so a failed start is logged once and not
    // tried again.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) Log::Error("FreeType could not start; text draws nothing");
        return created;
    }();
    return library;
}

} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& path) {
    FT_Library library = Library();
    if (!library) return nullptr;
    static std::uint32_t nextId = 1;
    std::unique_ptr<FontFace> face(new FontFace());
    face->path_ = path;
    face->id_ = nextId++;
    if (FT_New_Face(library, path.c_str(), 0, &face->face_) != 0) {
        // Null tells the destructor that there is no face to release.
        face->face_ = nullptr;
        Log::Warning("Font file \"{0}\" could not be opened", path);
        return nullptr;
    }
    // A bitmap-only font cannot be scaled to the arbitrary sizes SetSize asks for. Returning
    // destroys the half-built object, which closes the FreeType face.
    if (!FT_IS_SCALABLE(face->face_)) {
        Log::Warning("Font file \"{0}\" has no outlines", path);
        return nullptr;
    }
    // HarfBuzz takes its own reference to the face, so the destructor releases both the font and
    // the face.
    face->font_ = hb_ft_font_create_referenced(face->face_);
    return face;
}

FontFace::~FontFace() {
    if (font_) hb_font_destroy(font_);
    if (face_) FT_Done_Face(face_);
}

// FreeType returns 0 for a character the font lacks, which is what HasGlyph tests.
unsigned FontFace::GlyphIndex(char32_t codePoint) const {
    return FT_Get_Char_Index(face_, codePoint);
}

// Design units to pixels: an ascender of 1600 in an em of 2048 units is 12.5 px at size 16.
float FontFace::Ascent(float pixelSize) const {
    return static_cast<float>(face_->ascender) * pixelSize / static_cast<float>(face_->units_per_EM);
}

float FontFace::Descent(float pixelSize) const {
    // FreeType gives the descender as negative below the baseline, hence the sign change.
    return -static_cast<float>(face_->descender) * pixelSize / static_cast<float>(face_->units_per_EM);
}

float FontFace::LineHeight(float pixelSize) const {
    return static_cast<float>(face_->height) * pixelSize / static_cast<float>(face_->units_per_EM);
}

int FontFace::SizeKey(float pixelSize) {
    // 12.3 px becomes 787 (787.2 rounded), and anything under 1 px becomes 64. Sizes that round to
    // one key render alike.
    return std::clamp(static_cast<int>(std::lround(pixelSize * 64)), 64, 500 * 64);
}

void FontFace::SetSize(float pixelSize) {
    int key = SizeKey(pixelSize);
    if (key == currentSize_) return;
    // At 72 dpi a point is a pixel, so the key serves directly as FreeType's 1/64 point size;
    // width 0 means the same as the height.
    FT_Set_Char_Size(face_, 0, key, 72, 72);
    // HarfBuzz keeps its own scale, and without this call it would go on shaping at the previous
    // size.
    hb_ft_font_changed(font_);
    currentSize_ = key;
}

hb_font_t* FontFace::ShapingFont(float pixelSize) {
    SetSize(pixelSize);
    // The same font is returned each time, so a later call to this method or Render with another
    // size changes it under the caller.
    return font_;
}

GlyphBitmap FontFace::Render(unsigned index, float pixelSize) {
    GlyphBitmap glyph;
    SetSize(pixelSize);
    if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER) != 0) return glyph;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The copy below assumes one byte per pixel; other formats yield an empty glyph.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int row = 0; row < glyph.height; ++row) {
        // Rows may be padded: with width 5 and pitch 8, row 2 starts at byte 16 here but at byte
        // 10 in the tightly packed coverage.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy_n(source, glyph.width, glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width);
    }
    return glyph;
}

char32_t DecodeUtf8(const char*& it, const char* end) {
    constexpr char32_t Replacement = 0xFFFD;
    auto byte = [](char c) { return static_cast<unsigned char>(c); };
    // Reads without a check, so the caller must make sure that it is not at end.
    unsigned char lead = byte(*it++);
    if (lead < 0x80) return lead;
    int extra = 0;
    // C0, C1 and F5 upwards cannot begin a valid sequence, nor can a stray continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF)
        extra = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
        extra = 2;
    else if (lead >= 0xF0 && lead <= 0xF4)
        extra = 3;
    else
        return Replacement;
    // Keeps the lead's payload bits: five, four or three for one, two or three extra bytes. E2 82
    // AC gives 2, then 0x82, then 0x20AC.
    char32_t value = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so it starts the next character: E2 41 decodes to
        // U+FFFD and then "A".
        if (it == end || (byte(*it) & 0xC0) != 0x80) return Replacement;
        value = value << 6 | (byte(*it++) & 0x3F);
    }
    static constexpr char32_t Minimum[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (E0 80 80 would give 0, below 0x800), surrogates and values past the
    // Unicode range.
    if (value < Minimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) return Replacement;
    return value;
}

// The inverse of DecodeUtf8 for valid code points, with no check of its own: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace engine::detail
