// Append-only storage for the texts of one store: bytes never move once written, so a reader may
// keep a view of a stored text while a writer appends more. Chunks are pages of their own rather
// than the C library's heap: a store's texts outlive the load that wrote them, and kept among the
// freed buffers of the loading threads they would pin those buffers' pages.
#pragma once

#include "feed/library/PageMemory.h"

#include <cstddef>
#include <string_view>

namespace FeedHandler {

class TextArena {
public:
    TextArena() = default;
    ~TextArena();
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // Copies text into the arena and returns the stored copy. Not thread-safe: the owner serialises
    // appends; views handed out earlier stay valid until the arena is destroyed.
    std::string_view Append(std::string_view text);

    // Gives every chunk back: views handed out before are no longer valid.
    void Clear() noexcept;

    // Bytes reserved from the system, for memory accounting.
    std::size_t Reserved() const noexcept { return reserved; }

private:
    // Chunks grow from a page (a store of a quiet topic stays small) to a cap that bounds the waste
    // at the end of each chunk; a text larger than a quarter of the cap gets a chunk of its own.
    static constexpr std::size_t FirstChunk = 4 * 1024;
    static constexpr std::size_t MaxChunk = 1024 * 1024;

    struct Chunk {
        char* data;
        std::size_t size;
    };
    char* NewChunk(std::size_t size);

    StreamLibrary::PageArray<Chunk> chunks;
    char* cursor = nullptr;
    std::size_t left = 0;
    std::size_t nextChunk = FirstChunk;
    std::size_t reserved = 0;
};

} // namespace FeedHandler
