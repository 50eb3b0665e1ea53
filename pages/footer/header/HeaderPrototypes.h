// The registered prototypes of the page's edges: the heading (country and session), the footer's
// task bar (playback status, commentary, mute, settings), the close button, and the parts on their own.
#pragma once

namespace Korvane::Header::HeaderPrototypes {

inline constexpr const char* Header = "Page.Header";
inline constexpr const char* TaskBar = "Footer.TaskBar";
inline constexpr const char* Commentary = "Footer.Commentary";
inline constexpr const char* MuteToggle = "Footer.MuteToggle";
inline constexpr const char* CloseButton = "Page.CloseButton";

void Register();

} // namespace Korvane::Header::HeaderPrototypes
