// The mute toggle: a click asks for the opposite of the stored mute setting; the icon follows the
// settings model, not the click.
#pragma once

#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/kit/SimpleToggleComponent.h"
#include "views/common/SettingsViewModel.h"

namespace Korvane::Header {

class MuteToggleComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(SettingsViewModel))

public:
    std::shared_ptr<Korvane::SettingsViewModel> SettingsViewModel;

protected:
    void CollectComponents() override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void HandleClick();
    void HandleAudioMutedChanged(bool muted);

    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent> button_;
    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleToggleComponent> iconToggle_;
};

} // namespace Korvane::Header
