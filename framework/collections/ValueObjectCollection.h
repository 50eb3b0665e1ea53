// An array of value objects whose replacement by another array object raises OnSourceChanged(the new
// array). Only identity counts: the same array with changed elements raises nothing, an equal copy
// raises. Main thread only, except adding and removing listeners.
#pragma once

#include "engine/core/Event.h"
#include "framework/values/ValueObject.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Quillory::Common::Model::Collections {

template <class T>
requires std::is_base_of_v<VO::ValueObject, T>
class ValueObjectCollection {
public:
    using Array = std::vector<std::shared_ptr<T>>;

    // CollectionChanged(source).
    engine::Event<const std::shared_ptr<Array>&> OnSourceChanged;

    ValueObjectCollection() = default;
    ValueObjectCollection(const ValueObjectCollection&) = delete;
    ValueObjectCollection& operator=(const ValueObjectCollection&) = delete;
    static std::shared_ptr<ValueObjectCollection> InstanceOf() {
        return std::make_shared<ValueObjectCollection>();
    }

    // The stored array itself (none until set).
    const std::shared_ptr<Array>& Source() const { return _source; }

    ValueObjectCollection& SetSource(std::shared_ptr<Array> newValue) {
        Change(_source, std::move(newValue), OnSourceChanged);
        return *this;
    }

private:
    std::shared_ptr<Array> _source;
};

} // namespace Quillory::Common::Model::Collections
