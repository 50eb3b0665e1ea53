// Where the module's log goes: the console, or a file (--log FILE) with errors still shown on the
// console, and lines below the chosen level dropped.
#pragma once

#include "engine/core/Log.h"

#include <string>

namespace app {

// Installs the program's log handler; throws std::runtime_error when the file cannot be opened.
void RouteLog(engine::LogType minimum, const std::string& file);

} // namespace app
