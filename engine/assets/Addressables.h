// The addressable content: a catalogue ("catalog.json" in the content folder) of entries, each with a
// key, labels, a type name and a file, loaded by label (with a merge mode) or by key. Loads complete in
// the completions phase of the next frame and give an operation handle whose result is the list of
// loaded assets; the handle keeps them alive until its last reference is released. Types are read by a
// loader registered under the catalogue's type name. Only files inside the content folder are read.
// Main thread only.
//
//     Addressables::RegisterJsonType<ResourceBundle>("ResourceBundle");
//     auto load = Addressables::LoadAssetsAsync({"lang-en", "lang-de"}, MergeMode::Union);
//     load->OnCompleted([](AsyncOperation& op) { ... });
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/json/JsonMapping.h"

#include <boost/describe/class.hpp>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class MergeMode : int32_t { UseFirst = 0, Union = 1, Intersection = 2 };

struct CatalogEntry {
    std::string Key;
    std::vector<std::string> Labels;
    std::string Type;
    std::string File;
};
BOOST_DESCRIBE_STRUCT(CatalogEntry, (), (Key, Labels, Type, File))

class AssetLoadOperation : public AsyncOperation {
public:
    bool succeeded() const { return succeeded_; }
    // The reason of a failure (a missing key, an unreadable file), empty on success.
    const std::string& error() const { return error_; }
    // The loaded assets in catalogue order; entries that failed to load are missing (nullptr).
    const std::vector<std::shared_ptr<Asset>>& result() const { return result_; }

    // Reference counting of the handle: a load starts with one; at zero the assets are dropped.
    void Acquire() { ++references_; }
    void Release();
    int referenceCount() const { return references_; }

private:
    friend class Addressables;
    void Finish(std::vector<std::shared_ptr<Asset>> assets, std::string error);

    bool succeeded_ = false;
    std::string error_;
    std::vector<std::shared_ptr<Asset>> result_;
    int references_ = 1;
};

using AssetLoadHandle = std::shared_ptr<AssetLoadOperation>;

// The catalogue entries carrying a label, found without loading them; each entry's Key is its primary
// key. Completes in the next frame; fails when no entry matches.
class ResourceLocationsOperation : public AsyncOperation {
public:
    bool succeeded() const { return succeeded_; }
    const std::string& error() const { return error_; }
    const std::vector<CatalogEntry>& result() const { return result_; }
    // A released handle is no longer valid; its list is dropped.
    bool valid() const { return valid_; }
    void Release() {
        valid_ = false;
        result_.clear();
    }

private:
    friend class Addressables;
    bool succeeded_ = false;
    bool valid_ = true;
    std::string error_;
    std::vector<CatalogEntry> result_;
};

using ResourceLocationsHandle = std::shared_ptr<ResourceLocationsOperation>;

class Addressables {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)>;

    static void RegisterType(std::string typeName, Loader loader);
    // A JSON document mapped onto T (which derives from Asset).
    template <class T> static void RegisterJsonType(std::string typeName);

    // Every entry carrying the labels, combined by mode. Fails when no entry matches, when the
    // catalogue cannot be read, or when an asset fails to load (the others are still in the result).
    static AssetLoadHandle LoadAssetsAsync(std::vector<std::string> labels,
                                           MergeMode mode = MergeMode::Union);
    static AssetLoadHandle LoadAssetAsync(std::string key);
    // The locations of the entries carrying `label`, of the catalogue type `type` when it is not empty.
    static ResourceLocationsHandle LoadResourceLocationsAsync(std::string label, std::string type = {});

    // The catalogue of the content folder, read once; Reset forgets it (tests, another folder).
    static const std::vector<CatalogEntry>& Catalog();
    static void Reset();

    // A file of the content folder by its relative path; throws for a path that is absolute or leaves
    // the folder.
    static std::filesystem::path ContentFile(const std::string& file);
    // A JSON file of the content folder; throws with the file's name on a read or parse failure.
    static boost::json::value ParseContentFile(const std::filesystem::path& file);

private:
    static AssetLoadHandle Load(std::vector<const CatalogEntry*> entries, std::string noMatch);
};

template <class T> void Addressables::RegisterJsonType(std::string typeName) {
    RegisterType(std::move(typeName), [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
        auto asset = std::make_shared<T>();
        json::FromJson(ParseContentFile(file), *asset);
        return asset;
    });
}

} // namespace engine
