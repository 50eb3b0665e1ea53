// A nav-bar controller that offers its views as the options of a drop-down widget: each view in the
// menu gets an option with its label's text in the "Navigation" bundle, and the caption shows the
// selected option. The option's position is taken as the view's index.
#pragma once

#include "engine/core/Ref.h"
#include "ui/navigation/NavbarController.h"

namespace engine {
class Dropdown;
}

namespace Quillory::Sprigo::UI::Component::Navigation {

class DropdownNavBarController : public NavbarController {
    VELLOCH_CONFIGURE(NavbarController)

public:
    engine::Ref<engine::Dropdown> dropdown;

    void CreateViews(const NavigatorContentList& views) override;
    using NavbarController::CreateViews;
    void DestroyViews() override;
    void ChangeToggle(int selectedIndex) override;
    void UpdateUI();

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    void OnDropDownValueChanged(int index);
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
