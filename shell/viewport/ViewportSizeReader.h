// Measures its own rectangle after every frame's updates and, at the end of a frame in which the size
// changed (and once when it starts), reports it with ScreenDimensionsChangedMessage and a density of 0.
#pragma once

#include "framework/attributes/Declare.h"
#include "framework/components/ManagedBehaviour.h"
#include "framework/messages/MessageDispatcher.h"

namespace Korvane {

class ViewportSizeReader : public Quillory::Common::Behaviour::ManagedBehaviour {
    VELLOCH_CONFIGURE(Quillory::Common::Behaviour::ManagedBehaviour, VELLOCH_INJECT(Dispatcher))

public:
    float DPI() const { return _dpi; }
    // A different value invalidates the properties.
    void SetDPI(float value);
    float ObservedWidth() const { return observedWidth; }
    float ObservedHeight() const { return observedHeight; }

    Quillory::Velloch::Framework::Messaging::MessageDispatcher Dispatcher;

protected:
    void Start() override;
    void LateUpdate() override { Measure(); }
    void CommitProperties() override;

private:
    void Measure();

    float _dpi = 0;
    float observedWidth = 0;
    float observedHeight = 0;
};

} // namespace Korvane
