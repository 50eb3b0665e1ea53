// A navigator that, once a live session's status has turned to Ends, shows the awaiting-session view
// in place of its content. A replay never shows it.
#pragma once

#include "pages/footer/AwaitingSessionViewComponent.h"
#include "pages/navigators/AlphaVisibilityComponent.h"
#include "pages/navigators/NavigatorView.h"

namespace Korvane {

// The navigator's content, hidden while the awaiting view shows.
class ApplicationNavigatorContentComponent : public AlphaVisibilityComponent {};

class AwaitableNavigatorView : public NavigatorView {
public:
    AwaitingSessionViewComponent* AwaitingView() const { return awaiting_.Get(); }
    ApplicationNavigatorContentComponent* Content() const { return content_.Get(); }
    bool SessionEnded() const;

protected:
    void Awake() override;
    engine::GameObject& ContentObject() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    void HandleStatusChanged(StreamFeeds::SessionStatusStatus) { Invalidate(); }

    engine::Ref<ApplicationNavigatorContentComponent> content_;
    engine::Ref<AwaitingSessionViewComponent> awaiting_;
};

} // namespace Korvane
