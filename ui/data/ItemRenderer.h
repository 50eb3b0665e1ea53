// The base of every view that shows one value object inside a data group: the item, a selected flag
// and three events; a change of either redraws through PopulateUI in the frame's commit step.
#pragma once

#include "engine/core/Event.h"
#include "framework/values/ValueObject.h"
#include "ui/component/UILocalisedComponent.h"

#include <memory>

namespace Quillory::Sprigo::UI::Component::Data::ItemRenderers {

using ValueObjectPtr = std::shared_ptr<Common::Model::VO::ValueObject>;

class ItemRenderer : public UILocalisedComponent {
    VELLOCH_CONFIGURE(UILocalisedComponent)

public:
    engine::Event<ItemRenderer&> OnDataChanged;
    engine::Event<ItemRenderer&> OnSelectedChanged;
    engine::Event<ItemRenderer&> OnItemRendererClose;

    const ValueObjectPtr& Data() const { return data_; }
    bool Selected() const { return selected_; }
    virtual void SetData(ValueObjectPtr value);
    virtual void SetSelected(bool value);
    void Select();
    virtual bool IsSeparator() const { return false; }

    void DispatchOnItemRendererClose() { OnItemRendererClose.Invoke(*this); }

protected:
    void Start() override;
    void OnDestroy() override;
    void CommitProperties() override;
    virtual void PopulateUI() {}
    // The item's own change events; both are called with none too.
    virtual void AddListeners(const ValueObjectPtr&) {}
    virtual void RemoveListeners(const ValueObjectPtr&) {}
    using UILocalisedComponent::AddListeners;
    using UILocalisedComponent::RemoveListeners;

private:
    ValueObjectPtr data_;
    bool selected_ = false;
};

// A separator's data: a plain value object carrying only the order of the item it stands before.
class SeparatorVO : public Common::Model::VO::ValueObject {};

class SeparatorItemRenderer : public ItemRenderer {
    VELLOCH_CONFIGURE(ItemRenderer)

public:
    bool IsSeparator() const override { return true; }
};

} // namespace Quillory::Sprigo::UI::Component::Data::ItemRenderers
