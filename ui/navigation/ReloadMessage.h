// Asks the live view of every reloading view stack to rebuild itself (a page's data availability
// changed).
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

class ReloadMessage : public Messaging::MessageOf<ReloadMessage> {};

} // namespace Korvane
