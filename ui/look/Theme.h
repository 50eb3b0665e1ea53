// The one theme of the module's looks: colours, text styles and sizes by role, authored as the catalogue
// asset "Theme" (assets/ui/Theme.json). Views and authored assets name a role ("surface",
// "text.secondary", "title", "grid.row") and never write the value. An unknown role names itself in the
// log once and answers a loud stand-in (magenta, the body style, 0), so a mistake shows on screen.
// Main thread only.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace Quillory::Sprigo::UI::Look {

// A text style: family and weight of the type, size, case and colour role.
struct ThemeFont {
    std::string Family = "Roboto Condensed";
    std::string Weight = "Regular"; // Regular, Medium or Bold
    float Size = 14;
    bool UpperCase = false;
    std::string Colour = "text.primary";
};
BOOST_DESCRIBE_STRUCT(ThemeFont, (), (Family, Weight, Size, UpperCase, Colour))

class Theme : public engine::Asset {
public:
    static constexpr const char* CatalogKey = "Theme";

    std::map<std::string, std::string> Colours; // role: "#RRGGBB" or "#RRGGBBAA"
    std::map<std::string, ThemeFont> Fonts;
    std::map<std::string, float> Sizes;

    // The theme in use: the catalogue's, read on first use (an empty theme, logged, when it cannot be).
    static const Theme& Current();
    // Another theme from now on (tests, a reloaded catalogue); nullptr reads the catalogue's again.
    static void SetCurrent(std::shared_ptr<const Theme> theme);
    // Registers the "Theme" catalogue type.
    static void Register();

    // A role, or a literal "#RRGGBB[AA]".
    engine::Color Colour(std::string_view roleOrValue) const;
    std::optional<engine::Color> FindColour(std::string_view roleOrValue) const;
    const ThemeFont& Font(std::string_view role) const;
    float Size(std::string_view role) const;

    // Styles a label: family, weight, size, case and colour of the text style.
    void Style(engine::Text& text, std::string_view fontRole) const;

    BOOST_DESCRIBE_CLASS(Theme, (), (Colours, Fonts, Sizes), (), ())

private:
    void Missing(std::string_view kind, std::string_view role) const;
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace Quillory::Sprigo::UI::Look
