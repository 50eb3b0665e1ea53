// Base of the writers of one group of topics: owns their streams, flushes and finishes them together.
#pragma once

#include "tools/sessiongen/TopicStream.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SessionGen {

struct World;

struct TopicSize {
    std::string Name;
    size_t Lines = 0;
    uint64_t Bytes = 0;
};

class TopicWriter {
public:
    TopicWriter(World& world, std::filesystem::path folder);
    virtual ~TopicWriter() = default;
    TopicWriter(const TopicWriter&) = delete;
    TopicWriter& operator=(const TopicWriter&) = delete;

    virtual void Start(Millis at) = 0;   // writes every topic's first line, its full state
    virtual void Update(Millis now) = 0; // records what changed in this step
    virtual void Flush(Millis now);
    virtual void Finish();
    [[nodiscard]] virtual std::vector<TopicSize> Sizes() const;

protected:
    TopicStream& AddTopic(const std::string& name);
    CompressedStream& AddCompressed(const std::string& name);

    World& world;
    std::filesystem::path folder;

private:
    std::vector<std::unique_ptr<TopicStream>> topics;
    std::vector<std::unique_ptr<CompressedStream>> compressed;
};

// Feed text helpers shared by the writers.
std::string TimeOrEmpty(const std::optional<Millis>& value);

} // namespace SessionGen
