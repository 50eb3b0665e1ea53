// The toaster's small parts: the collapsed strip (weather or the current alert), the open/close
// buttons, the arrow that turns with the state, the title shown while open, and the toaster's
// authored configuration assets.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "pages/footer/header/WeatherComponent.h"
#include "pages/footer/notifications/AlertComponent.h"
#include "pages/page/PageMessages.h"
#include "playback/notifications/NotificationDataVO.h"
#include "ui/content/NavigatorContent.h"
#include "ui/navigation/ViewStack.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}



namespace Korvane::Toaster {

class CollapsedToasterComponent : public Quillory::Sprigo::UI::Component::Content::NavigatorContent {
    VELLOCH_CONFIGURE(NavigatorContent)

public:
    void DisplayAlert(Notification::NotificationDataVOPtr alert);
    void DisplayWeather();
    Quillory::Sprigo::UI::Component::Navigation::ViewStack* Stack() const { return viewStack_.Get(); }

protected:
    void CollectComponents() override;
    void Start() override;

private:
    engine::Ref<Quillory::Sprigo::UI::Component::Navigation::ViewStack> viewStack_;
    engine::Ref<Header::WeatherComponent> weatherComponent_;
    engine::Ref<Notification::AlertComponent> alertComponent_;
};

class ToasterControlButton : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    ToasterControl control = ToasterControl::Toggle;
    engine::Event<ToasterControl> OnClicked;

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void HandleClick() { OnClicked.Invoke(control); }

    engine::Ref<engine::Button> button_;
};

class ToasterStateDisplayComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    engine::Vector3 CollapsedStateRotation;
    engine::Vector3 ExpandedStateRotation{0, 0, 180};

    void SetIsExpanded(bool value);
};

class ToasterTitleComponent : public Quillory::Sprigo::UI::Component::Content::NavigatorContent {
    VELLOCH_CONFIGURE(NavigatorContent)
};

// Authored: a toaster prototype, and a list of them. No component reads them; a footer's toaster
// comes from its container's own prototype.
struct ToasterConfiguration {
    std::string ToasterComponent;
    const std::string& GetToasterComponent() const { return ToasterComponent; }
};

struct ToasterSwicherConfiguration {
    std::vector<ToasterConfiguration> ToasterConfig;
};

} // namespace Korvane::Toaster
