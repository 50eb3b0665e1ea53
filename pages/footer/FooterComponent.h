// The footer's place in a page layout: creates the footer view once from its configuration's
// prototype (hidden), shows or hides it as the selected tab asks, and keeps it hidden while a live
// session's awaiting-session placeholder shows. Every request brings it to the front.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "model/SessionModel.h"
#include "pages/footer/AwaitingSessionViewComponent.h"
#include "pages/footer/FooterMessages.h"
#include "ui/component/UIComponent.h"

#include <string>

namespace Korvane {

class FooterComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_OPTIONAL(SessionModel),
                      VELLOCH_HANDLERS(HandleFooterVisibilityChanged, HandleBarredFooterAreaMessage))

public:
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    engine::Vector3 rectTransformPosition;

    // The footer view's prototype name.
    const std::string& FooterViewConfig() const { return config_; }
    void SetFooterViewConfig(const std::string& config);

    bool IsVisible() const override { return showFooter_; }
    void SetIsVisible(bool visible);
    engine::GameObject* FooterView() const { return footerView_.Get(); }
    // How far up from its bottom edge the closed footer view covers the page; the holder's own height
    // until the view is made (or when it says nothing).
    float ClosedHeight() const;
    // Raised once the footer view is made.
    engine::Event<> OnFooterViewMade;

    void HandleFooterVisibilityChanged(const FooterVisibilityAndSiblingIndexChanged& message);
    void HandleBarredFooterAreaMessage(const BarredFooterAreaMessage& message);

protected:
    void CollectComponents() override;
    void CommitProperties() override;

private:
    bool AwaitingViewShows();
    void ShowView(bool visible);

    std::string config_;
    bool showFooter_ = false;
    engine::Ref<engine::GameObject> footerView_;
    engine::Ref<AwaitingSessionViewComponent> awaiting_;
};

// A strip at the left of its own width that the footer keeps clear of.
class FooterBarredAreaComponent : public Quillory::Sprigo::UI::Component::UIComponent {
protected:
    void CommitProperties() override;
    void OnDestroy() override;
};

} // namespace Korvane
