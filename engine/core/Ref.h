// Ref<T>: a weak handle to an engine object that reads as empty once the object is destroyed.
// It holds the object's table slot and generation, never a raw pointer, so a read after the
// object is gone yields nullptr instead of a dangling pointer. Main thread only.
#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Thrown by Ref<T>::operator-> and operator* when the object is gone.
class MissingReferenceException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
std::vector<ObjectSlot>& ObjectSlots();
inline constexpr std::uint32_t NoSlot = std::numeric_limits<std::uint32_t>::max();
} // namespace detail

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Bind(object); }
    Ref(T& object) { Bind(&object); }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : slot_(other.slot_)
        , generation_(other.generation_) {}

    // The object, or nullptr once it has been destroyed (or when the handle is empty).
    T* Get() const {
        Object* object = Resolve();
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    // Same object (both empty counts as the same).
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    // The object's text form, or "null" once it is gone.
    std::string ToString() const {
        Object* object = Resolve();
        return object ? object->ToString() : std::string("null");
    }

private:
    template <class U> friend class Ref;

    void Bind(T* object) {
        if (!object) return;
        const Object* base;
        if constexpr (std::is_base_of_v<Object, T>) {
            base = object;
        } else {
            base = dynamic_cast<const Object*>(object);
        }
        if (!base) return;
        slot_ = base->slot_;
        generation_ = base->generation_;
    }
    Object* Resolve() const {
        if (slot_ == detail::NoSlot) return nullptr;
        auto& slots = detail::ObjectSlots();
        if (slot_ >= slots.size()) return nullptr;
        const auto& entry = slots[slot_];
        return entry.generation == generation_ ? entry.object : nullptr;
    }
    T& Checked() const {
        T* object = Get();
        if (!object) throw MissingReferenceException("The object behind this reference has been destroyed");
        return *object;
    }

    std::uint32_t slot_ = detail::NoSlot;
    std::uint32_t generation_ = 0;
};

} // namespace engine
