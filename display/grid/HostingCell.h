// A typed data cell that shows its value through a display component: the component lives on the
// cell's "Display" child, is made when the cell is, and at each render gets the holder's value read as
// the cell's value type (none for an empty holder or another type). From then on the component follows
// the value's own events, so a cell flashes once per frame in which its value's text or state changed,
// and shows its first value at once.
#pragma once

#include "display/grid/DataCell.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/builder/Built.h"

namespace Korvane::Display {

template <class VO, class DisplayType> class HostingCell : public DataCell {
public:
    using ValueType = VO;

    DisplayType* Display() const { return component_.Get(); }
    // The component when it is awake (a cell without a value may let it sleep).
    DisplayType* Shows() const {
        auto* component = component_.Get();
        return component && component->gameObject().activeSelf() ? component : nullptr;
    }

protected:
    void Awake() override {
        using Quillory::Sprigo::UI::Builder::Anchor;
        using Quillory::Sprigo::UI::Builder::Built;
        Built display = Built(gameObject()).Child("Display", Anchor::Fill);
        // Woken at the cell's first render, bound already, so its first update shows the value.
        display.object().SetActive(false);
        auto& component = display.Add<DisplayType>();
        component_ = engine::Ref<DisplayType>(&component);
        Configure(component);
        DataCell::Awake();
    }
    void UpdateUI() override {
        auto* component = component_.Get();
        if (!component) return;
        auto value = ValueAs<VO>();
        const bool awake = value || ShowsNone();
        UpdateUI(*component, std::move(value));
        component->gameObject().SetActive(awake);
    }
    // Whether the component shows a cell without a value; one that does not sleeps without one.
    virtual bool ShowsNone() const { return true; }
    // Gives the component its looks and the parts it draws with.
    virtual void Configure(DisplayType& component) = 0;
    virtual void UpdateUI(DisplayType& component, std::shared_ptr<VO> value) { component.SetData(std::move(value)); }

private:
    engine::Ref<DisplayType> component_;
};

} // namespace Korvane::Display
