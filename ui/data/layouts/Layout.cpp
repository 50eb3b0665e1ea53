/*
 * Walks the direct children and hands each one's rect, with a number, to AlignChild, which
 * subclasses override to work out a place from the group's size and item count. ApplyLayout
 * numbers from 0 in sibling order; ApplyFromTheLast goes backwards from 1. Size and count read as
 * 0 while the object has no data group.
 */
#include "ui/data/layouts/Layout.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "ui/data/DataGroup.h"

namespace Quillory::Sprigo::UI::Component::Data::Layouts {

void Layout::Place(engine::RectTransform& child, engine::Vector3 position, float zDegrees) {
    // Scale and rotation are written every time, so that nothing set by a layout applied earlier
    // carries over.
    child.SetLocalScale({1, 1, 1});
    child.SetLocalEulerAngles({0, 0, zDegrees});
    child.SetLocalPosition(position);
}

void Layout::CollectComponents() {
    UIComponent::CollectComponents();
    dataGroup_ = gameObject().GetComponent<Data::DataGroup>();
}

Data::DataGroup* Layout::DataGroup() const {
    // A layout added before its group finds it at first use.
    if (!dataGroup_) dataGroup_ = gameObject().GetComponent<Data::DataGroup>();
    return dataGroup_.Get();
}

float Layout::GroupWidth() const {
    const auto* group = DataGroup();
    return group ? group->Width() : 0;
}

float Layout::GroupHeight() const {
    const auto* group = DataGroup();
    return group ? group->Height() : 0;
}

int Layout::ItemCount() const {
    const auto* group = DataGroup();
    const auto* items = group ? group->dataSource() : nullptr;
    return items ? static_cast<int>(items->size()) : 0;
}

void Layout::ApplyLayout() {
    for (int i = 0; i < gameObject().childCount(); ++i)
        if (engine::GameObject* child = gameObject().GetChild(i)) AlignChild(engine::RectOf(*child), i);
}

void Layout::ApplyFromTheLast() {
    const int count = gameObject().childCount();
    // With three children, index 2 gets number 1, index 1 gets 2 and index 0 gets 3.
    for (int i = count - 1, number = 1; i >= 0; --i, ++number)
        if (engine::GameObject* child = gameObject().GetChild(i)) AlignChild(engine::RectOf(*child), number);
}

void Layout::AlignChild(engine::RectTransform& child, int) {
    Place(child, {0, 0, 0});
}

} // namespace Quillory::Sprigo::UI::Component::Data::Layouts
