// A font family (Roboto, Roboto Condensed, each also in Medium, DejaVu Sans) with a face per style, loaded with FreeType
// on first use and kept for the process. Glyphs a family lacks come from the fallback family
// (DejaVu Sans). Files are found where Debian installs them unless SetFolder names another folder
// (the TIMING_FONT_DIR environment variable sets it at start). Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
class FontFace;
}

// The numbering labels use: 0 normal, 1 bold, 2 italic, 3 both.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

constexpr FontStyle WithBold(FontStyle style, bool bold) {
    return static_cast<FontStyle>((static_cast<int>(style) & 2) | (bold ? 1 : 0));
}
constexpr FontStyle WithItalic(FontStyle style, bool italic) {
    return static_cast<FontStyle>((static_cast<int>(style) & 1) | (italic ? 2 : 0));
}
constexpr bool IsBold(FontStyle style) {
    return (static_cast<int>(style) & 1) != 0;
}
constexpr bool IsItalic(FontStyle style) {
    return (static_cast<int>(style) & 2) != 0;
}

class Font {
public:
    // The known families by name ("Roboto", "Roboto Medium", "Roboto Condensed", "Roboto Condensed
    // Medium", "DejaVu Sans"); nullptr, with a log
    // line, for an unknown name. A family whose files are missing still loads: it draws with the
    // fallback, and with nothing when that is missing too.
    static std::shared_ptr<Font> Find(std::string_view family);
    // Roboto, the default of labels.
    static const std::shared_ptr<Font>& Default();
    // Roboto Condensed: tabular digits, for times.
    static const std::shared_ptr<Font>& Condensed();

    // Looks for every font file in `folder` first (an empty path restores the Debian folders).
    // Takes effect for faces not yet loaded.
    static void SetFolder(std::filesystem::path folder);

    const std::string& name() const { return name_; }
    // Metrics of the regular face at a size in pixels: distance between baselines at line spacing
    // 1, and the part above the baseline.
    float LineHeight(float pixelSize) const;
    float Ascent(float pixelSize) const;
    // True when the family's own face for the style has a glyph for the code point.
    bool HasCharacter(char32_t codePoint, FontStyle style = FontStyle::Normal) const;

    // Renders the glyphs of `characters` at a size in pixels into the shared glyph atlas now, so a
    // first frame showing them does not pay for it.
    void RequestCharactersInTexture(std::string_view characters, float pixelSize,
                                    FontStyle style = FontStyle::Normal) const;

    // The face drawing that style (its file when present), then the fallback's. Internal to text.
    detail::FontFace* Face(FontStyle style) const;
    detail::FontFace* FallbackFace(FontStyle style) const;

    Font(std::string name, std::string regular, std::string bold, std::string italic, std::string boldItalic);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    std::string name_;
    std::string files_[4];
    mutable std::unique_ptr<detail::FontFace> faces_[4];
    mutable bool tried_[4] = {};
};

} // namespace engine
