#include "ui/navigation/AsyncDynamicViewStack.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

void AsyncDynamicViewStack::HandleReloadMessage(const Korvane::ReloadMessage&) {
    // A rebuild still running would leave its view behind: the newest one takes its place.
    RestartCrossfade(ReloadCrossfade());
    if (!crossfadeRoutine) LogViewDeletedAlready();
}

engine::Routine AsyncDynamicViewStack::ReloadCrossfade() {
    co_await FadeOut();
    MakeLiveView(_selectedItemPrototype);
    co_await FadeIn();
    // A selection whose crossfade this reload stopped: the next commit crossfades to it.
    if (GetSelectedItem() != _selectedItemPrototype) Invalidate();
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
