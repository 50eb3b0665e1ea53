// A host launched a session: the development launch screen leaves for good.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

namespace Korvane {

class HideDevUIMessage : public Messaging::MessageOf<HideDevUIMessage> {};

} // namespace Korvane
