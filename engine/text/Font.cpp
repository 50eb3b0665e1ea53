/*
 * Maps family names to fonts whose four style files are opened only when a face is first needed.
 * Find hands out shared fonts from a table built once, Face opens and caches a style through
 * Locate, and the metric and glyph methods work on the face it returns. When a family lacks a face
 * or a glyph, most of these turn to DejaVu Sans, reached through FallbackFace.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/detail/FontFace.h"

#include <array>
#include <cstdlib>
#include <map>

namespace engine {

namespace {

const std::filesystem::path RobotoFolder = "/usr/share/fonts/truetype/roboto/unhinted";
const std::filesystem::path DejaVuFolder = "/usr/share/fonts/truetype/dejavu";

std::filesystem::path& OverrideFolder() {
    static std::filesystem::path folder = [] {
        // The environment variable is read once, at the first use of the folder; SetFolder
        // replaces its value.
        const char* fromEnvironment = std::getenv("TIMING_FONT_DIR");
        return std::filesystem::path(fromEnvironment ? fromEnvironment : "");
    }();
    return folder;
}

// The override folder's file of that name when it has one, else the Debian path.
std::string Locate(const std::string& debianPath) {
    const std::filesystem::path& folder = OverrideFolder();
    if (!folder.empty()) {
        // Only the file name is kept: DejaVuSans.ttf is looked for directly in the override
        // folder, without the Debian subfolders.
        std::filesystem::path candidate = folder / std::filesystem::path(debianPath).filename();
        // With an error code, exists reports an unreadable folder as false instead of throwing,
        // and the Debian path is used.
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) return candidate.string();
    }
    return debianPath;
}

// The order of the files is regular, bold, italic, bold italic; Face picks among them by slot
// number.
std::shared_ptr<Font> MakeFamily(const std::string& name, const std::filesystem::path& folder,
                                 const std::array<const char*, 4>& files) {
    return std::make_shared<Font>(name, (folder / files[0]).string(), (folder / files[1]).string(),
                                  (folder / files[2]).string(), (folder / files[3]).string());
}

// Built on first use, without opening a font file. std::less<> lets Find search by string_view
// without making a string.
std::map<std::string, std::shared_ptr<Font>, std::less<>>& Families() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> families = [] {
        std::map<std::string, std::shared_ptr<Font>, std::less<>> all;
        auto add = [&all](std::shared_ptr<Font> font) { all.emplace(font->name(), std::move(font)); };
        add(MakeFamily(
            "Roboto", RobotoFolder / "RobotoTTF",
            {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "Roboto-Italic.ttf", "Roboto-BoldItalic.ttf"}));
        // The medium weight replaces regular and italic only; both bold slots share Roboto's bold
        // files.
        add(MakeFamily(
            "Roboto Medium", RobotoFolder / "RobotoTTF",
            {"Roboto-Medium.ttf", "Roboto-Bold.ttf", "Roboto-MediumItalic.ttf", "Roboto-BoldItalic.ttf"}));
        add(MakeFamily("Roboto Condensed", RobotoFolder,
                       {"RobotoCondensed-Regular.ttf", "RobotoCondensed-Bold.ttf",
                        "RobotoCondensed-Italic.ttf", "RobotoCondensed-BoldItalic.ttf"}));
        add(MakeFamily("Roboto Condensed Medium", RobotoFolder,
                       {"RobotoCondensed-Medium.ttf", "RobotoCondensed-Bold.ttf",
                        "RobotoCondensed-MediumItalic.ttf", "RobotoCondensed-BoldItalic.ttf"}));
        add(MakeFamily("DejaVu Sans", DejaVuFolder,
                       {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                        "DejaVuSans-BoldOblique.ttf"}));
        return all;
    }();
    return families;
}

const std::shared_ptr<Font>& Fallback() {
    static const std::shared_ptr<Font> fallback = Font::Find("DejaVu Sans");
    return fallback;
}

} // namespace

Font::Font(std::string name, std::string regular, std::string bold, std::string italic,
           std::string boldItalic)
    : name_(std::move(name))
    , files_{std::move(regular), std::move(bold), std::move(italic), std::move(boldItalic)} {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Find(std::string_view family) {
    auto& families = Families();
    if (auto found = families.find(family); found != families.end()) return found->second;
    Log::Warning("Unknown font family \"{0}\"", family);
    return nullptr;
}

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> roboto = Find("Roboto");
    return roboto;
}

const std::shared_ptr<Font>& Font::Condensed() {
    static const std::shared_ptr<Font> condensed = Find("Roboto Condensed");
    return condensed;
}

// Affects only styles not yet tried: Face never reopens a slot, so the folder must be set before
// the first face is asked for.
void Font::SetFolder(std::filesystem::path folder) {
    OverrideFolder() = std::move(folder);
}

detail::FontFace* Font::Face(FontStyle style) const {
    // The mask keeps the slot within 0 to 3, the size of the file list.
    int slot = static_cast<int>(style) & 3;
    if (!tried_[slot]) {
        // Set before opening, so a missing file is tried once and not again at each call.
        tried_[slot] = true;
        faces_[slot] = detail::FontFace::Open(Locate(files_[slot]));
    }
    if (faces_[slot]) return faces_[slot].get();
    // A missing style falls back to the family's regular face. Slot 0 returns nullptr instead,
    // which ends the recursion.
    return slot == 0 ? nullptr : Face(FontStyle::Normal);
}

detail::FontFace* Font::FallbackFace(FontStyle style) const {
    const std::shared_ptr<Font>& fallback = Fallback();
    // The fallback family gets nullptr for itself, as a second search of the same files would find
    // nothing new.
    return fallback && fallback.get() != this ? fallback->Face(style) : nullptr;
}

float Font::LineHeight(float pixelSize) const {
    detail::FontFace* face = Face(FontStyle::Normal);
    if (!face) face = FallbackFace(FontStyle::Normal);
    // With no face at all, a line is estimated at 1.2 times the size: 20 pixels give 24.
    return face ? face->LineHeight(pixelSize) : pixelSize * 1.2f;
}

float Font::Ascent(float pixelSize) const {
    detail::FontFace* face = Face(FontStyle::Normal);
    if (!face) face = FallbackFace(FontStyle::Normal);
    return face ? face->Ascent(pixelSize) : pixelSize;
}

void Font::RequestCharactersInTexture(std::string_view characters, float pixelSize, FontStyle style) const {
    const char* it = characters.data();
    const char* end = it + characters.size();
    while (it != end) {
        // Decoding moves the pointer past the character it read, which is what brings the loop to
        // its end.
        char32_t codePoint = detail::DecodeUtf8(it, end);
        detail::FontFace* face = Face(style);
        // The fallback is chosen per character, so one string can draw on both families. A
        // character neither has is skipped.
        if (!face || !face->HasGlyph(codePoint)) face = FallbackFace(style);
        if (face && face->HasGlyph(codePoint))
            GlyphAtlas::Shared().Find(*face, face->GlyphIndex(codePoint), pixelSize);
    }
}

// Asks this family alone: a character reported as absent here may still be supplied by the
// fallback in RequestCharactersInTexture.
bool Font::HasCharacter(char32_t codePoint, FontStyle style) const {
    detail::FontFace* face = Face(style);
    return face && face->HasGlyph(codePoint);
}

} // namespace engine
