// The layout of one orientation configuration: a bar of the page's navigators over a stack that
// shows the chosen one, and the footer holder. It scales its canvas as the chosen viewport asks and
// builds each navigator from its configuration, recording the page view.
#pragma once

#include "map/MapComponent.h"
#include "pages/footer/FooterComponent.h"
#include "pages/layout/PageConfigs.h"
#include "pages/navigators/NavigatorView.h"
#include "shell/viewport/ViewportConfigModel.h"
#include "views/common/SessionPageViewModel.h"

namespace engine {
class CanvasScaler;
}

namespace Korvane {

class OrientationView : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent,
                      VELLOCH_OPTIONAL(ViewportConfigModel, SessionPageViewModel))

public:
    static constexpr const char* Prototype = "OrientationView";
    static void RegisterPrototype();

    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;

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
    void ApplyMap() const;
    void HandleNavBarIndex(int index);
    void HandleModelIndex(int index);

    std::shared_ptr<OrientationConfig> config_;
    std::shared_ptr<OrientationConfig> applied_;
    std::vector<NavigatorViewConfigPtr> navigators_;
    engine::Ref<engine::CanvasScaler> scaler_;
    engine::Ref<Navigation::NavBar> navBar_;
    engine::Ref<Navigation::DynamicViewStack> viewStack_;
    engine::Ref<FooterComponent> footer_;
    engine::Ref<MapComponent> map_;
};

} // namespace Korvane
