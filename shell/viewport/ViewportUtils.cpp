/*
 * Provides stateless calculations and lookups for choosing a layout. ToPortrait and
 * CalculateIdealViewportSize prepare a measured size, GetViewportBySize or GetViewportByName picks
 * a viewport, and GetSession and GetOrientation narrow that down to its nested configurations. The
 * lookups accept null input and return null for it, and they skip null list items.
 */
#include "shell/viewport/ViewportUtils.h"

#include <array>
#include <cmath>
#include <utility>

namespace Korvane {

ViewportOrientation ViewportUtils::ConvertOrientation(float x, float y) {
    const float ratio = x / y;
    if (ratio == 0) return ViewportOrientation::Square;
    if (ratio > 1) return ViewportOrientation::Landscape;
    if (ratio < 1) return ViewportOrientation::Portrait;
    return ViewportOrientation::Unknown;
}

engine::Vector2 ViewportUtils::ToPortrait(engine::Vector2 size) {
    // Only Landscape swaps, so 1920 x 1080 becomes (1080, 1920) while portrait and equal-sided
    // sizes pass through.
    if (ConvertOrientation(size.x, size.y) == ViewportOrientation::Landscape) return {size.y, size.x};
    return size;
}

float ViewportUtils::EstimateViewingDistance(float diagonal) {
    static constexpr std::array<std::pair<float, float>, 5> curve{
        {{4, 16}, {12, 22}, {20, 28}, {24, 98}, {55, 120}}};
    // Negated so that NaN also takes the first point's distance instead of running through the
    // loop.
    if (!(diagonal > curve.front().first)) return curve.front().second;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const auto [x0, a] = curve[i - 1];
        const auto [x1, b] = curve[i];
        if (diagonal <= x1) {
            // t runs from 0 to 1 within the segment, and the cubic eases it so the curve is flat
            // at each point. A diagonal of 8 lies halfway between 4 and 12, so t is 0.5, the cubic
            // gives 0.5 and the distance is 16 + 6 * 0.5 = 19.
            const float t = (diagonal - x0) / (x1 - x0);
            return a + (b - a) * (3 * t * t - 2 * t * t * t);
        }
    }
    return curve.back().second;
}

engine::Vector2 ViewportUtils::CalculateIdealViewportSize(engine::Vector2 size, float dpi) {
    // Also keeps the divisions below from dividing by zero.
    if (dpi == 0) return size;
    const float diagonal = std::sqrt((size.x / dpi) * (size.x / dpi) + (size.y / dpi) * (size.y / dpi));
    const float distance = 0.75f * EstimateViewingDistance(diagonal);
    // For 960 x 1280 at 400 dpi the diagonal is 4, the distance 0.75 * 16 = 12, the reference
    // density 28 / 12 * 96 = 224 and the ratio about 1.79, which gives roughly 537.6 x 716.8.
    const float pixelRatio = dpi / (28 / distance * 96);
    return {size.x / pixelRatio, size.y / pixelRatio};
}

std::shared_ptr<ViewportConfig> ViewportUtils::GetViewportBySize(const ViewSwitcherConfig* switcher,
                                                                 engine::Vector2 ideal,
                                                                 ViewportOrientation orientation) {
    if (!switcher || switcher->Viewports.empty()) return nullptr;
    // Walking backwards finds the largest fit only if the view switcher lists its viewports from
    // small to large. With widths 320, 768 and 1024 and an ideal portrait width of 800, 1024 is
    // rejected and 768 returned; an ideal width of 300 fits none and falls back to 320.
    for (auto it = switcher->Viewports.rbegin(); it != switcher->Viewports.rend(); ++it) {
        const auto& viewport = *it;
        if (!viewport) continue;
        const bool fits = orientation == ViewportOrientation::Portrait ? viewport->ViewportWidth <= ideal.x
                                                                       : viewport->ViewportHeight <= ideal.y;
        if (fits) return viewport;
    }
    return switcher->Viewports.front();
}

std::shared_ptr<ViewportConfig> ViewportUtils::GetViewportByName(const ViewSwitcherConfig* switcher,
                                                                 const std::string& name) {
    if (!switcher || name.empty()) return nullptr;
    for (const auto& viewport : switcher->Viewports)
        if (viewport && viewport->DisplayNameKey == name) return viewport;
    return nullptr;
}

std::shared_ptr<SessionConfig> ViewportUtils::GetSession(const ViewportConfig* viewport,
                                                         StreamFeeds::SessionType type, SessionMode mode) {
    if (!viewport) return nullptr;
    std::shared_ptr<SessionConfig> otherMode;
    for (const auto& session : viewport->SessionConfigs) {
        if (!session || session->SessionType != type) continue;
        if (session->SessionMode == mode) return session;
        // Remembers only the first session of the right type, and the search goes on because an
        // exact mode match may still follow.
        if (!otherMode) otherMode = session;
    }
    return otherMode;
}

std::shared_ptr<OrientationConfig> ViewportUtils::GetOrientation(const SessionConfig* session,
                                                                 ViewportOrientation orientation) {
    if (!session) return nullptr;
    std::shared_ptr<OrientationConfig> first;
    for (const auto& config : session->OrientationConfigs) {
        if (!config) continue;
        if (config->ViewportOrientation == orientation) return config;
        // Kept as the fallback, so a session with at least one orientation configuration never
        // yields none.
        if (!first) first = config;
    }
    return first;
}

engine::Vector2 ViewportUtils::GetResolution(const ViewportConfig& viewport, ViewportOrientation orientation) {
    if (orientation == ViewportOrientation::Landscape) return {viewport.ViewportHeight, viewport.ViewportWidth};
    return {viewport.ViewportWidth, viewport.ViewportHeight};
}

} // namespace Korvane
