/*
 * Keeps a view's logical tree, sizes, visibility and effects in step with its scene object.
 * Setters store a value and raise its change event; a changed size also asks for a new measure,
 * and a child's changed observed size makes its parent lay out again. Show and Hide set the flag
 * first, then either play effects, whose end events lead to the finishing hook, or run that hook
 * at once.
 */
#include "ui/component/UIComponent.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/effects/EffectIn.h"
#include "ui/effects/EffectOut.h"

#include <algorithm>
#include <exception>

namespace Quillory::Sprigo::UI::Component {

namespace {

// An effect whose object is gone counts as not animating, so it cannot hold up a finish; an empty
// list gives false.
template <class Effect> bool AnyAnimating(const std::vector<engine::Ref<Effect>>& effects) {
    return std::any_of(effects.begin(), effects.end(), [](const engine::Ref<Effect>& each) {
        const Effect* effect = each.Get();
        return effect && effect->IsAnimating();
    });
}

template <class Effect> std::vector<engine::Ref<Effect>> EffectsOn(const engine::GameObject& object) {
    std::vector<engine::Ref<Effect>> found;
    for (Effect* effect : object.GetComponents<Effect>())
        found.emplace_back(effect);
    return found;
}

} // namespace

// ---- life cycle

// One subscription an effect at most, however often it was enabled and played: a second one would
// run the finishing hook twice for one end.
void UIComponent::ListenOnce(engine::Event<Effects::AbstractEffect&>& end,
                             void (UIComponent::*handler)(Effects::AbstractEffect&)) {
    end.RemoveListener(this, handler);
    end.AddListener(this, handler);
}

void UIComponent::Awake() {
    ManagedBehaviour::Awake();
    CollectChildren();
}

void UIComponent::CollectComponents() {
    ManagedBehaviour::CollectComponents();
    rectTransform_ = gameObject().GetComponent<engine::RectTransform>();
    ShowEffects = EffectsOn<Effects::EffectIn>(gameObject());
    HideEffects = EffectsOn<Effects::EffectOut>(gameObject());
    // Reset first, so collecting again after the layout was removed leaves no old one behind. The
    // first component that implements ILayout wins; later ones are ignored.
    layout_ = nullptr;
    for (engine::Component* component : gameObject().components()) {
        if (dynamic_cast<Layouts::ILayout*>(component)) {
            layout_ = component;
            break;
        }
    }
}

void UIComponent::AddListeners() {
    ManagedBehaviour::AddListeners();
    for (auto& effect : ShowEffects)
        if (auto* each = effect.Get()) ListenOnce(each->OnEffectEnd, &UIComponent::HandleShowEffectEnd);
    for (auto& effect : HideEffects)
        if (auto* each = effect.Get()) ListenOnce(each->OnEffectEnd, &UIComponent::HandleHideEffectEnd);
}

void UIComponent::RemoveListeners() {
    for (auto& effect : ShowEffects)
        if (auto* each = effect.Get()) each->OnEffectEnd.RemoveListener(this, &UIComponent::HandleShowEffectEnd);
    for (auto& effect : HideEffects)
        if (auto* each = effect.Get()) each->OnEffectEnd.RemoveListener(this, &UIComponent::HandleHideEffectEnd);
    bindings_.Clear();
    ManagedBehaviour::RemoveListeners();
}

// An object switched off in the middle of Hide() is finished here rather than waiting for its
// effects. A bare SetIsVisible(false) does not set IsHiding, so it is not completed this way.
void UIComponent::OnDisable() {
    ManagedBehaviour::OnDisable();
    if (IsHiding) HideFinished();
}

// ---- properties

IUIComponent* UIComponent::Parent() const {
    return parent_.Get();
}

Layouts::ILayout* UIComponent::Layout() const {
    return dynamic_cast<Layouts::ILayout*>(layout_.Get());
}

engine::RectTransform* UIComponent::Transform() const {
    return rectTransform_.Get();
}

IUIComponent& UIComponent::SetParent(IUIComponent* parent) {
    if (parent == parent_.Get()) return *this;
    // Stored before the event, because the former parent's handler calls IsChildOf, which reads
    // parent_: with the old value still there it would keep the child.
    parent_ = parent;
    try {
        // A null parent changes only the logical link: the object stays where it is in the scene.
        if (parent && gameObject().parent() != &parent->SceneObject()) {
            // Keeps its local position values: the logical parent's object becomes the transform parent.
            gameObject().SetParent(&parent->SceneObject());
        }
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] ChangeParent({1}) Error={2}", ToString(),
                           parent ? parent->SceneObject().ToString() : std::string("null"), e.what());
        return *this;
    }
    OnParentChanged.Invoke(*this);
    return *this;
}

IUIComponent& UIComponent::SetOrder(float value) {
    Change(order_, value, OnOrderChanged);
    return *this;
}

IUIComponent& UIComponent::SetX(float value) {
    Change(x_, value, OnXChanged);
    return *this;
}

IUIComponent& UIComponent::SetY(float value) {
    Change(y_, value, OnYChanged);
    return *this;
}

// The size setters share this: an unchanged value stops at the first line, with no event and no
// new measure. That lets a repeated UpdateObservedSize come to rest once the measured size holds
// still.
bool UIComponent::SetSize(float& field, float value, engine::Event<float>& changed) {
    if (!Change(field, value, changed)) return false;
    InvalidateSize();
    return true;
}

IUIComponent& UIComponent::SetWidth(float value) {
    SetSize(width_, value, OnWidthChanged);
    return *this;
}
IUIComponent& UIComponent::SetHeight(float value) {
    SetSize(height_, value, OnHeightChanged);
    return *this;
}
IUIComponent& UIComponent::SetPreferredWidth(float value) {
    SetSize(preferredWidth_, value, OnPreferredWidthChanged);
    return *this;
}
IUIComponent& UIComponent::SetPreferredHeight(float value) {
    SetSize(preferredHeight_, value, OnPreferredHeightChanged);
    return *this;
}
IUIComponent& UIComponent::SetMinimumWidth(float value) {
    SetSize(minimumWidth_, value, OnMinimumWidthChanged);
    return *this;
}
IUIComponent& UIComponent::SetMinimumHeight(float value) {
    SetSize(minimumHeight_, value, OnMinimumHeightChanged);
    return *this;
}
IUIComponent& UIComponent::SetMaximumWidth(float value) {
    SetSize(maximumWidth_, value, OnMaximumWidthChanged);
    return *this;
}
IUIComponent& UIComponent::SetMaximumHeight(float value) {
    SetSize(maximumHeight_, value, OnMaximumHeightChanged);
    return *this;
}
IUIComponent& UIComponent::SetObservedWidth(float value) {
    SetSize(observedWidth_, value, OnObservedWidthChanged);
    return *this;
}
IUIComponent& UIComponent::SetObservedHeight(float value) {
    SetSize(observedHeight_, value, OnObservedHeightChanged);
    return *this;
}

// ---- visibility

void UIComponent::SetIsVisible(bool value) {
    // Compares with the virtual IsVisible(), not the field. isVisible_ starts true, so by default
    // a first Show() returns here without playing anything; AnimateVisibility(true) plays the show
    // regardless.
    if (value == IsVisible()) return;
    isVisible_ = value;
    OnIsVisibleChanged.Invoke(*this);
    if (value) {
        ShowPath();
    } else {
        HidePath();
    }
}

void UIComponent::SetIsVisible(bool value, bool animate) {
    if (animate) {
        SetIsVisible(value);
        return;
    }
    if (value == IsVisible()) return;
    isVisible_ = value;
    OnIsVisibleChanged.Invoke(*this);
    if (value) {
        SetObjectActive(true);
        StopHideEffects();
        ShowFinished();
    } else {
        HideFinished();
    }
}

void UIComponent::Show() {
    SetIsVisible(true);
}

void UIComponent::Hide() {
    if (!IsVisible()) return;
    // Set before SetIsVisible, which may reach HideFinished within the call when there are no
    // effects. Setting it afterwards would leave it true on a hide already finished, and the next
    // disable would finish it a second time.
    IsHiding = true;
    SetIsVisible(false);
}

void UIComponent::Close() {
    HideThenDestroy();
}

void UIComponent::HideAndDestroy() {
    HideThenDestroy();
}

void UIComponent::HideThenDestroy() {
    // Has to be set first: without effects, Hide() gets to HideFinished before it returns, and
    // that is where the flag is read.
    DestroyAfterHiding = true;
    if (IsVisible()) {
        Hide();
    } else {
        HideFinished();
    }
}

// Since isVisible_ is left alone, a hide played here still ends with the object inactive while the
// flag keeps its old value.
void UIComponent::AnimateVisibility(bool makeVisible) {
    if (makeVisible) {
        ShowPath();
    } else {
        HidePath();
    }
}

void UIComponent::SetObjectActive(bool isActive) {
    if (!destroyed()) gameObject().SetActive(isActive);
}

void UIComponent::StopShowEffects() {
    for (auto& effect : ShowEffects)
        if (auto* each = effect.Get()) each->Stop();
}

void UIComponent::StopHideEffects() {
    for (auto& effect : HideEffects)
        if (auto* each = effect.Get()) each->Stop();
}

void UIComponent::ShowPath() {
    // Must come before the activeInHierarchy test, which cannot be true while the object itself is
    // off. The test can still fail when an ancestor is inactive, and the show then finishes at
    // once.
    SetObjectActive(true);
    StopHideEffects();
    if (gameObject().activeInHierarchy() && !ShowEffects.empty()) {
        for (auto& effect : ShowEffects) {
            if (auto* each = effect.Get()) {
                // Subscribed again for each play, because the handler removes itself when the
                // effect ends and the subscription made in AddListeners lasts for one play only.
                ListenOnce(each->OnEffectEnd, &UIComponent::HandleShowEffectEnd);
                each->Animate();
            }
        }
        return;
    }
    ShowFinished();
}

void UIComponent::HidePath() {
    StopShowEffects();
    if (gameObject().activeInHierarchy() && !HideEffects.empty()) {
        for (auto& effect : HideEffects) {
            if (auto* each = effect.Get()) {
                ListenOnce(each->OnEffectEnd, &UIComponent::HandleHideEffectEnd);
                each->Animate();
            }
        }
        return;
    }
    HideFinished();
}

// The last effect to end finishes the show. With effects of 0.2 and 0.5 seconds, the first end
// finds the other still animating and returns; the second finds none and calls ShowFinished. This
// needs an effect to report IsAnimating() false by the time it raises OnEffectEnd.
void UIComponent::HandleShowEffectEnd(Effects::AbstractEffect& effect) {
    effect.OnEffectEnd.RemoveListener(this, &UIComponent::HandleShowEffectEnd);
    if (AnyAnimating(ShowEffects)) return;
    ShowFinished();
}

void UIComponent::HandleHideEffectEnd(Effects::AbstractEffect& effect) {
    effect.OnEffectEnd.RemoveListener(this, &UIComponent::HandleHideEffectEnd);
    if (AnyAnimating(HideEffects)) return;
    HideFinished();
}

void UIComponent::HideFinished() {
    // Cleared before the object goes inactive: the disable hook finishes a pending hide, and would
    // otherwise run this again from inside itself.
    IsHiding = false;
    SetObjectActive(false);
    if (DestroyAfterHiding && !destroyed()) engine::Object::Destroy(gameObject());
}

bool UIComponent::GetHasAllShowEffectsFinished() const {
    return !AnyAnimating(ShowEffects);
}

bool UIComponent::GetHasAllHideEffectsFinished() const {
    return !AnyAnimating(HideEffects);
}

// ---- children

void UIComponent::CollectChildren() {
    try {
        // Gathered into a list first, because AddChildren calls SetParent, whose listeners could
        // change the objects being walked. Only direct child objects are searched, and one
        // carrying two IUIComponents contributes both.
        std::vector<IUIComponent*> found;
        for (engine::GameObject* child : gameObject().children())
            for (engine::Component* component : child->components())
                if (auto* each = dynamic_cast<IUIComponent*>(component)) found.push_back(each);
        AddChildren(found);
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] CollectChildren() Error={1}", ToString(), e.what());
    }
}

void UIComponent::Subscribe(IUIComponent& child) {
    child.OnParentChanged.AddListener(this, &UIComponent::HandleChildOnParentChanged);
    child.OnObservedWidthChanged.AddListener(this, &UIComponent::HandleIUIContainerOnObservedWidthChanged);
    child.OnObservedHeightChanged.AddListener(this, &UIComponent::HandleIUIContainerOnObservedHeightChanged);
}

void UIComponent::Unsubscribe(IUIComponent& child) {
    child.OnParentChanged.RemoveListener(this, &UIComponent::HandleChildOnParentChanged);
    child.OnObservedWidthChanged.RemoveListener(this, &UIComponent::HandleIUIContainerOnObservedWidthChanged);
    child.OnObservedHeightChanged.RemoveListener(this, &UIComponent::HandleIUIContainerOnObservedHeightChanged);
}

std::string UIComponent::Describe(const std::vector<IUIComponent*>& children) const {
    std::string text = "[";
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i) text += ", ";
        text += children[i] ? children[i]->SceneObject().ToString() : std::string("null");
    }
    return text + "]";
}

IUIComponent& UIComponent::AddChild(IUIComponent* child) {
    return AddChildren({child});
}

IUIComponent& UIComponent::AddChildren(const std::vector<IUIComponent*>& children) {
    if (children.empty()) return *this;
    for (IUIComponent* child : children) {
        if (!child) continue;
        try {
            // SetParent comes first: its event makes a former parent drop the child from its own
            // list. An exception is logged for this child and the loop goes on with the next.
            child->SetParent(this);
            Subscribe(*child);
            try {
                const bool present = std::any_of(children_.begin(), children_.end(),
                                                 [&](const auto& each) { return each.Get() == child; });
                if (!present) children_.emplace_back(child);
            } catch (const std::exception& e) {
                engine::Log::Error("[{0}] AddToChildren({1}) Error={2}", ToString(),
                                   child->SceneObject().ToString(), e.what());
            }
        } catch (const std::exception& e) {
            engine::Log::Error("[{0}] AddChildren({1}) Error={2}", ToString(), Describe(children), e.what());
        }
    }
    InvalidateLayout();
    return *this;
}

IUIComponent& UIComponent::InsertChild(int index, IUIComponent* child) {
    if (!child) return *this;
    child->SetParent(this);
    Subscribe(*child);
    // Worked out after SetParent, whose listeners may change children_. The index is held within
    // the list: with three entries, -1 becomes 0 and 9 becomes 3, which appends. Entries whose
    // object is gone still count, unlike in GetChildren().
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(children_.size()));
    children_.insert(children_.begin() + at, engine::Ref<IUIComponent>(child));
    InvalidateLayout();
    return *this;
}

IUIComponent& UIComponent::RemoveChild(IUIComponent* child, bool destroy) {
    return RemoveChildren(std::vector<IUIComponent*>{child}, destroy);
}

IUIComponent& UIComponent::RemoveChildren(bool destroy) {
    return RemoveChildren(GetChildren(), destroy);
}

IUIComponent& UIComponent::RemoveChildren(const std::vector<IUIComponent*>& children, bool destroy) {
    try {
        // Copied because SetParent raises events, and a listener may alter the list the caller
        // passed.
        const auto copy = children;
        for (IUIComponent* child : copy) {
            if (!child) continue;
            // Done before SetParent(nullptr), so this component's own handler is not called; the
            // entry is erased explicitly below. The object keeps its place in the scene unless
            // destroy is set.
            Unsubscribe(*child);
            child->SetParent(nullptr);
            try {
                std::erase_if(children_, [&](const auto& each) { return each.Get() == child; });
            } catch (const std::exception& e) {
                engine::Log::Error("[{0}] RemoveFromChildren({1}) Error={2}", ToString(),
                                   child->SceneObject().ToString(), e.what());
            }
            // Last, because the erase above finds the entry by its live pointer and the error
            // message needs the child's object.
            if (destroy) engine::Object::DestroyImmediate(&child->SceneObject());
        }
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] RemoveChildren({1}) Error={2}", ToString(), Describe(children), e.what());
        return *this;
    }
    InvalidateLayout();
    return *this;
}

std::vector<IUIComponent*> UIComponent::GetChildren() const {
    std::vector<IUIComponent*> live;
    live.reserve(children_.size());
    for (const auto& each : children_)
        if (auto* child = each.Get()) live.push_back(child);
    return live;
}

// Compares the transforms rather than the component pointers, so another IUIComponent on the
// parent's object also counts as the parent. A missing parent or a missing transform on either
// side gives false.
bool UIComponent::IsChildOf(const IUIComponent* parent) const {
    const IUIComponent* mine = parent_.Get();
    if (!mine || !parent) return false;
    const engine::RectTransform* ours = mine->Transform();
    const engine::RectTransform* theirs = parent->Transform();
    return ours && theirs && ours == theirs;
}

void UIComponent::HandleChildOnParentChanged(IUIComponent& child) {
    if (child.IsChildOf(this)) return;
    // The subscriptions stay: the child's later size changes still re-lay this component out.
    std::erase_if(children_, [&](const auto& each) { return each.Get() == &child; });
}

void UIComponent::HandleIUIContainerOnObservedWidthChanged(float) {
    InvalidateLayout();
}

void UIComponent::HandleIUIContainerOnObservedHeightChanged(float) {
    InvalidateLayout();
}

// ---- measuring and layout

engine::Rect UIComponent::GetRect() const {
    try {
        if (const auto* rect = rectTransform_.Get()) return rect->rect();
    } catch (const std::exception&) {
    }
    return {};
}

// Plain sum over the live children, with no spacing: heights 20 and 30 give 50. A failure gives 0,
// not the part summed so far.
float UIComponent::GetChildrenObservedHeight() const {
    try {
        float sum = 0;
        for (IUIComponent* child : GetChildren())
            sum += child->ObservedHeight();
        return sum;
    } catch (const std::exception&) {
        return 0;
    }
}

void UIComponent::UpdateObservedSize() {
    const engine::Rect rect = GetRect();
    SetObservedWidth(rect.width);
    SetObservedHeight(rect.height);
}

void UIComponent::UpdatePosition() {
    auto* rect = rectTransform_.Get();
    if (!rect) return;
    rect->SetAnchoredPosition({x_, y_});
    const engine::Vector2 anchorMin = rect->anchorMin(), anchorMax = rect->anchorMax();
    const engine::Vector2 delta = rect->sizeDelta();
    // An axis anchored from exactly 0 to 1 keeps its present size delta; otherwise it takes the
    // component's size. With x anchors 0 and 1 and y anchors both 0.5, delta.x is passed back as
    // it was and the height comes from GetHeight().
    const bool stretchedX = anchorMin.x == 0 && anchorMax.x == 1;
    const bool stretchedY = anchorMin.y == 0 && anchorMax.y == 1;
    rect->SetSizeDelta({stretchedX ? delta.x : GetWidth(), stretchedY ? delta.y : GetHeight()});
}

void UIComponent::UpdateLayout() {
    ManagedBehaviour::UpdateLayout();
    auto* layout = Layout();
    if (!layout) return;
    // The pointers are raw and meant only for this pass, so the list is rebuilt from the live
    // children each time; clear() keeps the storage for reuse.
    layoutChildren_.clear();
    for (const auto& each : children_)
        if (auto* child = each.Get()) layoutChildren_.push_back(child);
    layout->ApplyLayout(*this, layoutChildren_);
    UpdatePosition();
}

} // namespace Quillory::Sprigo::UI::Component
