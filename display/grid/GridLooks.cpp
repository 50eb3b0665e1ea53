/*
 * Maps label cells and tyre compounds to colour roles of the current theme, resolved anew at each
 * call.
 */
#include "display/grid/GridLooks.h"

#include "ui/look/Theme.h"

namespace Korvane::Display {

namespace {

engine::Color Role(std::string_view role) {
    return Quillory::Sprigo::UI::Look::Theme::Current().Colour(role);
}

} // namespace

CellColours GridLooks::Plain() {
    return {Role("text.primary"), engine::Color(0, 0, 0, 0)};
}

engine::Color GridLooks::Compound(std::string_view compound) {
    // The match is exact and case-sensitive: "soft" falls through to the secondary text colour.
    if (compound == "SOFT") return Role("tyre.soft");
    if (compound == "MEDIUM") return Role("tyre.medium");
    if (compound == "HARD") return Role("tyre.hard");
    if (compound == "INTERMEDIATE") return Role("tyre.intermediate");
    if (compound == "WET") return Role("tyre.wet");
    return Role("text.secondary");
}

} // namespace Korvane::Display
