// Takes the live blog's address from each snapshot (the first English commentary content stream's
// live address, in replays too) and asks for it to be stored when it differs from the known one; keeps
// the component that last started as the model's, and places that component's web view for the views
// that host it.
#pragma once

#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "framework/Framework.h"
#include "framework/mvc/Controller.h"
#include "pages/liveblog/ActiveLiveBlogMessage.h"
#include "pages/liveblog/LiveBlogViewModel.h"

namespace engine {
class RectTransform;
}

namespace Korvane {

class LiveBlogController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(ViewModel),
                      VELLOCH_HANDLERS(OnCurrentDeltaChanged, OnActiveLiveBlog))

public:
    std::shared_ptr<LiveBlogViewModel> ViewModel;

    // The web view covers that rectangle and follows it; none hides it.
    void SetViewRect(engine::RectTransform* rect);
    void UpdateViewRect();
    void ClearViewRect() { SetViewRect(nullptr); }

    void OnCurrentDeltaChanged(const StreamFeeds::CurrentDeltaChangedMessage& message);
    void OnActiveLiveBlog(const ActiveLiveBlogMessage& message);
};

} // namespace Korvane
