// The change-event types of UI components, by name.
#pragma once

#include "engine/core/Event.h"

namespace Quillory::Sprigo::UI::Component {

class IUIComponent;

// Several aliases name the same type: OrderChanged, XChanged and the size events are all
// engine::Event<float>, so the compiler will not catch one used in place of another. ParentChanged
// and IsVisibleChanged pass a component by reference, for which the forward declaration above is
// enough.
struct UIComponentDelegates {
    using ParentChanged = engine::Event<IUIComponent&>;
    using OrderChanged = engine::Event<float>;
    using XChanged = engine::Event<float>;
    using YChanged = engine::Event<float>;
    using WidthChanged = engine::Event<float>;
    using HeightChanged = engine::Event<float>;
    using PreferredWidthChanged = engine::Event<float>;
    using PreferredHeightChanged = engine::Event<float>;
    using MinimumWidthChanged = engine::Event<float>;
    using MinimumHeightChanged = engine::Event<float>;
    using MaximumWidthChanged = engine::Event<float>;
    using MaximumHeightChanged = engine::Event<float>;
    using ObservedWidthChanged = engine::Event<float>;
    using ObservedHeightChanged = engine::Event<float>;
    using IsVisibleChanged = engine::Event<IUIComponent&>;
};

} // namespace Quillory::Sprigo::UI::Component
