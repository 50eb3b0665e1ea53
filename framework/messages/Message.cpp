/*
 * Names a message by its runtime class, so derived messages need no override.
 */
#include "framework/messages/Message.h"

#include "framework/utils/ObjectText.h"

namespace Quillory::Velloch::Framework::Messaging {

std::string IMessage::ToString() const {
    return TypeName(typeid(*this));
}

} // namespace Quillory::Velloch::Framework::Messaging
