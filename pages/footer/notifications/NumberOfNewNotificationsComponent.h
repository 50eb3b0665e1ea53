// The button with the count of notifications held back while the user reads the feed; its contents
// show only while there are any.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/component/UILocalisedComponent.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Korvane::Notification {

class NumberOfNewNotificationsComponent : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
    VELLOCH_CONFIGURE(UILocalisedComponent)

public:
    static constexpr const char* NewNotificationsTextKey = "Components.Notifications.New";
    static constexpr const char* FallbackText = "SHOW {0} NEW UPDATES";

    engine::Ref<engine::GameObject> contents;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::Event<> OnClicked;

    int Number() const { return number_; }
    void SetNumber(int value);

protected:
    void Awake() override;
    void OnDestroy() override;
    void CommitProperties() override;

private:
    void HandleClick() { OnClicked.Invoke(); }

    int number_ = 0;
};

} // namespace Korvane::Notification
