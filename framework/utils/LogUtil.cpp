/*
 * Passes a message unchanged to the engine log's info level.
 */
#include "framework/utils/LogUtil.h"

#include "engine/core/Log.h"

namespace Quillory::Velloch::Util {

void LogUtil::Log(std::string_view message) {
    engine::Log::Info(message);
}

} // namespace Quillory::Velloch::Util
