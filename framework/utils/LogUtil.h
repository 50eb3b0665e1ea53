// The framework's log-line helpers; every line goes to the engine log at the plain level.
#pragma once

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/utils/StringExtensions.h"
#include "framework/utils/TypeName.h"

#include <string>
#include <string_view>

namespace Quillory::Velloch::Util {

class LogUtil {
public:
    // Writes the message unchanged.
    static void Log(std::string_view message) { engine::Log::Info(message); }

    // "<color={1}>{0}</color>" for rich-text log consoles.
    template <class Colour> static std::string Tint(std::string_view message, const Colour& colour) {
        return Common::Extensions::StringExtensions::Tint(message, colour);
    }

    // "[stage] InstanceType"; the instance may be an object or a pointer to one.
    template <class T> static void LogCustomEvent(const T& instance, std::string_view stage) {
        Log(engine::Format("[{0}] {1}", stage, TypeNameOf(instance)));
    }

    // "[stage] InstanceType -> TargetType".
    template <class T, class U>
    static void LogCustomEvent(const T& instance, std::string_view stage, const U& target) {
        Log(engine::Format("[{0}] {1} -> {2}", stage, TypeNameOf(instance), TypeNameOf(target)));
    }
};

} // namespace Quillory::Velloch::Util
