// A nav-bar controller prototype that stands for others: made by a nav bar, it makes the controller
// of the first of its filters that allows rendering in the page's filter context and goes; with no
// allowing filter the bar gets no controller (logged). It offers no views itself.
#pragma once

#include "display/filters/Filter.h"
#include "ui/navigation/NavbarController.h"

#include <memory>
#include <vector>

namespace Korvane::Display {

class FilterEnabledNavbarController : public Quillory::Sprigo::UI::Component::Navigation::NavbarController {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::Navigation::NavbarController, VELLOCH_OPTIONAL(FilterContext))

public:
    std::shared_ptr<Display::FilterContext> FilterContext;
    std::vector<std::shared_ptr<NavigationRenderingFilter>> filters;

    void CreateViews(const Quillory::Sprigo::UI::Component::Content::NavigatorContentList&) override {}
    void DestroyViews() override {}
    void ChangeToggle(int) override {}

protected:
    NavbarController* Instantiated(engine::GameObject& parent) override;
};

} // namespace Korvane::Display
