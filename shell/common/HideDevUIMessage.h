// A host launched a session: the development launch screen leaves for good.
#pragma once

#include "framework/messages/Message.h"

namespace Korvane {

class HideDevUIMessage : public Quillory::Velloch::Framework::Messaging::MessageOf<HideDevUIMessage> {};

} // namespace Korvane
