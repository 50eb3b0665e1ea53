// The layout of one orientation configuration: a bar of the page's navigators over a stack that
// shows the chosen one, and the footer holder. It scales its canvas as the chosen viewport asks and
// builds each navigator from its configuration, recording the page view. A race page that starts after
// its session ended opens on its insights navigator, once per launch.
#pragma once

#include "map/view/MapComponent.h"
#include "pages/footer/FooterComponent.h"
#include "pages/layout/PageConfigs.h"
#include "pages/navigators/NavigatorView.h"
#include "model/SessionModel.h"
#include "shell/viewport/ViewportConfigModel.h"
#include "ui/navigation/RaceStateViewStack.h"
#include "views/common/SessionPageViewModel.h"

namespace engine {
class CanvasScaler;
}

namespace Korvane {

class OrientationView : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent,
                      VELLOCH_OPTIONAL(ViewportConfigModel, SessionPageViewModel, SessionModel))

public:
    static constexpr const char* Prototype = "OrientationView";
    static void RegisterPrototype();

    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;

    const std::shared_ptr<OrientationConfig>& Config() const { return config_; }
    OrientationView& SetConfig(std::shared_ptr<OrientationConfig> config);

    Navigation::DynamicViewStack* ViewStack() const { return viewStack_.Get(); }
    Navigation::NavBar* NavigatorBar() const { return navBar_.Get(); }
    FooterComponent* Footer() const { return footer_.Get(); }
    MapComponent* Map() const { return map_.Get(); }
    const std::vector<NavigatorViewConfigPtr>& Navigators() const { return navigators_; }

    NavigatorContentRef NavigatorContentFactory(const NavigatorContentRef& prototype, engine::GameObject& parent);

protected:
    void Awake() override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;

private:
    void ApplyViewport();
    void ApplyOrientation();
    void FitNavigatorsAboveFooter();
    void ApplyMap() const;
    void HandleNavBarIndex(int index);
    void HandleModelIndex(int index);
    // A race page started after its session ended opens on its insights navigator.
    int StartRedirect();

    std::shared_ptr<OrientationConfig> config_;
    std::shared_ptr<OrientationConfig> applied_;
    std::vector<NavigatorViewConfigPtr> navigators_;
    engine::Ref<engine::CanvasScaler> scaler_;
    engine::Ref<Navigation::NavBar> navBar_;
    engine::Ref<Navigation::RaceStateViewStack> viewStack_;
    engine::Ref<FooterComponent> footer_;
    engine::Ref<MapComponent> map_;
};

} // namespace Korvane
