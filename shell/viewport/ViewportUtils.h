// Viewport arithmetic: the orientation of a measure, the portrait form of a size, the ideal size for the
// choice of viewport, and the lookups of a viewport in the view switcher by size or by name.
#pragma once

#include "engine/core/Vector.h"
#include "shell/common/ViewSwitcherConfig.h"

#include <memory>
#include <string>

namespace Korvane {

class ViewportUtils {
public:
    // x / y: exactly 0 Square, above 1 Landscape, below 1 Portrait, else (1, not a number) Unknown.
    static ViewportOrientation ConvertOrientation(float x, float y);
    // (y, x) for a landscape size, the size itself otherwise.
    static engine::Vector2 ToPortrait(engine::Vector2 size);
    // The size unchanged for dpi 0; else scaled to reference pixels seen from the estimated distance.
    static engine::Vector2 CalculateIdealViewportSize(engine::Vector2 size, float dpi);
    // Viewing distance in inches for a screen diagonal, through the curve's points.
    static float EstimateViewingDistance(float diagonalInches);

    // From the last viewport to the first, the first whose width (portrait) or height (otherwise) is at
    // most the ideal size's; the first viewport when none qualifies; none without viewports.
    static std::shared_ptr<ViewportConfig> GetViewportBySize(const ViewSwitcherConfig* switcher,
                                                             engine::Vector2 ideal,
                                                             ViewportOrientation orientation);
    // The session configuration of that type and mode; without one, the first of that type in the
    // other mode, so a layout authored for replay also serves live and the other way round.
    static std::shared_ptr<SessionConfig> GetSession(const ViewportConfig* viewport, StreamFeeds::SessionType type,
                                                     SessionMode mode);
    // The orientation configuration of that orientation; without one, the first one.
    static std::shared_ptr<OrientationConfig> GetOrientation(const SessionConfig* session,
                                                             ViewportOrientation orientation);
    // The viewport's reference size (width, height), swapped for landscape.
    static engine::Vector2 GetResolution(const ViewportConfig& viewport, ViewportOrientation orientation);
    // The first viewport with that display-name key; none for an empty name.
    static std::shared_ptr<ViewportConfig> GetViewportByName(const ViewSwitcherConfig* switcher,
                                                             const std::string& name);
};

} // namespace Korvane
