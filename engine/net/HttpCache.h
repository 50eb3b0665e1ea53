#pragma once
// The disk cache of GET responses: one file per URL (named by its hash) under a folder, kept for a
// maximum age and trimmed, oldest first, to a total size. Main thread only.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::net {

class HttpCache {
public:
    HttpCache(std::filesystem::path folder, std::chrono::seconds maxAge, std::uint64_t maxBytes);

    // The body stored for the URL when it is younger than the maximum age.
    std::optional<std::string> Load(const std::string& url) const;
    void Store(const std::string& url, const std::string& body);
    // Removes entries past the maximum age, then the oldest until the total fits.
    void Maintain() { Maintain(maxAge_, maxBytes_); }
    // The same with other limits (a maintenance run with its own settings).
    void Maintain(std::chrono::seconds maxAge, std::uint64_t maxBytes);
    void Clear();

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path PathOf(const std::string& url) const;

    std::filesystem::path folder_;
    std::chrono::seconds maxAge_;
    std::uint64_t maxBytes_;
};

} // namespace engine::net
