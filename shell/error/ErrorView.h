// The "Error" scene's page: the localised title and message of the error model's keys, and a close
// button, on the authored canvas of its orientation.
#pragma once

#include "engine/core/Ref.h"
#include "shell/error/ErrorFlow.h"
#include "shell/orientation/AuthoredOrientationView.h"

#include <memory>

namespace engine {
class Text;
}

namespace Korvane {

class ErrorView : public AuthoredOrientationView {
    VELLOCH_CONFIGURE(AuthoredOrientationView, VELLOCH_INJECT(ErrorViewModel))

public:
    ErrorView()
        : AuthoredOrientationView("Error") {}

    std::shared_ptr<Korvane::ErrorViewModel> ErrorViewModel;

    void OnCloseApplicationButtonClicked();

protected:
    void CollectParts() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    engine::Ref<engine::Text> title_, message_;
};

} // namespace Korvane
