// Asks the data groups that hear it to make their item renderers anew.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

namespace Korvane {

class RebuildDataGroupMessage : public Messaging::MessageOf<RebuildDataGroupMessage> {};

} // namespace Korvane
