// A dynamic view stack that rebuilds its live view on ReloadMessage. Several reloads in one dispatch
// stop each other, so only the last rebuild runs and one live view remains; a reload that stopped a
// selection's crossfade hands over to the selection when it is done.
#pragma once

#include "ui/navigation/DynamicViewStack.h"
#include "ui/navigation/ReloadMessage.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

class AsyncDynamicViewStack : public DynamicViewStack {
    VELLOCH_CONFIGURE(DynamicViewStack, VELLOCH_HANDLERS(HandleReloadMessage))

public:
    void HandleReloadMessage(const Korvane::ReloadMessage& message);

protected:
    engine::Routine ReloadCrossfade();
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
