// The module's content folder: the --content override or the engine's own choice, checked before the
// module starts so that a missing or wrong folder is named at once.
#pragma once

#include <string>

namespace app {

// Makes folder the content folder when it is not empty; returns the folder in use.
std::string UseContentFolder(const std::string& folder);

// Why folder cannot serve as the content (no such folder, no catalogue in it); empty when it can.
std::string ContentProblem(const std::string& folder);

} // namespace app
