#include "shell/viewport/ViewportSizeReader.h"

#include "engine/canvas/RectTransform.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/viewport/ViewportMessages.h"

namespace Korvane {

void ViewportSizeReader::SetDPI(float value) {
    if (Change(_dpi, value)) InvalidateProperties();
}

void ViewportSizeReader::Start() {
    ManagedBehaviour::Start();
    Measure();
    InvalidateProperties(); // the first measure is always reported
}

void ViewportSizeReader::Measure() {
    const auto* transform = gameObject().GetComponent<engine::RectTransform>();
    const auto size = transform ? transform->rect().size() : engine::Vector2{};
    if (size.x != observedWidth || size.y != observedHeight) {
        observedWidth = size.x;
        observedHeight = size.y;
        InvalidateSize();
        InvalidateProperties();
    }
    SetDPI(0);
}

void ViewportSizeReader::CommitProperties() {
    ManagedBehaviour::CommitProperties();
    Quillory::Velloch::Framework::Messaging::SendUsing(ScreenDimensionsChangedMessage::InstanceOf()
                                                           ->SetResolution({observedWidth, observedHeight})
                                                           ->SetScreenDensity(0),
                                                       Dispatcher);
}

} // namespace Korvane
