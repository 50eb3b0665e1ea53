// The registered prototypes of the driver panels, each an item renderer with its display components
// and localised captions, looks from the catalogue: "TelemetryItemRenderer", "DataCompareItemRenderer"
// (right-hand card) and "DataCompareItemRenderer.Left", "DriverInfoItemRenderer" and
// "TeamOffsetItemRenderer"; the compact forms beside a second driver, "TelemetryItemRenderer.Compact"
// and "DriverInfoItemRenderer.Compact"; and the arrow of the interval's strips.
#pragma once

namespace Korvane::Display {

inline constexpr const char* IntervalArrowPrototype = "Panel.IntervalArrow";

void RegisterPanelPrototypes();

} // namespace Korvane::Display
