// Show and hide the settings pop-up: plain message objects for the pop-up host, not derived from
// Message.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

namespace Korvane {

class ShowSettingsScreenPopupMessage : public Messaging::MessageOf<ShowSettingsScreenPopupMessage, Messaging::IMessage> {};
class HideSettingsScreenPopupMessage : public Messaging::MessageOf<HideSettingsScreenPopupMessage, Messaging::IMessage> {};

} // namespace Korvane
