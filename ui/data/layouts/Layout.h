// A group layout: placed on a data group's object, it positions the group's children when the group
// applies it (the group enables the one whose LayoutType matches its own). The base puts every child
// at the origin, unscaled and unrotated; subclasses place each child by its index.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "ui/component/UIComponent.h"
#include "ui/data/layouts/LayoutType.h"

namespace engine {
class RectTransform;
}

namespace Quillory::Sprigo::UI::Component::Data {
class DataGroup;
}

namespace Quillory::Sprigo::UI::Component::Data::Layouts {

class Layout : public UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    Layouts::LayoutType LayoutType = Layouts::LayoutType::Grid;

    virtual void ApplyLayout();
    virtual void AlignChild(engine::RectTransform& child, int childIndex);
    Data::DataGroup* DataGroup() const;

protected:
    void CollectComponents() override;
    // The group's size and the number of its items (separators and other children not counted).
    float GroupWidth() const;
    float GroupHeight() const;
    int ItemCount() const;
    // Children from the last to the first, numbered from 1 (the last child gets 1).
    void ApplyFromTheLast();
    // Unscaled, rotated about z only, at a local position.
    static void Place(engine::RectTransform& child, engine::Vector3 position, float zDegrees = 0);

private:
    mutable engine::Ref<Data::DataGroup> dataGroup_;
};

} // namespace Quillory::Sprigo::UI::Component::Data::Layouts
