// The gear and DRS indicators: a value, shown at the end of the frame with the look whose key equals it
// exactly (no text; a state may show a localised word through the overlay). A value without a look
// leaves the indicator as it is.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/components/FlashableBuilder.h"
#include "model/cells/TelemetryVO.h"

namespace Korvane::Display {

template <class Key, class State> class IndicatorComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    engine::Ref<FlashableComponent> flashableComponent;
    std::shared_ptr<const StateAssetList<State>> States;

    Key Value() const { return value_; }
    void SetValue(Key value) {
        if (value == value_ && shown_) return;
        value_ = value;
        toShow_ = true;
        Invalidate();
    }
    std::shared_ptr<State> GetState(Key value) const {
        if (!States) return nullptr;
        return Timing::FindIndicatorState(States->Assets, value);
    }

protected:
    void OnEnable() override {
        toShow_ = true;
        UIComponent::OnEnable();
    }
    // Only a new value or an enabling is shown: another revalidation would flash an unchanged value.
    void CommitProperties() override {
        if (!toShow_) return UIComponent::CommitProperties();
        toShow_ = false;
        if (auto look = GetState(value_)) {
            if (!flashableComponent) flashableComponent = &BuildFlashable(gameObject(), "cell", engine::TextAnchor::MiddleCenter);
            flashableComponent->Flash("", look->TextColour, look->BackgroundColour, look->OverlayColour, look->TextOverrideKey);
            shown_ = true;
        }
        UIComponent::CommitProperties();
    }

private:
    Key value_{};
    bool shown_ = false;
    bool toShow_ = false;
};

class GearIndicatorComponent : public IndicatorComponent<StreamFeeds::GearName, Timing::GearIndicatorState> {};
class DrsIndicatorComponent : public IndicatorComponent<StreamFeeds::DRSState, Timing::DrsIndicatorState> {};

// The DRS value of a grid row's telemetry.
class DrsIndicatorCellComponent : public DrsIndicatorComponent {
public:
    const Timing::TelemetryVOPtr& Data() const { return data_; }
    void SetData(Timing::TelemetryVOPtr value) {
        if (value == data_) return;
        Unlisten();
        data_ = std::move(value);
        if (!data_) return;
        if (isActiveAndEnabled()) Listen();
        SetValue(data_->DrsState());
    }

protected:
    void AddListeners() override {
        DrsIndicatorComponent::AddListeners();
        Listen();
    }
    void RemoveListeners() override {
        Unlisten();
        DrsIndicatorComponent::RemoveListeners();
    }

private:
    void Listen() {
        if (!data_ || token_) return;
        token_ = data_->OnDrsStateChanged.AddListener([this](StreamFeeds::DRSState state) { SetValue(state); });
        listening_ = data_;
    }
    void Unlisten() {
        if (listening_ && token_) listening_->OnDrsStateChanged.RemoveListener(token_);
        token_ = {};
        listening_ = nullptr;
    }
    Timing::TelemetryVOPtr data_;
    Timing::TelemetryVOPtr listening_;
    engine::ListenerToken token_;
};

} // namespace Korvane::Display
