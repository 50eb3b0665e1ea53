// Rich-text wrappers for log lines and labels.
#pragma once

#include "engine/core/Format.h"

#include <string>
#include <string_view>

namespace Quillory::Common::Extensions {

class StringExtensions {
public:
    // "<color={1}>{0}</color>"; the colour is anything with a text form (usually a name such as red).
    template <class Colour> static std::string Tint(std::string_view me, const Colour& colour) {
        return engine::Format("<color={1}>{0}</color>", me, colour);
    }
    static std::string Bold(std::string_view me) { return engine::Format("<b>{0}</b>", me); }
    static std::string Italics(std::string_view me) { return engine::Format("<i>{0}</i>", me); }
    static std::string Size(std::string_view me, int size) {
        return engine::Format("<size={1}>{0}</size>", me, size);
    }
};

} // namespace Quillory::Common::Extensions
