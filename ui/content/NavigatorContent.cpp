/*
 * Stores a tab's icon, label and menu flag; each setter returns the object itself, so calls can be
 * chained, and readers see the new value on their next read.
 */
#include "ui/content/NavigatorContent.h"

namespace Quillory::Sprigo::UI::Component::Content {

INavigatorContent& NavigatorContent::SetIcon(std::shared_ptr<engine::Sprite> icon) {
    if (icon != icon_) icon_ = std::move(icon);
    return *this;
}

INavigatorContent& NavigatorContent::SetLabel(std::string label) {
    if (label != label_) label_ = std::move(label);
    return *this;
}

INavigatorContent& NavigatorContent::SetShowInMenu(bool showInMenu) {
    showInMenu_ = showInMenu;
    return *this;
}

} // namespace Quillory::Sprigo::UI::Component::Content
