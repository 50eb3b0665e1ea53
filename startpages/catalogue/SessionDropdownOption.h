// One session the development launch screen can start: its label, what the screen filters on, and the
// session description a host would send for it.
#pragma once

#include "shell/common/ShellSessionInfoDTO.h"

#include <string>

namespace Korvane {

struct SessionDropdownOption {
    std::string OptionText;
    bool IsReplay = false;
    std::string Year;
    std::string Country;
    std::string Session;
    std::string Meeting;
    ShellSessionInfoDTO ShellSessionInfo;
};

} // namespace Korvane
