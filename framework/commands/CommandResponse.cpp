/*
 * Setters that change a response in place and return its shared pointer, which requires that a
 * shared_ptr already owns it.
 */
#include "framework/commands/CommandResponse.h"

namespace Quillory::Velloch::Framework::Commands {

std::shared_ptr<CommandResponse> CommandResponse::SetSuccess(bool success) {
    _success = success;
    return shared_from_this();
}

std::shared_ptr<CommandResponse> CommandResponse::SetData(std::any data) {
    _data = std::move(data);
    return shared_from_this();
}

} // namespace Quillory::Velloch::Framework::Commands
