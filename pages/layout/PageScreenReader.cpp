/*
 * Sends the screen's pixel size and density once at start, then compares them in each Update and
 * sends again when width, height or density differs from the values last reported.
 */
#include "pages/layout/PageScreenReader.h"

#include "engine/platform/Screen.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/viewport/ViewportMessages.h"

namespace Korvane {

void PageScreenReader::Start() {
    UIComponent::Start();
    Report();
}

void PageScreenReader::Update() {
    UIComponent::Update();
    const engine::Vector2 size{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    if (size.x != size_.x || size.y != size_.y || engine::Screen::dpi() != dpi_) Report();
}

void PageScreenReader::Report() {
    // Stored before sending, so the next Update compares with what was reported and stays quiet
    // until something changes.
    size_ = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    dpi_ = engine::Screen::dpi();
    Messaging::SendUsing(
        ScreenDimensionsChangedMessage::InstanceOf()->SetResolution(size_)->SetScreenDensity(dpi_),
        Dispatcher);
}

} // namespace Korvane
