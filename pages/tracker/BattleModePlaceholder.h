// What stands in the second driver's place in battle mode: the placeholder component makes the
// content its state names (the first entry of its States for it) and replaces the content it showed;
// a state without an entry keeps what is shown. It follows every battle-mode message on the page.
#pragma once

#include "display/panels/BattleModeStateChangeMessage.h"
#include "ui/component/UIComponent.h"

#include <string>
#include <vector>

namespace Korvane {

using Display::BattleModeState;
using Display::BattleModeStateChangeMessage;

struct BattleModeStateAsset {
    BattleModeState State = BattleModeState::Default;
    std::string Prototype;
};

class PlaceholderComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_HANDLERS(HandleBattleModeStateChange))

public:
    std::vector<BattleModeStateAsset> States;

    BattleModeState State() const { return state_; }
    // Stores a different state, then rebuilds always.
    PlaceholderComponent& SetState(BattleModeState state);
    engine::GameObject* Current() const { return current_.Get(); }
    void HandleBattleModeStateChange(const BattleModeStateChangeMessage& message);

protected:
    void CommitProperties() override;

private:
    void Rebuild();

    BattleModeState state_ = BattleModeState::Default;
    engine::Ref<engine::GameObject> current_;
};

} // namespace Korvane
