// Show and hide the settings pop-up: plain message objects for the pop-up host, not derived from
// Message.
#pragma once

#include "framework/messages/Message.h"

namespace Korvane {

class ShowSettingsScreenPopupMessage : public Quillory::Velloch::Framework::Messaging::IMessage {};
class HideSettingsScreenPopupMessage : public Quillory::Velloch::Framework::Messaging::IMessage {};

} // namespace Korvane
