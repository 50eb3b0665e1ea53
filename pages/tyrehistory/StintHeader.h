// The header over one stint column of the tyre-history table: "Stint N" by its place in the strip.
#pragma once

#include "engine/canvas/Text.h"
#include "ui/component/UILocalisedComponent.h"

namespace Korvane {

class StintHeader : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
    VELLOCH_CONFIGURE(UILocalisedComponent)

public:
    static constexpr const char* Key = "Components.Leaderboard.Column.Stint.Laps.N";

    StintHeader() { resourceBundle_ = "Components"; }
    const engine::Text* Label() const { return label_.Get(); }

protected:
    void Awake() override;
    void CommitProperties() override;

private:
    engine::Ref<engine::Text> label_;
};

} // namespace Korvane
