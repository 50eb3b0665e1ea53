// What a display component keeps of its bound cell: the cell, and listeners on its state and text
// events that only invalidate, so every change of one frame gives one update. Binding the cell already
// bound changes nothing; enabling again re-attaches to the cell still bound, so a component that was
// disabled shows later changes too; destroying the binding unbinds.
#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <utility>

namespace Korvane::Display {

template <class VO> class DisplayBinding {
public:
    using Pointer = std::shared_ptr<VO>;

    explicit DisplayBinding(std::function<void()> invalidate)
        : invalidate_(std::move(invalidate)) {}
    DisplayBinding(const DisplayBinding&) = delete;
    DisplayBinding& operator=(const DisplayBinding&) = delete;
    ~DisplayBinding() { Detach(); }

    const Pointer& Data() const { return data_; }

    // Another cell: listeners move to it and the component is invalidated.
    void SetData(Pointer value) {
        if (value == data_) return;
        Detach();
        data_ = std::move(value);
        Attach();
        Invalidate();
    }

    // Enable and disable: listen to the bound cell again, or stop listening.
    void Attach() {
        if (!data_ || attached_) return;
        stateToken_ = data_->OnStateChanged.AddListener([this](auto&&...) { Invalidate(); });
        textToken_ = data_->OnTextChanged.AddListener([this](auto&&...) { Invalidate(); });
        attached_ = true;
    }
    void Detach() {
        if (!data_ || !attached_) return;
        data_->OnStateChanged.RemoveListener(stateToken_);
        data_->OnTextChanged.RemoveListener(textToken_);
        attached_ = false;
    }
    bool Attached() const { return attached_; }

private:
    void Invalidate() {
        if (invalidate_) invalidate_();
    }

    std::function<void()> invalidate_;
    Pointer data_;
    bool attached_ = false;
    engine::ListenerToken stateToken_;
    engine::ListenerToken textToken_;
};

} // namespace Korvane::Display
