// One button of a buttoned nav-bar controller: the index of its view in the stack's views, the view,
// the label text and whether it is selected, mirrored both ways with the engine toggle on its object.
#pragma once

#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"
#include "ui/content/INavigatorContent.h"
#include "ui/navigation/NavBar.h"

namespace engine {
class Toggle;
}

namespace Quillory::Sprigo::UI::Component::Navigation {

class NavBarButton : public UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    // Raised whenever Selected is assigned.
    engine::Event<bool> OnStateChanged;
    TabName tabName;
    engine::Ref<engine::Toggle> Toggle;

    int Index() const { return _index; }
    void SetIndex(int value);
    const NavigatorContentRef& View() const { return _view; }
    void SetView(NavigatorContentRef value);
    const std::string& Text() const { return _text; }
    void SetText(std::string value);
    bool Selected() const { return _selected; }
    void SetSelected(bool value);
    // The entry's icon, for buttons that show one.
    virtual void SetIcon(const std::shared_ptr<engine::Sprite>& icon) { (void)icon; }
    void RaiseOnSelectionChanged(bool selected) { OnStateChanged.Invoke(selected); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    virtual void SetToggleSelected();

    int _index = 0;
    NavigatorContentRef _view;
    std::string _text;
    bool _selected = false;

private:
    void HandleToggleOnValueChanged(bool isOn);
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
