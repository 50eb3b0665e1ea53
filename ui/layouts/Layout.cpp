/*
 * Holds the preferred size rule and the failure log that the layouts share.
 */
#include "ui/layouts/Layout.h"

#include "engine/core/Log.h"

#include <cmath>
#include <limits>

namespace Quillory::Sprigo::UI::Component::Layouts {

float Layout::PreferredOrAll(float preferred) {
    // NaN, 0 and negatives become the largest float, about 3.4e38; 120 stays 120.
    return std::isnan(preferred) || !(preferred > 0) ? std::numeric_limits<float>::max() : preferred;
}

void Layout::LogStage(const char* stage, const std::exception& failure) const {
    engine::Log::Error("[{0}] {1}() Error={2}", ToString(), stage, failure.what());
}

} // namespace Quillory::Sprigo::UI::Component::Layouts
