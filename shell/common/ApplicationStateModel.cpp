#include "shell/common/ApplicationStateModel.h"

namespace Korvane {

ApplicationStateModel& ApplicationStateModel::SetState(ApplicationState state) {
    if (state == _state) return *this;
    _state = state;
    StateChanged.Invoke(state);
    return *this;
}

} // namespace Korvane
