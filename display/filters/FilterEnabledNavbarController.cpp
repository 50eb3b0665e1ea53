/*
 * Hands the nav bar the controller of the first allowing filter in place of this one, so the order
 * of the filters is their priority.
 */
#include "display/filters/FilterEnabledNavbarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Component::Navigation::NavbarController;

NavbarController* FilterEnabledNavbarController::Instantiated(engine::GameObject& parent) {
    static const Display::FilterContext empty;
    // The loop and the warning still read this object after the Destroy call, so that call must
    // not free it at once.
    const Display::FilterContext& context = FilterContext ? *FilterContext : empty;
    // This copy only chooses; the chosen controller takes its place under the bar.
    engine::Object::Destroy(gameObject());
    for (const auto& filter : filters)
        if (filter && filter->AllowRendering(context)) return InstantiateController(filter->prototype, parent);
    engine::Log::Warning("[{0}] InstantiateController() no filter allows a controller here", ToString());
    return nullptr;
}

} // namespace Korvane::Display
