// File-name helpers.
#pragma once

#include <string>
#include <string_view>

namespace Quillory::Common::Util {

class FileUtils {
public:
    // The name up to its first "." ("a.b.c" gives "a"); the whole name without a "."; empty for empty.
    static std::string RemoveFileExtension(std::string_view fileName) {
        return std::string(fileName.substr(0, fileName.find('.')));
    }
};

} // namespace Quillory::Common::Util
