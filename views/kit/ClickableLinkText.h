// A rich-text label whose links turn red under the pointer and, when pressed, raise OnClick with the
// link's id; with _openUrl the address is opened (by the system browser with OpenInNewTab, else through
// the host bridge) after an optional analytics record. Only https addresses, and http ones to this
// device, are opened; any other is logged without its query and dropped. Main thread only.
#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/components/ManagedBehaviour.h"
#include "framework/messages/MessageDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace Korvane {
class SessionPageViewModel;
}

namespace Korvane::Common::UI::Components::Inputs::Texts {

class ClickableLinkText : public Quillory::Common::Behaviour::ManagedBehaviour,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerDownHandler {
    VELLOCH_CONFIGURE(Quillory::Common::Behaviour::ManagedBehaviour, VELLOCH_INJECT(Dispatcher),
                      VELLOCH_OPTIONAL(SessionPageViewModel))

public:
    engine::Event<const std::string&> OnClick;
    bool _openUrl = false;
    bool OpenInNewTab = false;
    bool sendAnalytics = false;
    Messaging::MessageDispatcher Dispatcher;
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;

    void DispatchOnClickEvent(const std::string& linkId) { OnClick.Invoke(linkId); }
    void ResetText();
    void HighlightText(int index);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void CollectComponents() override;

private:
    engine::Routine MoveTracker();
    int LinkAt(engine::Vector2 screenPoint) const;
    void Open(const std::string& url, const std::string& text);

    engine::Ref<engine::Text> linkText_;
    engine::RoutineHandle mouseTracker_;
    std::optional<std::string> originalText_;
};

} // namespace Korvane::Common::UI::Components::Inputs::Texts
