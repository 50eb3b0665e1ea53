// Reports a click of the button on its object as a generic click for analytics, with the page the
// session page model is on and the text of the first label on or below the button; blank fields are
// left out.
#pragma once

#include "engine/core/Ref.h"
#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/components/ManagedBehaviour.h"
#include "framework/messages/MessageDispatcher.h"
#include "views/common/SessionPageViewModel.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Korvane {

class SendAnalyticsOnButton : public Quillory::Common::Behaviour::ManagedBehaviour {
    VELLOCH_CONFIGURE(ManagedBehaviour, VELLOCH_INJECT(Dispatcher), VELLOCH_OPTIONAL(SessionPageViewModel))

public:
    std::string actionType, navigationElement, locationInPage, eventName = "genericClick", clickText;

    Messaging::MessageDispatcher Dispatcher;
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;

    void HandleClick();

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Text> label_;
};

} // namespace Korvane
