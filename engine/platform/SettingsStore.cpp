/*
 * Keeps settings as a JSON object in memory and moves it to and from one file. The constructor
 * loads the file once; after that getters and setters work on the in-memory object under a mutex,
 * and nothing reaches the disk until Save is called. Save turns the object into text under that
 * mutex, then does the slow file work holding only the save mutex, so other calls do not wait for
 * the disk. The data folder comes from an override or the environment, and the shared store takes
 * it once, on first use.
 */
#include "engine/platform/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

// Guards folderOverride, which the whole process shares and which may be set and read from
// different threads.
std::mutex folderMutex;
std::filesystem::path folderOverride;

// Keeps writing until the data is used up, since write may take fewer bytes than asked: with 100
// bytes and a first write of 60, the next call starts at byte 60 with 40 left. A signal (EINTR)
// just repeats the call; on failure errno is left for the caller to report.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Syncs the folder itself, because a rename changes the folder's entries and syncing the file does
// not cover that. This is best effort: a folder that cannot be opened is passed over.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string ErrnoText() {
    return std::strerror(errno);
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file)
    : file(std::move(file)) {
    Load();
}

SettingsStore& SettingsStore::Default() {
    // Built at the first call, so SetDataFolder has to run before that to affect this store.
    static SettingsStore store(DataFolder() / "settings.json");
    return store;
}

std::filesystem::path SettingsStore::DataFolder() {
    {
        std::lock_guard lock(folderMutex);
        if (!folderOverride.empty()) return folderOverride;
    }
    // Only an absolute path counts; a relative or empty value falls through to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "timing";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "timing";
}

void SettingsStore::SetDataFolder(std::filesystem::path folder) {
    std::lock_guard lock(folderMutex);
    folderOverride = std::move(folder);
}

void SettingsStore::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    boost::json::value parsed;
    std::string error;
    if (in && json::TryParse(text.str(), parsed, &error) && parsed.is_object()) {
        values = std::move(parsed.get_object());
        return;
    }
    auto aside = file;
    aside += ".corrupt";
    std::filesystem::rename(file, aside, ec);
    Log::Error("Settings file {0} is unreadable ({1}); kept as {2}, starting with empty settings",
               file.string(), error.empty() ? "not a JSON object" : error, aside.string());
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex);
    return values.contains(key);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex);
    auto* value = values.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string(fallback);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    std::lock_guard lock(mutex);
    auto* value = values.if_contains(key);
    if (!value || !value->is_int64()) return fallback;
    auto stored = value->get_int64();
    // A number outside the int range gives the fallback rather than a cut-off value: 3000000000 is
    // above 2147483647.
    bool fits = stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(stored) : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    std::lock_guard lock(mutex);
    auto* value = values.if_contains(key);
    if (value && value->is_double()) return static_cast<float>(value->get_double());
    if (value && value->is_int64()) return static_cast<float>(value->get_int64());
    return fallback;
}

bool SettingsStore::GetBool(std::string_view key, bool fallback) const {
    std::lock_guard lock(mutex);
    auto* value = values.if_contains(key);
    return value && value->is_bool() ? value->get_bool() : fallback;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex);
    values[key] = value;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex);
    values[key] = value;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    auto stored = json::ToJson(value);
    std::lock_guard lock(mutex);
    values[key] = std::move(stored);
}

void SettingsStore::SetBool(std::string_view key, bool value) {
    std::lock_guard lock(mutex);
    values[key] = value;
}

void SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex);
    values.erase(key);
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(mutex);
    values.clear();
}

bool SettingsStore::Save() {
    std::lock_guard saving(saveMutex);
    std::string text;
    {
        std::lock_guard lock(mutex);
        text = json::Write(values);
    }
    auto folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    auto temp = file;
    // The process id keeps two processes from writing to the same temp file. Staying in the
    // target's folder keeps the rename on one file system, where it is atomic.
    temp += ".tmp" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Cannot write settings file {0}: {1}", temp.string(), ErrnoText());
        return false;
    }
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Taken before close, which may change errno.
    std::string writeError = written ? std::string() : ErrnoText();
    ::close(fd);
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        Log::Error("Cannot write settings file {0}: {1}", file.string(), written ? ErrnoText() : writeError);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    return true;
}

} // namespace engine
