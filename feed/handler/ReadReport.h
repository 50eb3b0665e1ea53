#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace FeedHandler {

// What a read of a ".jsonStream" text did: its lines, and the unreadable ones it skipped, the first
// of them with "<topic> line <n>: <reason>".
struct ReadReport {
    static constexpr std::size_t MaxErrors = 10;
    int64_t lines = 0;
    int64_t skipped = 0;
    std::vector<std::string> errors;

    void Skip(std::string error) {
        ++skipped;
        if (errors.size() < MaxErrors) errors.push_back(std::move(error));
    }
};

} // namespace FeedHandler
