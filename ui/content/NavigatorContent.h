// A view that a view stack shows and a nav bar offers as a tab. Its setters store a changed value and
// raise nothing: hosts read the three values when they build their buttons.
#pragma once

#include "ui/component/UIComponent.h"
#include "ui/content/INavigatorContent.h"

namespace Quillory::Sprigo::UI::Component::Content {

class NavigatorContent : public UIComponent, public INavigatorContent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    const std::shared_ptr<engine::Sprite>& Icon() const override { return icon_; }
    const std::string& Label() const override { return label_; }
    bool ShowInMenu() const override { return showInMenu_; }
    INavigatorContent& SetIcon(std::shared_ptr<engine::Sprite> icon) override {
        Change(icon_, std::move(icon));
        return *this;
    }
    INavigatorContent& SetLabel(std::string label) override {
        Change(label_, std::move(label));
        return *this;
    }
    INavigatorContent& SetShowInMenu(bool showInMenu) override {
        Change(showInMenu_, showInMenu);
        return *this;
    }

protected:
    std::shared_ptr<engine::Sprite> icon_;
    std::string label_;
    bool showInMenu_ = true;
};

} // namespace Quillory::Sprigo::UI::Component::Content
