// The separator rows of a data group: the knock-out line and the danger-zone line. Their templates
// draw the line; they show no data.
#pragma once

#include "ui/data/ItemRenderer.h"

namespace Korvane::Display {

class SeparatorLineItemRenderer : public Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer {
    VELLOCH_CONFIGURE(ItemRenderer)

protected:
    SeparatorLineItemRenderer() = default;
};

class KOSeparatorLineItemRenderer : public SeparatorLineItemRenderer {
    VELLOCH_CONFIGURE(SeparatorLineItemRenderer)
};

class DangerZoneSeparatorLineItemRenderer : public SeparatorLineItemRenderer {
    VELLOCH_CONFIGURE(SeparatorLineItemRenderer)
};

} // namespace Korvane::Display
