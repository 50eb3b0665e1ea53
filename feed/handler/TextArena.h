// Append-only storage for the texts of one store: bytes never move once written, so a reader may
// keep a view of a stored text while a writer appends more. Large chunks are pages of their own
// rather than the C library's heap: a store's texts outlive the load that wrote them, and kept
// among the freed buffers of the loading threads they would pin those buffers' pages.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace FeedHandler {

class TextArena {
public:
    // Copies text into the arena and returns the stored copy. Not thread-safe: the owner serialises
    // appends; views handed out earlier stay valid until the arena is destroyed.
    std::string_view Append(std::string_view text);

    // Bytes reserved from the system, for memory accounting.
    std::size_t Reserved() const noexcept { return reserved; }

private:
    // Chunks grow from small (a store of a quiet topic stays small) to a cap that bounds the waste
    // at the end of each chunk; a text larger than a quarter of the cap gets a chunk of its own.
    static constexpr std::size_t FirstChunk = 4 * 1024;
    static constexpr std::size_t MaxChunk = 1024 * 1024;

    struct ChunkRelease {
        std::size_t size;
        void operator()(char* chunk) const;
    };
    using Chunk = std::unique_ptr<char[], ChunkRelease>;
    static Chunk NewChunk(std::size_t size);

    std::vector<Chunk> chunks;
    char* cursor = nullptr;
    std::size_t left = 0;
    std::size_t nextChunk = FirstChunk;
    std::size_t reserved = 0;
};

} // namespace FeedHandler
