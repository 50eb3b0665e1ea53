#include "shell/error/ReloadSessionCommand.h"

#include <stdexcept>

namespace Korvane {

void ReloadSessionCommand::Execute() {
    throw std::logic_error("ReloadSessionCommand is not implemented");
}

} // namespace Korvane
