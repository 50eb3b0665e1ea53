/*
 * Owns a group's streams and passes flushing, finishing and size reports on to each of them.
 * Derived writers add their topics while being constructed and keep the returned references.
 */
#include "tools/sessiongen/TopicWriter.h"

#include "tools/sessiongen/World.h"

namespace SessionGen {
namespace {

// Lines of different topics written in one step get slightly different times, fixed per topic.
Millis PhaseOf(const std::string& name) {
    // An FNV-1a hash depends on the name alone, so a topic keeps its phase from run to run. The
    // result is a multiple of 5 from 0 to 180; a remainder of 7 gives 35.
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return static_cast<Millis>(h % 37) * 5;
}

} // namespace

TopicWriter::TopicWriter(World& world_, std::filesystem::path folder_)
    : world(world_)
    , folder(std::move(folder_)) {}

TopicStream& TopicWriter::AddTopic(const std::string& name) {
    // The stream is held by pointer, so the returned reference stays valid when the vector grows.
    topics.push_back(std::make_unique<TopicStream>(folder, name, PhaseOf(name)));
    return *topics.back();
}

CompressedStream& TopicWriter::AddCompressed(const std::string& name) {
    compressed.push_back(std::make_unique<CompressedStream>(folder, name, PhaseOf(name)));
    return *compressed.back();
}

void TopicWriter::Flush(Millis now) {
    // Compressed streams are absent here because they write each frame at once.
    for (auto& topic : topics)
        topic->Flush(now);
}

void TopicWriter::Finish() {
    for (auto& topic : topics)
        topic->Finish();
    for (auto& topic : compressed)
        topic->Finish();
}

std::vector<TopicSize> TopicWriter::Sizes() const {
    std::vector<TopicSize> sizes;
    for (const auto& topic : topics)
        sizes.push_back({topic->Name(), topic->Lines(), topic->Bytes()});
    for (const auto& topic : compressed)
        sizes.push_back({topic->Name(), topic->Lines(), topic->Bytes()});
    return sizes;
}

std::string TimeOrEmpty(const std::optional<Millis>& value) {
    return value ? FormatLapTime(*value) : std::string();
}

} // namespace SessionGen
