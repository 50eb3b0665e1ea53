// The registered prototypes of the toaster: its container (which makes the toaster when it first
// validates), the toaster itself with its strip, title and feed, and its open/close arrow button.
#pragma once

namespace Korvane::Toaster::ToasterPrototypes {

inline constexpr const char* Container = "Toaster.Container";
inline constexpr const char* Toaster = "Toaster.Toaster";

// Registers these and the notification and weather prototypes they use.
void Register();

} // namespace Korvane::Toaster::ToasterPrototypes
