// The development page that shows a web page: once shown it loads its address into its web view,
// fades the web view in over its own rectangle and keeps it there; hidden, it fades the web view out.
#pragma once

#include "engine/core/Ref.h"
#include "ui/content/NavigatorContent.h"

#include <string>

namespace engine {
class WebView;
}

namespace Korvane::Debug {

class LiveBlog : public Quillory::Sprigo::UI::Component::Content::NavigatorContent {
    VELLOCH_CONFIGURE(NavigatorContent)

public:
    static constexpr float FadeDuration = 0.4f;

    engine::Ref<engine::WebView> webView;
    std::string URL;

    void Hide() override;

protected:
    void ShowFinished() override;
};

} // namespace Korvane::Debug
