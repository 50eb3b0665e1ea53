// A renderer lookup by an item's exact class: a subclass never takes its base's prototype, and an
// item of an unlisted class (or none) gets no renderer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Korvane {

class ExactClassPrototypes {
public:
    template <class T> ExactClassPrototypes& Map(const std::string& prototype) {
        if (!prototype.empty()) prototypes_[std::type_index(typeid(T))] = prototype;
        return *this;
    }
    void Clear() { prototypes_.clear(); }

    template <class Item> std::string Of(const std::shared_ptr<Item>& item) const {
        if (!item) return {};
        const auto found = prototypes_.find(std::type_index(typeid(*item)));
        return found == prototypes_.end() ? std::string() : found->second;
    }

private:
    std::map<std::type_index, std::string> prototypes_;
};

} // namespace Korvane
