// The data-connection indicator: drives its image's animator parameter "PulsatingState" with -1 when no
// data arrives, 0 when data arrives but the session is finalised, 1 while it runs. Without an animator
// it does nothing.
#pragma once

#include "engine/tween/Animator.h"
#include "model/SessionModel.h"
#include "shell/stats/StatsModel.h"
#include "ui/component/UIComponent.h"

#include <memory>

namespace Korvane {

class ConnectionStatusView : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_INJECT(StatsModel, SessionModel))

public:
    static constexpr const char* PulsatingState = "PulsatingState";

    // The object whose animator shows the state; set before the view wakes.
    engine::GameObject* sessionFinishedImage = nullptr;
    // Set in the scene; the code never touches it.
    engine::GameObject* sessionLiveLabel = nullptr;

    // The parameter's value for the current model state.
    int State() const;
    void UpdateUI();

    std::shared_ptr<Korvane::StatsModel> StatsModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;

protected:
    void Awake() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    engine::Ref<engine::Animator> animator;
};

} // namespace Korvane
