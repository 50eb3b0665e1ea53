// The DRS telemetry channel's values: 1 Enabled, 2 Down, 4 Stalled and 8 Active, summed.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace StreamFeeds {

// Every sum from 0 to 15 has its own name, so a channel number casts straight to its combination:
// 10 is 2 + 8, Down and Active without Enabled or Stalled, hence Disabled_Active_Down_Normal.
enum class DRSState : int32_t {
    Disabled_Inactive_Up_Normal = 0,
    Enabled_Inactive_Up_Normal = 1,
    Disabled_Inactive_Down_Normal = 2,
    Enabled_Inactive_Down_Normal = 3,
    Disabled_Inactive_Up_Stalled = 4,
    Enabled_Inactive_Up_Stalled = 5,
    Disabled_Inactive_Down_Stalled = 6,
    Enabled_Inactive_Down_Stalled = 7,
    Disabled_Active_Up_Normal = 8,
    Enabled_Active_Up_Normal = 9,
    Disabled_Active_Down_Normal = 10,
    Enabled_Active_Down_Normal = 11,
    Disabled_Active_Up_Stalled = 12,
    Enabled_Active_Up_Stalled = 13,
    Disabled_Active_Down_Stalled = 14,
    Enabled_Active_Down_Stalled = 15,
    // Single-bit names.
    Disabled = 1,
    ButtonPressed = 2,
    Activated = 4,
    // Equal to Disabled_Active_Up_Normal, so comparing with == misses other active states; mask
    // the number instead, as in 10 & 8 = 8.
    Active = 8,
};
// The combinations come first because EnumHelpers names a value by its first entry: 8 converts to
// "Disabled_Active_Up_Normal", while the name "Active" still converts to 8.
BOOST_DESCRIBE_ENUM(DRSState, Disabled_Inactive_Up_Normal, Enabled_Inactive_Up_Normal,
                    Disabled_Inactive_Down_Normal, Enabled_Inactive_Down_Normal, Disabled_Inactive_Up_Stalled,
                    Enabled_Inactive_Up_Stalled, Disabled_Inactive_Down_Stalled,
                    Enabled_Inactive_Down_Stalled, Disabled_Active_Up_Normal, Enabled_Active_Up_Normal,
                    Disabled_Active_Down_Normal, Enabled_Active_Down_Normal, Disabled_Active_Up_Stalled,
                    Enabled_Active_Up_Stalled, Disabled_Active_Down_Stalled, Enabled_Active_Down_Stalled,
                    Disabled, ButtonPressed, Activated, Active)

} // namespace StreamFeeds
