/*
 * Answers size queries straight from the UI component and keeps no copy of its sizes, so a size
 * change only has to mark the rect for a rebuild. Start finds the component and subscribes to its
 * size events, and OnDestroy unsubscribes. Before Start has run, every size query answers -1.
 */
#include "ui/layouts/UILayoutAdaptor.h"

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "ui/component/UIComponent.h"

namespace Quillory::Sprigo::UI::Component::Layouts {

namespace {

// Start and OnDestroy both go through this one list, so each event subscribed is also
// unsubscribed; a new size event belongs here.
template <class Each> void ForEachSizeEvent(UIComponent& component, Each&& each) {
    each(component.OnMinimumWidthChanged);
    each(component.OnPreferredWidthChanged);
    each(component.OnMaximumWidthChanged);
    each(component.OnMinimumHeightChanged);
    each(component.OnPreferredHeightChanged);
    each(component.OnMaximumHeightChanged);
}

} // namespace

void UILayoutAdaptor::Start() {
    component_ = gameObject().GetComponent<UIComponent>();
    if (auto* component = component_.Get())
        ForEachSizeEvent(*component, [this](auto& event) { event.AddListener(this, &UILayoutAdaptor::HandleSizeChanged); });
}

void UILayoutAdaptor::OnDestroy() {
    if (auto* component = component_.Get())
        ForEachSizeEvent(*component,
                         [this](auto& event) { event.RemoveListener(this, &UILayoutAdaptor::HandleSizeChanged); });
}

// The new value is not needed, because the getters read the component again when asked.
void UILayoutAdaptor::HandleSizeChanged(float) {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

float UILayoutAdaptor::Answer(float value) const {
    // With ZeroIsIgnore set, 0 becomes -1, the same answer as for a missing component; cleared, 0
    // stays 0.
    return ZeroIsIgnore && value == 0 ? -1 : value;
}

float UILayoutAdaptor::Flexible(float preferred, float maximum) {
    // The negated comparisons catch NaN as well as 0 and negatives. Preferred 100 with maximum 300
    // gives 1, room to grow; 300 with 300 gives 0.
    if (!(preferred > 0) || !(maximum > 0)) return -1;
    return preferred < maximum ? 1 : 0;
}

float UILayoutAdaptor::minWidth() const {
    const auto* component = component_.Get();
    return component ? Answer(component->MinimumWidth()) : -1;
}

float UILayoutAdaptor::preferredWidth() const {
    const auto* component = component_.Get();
    return component ? Answer(component->PreferredWidth()) : -1;
}

float UILayoutAdaptor::flexibleWidth() const {
    const auto* component = component_.Get();
    return component ? Flexible(component->PreferredWidth(), component->MaximumWidth()) : -1;
}

float UILayoutAdaptor::minHeight() const {
    const auto* component = component_.Get();
    return component ? Answer(component->MinimumHeight()) : -1;
}

float UILayoutAdaptor::preferredHeight() const {
    const auto* component = component_.Get();
    return component ? Answer(component->PreferredHeight()) : -1;
}

float UILayoutAdaptor::flexibleHeight() const {
    const auto* component = component_.Get();
    return component ? Flexible(component->PreferredHeight(), component->MaximumHeight()) : -1;
}

} // namespace Quillory::Sprigo::UI::Component::Layouts
