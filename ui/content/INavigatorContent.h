// What a view stack shows and a nav bar offers as a tab: an icon, a label (a resource key) and whether
// it is listed in the menu. Views implement it, and so do the configurations a dynamic stack makes its
// views from. Main thread only.
#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace Quillory::Sprigo::UI::Component::Content {

class INavigatorContent {
public:
    virtual ~INavigatorContent() = default;

    virtual const std::shared_ptr<engine::Sprite>& Icon() const = 0;
    virtual const std::string& Label() const = 0;
    virtual bool ShowInMenu() const = 0;
    virtual INavigatorContent& SetIcon(std::shared_ptr<engine::Sprite> icon) = 0;
    virtual INavigatorContent& SetLabel(std::string label) = 0;
    virtual INavigatorContent& SetShowInMenu(bool showInMenu) = 0;

    // The name a tab reports to analytics and as the nav bar's current tab; none for unnamed tabs.
    // Tab configurations of the pages give theirs.
    virtual std::optional<std::string> MenuTabName() const { return std::nullopt; }
    // Whether the page's footer shows while this navigator is selected; none when it says nothing.
    virtual std::optional<bool> FooterVisibility() const { return std::nullopt; }
};

// One entry of a stack's views: a live view, held weakly as it belongs to its scene, or a
// configuration, held. Compares by the entry it refers to.
class NavigatorContentRef {
public:
    NavigatorContentRef() = default;
    NavigatorContentRef(std::nullptr_t) {}
    // A view; empty when the content is not an engine object.
    NavigatorContentRef(INavigatorContent* view)
        : view_(view) {}
    NavigatorContentRef(INavigatorContent& view)
        : view_(&view) {}
    NavigatorContentRef(std::shared_ptr<INavigatorContent> configuration)
        : configuration_(std::move(configuration)) {}

    INavigatorContent* Get() const { return configuration_ ? configuration_.get() : view_.Get(); }
    INavigatorContent* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    template <class T> T* As() const { return dynamic_cast<T*>(Get()); }
    friend bool operator==(const NavigatorContentRef& a, const NavigatorContentRef& b) {
        return a.Get() == b.Get();
    }

private:
    engine::Ref<INavigatorContent> view_;
    std::shared_ptr<INavigatorContent> configuration_;
};

using NavigatorContents = std::vector<NavigatorContentRef>;
// A views array: stacks and controllers tell a new array from the one they hold by identity.
using NavigatorContentList = std::shared_ptr<const NavigatorContents>;

} // namespace Quillory::Sprigo::UI::Component::Content
