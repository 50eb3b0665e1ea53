// A holder that mirrors one element, chosen by index, of a holder of a list of holders (the data
// grid's indexed columns). It re-reads the element each time the list holder gets a new list;
// changes of an element holder, or inside the same list, are not followed until then.
#pragma once

#include "framework/values/BindableObject.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Quillory::Common::Model::VO {

template <class T> class ArrayBindableObject : public BindableObject<T> {
public:
    using ElementHolder = BindableObject<T>;
    using List = std::vector<std::shared_ptr<ElementHolder>>;
    using ListHolder = BindableObject<std::shared_ptr<List>>;

    // A negative index counts from the end (-1 is the last element).
    ArrayBindableObject(std::shared_ptr<ListHolder> data, std::int32_t index)
        : _data(std::move(data))
        , _index(index) {
        if (!_data) throw std::invalid_argument("ArrayBindableObject needs a list holder");
        _data->OnValueChanged.AddListener(this, &ArrayBindableObject::HandleListChanged);
        ReadElement();
    }

    // The list holder keeps no pointer to a mirror that is gone.
    ~ArrayBindableObject() override {
        _data->OnValueChanged.RemoveListener(this, &ArrayBindableObject::HandleListChanged);
    }

    std::int32_t Index() const { return _index; }

private:
    void HandleListChanged(const std::shared_ptr<List>&) { ReadElement(); }

    // Through SetValue, so listeners hear of a change.
    void ReadElement() { this->SetValue(ElementValue()); }

    // The element holder's value at the index; none without a list, outside it or for a missing holder.
    T ElementValue() const {
        const std::shared_ptr<List>& list = _data->Value();
        if (!list) return T{};
        auto count = static_cast<std::int64_t>(list->size());
        std::int64_t i = _index < 0 ? _index + count : _index;
        if (i < 0 || i >= count) return T{};
        const auto& element = (*list)[static_cast<std::size_t>(i)];
        return element ? element->Value() : T{};
    }

    std::shared_ptr<ListHolder> _data;
    std::int32_t _index;
};

} // namespace Quillory::Common::Model::VO
