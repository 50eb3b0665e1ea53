// The lookups of a layout's navigators and tabs (the viewport, session and orientation ones are the
// shell's ViewportUtils) and the canvas scaling a viewport asks for.
#pragma once

#include "engine/canvas/CanvasScaler.h"
#include "engine/core/Vector.h"
#include "pages/layout/PageConfigs.h"
#include "shell/common/ViewSwitcherConfig.h"

namespace Korvane {

class PageLayoutLookups {
public:
    static NavigatorViewConfigPtr GetNavigatorViewConfig(const std::vector<NavigatorViewConfigPtr>& navigators,
                                                         const std::string& prototype);
    static TabConfigPtr GetTabConfig(const NavigatorViewConfig* navigator, const std::string& prototype);
    // The non-empty tab prototypes, in order.
    static std::vector<std::string> GetTabViewPrototypes(const NavigatorViewConfig* navigator);

    // Scales the canvas as the viewport asks; a screen narrower than a constant-pixel viewport scales
    // with the screen at the viewport's reference size instead.
    static void ApplyCanvasScaling(const ViewportConfig& viewport, ViewportOrientation orientation,
                                   float logicalWidth, float hdpi, engine::CanvasScaler& scaler);
};

} // namespace Korvane
