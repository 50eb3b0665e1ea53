// Asks the data groups that hear it to make their item renderers anew.
#pragma once

#include "framework/messages/Message.h"

namespace Korvane {

class RebuildDataGroupMessage
    : public Quillory::Velloch::Framework::Messaging::MessageOf<RebuildDataGroupMessage> {};

} // namespace Korvane
