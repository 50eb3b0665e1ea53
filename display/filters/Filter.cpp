/*
 * Answers yes or no from the context passed in. MultiFilter asks its children in order and stops
 * at the first deciding answer, while the other filters compare one setting; those that need a
 * session or viewport refuse when it is missing.
 */
#include "display/filters/Filter.h"

namespace Korvane::Display {

bool MultiFilter::AllowRendering(const FilterContext& context) const {
    if (!Filters) return false;
    for (const FilterPtr& child : *Filters) {
        bool allows = child && child->AllowRendering(context);
        if (All && !allows) return false;
        if (!All && allows) return true;
    }
    // Reached when no child decided, so an empty list allows under all-of and refuses under
    // any-of.
    return All;
}

bool SessionTypeFilter::AllowRendering(const FilterContext& context) const {
    return context.SessionModel && context.SessionModel->SessionType() == SessionType;
}

bool SessionPlayModeFilter::AllowRendering(const FilterContext& context) const {
    return context.SessionModel && context.SessionModel->IsLive() == IsLive;
}

namespace {

const ViewportConfig* ChosenViewport(const FilterContext& context) {
    return context.ViewportConfigModel ? context.ViewportConfigModel->ViewportConfig().get() : nullptr;
}

} // namespace

bool WidthFilter::AllowRendering(const FilterContext& context) const {
    const ViewportConfig* viewport = ChosenViewport(context);
    if (!viewport) return false;
    const auto& orientation = context.ViewportConfigModel->OrientationConfig();
    bool landscape = orientation && orientation->ViewportOrientation == ViewportOrientation::Landscape;
    // A missing orientation counts as not landscape. A viewport 400 wide and 800 high is judged as
    // 800 in landscape, otherwise as 400.
    float size = landscape ? viewport->ViewportHeight : viewport->ViewportWidth;
    return static_cast<float>(MinWidth) <= size && size < static_cast<float>(MaxWidth);
}

bool DeviceTypeFilter::AllowRendering(const FilterContext& context) const {
    const ViewportConfig* viewport = ChosenViewport(context);
    return viewport && viewport->DeviceType == DeviceType;
}

bool PlatformFilter::AllowRendering(const FilterContext&) const {
    // A shared bit is enough: MobileOS (3) & Android (1) is 1 and allows, iOS (2) & 1 is 0 and
    // refuses.
    return (static_cast<int32_t>(Platform) & static_cast<int32_t>(RunningPlatform)) != 0;
}

} // namespace Korvane::Display
