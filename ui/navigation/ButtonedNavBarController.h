// A nav-bar controller that offers its views as a row of toggle buttons (one toggle group on its own
// object) in an optional horizontally scrolling strip that centres the selected button. Views that are
// not listed in the menu get no button; the others keep the index of their view.
#pragma once

#include "ui/navigation/NavbarController.h"

#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class ToggleGroup;
} // namespace engine

namespace Quillory::Sprigo::UI::Component::Navigation {

class NavBarButton;

class ButtonedNavBarController : public NavbarController {
    VELLOCH_CONFIGURE(NavbarController)

public:
    static constexpr float ScrollSeconds = 0.4f;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::ToggleGroup> toggleGroup;
    // The registered prototype of a button; its root carries a NavBarButton.
    std::string ButtonPrototype;

    const std::vector<engine::Ref<NavBarButton>>& Buttons() const { return buttons; }

    void CreateViews(const Content::NavigatorContentList& views) override;
    using NavbarController::CreateViews;
    void DestroyViews() override;
    void SetSelectedIndex(int value) override;
    void ChangeToggle(int selectedIndex) override;
    void UpdateScrollPosition();

protected:
    virtual void InitTransform(NavBarButton& instance, const NavigatorContentRef& tab);
    void HandleToggleChanged(NavBarButton& button);

    std::vector<engine::Ref<NavBarButton>> buttons;

private:
    NavBarButton* MakeButton(int index, const NavigatorContentRef& entry);
    void UpdateButtons(int value);
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
