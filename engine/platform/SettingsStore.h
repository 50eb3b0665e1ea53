// The key-value settings store: string, integer, float and boolean values under text keys, kept
// in memory and written to one JSON file on Save (atomically: a crash leaves the old file or the
// new one, never a torn one). All operations are thread-safe.
#pragma once

#include <boost/json/object.hpp>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
public:
    // Loads `file` when it exists. A file that is not a JSON object is logged, moved aside to
    // "<file>.corrupt" (so the next Save does not destroy it) and the store starts empty.
    explicit SettingsStore(std::filesystem::path file);

    // The process-wide store: "settings.json" in DataFolder(), loaded on first use.
    static SettingsStore& Default();
    // The per-user data folder: the override when set, else $XDG_DATA_HOME/timing, else
    // ~/.local/share/timing.
    static std::filesystem::path DataFolder();
    // Overrides DataFolder() (an empty path removes the override); takes effect for stores made later.
    static void SetDataFolder(std::filesystem::path folder);

    bool HasKey(std::string_view key) const;
    // The stored value, or `fallback` when the key is missing or holds another kind of value
    // (an integer is also read as a float).
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file (temp file, fsync, rename, fsync of the folder). False, with an error logged,
    // when it cannot be written; the values stay in memory.
    bool Save();

    const std::filesystem::path& File() const { return file; }

private:
    void Load();

    std::filesystem::path file;
    mutable std::mutex mutex;
    // One writer at a time shares the temp file name.
    std::mutex saveMutex;
    boost::json::object values;
};

} // namespace engine
