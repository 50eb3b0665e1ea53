// Appending to fixed-length arrays by copying.
#pragma once

#include <optional>
#include <vector>

namespace Quillory::Common::Util {

class ArrayUtils {
public:
    // A new array one longer than `target` with `item` last; none when `target` is none.
    template <class T>
    static std::optional<std::vector<T>> Add(const std::optional<std::vector<T>>& target, T item) {
        if (!target) return std::nullopt;
        std::vector<T> grown;
        grown.reserve(target->size() + 1);
        grown.insert(grown.end(), target->begin(), target->end());
        grown.push_back(std::move(item));
        return grown;
    }
};

} // namespace Quillory::Common::Util
