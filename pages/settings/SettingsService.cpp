/*
 * Keeps the settings record as JSON text in the platform's key-value store. Load and Save wrap the
 * static GetData and SetData, which throw on failure, and turn those exceptions into a logged
 * error and a fault for the responder.
 */
#include "pages/settings/SettingsService.h"

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"

#include <stdexcept>

namespace Korvane {

SettingsDTO SettingsService::GetData(const std::string& fileName) {
    auto& store = engine::SettingsStore::Default();
    // A missing key, an empty text and a stored "null" all give a record of defaults. Exceptions
    // from FromJson pass on to the caller.
    if (!store.HasKey(fileName)) return SettingsDTO{};
    const std::string text = store.GetString(fileName);
    if (text.empty()) return SettingsDTO{};
    return SettingsDTO::FromJson(text).value_or(SettingsDTO{});
}

void SettingsService::SetData(const std::string& fileName, const SettingsDTO& settings) {
    auto& store = engine::SettingsStore::Default();
    store.SetString(fileName, settings.ToJson());
    // The text is already set in the store here; only the flush has failed.
    if (!store.Save()) throw std::runtime_error("the settings store could not be written");
}

void SettingsService::Load(const std::shared_ptr<Quillory::Sprigo::Network::Responder>& responder) {
    try {
        SendResult(responder, GetData(SettingsFileName));
    } catch (const std::exception& e) {
        engine::Log::Error("SettingsService.Load: the stored \"{0}\" cannot be read: {1}", SettingsFileName, e.what());
        SendFault(responder, std::any());
    }
}

void SettingsService::Save(const std::shared_ptr<Quillory::Sprigo::Network::Responder>& responder,
                           const SettingsDTO& settings) {
    try {
        SetData(SettingsFileName, settings);
    } catch (const std::exception& e) {
        engine::Log::Error("SettingsService.Save: {0}", e.what());
        SendFault(responder, std::any());
        return;
    }
    // Sent outside the try block, so an exception from answering is not reported as a failed save.
    SendResult(responder, settings);
}

} // namespace Korvane
