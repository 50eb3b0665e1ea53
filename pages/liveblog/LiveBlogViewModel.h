// The live blog's address and the page's web view component that shows it. The address starts absent;
// a new one goes to the component at once, and a component that registers later loads the known one.
// A destroyed component reads as absent.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "pages/navigators/TabViewModel.h"

#include <optional>
#include <string>

namespace Korvane {

class LiveBlogComponent;

class LiveBlogViewModel : public TabViewModel {
public:
    engine::Event<const std::string&> OnLiveBlogUrlChanged;

    const std::optional<std::string>& LiveBlogUrl() const { return _liveBlogUrl; }
    LiveBlogComponent* Component() const;

    // Absent and empty are different addresses.
    LiveBlogViewModel& SetLiveBlogUrl(std::optional<std::string> value);
    LiveBlogViewModel& SetLiveBlogComponent(LiveBlogComponent* component);

private:
    std::optional<std::string> _liveBlogUrl;
    engine::Ref<LiveBlogComponent> _component;
};

} // namespace Korvane
