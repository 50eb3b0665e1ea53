// Reads and writes the settings record in the key-value store under "Settings". A prototype: every
// command gets its own.
#pragma once

#include "framework/Framework.h"
#include "framework/mvc/Service.h"
#include "pages/settings/SettingsDTO.h"

#include <memory>
#include <string>

namespace Korvane {

class SettingsService : public Framework::Service {
public:
    static constexpr const char* SettingsFileName = "Settings";

    // Answers the stored record, or a fresh one when nothing (or "null") is stored; a fault, with the
    // reason, when the stored text cannot be read.
    void Load(const std::shared_ptr<Quillory::Sprigo::Network::Responder>& responder);
    // Stores the record and flushes the store, then answers the same record; a fault when it cannot.
    void Save(const std::shared_ptr<Quillory::Sprigo::Network::Responder>& responder, const SettingsDTO& settings);

    static SettingsDTO GetData(const std::string& fileName);
    static void SetData(const std::string& fileName, const SettingsDTO& settings);
};

} // namespace Korvane
