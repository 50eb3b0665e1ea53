// The "Error" scene's page: the localised title and message of the error model's keys, and a close
// button.
#pragma once

#include "engine/core/Ref.h"
#include "shell/error/ErrorFlow.h"
#include "ui/component/UILocalisedComponent.h"

#include <memory>

namespace engine {
class Text;
}

namespace Korvane {

class ErrorView : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
    VELLOCH_CONFIGURE(UILocalisedComponent, VELLOCH_INJECT(ErrorViewModel))

public:
    std::shared_ptr<Korvane::ErrorViewModel> ErrorViewModel;

    void OnCloseApplicationButtonClicked();

protected:
    void Awake() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    engine::Ref<engine::Text> title_, message_, close_;
};

} // namespace Korvane
