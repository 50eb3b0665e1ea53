/*
 * Announces blocking and release with one call, using the dispatcher of whichever context is
 * current at that moment.
 */
#include "ui/kit/BlockerMessage.h"

#include "framework/Framework.h"
#include "framework/Velloch.h"
#include "framework/contexts/Context.h"
#include "framework/messages/IMessageExtensions.h"

namespace Korvane::Common::UI::Components::Blocker::Messages {

void SendBlocking(bool blocking) {
    auto* context = Velloch::CurrentContext();
    // Without a context the change is dropped, not kept for later.
    if (!context) return;
    Messaging::SendUsing(BlockerMessage::InstanceOf()->SetBlocking(blocking),
                         context->GetMessageDispatcher());
}

} // namespace Korvane::Common::UI::Components::Blocker::Messages
