// What parents, layouts, view stacks and data groups see of a UI component: its logical parent and
// children, its sizes with their change events, its visibility and its invalidation. Setters answer
// the component for chaining. Main thread only.
#pragma once

#include "engine/core/Event.h"
#include "framework/components/IInvalidating.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace Quillory::Sprigo::UI::Component {

class IUIComponent : public virtual Common::Interface::IInvalidating {
public:
    // The argument is the component itself.
    engine::Event<IUIComponent&> OnParentChanged;
    engine::Event<float> OnWidthChanged;
    engine::Event<float> OnHeightChanged;
    engine::Event<float> OnPreferredWidthChanged;
    engine::Event<float> OnPreferredHeightChanged;
    engine::Event<float> OnMinimumWidthChanged;
    engine::Event<float> OnMinimumHeightChanged;
    engine::Event<float> OnObservedWidthChanged;
    engine::Event<float> OnObservedHeightChanged;
    // The argument is the component itself.
    engine::Event<IUIComponent&> OnIsVisibleChanged;

    virtual IUIComponent* Parent() const = 0;
    virtual IUIComponent& SetParent(IUIComponent* parent) = 0;
    virtual float Order() const = 0;
    virtual IUIComponent& SetOrder(float value) = 0;
    virtual float X() const = 0;
    virtual IUIComponent& SetX(float value) = 0;
    virtual float Y() const = 0;
    virtual IUIComponent& SetY(float value) = 0;
    virtual float Width() const = 0;
    virtual IUIComponent& SetWidth(float value) = 0;
    virtual float Height() const = 0;
    virtual IUIComponent& SetHeight(float value) = 0;
    virtual float PreferredWidth() const = 0;
    virtual IUIComponent& SetPreferredWidth(float value) = 0;
    virtual float PreferredHeight() const = 0;
    virtual IUIComponent& SetPreferredHeight(float value) = 0;
    virtual float MinimumWidth() const = 0;
    virtual IUIComponent& SetMinimumWidth(float value) = 0;
    virtual float MinimumHeight() const = 0;
    virtual IUIComponent& SetMinimumHeight(float value) = 0;
    virtual float MaximumWidth() const = 0;
    virtual IUIComponent& SetMaximumWidth(float value) = 0;
    virtual float MaximumHeight() const = 0;
    virtual IUIComponent& SetMaximumHeight(float value) = 0;
    virtual float ObservedWidth() const = 0;
    virtual IUIComponent& SetObservedWidth(float value) = 0;
    virtual float ObservedHeight() const = 0;
    virtual IUIComponent& SetObservedHeight(float value) = 0;

    // The scene object and its rect transform (nullptr without one).
    virtual engine::GameObject& SceneObject() const = 0;
    virtual engine::RectTransform* Transform() const = 0;

    virtual bool IsChildOf(const IUIComponent* parent) const = 0;
    virtual IUIComponent& AddChild(IUIComponent* child) = 0;
    virtual IUIComponent& AddChildren(const std::vector<IUIComponent*>& children) = 0;
    virtual IUIComponent& RemoveChild(IUIComponent* child, bool destroy) = 0;
    virtual IUIComponent& RemoveChildren(bool destroy) = 0;
    virtual IUIComponent& RemoveChildren(const std::vector<IUIComponent*>& children, bool destroy) = 0;

    virtual void UpdateObservedSize() = 0;
    virtual void UpdatePosition() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool GetHasAllShowEffectsFinished() const = 0;
    virtual bool GetHasAllHideEffectsFinished() const = 0;

    virtual void InvalidateProperties() = 0;
    virtual void InvalidateSize() = 0;
    virtual void InvalidateLayout() = 0;
};

} // namespace Quillory::Sprigo::UI::Component
