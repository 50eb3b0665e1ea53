// The bytes of the states kept in one keyframe span (Checkpoints.h), one after the other in pages
// of their own (PageMemory.h): spans are built on the worker pool and kept for long, so they are not
// left among the workers' freed buffers. The first state is kept as it is, for the window that
// compares its own state with it; the later ones compressed, since a jump reads one of them at most.
//
// Threads: filled by one thread, then only read (from any thread).
#pragma once

#include "feed/library/PageMemory.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace FeedHandler {

class KeptStates {
public:
    void Add(std::string_view bytes);
    // The spare room goes back to the system.
    void Trim();

    std::size_t size() const noexcept { return ends_.size(); }
    bool empty() const noexcept { return ends_.empty(); }
    // The bytes of the first state.
    std::string_view First() const noexcept;
    // The bytes of state m, inflated into out when they are kept compressed.
    std::string_view Read(std::size_t m, std::string& out) const;
    // Bytes taken from the system.
    std::size_t Bytes() const noexcept { return block_.Size(); }

private:
    std::string_view Stored(std::size_t m) const noexcept;
    void Append(std::string_view bytes);

    StreamLibrary::PageBlock block_;
    std::size_t used_ = 0;
    std::vector<std::size_t> ends_;
    std::vector<std::size_t> lengths_; // of each state before compression
};

} // namespace FeedHandler
