// The footer's prototypes: the footer view ("FooterView") with its bar and transport, and the marker
// of the scrubber timelines.
#pragma once

namespace Korvane::FooterPrototypes {

void Register();

} // namespace Korvane::FooterPrototypes
