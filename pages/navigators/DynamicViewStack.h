// A stack that shows one of its items at a time: the item's view is made by the content factory
// when the item is selected, and destroyed when another is. A reload of the page's data rebuilds the
// current item, so a factory that chose a placeholder chooses again.
#pragma once

#include "model/SessionModelMessages.h"
#include "pages/navigators/INavigatorContent.h"
#include "ui/component/UIComponent.h"

#include <functional>
#include <memory>
#include <vector>

namespace Korvane {

class DynamicViewStack : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(DynamicViewStack, Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_HANDLERS(HandleReload))

public:
    using Item = std::shared_ptr<INavigatorContent>;
    using ContentFactory = std::function<engine::GameObject*(const Item& prototype, engine::GameObject& parent)>;

    void SetContentFactory(ContentFactory factory) { factory_ = std::move(factory); }
    // Another list rebuilds the current item.
    void SetViewPrototypes(std::vector<Item> items);
    const std::vector<Item>& ViewPrototypes() const { return items_; }
    const std::string& NavbarControllerPrototype() const { return navbar_; }
    void SetNavbarControllerPrototype(std::string name) { navbar_ = std::move(name); }

    int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int index);
    engine::Event<int> OnSelectedIndexChanged;

    // The view of the current item, or none.
    engine::GameObject* Current() const { return current_.Get(); }
    void Reload();

protected:
    void CommitProperties() override;

private:
    void HandleReload(const ReloadMessage&) { Reload(); }
    void Rebuild();

    ContentFactory factory_;
    std::vector<Item> items_;
    std::string navbar_;
    int selected_ = 0;
    bool rebuild_ = false;
    engine::Ref<engine::GameObject> current_;
};

} // namespace Korvane
