// The module's life-cycle states.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Korvane {

// The numbers do not follow the life cycle: Paused is 5, above ShutDown, so compare states by name
// and not with less or greater.
enum class ApplicationState : int32_t {
    None = 0,
    StartingUp = 1,
    Started = 2,
    ShuttingDown = 3,
    ShutDown = 4,
    Paused = 5
};
BOOST_DESCRIBE_ENUM(ApplicationState, None, StartingUp, Started, ShuttingDown, ShutDown, Paused)

} // namespace Korvane
