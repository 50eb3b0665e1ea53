// The base of every view. A managed, invalidating component (registered with the nearest context,
// injected, begun and ended) that adds:
//   - a logical parent and ordered children (IUIComponent), collected from the direct child objects when
//     created; a child's measured-size change re-lays its parent out;
//   - an order, a position and five pairs of sizes, each with its change event; a size setter that
//     changes a value invalidates the size, so CommitProperties and Measure run in the frame's commit
//     step; position and order never invalidate;
//   - the layout on its own object (ILayout), applied to the children in UpdateLayout;
//   - visibility: Show and Hide play the EffectIn and EffectOut components on its object, then run
//     ShowFinished or HideFinished (at once without effects or when the object is inactive in the
//     hierarchy); a hidden component's object is inactive; Close destroys it after hiding;
//   - bindings: Bind(bindable, this, &View::Invalidate) subscribes until the component is disabled or
//     ended, so a view binds in AddListeners and never unbinds by hand.
// Failures of the parent and child operations are logged and go no further. Main thread only.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "framework/attributes/Declare.h"
#include "framework/components/Bindings.h"
#include "framework/components/ManagedBehaviour.h"
#include "framework/messages/MessageDispatcher.h"
#include "ui/component/IUIComponent.h"
#include "ui/layouts/ILayout.h"

#include <type_traits>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Quillory::Sprigo::UI::Effects {
class AbstractEffect;
class EffectIn;
class EffectOut;
} // namespace Quillory::Sprigo::UI::Effects

namespace Quillory::Sprigo::UI::Component {

class UIComponent : public Common::Behaviour::ManagedBehaviour, public IUIComponent {
    VELLOCH_CONFIGURE(Common::Behaviour::ManagedBehaviour, VELLOCH_INJECT(Dispatcher))

public:
    using InvalidatingBehaviour::Invalidate;

    engine::Event<float> OnOrderChanged;
    engine::Event<float> OnXChanged;
    engine::Event<float> OnYChanged;
    engine::Event<float> OnMaximumWidthChanged;
    engine::Event<float> OnMaximumHeightChanged;

    std::vector<engine::Ref<Effects::EffectIn>> ShowEffects;
    std::vector<engine::Ref<Effects::EffectOut>> HideEffects;
    Velloch::Framework::Messaging::MessageDispatcher Dispatcher;
    bool DestroyAfterHiding = false;
    bool IsHiding = false;
    Layouts::ILayout* Layout() const;

    // Properties.
    IUIComponent* Parent() const override;
    IUIComponent& SetParent(IUIComponent* parent) override;
    float Order() const override { return GetOrder(); }
    IUIComponent& SetOrder(float value) override;
    float X() const override { return x_; }
    IUIComponent& SetX(float value) override;
    float Y() const override { return y_; }
    IUIComponent& SetY(float value) override;
    float Width() const override { return GetWidth(); }
    IUIComponent& SetWidth(float value) override;
    float Height() const override { return GetHeight(); }
    IUIComponent& SetHeight(float value) override;
    float PreferredWidth() const override { return preferredWidth_; }
    IUIComponent& SetPreferredWidth(float value) override;
    float PreferredHeight() const override { return preferredHeight_; }
    IUIComponent& SetPreferredHeight(float value) override;
    float MinimumWidth() const override { return minimumWidth_; }
    IUIComponent& SetMinimumWidth(float value) override;
    float MinimumHeight() const override { return minimumHeight_; }
    IUIComponent& SetMinimumHeight(float value) override;
    float MaximumWidth() const override { return maximumWidth_; }
    IUIComponent& SetMaximumWidth(float value) override;
    float MaximumHeight() const override { return maximumHeight_; }
    IUIComponent& SetMaximumHeight(float value) override;
    float ObservedWidth() const override { return observedWidth_; }
    IUIComponent& SetObservedWidth(float value) override;
    float ObservedHeight() const override { return observedHeight_; }
    IUIComponent& SetObservedHeight(float value) override;

    engine::GameObject& SceneObject() const override { return gameObject(); }
    engine::RectTransform* Transform() const override;

    // Visibility.
    virtual bool IsVisible() const { return isVisible_; }
    void SetIsVisible(bool value);
    void SetIsVisible(bool value, bool animate);
    void Show() override;
    void Hide() override;
    virtual void Close();
    void HideAndDestroy();
    // Plays the show or the hide without touching the flag.
    void AnimateVisibility(bool makeVisible);
    void SetObjectActive(bool isActive);
    bool GetHasAllShowEffectsFinished() const override;
    bool GetHasAllHideEffectsFinished() const override;
    bool GetHasShowEffects() const { return !ShowEffects.empty(); }
    bool GetHasHideEffects() const { return !HideEffects.empty(); }

    // Children.
    bool IsChildOf(const IUIComponent* parent) const override;
    IUIComponent& AddChild(IUIComponent* child) override;
    IUIComponent& AddChildren(const std::vector<IUIComponent*>& children) override;
    IUIComponent& InsertChild(int index, IUIComponent* child);
    IUIComponent& RemoveChild(IUIComponent* child, bool destroy) override;
    IUIComponent& RemoveChildren(bool destroy) override;
    IUIComponent& RemoveChildren(const std::vector<IUIComponent*>& children, bool destroy) override;
    // The live children, in the order added (entries whose object is gone are skipped).
    std::vector<IUIComponent*> GetChildren() const;

    // Measuring.
    void UpdateObservedSize() override;
    void UpdatePosition() override;
    engine::Rect GetRect() const;
    float GetChildrenObservedHeight() const;

    void InvalidateProperties() override { InvalidatingBehaviour::InvalidateProperties(); }
    void InvalidateSize() override { InvalidatingBehaviour::InvalidateSize(); }
    void InvalidateLayout() override { InvalidatingBehaviour::InvalidateLayout(); }

    // Raise an event with a value without changing any field.
    void DispatchOnParentChanged(IUIComponent& child) { OnParentChanged.Invoke(child); }
    void DispatchOnOrderChanged(float value) { OnOrderChanged.Invoke(value); }
    void DispatchOnXChanged(float value) { OnXChanged.Invoke(value); }
    void DispatchOnYChanged(float value) { OnYChanged.Invoke(value); }
    void DispatchOnWidthChanged(float value) { OnWidthChanged.Invoke(value); }
    void DispatchOnHeightChanged(float value) { OnHeightChanged.Invoke(value); }
    void DispatchOnPreferredWidthChanged(float value) { OnPreferredWidthChanged.Invoke(value); }
    void DispatchOnPreferredHeightChanged(float value) { OnPreferredHeightChanged.Invoke(value); }
    void DispatchOnMinimumWidthChanged(float value) { OnMinimumWidthChanged.Invoke(value); }
    void DispatchOnMinimumHeightChanged(float value) { OnMinimumHeightChanged.Invoke(value); }
    void DispatchOnMaximumWidthChanged(float value) { OnMaximumWidthChanged.Invoke(value); }
    void DispatchOnMaximumHeightChanged(float value) { OnMaximumHeightChanged.Invoke(value); }
    void DispatchOnObservedWidthChanged(float value) { OnObservedWidthChanged.Invoke(value); }
    void DispatchOnObservedHeightChanged(float value) { OnObservedHeightChanged.Invoke(value); }
    void DispatchOnIsVisibleChanged() { OnIsVisibleChanged.Invoke(*this); }

protected:
    void Awake() override;
    void OnDisable() override;
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void UpdateLayout() override;

    // A subscription removed when the component is disabled or ended (bind in AddListeners).
    template <class Bindable, class T, class C>
    Common::Behaviour::BindingToken Bind(Bindable&& bindable, T* target, void (C::*method)()) {
        return bindings_.Bind(std::forward<Bindable>(bindable), target, method);
    }
    template <class Bindable, class T, class M>
    requires std::is_member_function_pointer_v<M> Common::Behaviour::BindingToken Bind(Bindable&& bindable,
                                                                                       T* target, M method) {
        return bindings_.Bind(std::forward<Bindable>(bindable), target, method);
    }
    void Unbind(Common::Behaviour::BindingToken token) { bindings_.Unbind(token); }

    virtual float GetOrder() const { return order_; }
    virtual float GetWidth() const { return width_; }
    virtual float GetHeight() const { return height_; }
    virtual void CollectChildren();
    virtual void ShowFinished() {}
    virtual void HideFinished();
    virtual void HandleIUIContainerOnObservedWidthChanged(float width);
    virtual void HandleIUIContainerOnObservedHeightChanged(float height);

    // Serialised starting values.
    float order_ = 0;
    float x_ = 0, y_ = 0;
    float width_ = 0, height_ = 0;
    float preferredWidth_ = 0, preferredHeight_ = 0;
    float minimumWidth_ = 0, minimumHeight_ = 0;
    float maximumWidth_ = 0, maximumHeight_ = 0;
    float observedWidth_ = 0, observedHeight_ = 0;
    bool isVisible_ = true;

private:
    void HideThenDestroy();
    void ShowPath();
    void HidePath();
    void StopShowEffects();
    void StopHideEffects();
    void ListenOnce(engine::Event<Effects::AbstractEffect&>& end,
                    void (UIComponent::*handler)(Effects::AbstractEffect&));
    void HandleShowEffectEnd(Effects::AbstractEffect& effect);
    void HandleHideEffectEnd(Effects::AbstractEffect& effect);
    void HandleChildOnParentChanged(IUIComponent& child);
    void Subscribe(IUIComponent& child);
    void Unsubscribe(IUIComponent& child);
    bool SetSize(float& field, float value, engine::Event<float>& changed);
    std::string Describe(const std::vector<IUIComponent*>& children) const;

    engine::Ref<IUIComponent> parent_;
    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::Component> layout_;
    // Never replaced: parents, layouts and data groups hold on to it.
    std::vector<engine::Ref<IUIComponent>> children_;
    std::vector<IUIComponent*> layoutChildren_; // reused by each layout pass
    Common::Behaviour::Bindings bindings_;
};

} // namespace Quillory::Sprigo::UI::Component
