#include "feed/handler/TextArena.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace FeedHandler {

namespace {
// Chunks from this size on are mapped pages.
constexpr std::size_t MappedChunk = 64 * 1024;
} // namespace

TextArena::Chunk TextArena::NewChunk(std::size_t size) {
    if (size < MappedChunk) return Chunk(new char[size], ChunkRelease{size});
    void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    return Chunk(static_cast<char*>(pages), ChunkRelease{size});
}

void TextArena::ChunkRelease::operator()(char* chunk) const {
    if (size < MappedChunk) {
        delete[] chunk;
        return;
    }
    ::munmap(chunk, size);
}

std::string_view TextArena::Append(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > left) {
        if (text.size() > MaxChunk / 4) {
            // A big text gets an exact chunk; the current chunk keeps serving small texts.
            auto& chunk = chunks.emplace_back(NewChunk(text.size()));
            reserved += text.size();
            std::memcpy(chunk.get(), text.data(), text.size());
            return {chunk.get(), text.size()};
        }
        std::size_t size = std::max(nextChunk, text.size());
        auto& chunk = chunks.emplace_back(NewChunk(size));
        reserved += size;
        cursor = chunk.get();
        left = size;
        nextChunk = std::min(nextChunk * 2, MaxChunk);
    }
    std::memcpy(cursor, text.data(), text.size());
    std::string_view stored(cursor, text.size());
    cursor += text.size();
    left -= text.size();
    return stored;
}

} // namespace FeedHandler
