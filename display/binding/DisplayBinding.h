// What a display component keeps of its bound cell: the cell, and listeners on its change events
// (DisplayEvents: the state and, when it has them, text, knocked-out, compound and used events; a cell with other events names them)
// that only invalidate, so every change of one frame gives one update. Binding the cell already bound
// changes nothing; enabling again re-attaches to the cell still bound, so a component that was
// disabled shows later changes too; destroying the binding unbinds.
#pragma once

#include "engine/core/Event.h"
#include "model/cells/BackgroundVO.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Korvane::Display {

// Calls `visit` with each change event of a cell.
template <class VO, class Visit> void DisplayEvents(VO& cell, Visit&& visit) {
    visit(cell.OnStateChanged);
    if constexpr (requires { cell.OnTextChanged; }) visit(cell.OnTextChanged);
    if constexpr (requires { cell.KnockedOutChanged; }) visit(cell.KnockedOutChanged);
    if constexpr (requires { cell.OnCompoundChanged; }) visit(cell.OnCompoundChanged);
    if constexpr (requires { cell.OnUsedChanged; }) visit(cell.OnUsedChanged);
}

template <class Visit> void DisplayEvents(Timing::BackgroundVO& cell, Visit&& visit) {
    visit(cell.OnBackgroundStateChanged);
    visit(cell.OnPositionLabelChanged);
    visit(cell.OnPositionChangeChanged);
    visit(cell.OnDangerZoneChanged);
    visit(cell.OnKnockedOutChanged);
}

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
        DisplayEvents(*data_, [this](auto& event) {
            auto token = event.AddListener([this](auto&&...) { Invalidate(); });
            removers_.push_back([&event, token] { event.RemoveListener(token); });
        });
        attached_ = true;
    }
    void Detach() {
        if (!data_ || !attached_) return;
        for (auto& remove : removers_)
            remove();
        removers_.clear();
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
    std::vector<std::function<void()>> removers_;
};

} // namespace Korvane::Display
