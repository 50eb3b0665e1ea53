/*
 * Sets the engine's streaming assets path and tests whether a folder can serve as that content.
 */
#include "app/ContentFolder.h"

#include "engine/platform/Application.h"

#include <filesystem>

namespace app {

std::string UseContentFolder(const std::string& folder) {
    // Made absolute now, so a later change of working directory does not move it.
    if (!folder.empty())
        engine::Application::SetStreamingAssetsPath(
            std::filesystem::absolute(folder).lexically_normal().string());
    return engine::Application::streamingAssetsPath();
}

std::string ContentProblem(const std::string& folder) {
    namespace fs = std::filesystem;
    // With an error code the tests return false instead of throwing.
    std::error_code error;
    if (!fs::exists(folder, error)) return "the content folder " + folder + " does not exist";
    if (!fs::is_directory(folder, error)) return folder + " is not a folder";
    if (!fs::is_regular_file(fs::path(folder) / "catalog.json", error))
        return "the content folder " + folder + " holds no catalog.json";
    return {};
}

} // namespace app
