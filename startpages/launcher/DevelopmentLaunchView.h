// The development launch screen as drawn: the authored year, country and session drop-downs, the
// player toggle and the launch button over ApplicationView's choice logic, with the catalogue loaded
// when the screen starts. A launch hides the screen and sends the launch request; the token it carries
// is given by the run and kept only here, in memory.
#pragma once

#include "engine/core/Ref.h"
#include "shell/common/HideDevUIMessage.h"
#include "startpages/launcher/ApplicationView.h"
#include "ui/authoring/AuthoredLabels.h"
#include "ui/component/UILocalisedComponent.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Korvane {

class DevelopmentLaunchView : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
    VELLOCH_CONFIGURE(UILocalisedComponent, VELLOCH_HANDLERS(HandleHideDevUIMessage))

public:
    static constexpr const char* AssetKey = "view/launcher";

    // Set before the screen wakes.
    std::string Token;

    ApplicationView* Choice() const { return choice_.get(); }
    // The launch button's action.
    void LaunchSelected();

protected:
    void Awake() override;
    void Update() override;
    void CommitProperties() override;

private:
    engine::Dropdown* MakeDropdown(const char* name);
    void Launch(std::shared_ptr<ShellSessionInfoDTO> description);
    void HandleHideDevUIMessage(const HideDevUIMessage& message);

    std::unique_ptr<ApplicationView> choice_;
    Quillory::Sprigo::UI::Authoring::AuthoredLabels labels_;
    engine::Ref<engine::Text> version_;
    bool configured_ = false;
};

} // namespace Korvane
