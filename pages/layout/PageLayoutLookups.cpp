/*
 * Finds navigator and tab configurations by prototype name and writes a viewport's scaling
 * settings into a canvas scaler. The functions keep no state: the lookups answer with null or an
 * empty list when nothing fits, and the scaling changes only the scaler passed in.
 */
#include "pages/layout/PageLayoutLookups.h"

#include "shell/viewport/ViewportUtils.h"

namespace Korvane {

namespace {

engine::CanvasScaler::ScreenMatchMode ToScaler(ScreenMatchMode mode) {
    // Converts by number, so both enums must give the same values to the same modes.
    return static_cast<engine::CanvasScaler::ScreenMatchMode>(static_cast<int>(mode));
}

} // namespace

NavigatorViewConfigPtr PageLayoutLookups::GetNavigatorViewConfig(const std::vector<NavigatorViewConfigPtr>& navigators,
                                                                 const std::string& prototype) {
    for (const auto& navigator : navigators)
        if (navigator && navigator->NavigatorViewPrototype == prototype) return navigator;
    return nullptr;
}

TabConfigPtr PageLayoutLookups::GetTabConfig(const NavigatorViewConfig* navigator, const std::string& prototype) {
    if (!navigator) return nullptr;
    for (const auto& tab : navigator->TabViewConfigs)
        if (tab && tab->TabViewPrototype == prototype) return tab;
    return nullptr;
}

std::vector<std::string> PageLayoutLookups::GetTabViewPrototypes(const NavigatorViewConfig* navigator) {
    std::vector<std::string> prototypes;
    if (!navigator) return prototypes;
    // Tabs without a prototype are left out, so an index into this list need not match one into
    // TabViewConfigs.
    for (const auto& tab : navigator->TabViewConfigs)
        if (tab && !tab->TabViewPrototype.empty()) prototypes.push_back(tab->TabViewPrototype);
    return prototypes;
}

void PageLayoutLookups::ApplyCanvasScaling(const ViewportConfig& viewport, ViewportOrientation orientation,
                                           float logicalWidth, float hdpi, engine::CanvasScaler& scaler) {
    using Mode = engine::CanvasScaler::ScaleMode;
    // The side the layout must fit: the height for landscape, the width for every other
    // orientation, Unknown included.
    const float needed =
        orientation == ViewportOrientation::Landscape ? viewport.ViewportHeight : viewport.ViewportWidth;
    const auto scaleWithScreen = [&] {
        scaler.uiScaleMode = Mode::ScaleWithScreenSize;
        scaler.screenMatchMode = ToScaler(viewport.ScreenMatchMode);
        scaler.matchWidthOrHeight = viewport.MatchWidthOrHeight;
        scaler.referenceResolution = ViewportUtils::GetResolution(viewport, orientation);
    };
    // A constant pixel size holds only while the screen is wide enough. With 800 needed, a logical
    // width of 600 scales with the screen instead, while exactly 800 keeps the pixel size and
    // takes hdpi as its factor.
    if (viewport.ScaleMode == ScaleMode::ConstantPixelSize && logicalWidth < needed) {
        scaleWithScreen();
        scaler.referencePixelsPerUnit = viewport.ReferencePixelsPerUnit;
        return;
    }
    scaler.uiScaleMode = static_cast<Mode>(static_cast<int>(viewport.ScaleMode));
    switch (viewport.ScaleMode) {
    case ScaleMode::ScaleWithScreenSize: scaleWithScreen(); break;
    case ScaleMode::ConstantPixelSize: scaler.scaleFactor = hdpi; break;
    // Returns early, so the scaler's reference pixels per unit stay untouched in this mode.
    case ScaleMode::ConstantPhysicalSize: return;
    }
    scaler.referencePixelsPerUnit = viewport.ReferencePixelsPerUnit;
}

} // namespace Korvane
