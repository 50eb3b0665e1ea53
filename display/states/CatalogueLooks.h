// The authored looks a display cell uses, read from the content catalogue by key on first use and
// shared by every cell afterwards ("looks-TimeAssets"). A key the catalogue lacks, or a file that does
// not read, logs once and answers none, so the cells keep their last look.
#pragma once

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace Korvane::Display {

class CatalogueLooks {
public:
    template <class Looks> static std::shared_ptr<const Looks> Get(const std::string& key) {
        auto& cache = Cache<Looks>();
        if (auto found = cache.find(key); found != cache.end()) return found->second;
        auto looks = Read<Looks>(key);
        cache[key] = looks;
        return looks;
    }
    // Forget what was read (a reloaded catalogue, tests).
    template <class Looks> static void Forget() { Cache<Looks>().clear(); }

private:
    template <class Looks> static std::map<std::string, std::shared_ptr<const Looks>>& Cache() {
        static std::map<std::string, std::shared_ptr<const Looks>> cache;
        return cache;
    }
    template <class Looks> static std::shared_ptr<const Looks> Read(const std::string& key) {
        const auto& catalog = engine::Addressables::Catalog();
        const auto entry = std::find_if(catalog.begin(), catalog.end(), [&](const auto& e) { return e.Key == key; });
        if (entry == catalog.end()) {
            engine::Log::Error("CatalogueLooks: the catalogue has no entry \"{0}\"", key);
            return nullptr;
        }
        try {
            auto looks = std::make_shared<Looks>();
            engine::json::FromJson(engine::Addressables::ParseContentFile(engine::Addressables::ContentFile(entry->File)),
                                   *looks);
            return looks;
        } catch (const std::exception& e) {
            engine::Log::Error("CatalogueLooks: {0} unreadable: {1}", entry->File, e.what());
            return nullptr;
        }
    }
};

} // namespace Korvane::Display
