/*
 * Turns requests by label or key into operations that finish later on the main thread. A request
 * picks its catalogue entries immediately, copies them and posts the work; the posted step finds a
 * loader for each entry's type, reads the file and passes the list to Finish. Loaders and
 * catalogue share one state without a lock, which is why calls belong on the main thread. A type's
 * loader must be registered by the time the posted step runs.
 */
#include "engine/assets/Addressables.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/json/Json.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

// Content documents are small; anything larger is not ours.
constexpr std::uintmax_t MaxContentFileSize = 16u << 20;

// An unset catalog has not been read yet; an empty one was read, or its reading failed.
struct State {
    std::map<std::string, Addressables::Loader> loaders;
    std::optional<std::vector<CatalogEntry>> catalog;
};

State& GetState() {
    // Created on first use, so a registration made during static initialisation already finds it
    // constructed.
    static State state;
    return state;
}

std::filesystem::path ContentRoot() {
    return std::filesystem::path(Application::streamingAssetsPath());
}

// The file of an entry inside the content folder; a path that leaves it is refused.
std::filesystem::path ResolveInside(const std::filesystem::path& root, const std::string& file) {
    const std::filesystem::path relative(file);
    // Must come before the join below, because joining an absolute path would discard the root.
    if (file.empty() || relative.is_absolute())
        throw std::runtime_error("content path not relative: " + file);
    for (const auto& part : relative) {
        // Compares whole path parts: "a..b.json" passes, while "lang/../x.json" is refused even
        // though it would end inside the folder.
        if (part == "..") throw std::runtime_error("content path leaves the content folder: " + file);
    }
    return root / relative;
}

bool HasLabel(const CatalogEntry& entry, const std::string& label) {
    return std::find(entry.Labels.begin(), entry.Labels.end(), label) != entry.Labels.end();
}

} // namespace

void AssetLoadOperation::Release() {
    // Surplus releases are ignored, so the count never drops below zero.
    if (references_ <= 0) return;
    if (--references_ == 0) result_.clear();
}

void AssetLoadOperation::Finish(std::vector<std::shared_ptr<Asset>> assets, std::string error) {
    result_ = std::move(assets);
    error_ = std::move(error);
    succeeded_ = error_.empty();
    // Comes last, since completion callbacks read the result and the error.
    Complete();
}

void Addressables::RegisterType(std::string typeName, Loader loader) {
    // Registering a name again replaces its earlier loader.
    GetState().loaders[std::move(typeName)] = std::move(loader);
}

std::filesystem::path Addressables::ContentFile(const std::string& file) {
    return ResolveInside(ContentRoot(), file);
}

boost::json::value Addressables::ParseContentFile(const std::filesystem::path& file) {
    std::error_code code;
    const auto size = std::filesystem::file_size(file, code);
    if (code) throw std::runtime_error(Format("cannot read {0}: {1}", file.string(), code.message()));
    // The size is checked before the content is read, so an oversized file is not pulled into
    // memory. The limit is 16 << 20, or 16777216 bytes, and a file of exactly that size still
    // passes.
    if (size > MaxContentFileSize)
        throw std::runtime_error(Format("{0} is larger than {1} bytes", file.string(), MaxContentFileSize));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    boost::json::value value;
    std::string parseError;
    if (!in || !json::TryParse(text.str(), value, &parseError)) {
        throw std::runtime_error(Format("{0} is not valid JSON: {1}", file.string(), parseError));
    }
    return value;
}

const std::vector<CatalogEntry>& Addressables::Catalog() {
    auto& state = GetState();
    if (!state.catalog) {
        // Set before the read, so a failure leaves an empty catalogue in place: later requests
        // match nothing instead of reading and logging again, until Reset.
        state.catalog.emplace();
        const auto file = ContentRoot() / "catalog.json";
        try {
            *state.catalog = json::FromJson<std::vector<CatalogEntry>>(ParseContentFile(file));
        } catch (const std::exception& e) {
            Log::Error("Addressables: content catalogue unreadable: {0}", e.what());
        }
    }
    return *state.catalog;
}

void Addressables::Reset() {
    // Ends the life of the list that Catalog returned, so no reference to it may be kept across
    // this call. Posted loads hold copies and are not affected.
    GetState().catalog.reset();
}

AssetLoadHandle Addressables::LoadAssetsAsync(std::vector<std::string> labels, MergeMode mode) {
    std::vector<const CatalogEntry*> entries;
    for (const auto& entry : Catalog()) {
        bool take = false;
        // No labels select nothing. Without this case, front() would have no element to return and
        // all_of would accept every entry.
        if (labels.empty()) {
            take = false;
        } else if (mode == MergeMode::UseFirst) {
            // For the labels {"a", "b"}, an entry carrying only "b" is taken by Union, but not by
            // UseFirst, which looks at "a" alone, nor by Intersection.
            take = HasLabel(entry, labels.front());
        } else if (mode == MergeMode::Union) {
            take =
                std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return HasLabel(entry, l); });
        } else {
            take =
                std::all_of(labels.begin(), labels.end(), [&](const auto& l) { return HasLabel(entry, l); });
        }
        if (take) entries.push_back(&entry);
    }
    std::string joined;
    for (const auto& label : labels)
        joined += (joined.empty() ? "" : ", ") + label;
    return Load(std::move(entries), Format("no content carries the labels [{0}]", joined));
}

AssetLoadHandle Addressables::LoadAssetAsync(std::string key) {
    std::vector<const CatalogEntry*> entries;
    for (const auto& entry : Catalog()) {
        if (entry.Key == key) {
            // If a key occurs twice, the first entry in catalogue order wins.
            entries.push_back(&entry);
            break;
        }
    }
    return Load(std::move(entries), Format("no content has the key {0}", key));
}

ResourceLocationsHandle Addressables::LoadResourceLocationsAsync(std::string label, std::string type) {
    auto operation = std::make_shared<ResourceLocationsOperation>();
    std::vector<CatalogEntry> found;
    for (const auto& entry : Catalog()) {
        if (HasLabel(entry, label) && (type.empty() || entry.Type == type)) found.push_back(entry);
    }
    MainThread::Post([operation, found = std::move(found), label = std::move(label)]() mutable {
        // The list is tested here and in the next line before it is moved into the result. No file
        // is opened and no loader is needed.
        operation->succeeded_ = !found.empty();
        if (found.empty()) operation->error_ = Format("no content carries the label {0}", label);
        operation->result_ = std::move(found);
        operation->Complete();
    });
    return operation;
}

AssetLoadHandle Addressables::Load(std::vector<const CatalogEntry*> entries, std::string noMatch) {
    auto operation = std::make_shared<AssetLoadOperation>();
    // Copies the entries because the pointers lead into the catalogue, which a Reset could drop
    // before the posted step runs.
    std::vector<CatalogEntry> chosen;
    for (const auto* entry : entries)
        chosen.push_back(*entry);
    // A request without matches is posted too, so the caller can attach its callback before the
    // failure arrives.
    MainThread::Post([operation, chosen = std::move(chosen), noMatch = std::move(noMatch)] {
        if (chosen.empty()) return operation->Finish({}, noMatch);
        std::vector<std::shared_ptr<Asset>> assets;
        std::string error;
        const auto root = ContentRoot();
        for (const auto& entry : chosen) {
            try {
                auto loader = GetState().loaders.find(entry.Type);
                // Thrown inside the try, so a type without a loader fails its own entry and the
                // others still load.
                if (loader == GetState().loaders.end())
                    throw std::runtime_error("no loader for type " + entry.Type);
                auto asset = loader->second(ResolveInside(root, entry.File));
                if (asset) asset->catalogKey = entry.Key;
                assets.push_back(std::move(asset));
            } catch (const std::exception& e) {
                Log::Error("Addressables: {0} ({1}) failed to load: {2}", entry.Key, entry.File, e.what());
                // Each failure is logged, but the operation reports only the first. The null
                // pushed next keeps the places aligned: if the second of three entries fails, the
                // result is first, null, third.
                if (error.empty()) error = Format("{0}: {1}", entry.Key, e.what());
                assets.push_back(nullptr);
            }
        }
        operation->Finish(std::move(assets), std::move(error));
    });
    return operation;
}

} // namespace engine
