/*
 * Changes only raise a flag, and the commit that follows destroys the old view and makes the new
 * one, so several changes before it cost one rebuild.
 */
#include "pages/navigators/DynamicViewStack.h"

#include "engine/core/GameObject.h"

namespace Korvane {

void DynamicViewStack::SetViewPrototypes(std::vector<Item> items) {
    if (items == items_) return;
    items_ = std::move(items);
    Reload();
}

void DynamicViewStack::SetSelectedIndex(int index) {
    if (index == selected_) return;
    selected_ = index;
    OnSelectedIndexChanged.Invoke(index);
    Reload();
}

void DynamicViewStack::Reload() {
    rebuild_ = true;
    Invalidate();
}

void DynamicViewStack::CommitProperties() {
    UIComponent::CommitProperties();
    if (rebuild_) Rebuild();
}

void DynamicViewStack::Rebuild() {
    // Cleared first, so a Reload made from within the factory is kept for the next commit.
    rebuild_ = false;
    if (auto* old = current_.Get()) engine::GameObject::DestroyImmediate(old);
    current_ = {};
    // With 3 items, index 3 or -1 leaves the stack empty.
    if (selected_ < 0 || selected_ >= static_cast<int>(items_.size()) || !factory_ || !items_[selected_]) return;
    current_ = engine::Ref<engine::GameObject>(factory_(items_[selected_], gameObject()));
}

} // namespace Korvane
