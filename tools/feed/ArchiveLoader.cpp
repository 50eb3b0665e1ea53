#include "tools/feed/ArchiveLoader.h"

#include "engine/core/Format.h"
#include "engine/json/JsonMapping.h"
#include "feed/handler/FeedHandlerFactory.h"
#include "feed/library/OrderedPipeline.h"
#include "feed/library/WorkerPool.h"
#include "feed/topics/ArchiveStatus.h"
#include "feed/topics/SessionInfo.h"

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <numeric>
#include <optional>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace FeedTool {

namespace {

constexpr std::string_view SessionInfoFile = "SessionInfo.json";
constexpr std::string_view ArchiveStatusFile = "ArchiveStatus.json";
constexpr std::string_view StreamExtension = ".jsonStream";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string SessionTypeOf(const std::filesystem::path& folder) {
    const auto file = folder / SessionInfoFile;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw ArchiveError("No " + std::string(SessionInfoFile) + " in " + folder.string());
    StreamFeeds::SessionInfo info;
    try {
        info = engine::json::Deserialize<StreamFeeds::SessionInfo>(ReadFile(file));
    } catch (const engine::json::JsonException& e) {
        throw ArchiveError(file.string() + ": " + e.what());
    }
    if (info.Type.empty()) throw ArchiveError(file.string() + ": the session has no Type");
    return info.Type;
}

std::string StatusProblemOf(const std::filesystem::path& folder) {
    const auto file = folder / ArchiveStatusFile;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "No " + std::string(ArchiveStatusFile);
    using Status = StreamFeeds::ArchiveStatus::StatusEnum;
    try {
        const auto status = engine::json::Deserialize<StreamFeeds::ArchiveStatus>(ReadFile(file)).Status;
        if (status == Status::Complete) return {};
        return std::string(ArchiveStatusFile) + " says " +
               (status == Status::Generating ? "Generating" : "Unknown");
    } catch (const std::exception& e) {
        return file.string() + ": " + e.what();
    }
}

// A read-only view of a whole file. Mapped rather than read into a buffer: the stores copy what they
// keep, and a heap buffer as large as a topic file would stay with the process after it is freed.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) throw ArchiveError("Cannot open " + file.string());
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && status.st_size > 0) {
            size = static_cast<std::size_t>(status.st_size);
            data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        }
        ::close(descriptor);
        if (data == MAP_FAILED) throw ArchiveError("Cannot read " + file.string());
        if (data) ::madvise(data, size, MADV_SEQUENTIAL);
    }
    ~MappedFile() {
        if (data) ::munmap(data, size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Text() const {
        return data ? std::string_view(static_cast<const char*>(data), size) : "";
    }
    // The pages of part, the next piece of Text() read (all before it was read already), leave
    // memory, except the last one when part ends inside it.
    void Release(std::string_view part) const {
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto begin = reinterpret_cast<std::uintptr_t>(part.data()) / page * page;
        const auto end = (reinterpret_cast<std::uintptr_t>(part.data()) + part.size()) / page * page;
        if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }

private:
    void* data = nullptr;
    std::size_t size = 0;
};

void ReadTopic(TopicFile& topic, StreamFeeds::OmbrixDataProcessor2& processor) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(topic.File, ec)) return;
    topic.Found = true;
    std::optional<MappedFile> file;
    try {
        file.emplace(topic.File);
    } catch (const ArchiveError& e) {
        topic.Error = e.what();
        return;
    }
    std::string_view lines = file->Text();
    topic.Bytes = lines.size();
    auto handler = processor.GetFeedHandler(topic.Topic);
    if (lines.empty() || !handler) return;
    if (lines.starts_with(ByteOrderMark)) lines.remove_prefix(ByteOrderMark.size());
    try {
        // The pages of a large file leave memory as its lines are stored, rather than all at the end.
        const FeedHandler::ReadReport report =
            handler->Read(lines, [&](std::string_view part) { file->Release(part); });
        if (report.skipped > 0)
            topic.Error = report.errors.front() +
                          (report.skipped > 1 ? engine::Format(" (and {0} more lines)", report.skipped - 1) : "");
    } catch (const std::exception& e) {
        topic.Error = e.what();
    }
}

// Reads the topic files side by side on the shared worker pool, the largest first: topics are
// independent and each store locks its own appends. A store spreads the parsing of a large file over
// the same pool itself. No threads of its own: every thread that allocates keeps a C-library heap
// of its own, and what it freed there stays in memory after the load.
void ReadTopics(std::vector<TopicFile>& topics, StreamFeeds::OmbrixDataProcessor2& processor) {
    std::vector<std::uintmax_t> sizes(topics.size(), 0);
    for (std::size_t i = 0; i < topics.size(); ++i) {
        std::error_code ec;
        sizes[i] = std::filesystem::file_size(topics[i].File, ec);
        if (ec) sizes[i] = 0;
    }
    std::vector<std::size_t> order(topics.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    const std::vector<std::size_t> weights(order.size(), 1);
    StreamLibrary::RunInOrder(
        StreamLibrary::WorkerPool::Shared(), weights, weights.size(),
        [&](std::size_t i) {
            TopicFile& topic = topics[order[i]];
            try {
                ReadTopic(topic, processor);
            } catch (const std::exception& e) {
                topic.Error = topic.Topic + ": " + e.what();
            }
        },
        [](std::size_t) { return true; });
}

} // namespace

std::uint64_t ArchiveLoad::Bytes() const {
    std::uint64_t total = 0;
    for (const auto& topic : Topics)
        total += topic.Bytes;
    return total;
}

bool ArchiveLoad::HasErrors() const {
    for (const auto& topic : Topics)
        if (!topic.Error.empty()) return true;
    return false;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw ArchiveError("Cannot open " + file.string());
    const std::streamoff size = in.tellg();
    if (size < 0) throw ArchiveError("Cannot read " + file.string());
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size)) throw ArchiveError("Cannot read " + file.string());
    return text;
}

ArchiveLoad LoadArchive(const std::filesystem::path& folder, StreamFeeds::OmbrixDataProcessor2& processor) {
    const auto started = std::chrono::steady_clock::now();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        throw ArchiveError("No session folder at " + folder.string());
    ArchiveLoad load;
    load.Folder = folder;
    load.SessionType = SessionTypeOf(folder);
    load.StatusProblem = StatusProblemOf(folder);
    try {
        processor.BuildFeedHandlers(load.SessionType);
    } catch (const std::out_of_range& e) {
        throw ArchiveError(e.what());
    }
    for (const auto& mapping : FeedHandler::FeedHandlerFactory::GetFeedTypes(load.SessionType)) {
        TopicFile topic;
        topic.Topic = FeedHandler::FeedHandlerFactory::GetFeedName(mapping.Type, load.SessionType);
        topic.File = folder / (topic.Topic + std::string(StreamExtension));
        load.Topics.push_back(std::move(topic));
    }
    ReadTopics(load.Topics, processor);
    StreamLibrary::WorkerPool::Shared().ReleaseBuffers();
    processor.InitEpoch();
    load.Elapsed = std::chrono::steady_clock::now() - started;
    return load;
}

} // namespace FeedTool
