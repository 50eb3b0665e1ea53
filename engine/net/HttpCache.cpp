/*
 * Keeps response bodies as files, each holding its URL, a line break and the body. Store writes
 * such a file under a temporary name and renames it; Load accepts it only while it is young enough
 * and its first line matches the URL. Age is the file's modification time, so no index is kept.
 */
#include "engine/net/HttpCache.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine::net {

namespace fs = std::filesystem;

HttpCache::HttpCache(fs::path folder, std::chrono::seconds maxAge, std::uint64_t maxBytes)
    : folder_(std::move(folder))
    , maxAge_(maxAge)
    , maxBytes_(maxBytes) {}

fs::path HttpCache::PathOf(const std::string& url) const {
    std::ostringstream name;
    name << std::hex << std::hash<std::string>{}(url) << ".cache";
    return folder_ / name.str();
}

std::optional<std::string> HttpCache::Load(const std::string& url) const {
    std::error_code error;
    fs::path path = PathOf(url);
    auto written = fs::last_write_time(path, error);
    // A missing file shows up here as an error and counts as a miss. An entry exactly maxAge_ old
    // is still served.
    if (error || fs::file_time_type::clock::now() - written > maxAge_) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An entry starts with its URL line, so a hash collision is never served.
    std::size_t newline = stored.find('\n');
    // Catches a file that could not be opened.
    if (!file.good() && !file.eof()) return std::nullopt;
    if (newline == std::string::npos || stored.compare(0, newline, url) != 0) return std::nullopt;
    return stored.substr(newline + 1);
}

void HttpCache::Store(const std::string& url, const std::string& body) {
    std::error_code error;
    fs::create_directories(folder_, error);
    fs::path path = PathOf(url);
    fs::path temporary = path;
    temporary += ".part";
    {
        // The block around it closes the file before the rename, since buffered text may still be
        // unwritten and some systems refuse to rename an open file.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << url << '\n' << body;
        if (!file) {
            Log::Warning("HTTP cache: cannot write {0}", temporary.string());
            return;
        }
    }
    fs::rename(temporary, path, error);
    if (error) Log::Warning("HTTP cache: cannot store {0}: {1}", path.string(), error.message());
}

void HttpCache::Maintain(std::chrono::seconds maxAge, std::uint64_t maxBytes) {
    struct Entry {
        fs::path path;
        fs::file_time_type written;
        std::uintmax_t size;
    };
    std::error_code error;
    std::vector<Entry> entries;
    for (const auto& item : fs::directory_iterator(folder_, error)) {
        if (item.path().extension() != ".cache") continue;
        entries.push_back({item.path(), item.last_write_time(error), item.file_size(error)});
    }
    // Newest first, so the running total below decides what to keep. With sizes 40, 50 and 30 and
    // a limit of 100 the totals are 40, 90 and 120, and only the oldest goes.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.written > b.written; });
    auto now = fs::file_time_type::clock::now();
    std::uint64_t total = 0;
    for (const Entry& entry : entries) {
        total += entry.size;
        if (now - entry.written > maxAge || total > maxBytes) fs::remove(entry.path, error);
    }
}

void HttpCache::Clear() {
    std::error_code error;
    // The folder goes too; the next Store creates it again.
    fs::remove_all(folder_, error);
}

} // namespace engine::net
