// Enumeration of a store's frames on a window of its own (range-for over an IFeedHandler<T>).
#pragma once

#include "feed/handler/Forward.h"
#include "feed/handler/ITimestampedData.h"

#include <cstddef>
#include <iterator>
#include <memory>

namespace FeedHandler {

template <class T> class FrameEnumerator {
public:
    explicit FrameEnumerator(std::shared_ptr<IWindow<T>> window)
        : window(std::move(window)) {}

    // Steps to the next entry; false at the end. An empty store has no step (a reset alone is not
    // a frame).
    bool MoveNext() {
        if (!window->Seek(window->Index() + 1) || window->Index() < 0) return false;
        Capture();
        return true;
    }
    // Back to the first entry.
    void Reset() {
        window->Seek(0);
        Capture();
    }
    const ITimestampedData<T>& Current() const { return current; }

private:
    void Capture(); // defined with IWindow

    std::shared_ptr<IWindow<T>> window;
    ITimestampedData<T> current;
};

template <class T> class FrameIterator {
public:
    using value_type = ITimestampedData<T>;
    using difference_type = std::ptrdiff_t;
    using reference = const value_type&;
    using pointer = const value_type*;
    using iterator_category = std::input_iterator_tag;

    FrameIterator() = default; // the end
    explicit FrameIterator(std::shared_ptr<FrameEnumerator<T>> enumerator)
        : enumerator(std::move(enumerator)) {
        ++*this;
    }

    reference operator*() const { return enumerator->Current(); }
    pointer operator->() const { return &enumerator->Current(); }
    FrameIterator& operator++() {
        if (!enumerator->MoveNext()) enumerator.reset();
        return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const FrameIterator& a, const FrameIterator& b) {
        return a.enumerator == b.enumerator;
    }

private:
    std::shared_ptr<FrameEnumerator<T>> enumerator;
};

} // namespace FeedHandler
