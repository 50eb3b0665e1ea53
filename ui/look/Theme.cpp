#include "ui/look/Theme.h"

#include "engine/assets/Addressables.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "ui/authoring/ColourText.h"

#include <algorithm>

namespace Quillory::Sprigo::UI::Look {

namespace {

// A function-local static is built at the first call, so it is ready even for callers that run
// during static initialisation. It is null until a theme is read or set.
std::shared_ptr<const Theme>& CurrentTheme() {
    static std::shared_ptr<const Theme> theme;
    return theme;
}

// Never returns null: a missing entry or an unreadable file gives an empty theme. Current keeps
// that one too, so a failed read is not repeated at every lookup.
std::shared_ptr<const Theme> ReadCatalogueTheme() {
    auto theme = std::make_shared<Theme>();
    const auto& catalog = engine::Addressables::Catalog();
    const auto entry = std::find_if(catalog.begin(), catalog.end(),
                                    [](const engine::CatalogEntry& each) { return each.Key == Theme::CatalogKey; });
    if (entry == catalog.end()) {
        engine::Log::Error("Theme: the catalogue has no entry \"{0}\"; every role shows as missing", Theme::CatalogKey);
        return theme;
    }
    try {
        engine::json::FromJson(engine::Addressables::ParseContentFile(engine::Addressables::ContentFile(entry->File)),
                               *theme);
        theme->catalogKey = entry->Key;
    } catch (const std::exception& e) {
        engine::Log::Error("Theme: {0} unreadable: {1}", entry->File, e.what());
        // The read may have filled part of the theme before it threw, so a fresh empty one is
        // returned instead.
        return std::make_shared<Theme>();
    }
    return theme;
}

// Static because Font returns a reference to it; its values are the defaults of ThemeFont, such as
// size 14.
const ThemeFont& BodyFont() {
    static const ThemeFont body;
    return body;
}

} // namespace

// SetCurrent drops the stored pointer, and the reference may then dangle, so fetch it anew for
// each use.
const Theme& Theme::Current() {
    auto& theme = CurrentTheme();
    if (!theme) theme = ReadCatalogueTheme();
    return *theme;
}

void Theme::SetCurrent(std::shared_ptr<const Theme> theme) {
    CurrentTheme() = std::move(theme);
}

void Theme::Register() {
    engine::Addressables::RegisterJsonType<Theme>("Theme");
}

void Theme::Missing(std::string_view kind, std::string_view role) const {
    const std::string key = std::string(kind) + ":" + std::string(role);
    // The kind is part of the key, so "size:title" and "colour:title" are logged separately, each
    // once per theme object.
    if (!reported_.insert(key).second) return;
    engine::Log::Error("Theme: no {0} role \"{1}\"", kind, role);
}

std::optional<engine::Color> Theme::FindColour(std::string_view roleOrValue) const {
    // A leading # marks a literal: "#FF8800" is parsed as it stands, while "surface" is first
    // looked up in Colours. The empty test must come first, as front() is undefined on an empty
    // view.
    if (!roleOrValue.empty() && roleOrValue.front() == '#') return Authoring::ParseColourText(roleOrValue);
    const auto found = Colours.find(std::string(roleOrValue));
    if (found == Colours.end()) return std::nullopt;
    return Authoring::ParseColourText(found->second);
}

engine::Color Theme::Colour(std::string_view roleOrValue) const {
    if (auto colour = FindColour(roleOrValue)) return *colour;
    Missing("colour", roleOrValue);
    return engine::Color::magenta();
}

const ThemeFont& Theme::Font(std::string_view role) const {
    const auto found = Fonts.find(std::string(role));
    if (found != Fonts.end()) return found->second;
    Missing("text style", role);
    return BodyFont();
}

float Theme::Size(std::string_view role) const {
    const auto found = Sizes.find(std::string(role));
    if (found != Sizes.end()) return found->second;
    Missing("size", role);
    return 0;
}

void Theme::Style(engine::Text& text, std::string_view fontRole) const {
    const ThemeFont& font = Font(fontRole);
    std::shared_ptr<engine::Font> family;
    // Medium is looked up as a family of its own, such as "Roboto Condensed Medium", and falls
    // back to the plain family when that is not found.
    if (font.Weight == "Medium") family = engine::Font::Find(font.Family + " Medium");
    if (!family) family = engine::Font::Find(font.Family);
    // With neither family found the label keeps its font, but size, case and colour still apply.
    if (family) text.SetFont(family);
    text.SetFontStyle(font.Weight == "Bold" ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    text.SetFontSize(font.Size);
    text.SetUpperCase(font.UpperCase);
    // The style names its colour by role or literal, so an unknown one turns the label magenta.
    text.SetColor(Colour(font.Colour));
}

} // namespace Quillory::Sprigo::UI::Look
