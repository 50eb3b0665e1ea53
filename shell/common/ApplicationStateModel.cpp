/*
 * Stores a new application state, announces it through StateChanged and returns the model for
 * chaining.
 */
#include "shell/common/ApplicationStateModel.h"

namespace Korvane {

ApplicationStateModel& ApplicationStateModel::SetState(ApplicationState state) {
    Change(_state, state, StateChanged);
    return *this;
}

} // namespace Korvane
