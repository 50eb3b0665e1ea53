// Components that decide what is built from the situation: at each commit the first of their filters
// that allows rendering in the page's filter context is handed to UpdateUI (none allowing: UpdateUI
// with false and no filter). The rendering form builds that filter's prototype under itself and
// closes what it built when it goes; a later commit keeps the copy while the same filter still
// allows, and closes it before building another's.
#pragma once

#include "display/filters/Filter.h"
#include "ui/component/UIComponent.h"

#include <memory>
#include <vector>

namespace Korvane::Common::UI::Components::Common {

class FilterEnabledUIComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_OPTIONAL(FilterContext))

public:
    std::shared_ptr<Display::FilterContext> FilterContext;
    std::vector<std::shared_ptr<Display::MultiConditionUIFilter>> filters;

    void DecideUI();

protected:
    void CommitProperties() override;
    virtual void UpdateUI(bool allowed, const std::shared_ptr<Display::MultiConditionUIFilter>& filter) {
        (void)allowed;
        (void)filter;
    }
};

class DymanicFilterUIRenderComponent : public FilterEnabledUIComponent {
    VELLOCH_CONFIGURE(FilterEnabledUIComponent)

public:
    engine::Event<> OnUIInstantiated;

    // The copy built from the allowing filter's prototype, when there is one.
    engine::GameObject* PrototypeInstance() const { return prototypeInstance_.Get(); }
    void DestroyUI();

protected:
    void UpdateUI(bool allowed, const std::shared_ptr<Display::MultiConditionUIFilter>& filter) override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> prototypeInstance_;
    std::shared_ptr<Display::MultiConditionUIFilter> builtFrom_;
};

} // namespace Korvane::Common::UI::Components::Common
