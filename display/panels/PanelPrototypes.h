// The registered prototypes of the driver panels, each an item renderer with its display components
// and localised captions, looks from the catalogue: "TelemetryItemRenderer", "DataCompareItemRenderer"
// (right-hand card) and "DataCompareItemRenderer.Left", "DriverInfoItemRenderer" and
// "TeamOffsetItemRenderer".
#pragma once

namespace Korvane::Display {

void RegisterPanelPrototypes();

} // namespace Korvane::Display
