// The list part shared by the bindable list collections: the contents and the ordinary list
// operations, which change the contents without any event.
#pragma once

#include "framework/utils/TypeName.h"
#include "framework/values/Equality.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillory::Common::Model::Collections {

template <class E> class BindableListBase {
public:
    using value_type = E;
    using iterator = typename std::vector<E>::iterator;
    using const_iterator = typename std::vector<E>::const_iterator;

    BindableListBase(const BindableListBase&) = delete;
    BindableListBase& operator=(const BindableListBase&) = delete;

    // A new copy of the contents on every read.
    std::vector<E> Source() const { return _source; }

    // Throws std::out_of_range outside 0..Count()-1.
    const E& operator[](std::int32_t index) const { return _source[Position(index)]; }
    E& operator[](std::int32_t index) { return _source[Position(index)]; }

    // By the elements' own equality; -1 when absent.
    std::int32_t IndexOf(const E& item) const {
        auto found =
            std::find_if(_source.begin(), _source.end(), [&](const E& e) { return SameValue(e, item); });
        return found == _source.end() ? -1 : static_cast<std::int32_t>(found - _source.begin());
    }
    bool Contains(const E& item) const { return IndexOf(item) >= 0; }

    void Add(E item) { _source.push_back(std::move(item)); }
    // 0..Count() inclusive; throws std::out_of_range otherwise.
    void Insert(std::int32_t index, E item) {
        if (index < 0 || index > Count()) throw std::out_of_range("Insert index out of range");
        _source.insert(_source.begin() + index, std::move(item));
    }
    void RemoveAt(std::int32_t index) { _source.erase(_source.begin() + Position(index)); }
    // Removes the first equal element; false when there is none.
    bool Remove(const E& item) {
        std::int32_t index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void Clear() { _source.clear(); }
    // Copies the contents into `array` from `arrayIndex`; throws std::out_of_range when they do not fit.
    void CopyTo(std::span<E> array, std::int32_t arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + _source.size() > array.size())
            throw std::out_of_range("CopyTo destination too small");
        std::copy(_source.begin(), _source.end(), array.begin() + arrayIndex);
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(_source.size()); }
    bool IsReadOnly() const { return false; }

    iterator begin() { return _source.begin(); }
    iterator end() { return _source.end(); }
    const_iterator begin() const { return _source.begin(); }
    const_iterator end() const { return _source.end(); }

    // The collection's class name, for log lines.
    std::string ToString() const { return Velloch::Util::TypeNameOf(*this); }

protected:
    BindableListBase() = default;
    virtual ~BindableListBase() = default;

    const std::vector<E>& Contents() const { return _source; }
    void Replace(const std::vector<E>& items) { _source.assign(items.begin(), items.end()); }

private:
    std::size_t Position(std::int32_t index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("index out of range");
        return static_cast<std::size_t>(index);
    }

    std::vector<E> _source;
};

} // namespace Quillory::Common::Model::Collections
