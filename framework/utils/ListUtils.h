// Order-free equality of two lists.
#pragma once

#include "engine/core/Log.h"
#include "framework/utils/TypeName.h"
#include "framework/values/Equality.h"

#include <exception>
#include <vector>

namespace Quillory::Common::Util {

class ListUtils {
public:
    // True for the same list (two absent lists included); false when one is absent or the counts
    // differ; otherwise true when neither list has an element the other lacks, by the elements'
    // equality and as sets ([x, x, y] equals [x, y, y]). A failing comparison is logged and is false.
    template <class T> static bool Equals(const std::vector<T>* a, const std::vector<T>* b) {
        if (a == b) return true;
        if (!a || !b || a->size() != b->size()) return false;
        try {
            for (const T& item : *a)
                if (!Model::ContainsEqual(*b, item)) return false;
            for (const T& item : *b)
                if (!Model::ContainsEqual(*a, item)) return false;
            return true;
        } catch (const std::exception& error) {
            engine::Log::Error("[ListUtils] Equals({0}, {1}) Error={2}", Velloch::Util::ListText(*a),
                               Velloch::Util::ListText(*b), error.what());
            return false;
        }
    }
    template <class T> static bool Equals(const std::vector<T>& a, const std::vector<T>& b) {
        return Equals(&a, &b);
    }
};

} // namespace Quillory::Common::Util
