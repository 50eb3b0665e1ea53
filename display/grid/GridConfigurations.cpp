/*
 * Loads a grid's configuration by finding its entry in the content catalogue and parsing that file
 * into a shared object. Successful results stay in a function-local map for the life of the
 * program, while failures are logged and return null.
 */
#include "display/grid/GridConfigurations.h"

#include "display/grid/DataGridConfigurationJson.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"

#include <map>
#include <string>

namespace Korvane::Display {

DataGridConfigurationPtr GridConfigurations::Get(std::string_view name) {
    static std::map<std::string, DataGridConfigurationPtr, std::less<>> loaded;
    if (auto found = loaded.find(name); found != loaded.end()) return found->second;
    // The map is keyed by the bare name; the "grid-" prefix serves only the catalogue lookup and
    // the log.
    const std::string key = "grid-" + std::string(name);
    DataGridConfigurationPtr configuration;
    try {
        for (const auto& entry : engine::Addressables::Catalog())
            if (entry.Key == key)
                configuration = ReadDataGridConfiguration(
                    engine::Addressables::ParseContentFile(engine::Addressables::ContentFile(entry.File)));
        if (!configuration) engine::Log::Error("[GridConfigurations] Get({0}) Error=no such content", key);
    } catch (const std::exception& e) {
        engine::Log::Error("[GridConfigurations] Get({0}) Error={1}", key, e.what());
    }
    // Only a success is stored, so a name that failed is looked up again at the next call.
    if (configuration) loaded.emplace(std::string(name), configuration);
    return configuration;
}

} // namespace Korvane::Display
