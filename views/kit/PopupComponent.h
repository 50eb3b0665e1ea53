// The settings pop-up host: shows a copy of its body prototype under itself on
// ShowSettingsScreenPopupMessage and removes it on HideSettingsScreenPopupMessage or when it goes. A
// show while the pop-up is up keeps the one copy, so a later hide always finds what is on screen.
#pragma once

#include "engine/core/Ref.h"
#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/components/ManagedBehaviour.h"
#include "framework/messages/MessageDispatcher.h"
#include "views/common/SettingsPopupMessages.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Korvane::Common::UI::Components::Common {

class PopupComponent : public Quillory::Common::Behaviour::ManagedBehaviour {
    VELLOCH_CONFIGURE(Quillory::Common::Behaviour::ManagedBehaviour, VELLOCH_INJECT(Dispatcher),
                      VELLOCH_HANDLERS(HandleShowSettingsScreenPopupMessage, HandleHideSettingsScreenPopupMessage))

public:
    Messaging::MessageDispatcher Dispatcher;
    // The registered prototype of the pop-up's body.
    std::string bodyPrototype;

    engine::GameObject* BodyPrototypeInstance() const { return bodyPrototypeInstance_.Get(); }
    void HandleShowSettingsScreenPopupMessage(const ShowSettingsScreenPopupMessage& message);
    void HandleHideSettingsScreenPopupMessage(const HideSettingsScreenPopupMessage& message);
    void Purge();

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> bodyPrototypeInstance_;
};

// A pop-up body that fills its container with a copy of its prototype when it starts.
class PopupBodyComponent : public engine::Component {
public:
    std::string bodyPrototype;
    engine::Ref<engine::GameObject> bodyContainer;

    engine::GameObject* BodyPrototypeInstance() const { return bodyPrototypeInstance_.Get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> bodyPrototypeInstance_;
};

} // namespace Korvane::Common::UI::Components::Common
