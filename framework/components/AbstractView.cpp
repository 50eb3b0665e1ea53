/*
 * Polls one back-key source, shared by all views, from each view's Update.
 */
#include "framework/components/AbstractView.h"

#include <utility>

namespace Quillory::Common::View {

namespace {

AbstractView::BackKeySource& BackKey() {
    static AbstractView::BackKeySource source;
    return source;
}

} // namespace

AbstractView::BackKeySource AbstractView::SetBackKeySource(BackKeySource source) {
    return std::exchange(BackKey(), std::move(source));
}

void AbstractView::Awake() {
    LocalisedBehaviour::Awake();
    ConfigureScreenRotation();
}

void AbstractView::Update() {
    LocalisedBehaviour::Update();
    // The first call fetches the stored function and the second runs it; the test comes first
    // because calling an empty std::function throws.
    if (BackKey() && BackKey()()) GoBack();
}

} // namespace Quillory::Common::View
