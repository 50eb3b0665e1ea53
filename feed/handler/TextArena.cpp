/*
 * Copies texts into page chunks by moving a cursor forward; a new chunk never moves an older one,
 * so stored views hold until Clear.
 */
#include "feed/handler/TextArena.h"

#include <algorithm>
#include <cstring>

namespace FeedHandler {

TextArena::~TextArena() {
    Clear();
}

void TextArena::Clear() noexcept {
    for (const Chunk& chunk : chunks)
        StreamLibrary::PageBlock::Adopt(chunk.data, chunk.size);
    chunks = {};
    cursor = nullptr;
    left = 0;
    // Back to the starting size, so an arena filled again after a Clear grows from small chunks as
    // a new one does.
    nextChunk = FirstChunk;
    reserved = 0;
}

char* TextArena::NewChunk(std::size_t size) {
    StreamLibrary::PageBlock block(size);
    chunks.push_back({block.Data(), block.Size()});
    reserved += block.Size();
    return block.Leak();
}

std::string_view TextArena::Append(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > left) {
        if (text.size() > MaxChunk / 4) {
            // A big text gets a chunk of its own; the current chunk keeps serving small texts.
            char* chunk = NewChunk(text.size());
            std::memcpy(chunk, text.data(), text.size());
            return {chunk, text.size()};
        }
        // What is left of the current chunk is given up. A first text of 5000 bytes exceeds
        // nextChunk (4096), so the text's own size decides.
        const std::size_t size = StreamLibrary::PageBlock::RoundUp(std::max(nextChunk, text.size()));
        cursor = NewChunk(size);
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
