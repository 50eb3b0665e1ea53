/*
 * Strips the configured base address from a data path; without a configuration the path comes back
 * as it was.
 */
#include "shell/common/ApplicationConfigModel.h"

namespace Korvane {

std::string ApplicationConfigModel::GetLocalPath(const std::string& dataPath) const {
    if (!_data) return dataPath;
    const std::string base = _data->BaseURL();
    // An empty base must leave here: find would match it at every position and erase nothing, so
    // the loop below would never end.
    if (base.empty()) return dataPath;
    std::string path = dataPath;
    // The search resumes at the same index because erasing moves the remaining text down to it.
    for (auto at = path.find(base); at != std::string::npos; at = path.find(base, at))
        path.erase(at, base.size());
    return path;
}

} // namespace Korvane
