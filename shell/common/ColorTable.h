// The named opaque colours of flags and safety-car alerts.
#pragma once

#include "engine/core/Color.h"

namespace Korvane {

struct ColorTable {
    static constexpr engine::Color32 FlagBlue{0x2C, 0x5A, 0xFF, 0xFF};
    static constexpr engine::Color32 FlagGreen{0x00, 0xBE, 0x00, 0xFF};
    static constexpr engine::Color32 FlagRed{0xFF, 0x1E, 0x00, 0xFF};
    static constexpr engine::Color32 FlagYellow{0xFF, 0xD4, 0x00, 0xFF};
    static constexpr engine::Color32 SafetyCarAlertBg{0xFF, 0x97, 0x03, 0xFF};
    static constexpr engine::Color32 VirtualSafetyCarAlertBg{0xFF, 0x97, 0x03, 0xFF};
};

} // namespace Korvane
