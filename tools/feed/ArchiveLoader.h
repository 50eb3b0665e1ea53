// Loads an archived session folder into the data processor the way a replay download does, from
// disk instead of over HTTP: the session type from "SessionInfo.json" builds the topic stores, the
// topics' ".jsonStream" texts are read by their stores side by side (each store parsing a large
// text on the shared worker pool), then the epoch is set. Topics are listed in the session type's order.
#pragma once

#include "feed/processor/OmbrixDataProcessor2.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace FeedTool {

// The folder cannot be loaded at all (no folder, no readable session information, unknown type).
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One topic file as it was read.
struct TopicFile {
    std::string Topic;
    std::filesystem::path File;
    bool Found = false;
    std::uint64_t Bytes = 0; // size on disk
    std::string Error;       // why the store stopped part-way ("<topic> line <n>: ..."), else empty
};

struct ArchiveLoad {
    std::filesystem::path Folder;
    std::string SessionType;
    // Why a replay would refuse the folder (its archive status is missing or not Complete), else
    // empty; the stores are loaded all the same.
    std::string StatusProblem;
    std::vector<TopicFile> Topics; // in the session type's topic order
    std::chrono::duration<double> Elapsed{};

    std::uint64_t Bytes() const;
    bool HasErrors() const;
};

// processor gets new stores for the session type. A topic whose file is missing stays empty; one
// whose file fails part-way keeps what its store took and the later topics still load. Throws
// ArchiveError when the folder cannot be loaded.
ArchiveLoad LoadArchive(const std::filesystem::path& folder, StreamFeeds::OmbrixDataProcessor2& processor);

// The file's bytes; throws ArchiveError when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

} // namespace FeedTool
