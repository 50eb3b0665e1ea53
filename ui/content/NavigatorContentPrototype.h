// A tab of a dynamic view stack described as data: the icon, label and menu flag of a navigator
// content and the registered prototype its live view is made from.
#pragma once

#include "ui/content/INavigatorContent.h"

#include <string>

namespace Quillory::Sprigo::UI::Component::Content {

class NavigatorContentPrototype : public INavigatorContent {
public:
    static std::shared_ptr<NavigatorContentPrototype> InstanceOf(std::string label, std::string prototype) {
        auto made = std::make_shared<NavigatorContentPrototype>();
        made->label_ = std::move(label);
        made->Prototype = std::move(prototype);
        return made;
    }

    // The registered prototype of the view.
    std::string Prototype;

    const std::shared_ptr<engine::Sprite>& Icon() const override { return icon_; }
    const std::string& Label() const override { return label_; }
    bool ShowInMenu() const override { return showInMenu_; }
    INavigatorContent& SetIcon(std::shared_ptr<engine::Sprite> icon) override {
        icon_ = std::move(icon);
        return *this;
    }
    INavigatorContent& SetLabel(std::string label) override {
        label_ = std::move(label);
        return *this;
    }
    INavigatorContent& SetShowInMenu(bool showInMenu) override {
        showInMenu_ = showInMenu;
        return *this;
    }

private:
    std::shared_ptr<engine::Sprite> icon_;
    std::string label_;
    bool showInMenu_ = true;
};

} // namespace Quillory::Sprigo::UI::Component::Content
