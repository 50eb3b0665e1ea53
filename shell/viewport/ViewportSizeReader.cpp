/*
 * Watches the component's own size and reports it as a message from the commit step, so that
 * measuring and sending stay apart. The density is sent as 0, which makes
 * ViewportUtils::CalculateIdealViewportSize return the size unscaled.
 */
#include "shell/viewport/ViewportSizeReader.h"

#include "engine/canvas/RectTransform.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/viewport/ViewportMessages.h"

namespace Korvane {

void ViewportSizeReader::SetDPI(float value) {
    if (Change(_dpi, value)) InvalidateProperties();
}

void ViewportSizeReader::Start() {
    UIComponent::Start();
    ReadSize();
    InvalidateProperties(); // the first measure is always reported
}

void ViewportSizeReader::ReadSize() {
    UpdateObservedSize(); // a change invalidates the size and the properties
    // The field starts at 0, so this invalidates the properties only after SetDPI was given
    // another value.
    SetDPI(0);
}

void ViewportSizeReader::CommitProperties() {
    UIComponent::CommitProperties();
    Messaging::SendUsing(ScreenDimensionsChangedMessage::InstanceOf()
                             ->SetResolution({ObservedWidth(), ObservedHeight()})
                             ->SetScreenDensity(0),
                         Dispatcher);
}

} // namespace Korvane
