/*
 * Insets a view's rect by the device's unsafe edges. Start, the layout pass and both model events
 * all end in UpdateMargins, which computes the offsets afresh each time, so repeated calls do not
 * add up.
 */
#include "shell/screen/SafeAreaComponent.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace Korvane {

void SafeAreaComponent::Start() {
    UIComponent::Start();
    UpdateMargins();
}

void SafeAreaComponent::UpdateLayout() {
    UIComponent::UpdateLayout();
    UpdateMargins();
}

void SafeAreaComponent::AddListeners() {
    UIComponent::AddListeners();
    if (ScreenModel) Bind(ScreenModel->SafeAreaChanged, this, &SafeAreaComponent::HandleSafeAreaChanged);
    if (ViewportConfigModel)
        Bind(ViewportConfigModel->OnOrientationConfigChanged, this, &SafeAreaComponent::HandleOrientationConfigChanged);
}

void SafeAreaComponent::UpdateMargins() {
    auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    auto* canvasRect = canvas ? canvas->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // The sizes are divisors below, so zero must not get past this point. On this exit the rect
    // keeps the offsets it had.
    if (!canvasRect || !ScreenModel || screenWidth <= 0 || screenHeight <= 0) {
        engine::Log::Error("[{0}] UpdateMargins() Error={1}", ToString(),
                           !canvasRect ? "no enclosing canvas" : !ScreenModel ? "no screen model" : "no screen size");
        return;
    }
    const engine::Rect canvasSize = canvasRect->rect();
    // The overload without an argument reads the device's safe rectangle, not the margins stored
    // per orientation.
    const Margins margins = ScreenModel->GetSafeArea();
    // Scales screen pixels to canvas units: a margin of 100 on a screen 2000 wide, with a canvas
    // 1000 wide, gives 100 * 1000 / 2000 = 50.
    const float right = margins.Right * canvasSize.width / screenWidth;
    const float left = margins.Left * canvasSize.width / screenWidth;
    const float top = margins.Top * canvasSize.height / screenHeight;
    const float bottom = margins.Bottom * canvasSize.height / screenHeight;
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Log::Info("canvas ({0}, {1}) screen ({2}, {3}) -> r:{4} l:{5} t:{6} b:{7}", canvasSize.width,
                      canvasSize.height, screenWidth, screenHeight, right, left, top, bottom);
    // Right and top are negated because the maximum corner moves inwards by decreasing, the
    // minimum corner by increasing.
    rect->SetOffsetMax({-right, -top});
    rect->SetOffsetMin({left, bottom});
}

} // namespace Korvane
