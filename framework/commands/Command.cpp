/*
 * Ends a component command by handing it to the engine's Destroy.
 */
#include "framework/commands/Command.h"

namespace Quillory::Velloch::Framework::Commands {

void Command::End() {
    engine::Object::Destroy(this);
}

} // namespace Quillory::Velloch::Framework::Commands
