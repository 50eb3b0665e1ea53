/*
 * Brings address and component together in whichever order they arrive.
 */
#include "pages/liveblog/LiveBlogViewModel.h"

#include "pages/liveblog/LiveBlogComponent.h"

namespace Korvane {

LiveBlogComponent* LiveBlogViewModel::Component() const {
    return _component.Get();
}

LiveBlogViewModel& LiveBlogViewModel::SetLiveBlogUrl(std::optional<std::string> value) {
    // An unchanged address stops here, so it neither reloads the page nor notifies listeners.
    if (!Change(_liveBlogUrl, std::move(value))) return *this;
    // Going from absent to empty counts as a change, yet the component and listeners receive "" in
    // both cases.
    const std::string url = _liveBlogUrl.value_or("");
    if (auto* component = _component.Get()) component->SetLiveBlogUrl(url);
    OnLiveBlogUrlChanged.Invoke(url);
    return *this;
}

LiveBlogViewModel& LiveBlogViewModel::SetLiveBlogComponent(LiveBlogComponent* component) {
    _component = component;
    if (component && _liveBlogUrl && !_liveBlogUrl->empty()) component->SetLiveBlogUrl(*_liveBlogUrl);
    return *this;
}

} // namespace Korvane
