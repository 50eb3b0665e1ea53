// The authored nav-bar prototypes, by registered name: "NavBar", a row of localised buttons (the
// primary controller), and "NavBar.Button", one button: its label in the "Navigation" bundle in the
// tab style, bold while selected, over an accent edge that shows while it is selected. Looks come
// from the theme ("navbar", "navbar.button", "navbar.indicator").
#pragma once

namespace Quillory::Sprigo::UI::Component::Navigation {

class NavBarPrototypes {
public:
    static constexpr const char* Controller = "NavBar";
    static constexpr const char* Button = "NavBar.Button";

    static void Register();
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
