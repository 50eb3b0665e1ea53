// Which loading state the loading screen's state message shows. Nothing sets it yet, so it stays
// Initializing. A singleton of the application context.
#pragma once

#include "framework/Framework.h"
#include "framework/mvc/Model.h"

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Korvane {

enum class LoaderState : int32_t { Initializing = 0, Processing = 1 };
BOOST_DESCRIBE_ENUM(LoaderState, Initializing, Processing)

class LoaderModel : public Framework::Model {
public:
    LoaderState State() const { return _state; }
    LoaderModel& SetState(LoaderState state) {
        Change(_state, state);
        return *this;
    }

private:
    LoaderState _state = LoaderState::Initializing;
};

} // namespace Korvane
