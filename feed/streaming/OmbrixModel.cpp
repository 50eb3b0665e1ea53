/*
 * Stores the current snapshot and dispatches it, either because it changed or because a listener
 * asked for it again.
 */
#include "feed/streaming/OmbrixModel.h"

#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"

namespace StreamFeeds {

using Messaging::SendUsing;

void OmbrixModel::SetCurrent(std::shared_ptr<OmbrixData2> data) {
    // The member is updated before the message goes out, so a listener that reads Current()
    // already gets the new snapshot. Setting the same object again sends nothing.
    if (!Change(_current, std::move(data))) return;
    SendUsing(CurrentDeltaChangedMessage::InstanceOf()->SetDelta(_current)->SetForced(false), Dispatcher);
}

void OmbrixModel::HandleRedispatchCurrent(const OmbrixRedispatchCurrentMessage&) {
    if (!_current) return; // nothing to process again before the first snapshot
    SendUsing(CurrentDeltaChangedMessage::InstanceOf()->SetDelta(_current)->SetForced(true), Dispatcher);
}

} // namespace StreamFeeds
