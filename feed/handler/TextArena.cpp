#include "feed/handler/TextArena.h"

#include <algorithm>
#include <cstring>

namespace FeedHandler {

std::string_view TextArena::Append(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > left) {
        if (text.size() > MaxChunk / 4) {
            // A big text gets an exact chunk; the current chunk keeps serving small texts.
            auto& chunk = chunks.emplace_back(std::make_unique_for_overwrite<char[]>(text.size()));
            reserved += text.size();
            std::memcpy(chunk.get(), text.data(), text.size());
            return {chunk.get(), text.size()};
        }
        std::size_t size = std::max(nextChunk, text.size());
        auto& chunk = chunks.emplace_back(std::make_unique_for_overwrite<char[]>(size));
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
