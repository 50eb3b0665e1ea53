// The application's state, with an event on every change. A singleton of the application context.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "shell/common/ApplicationState.h"

#include <optional>
#include <string>

namespace Korvane {

class ApplicationStateModel : public Framework::Model {
public:
    ApplicationState State() const { return _state; }
    // Stores a different state and raises StateChanged.
    ApplicationStateModel& SetState(ApplicationState state) {
        Change(_state, state, StateChanged);
        return *this;
    }

    // The state a pause interrupted; none when no pause is recorded.
    std::optional<ApplicationState> PausedState() const { return _pausedState; }
    void SetPausedState(std::optional<ApplicationState> state) { _pausedState = state; }

    // True while the module is shutting down or has shut down.
    bool IsShuttingDown() const {
        return _state == ApplicationState::ShuttingDown || _state == ApplicationState::ShutDown;
    }

    // Why the last start-up failed, for the host; none while none has failed.
    const std::optional<std::string>& StartUpFault() const { return _startUpFault; }
    void SetStartUpFault(std::optional<std::string> reason) { _startUpFault = std::move(reason); }

    engine::Event<ApplicationState> StateChanged;

private:
    ApplicationState _state = ApplicationState::None;
    std::optional<ApplicationState> _pausedState;
    std::optional<std::string> _startUpFault;
};

} // namespace Korvane
