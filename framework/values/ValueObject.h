// The base of value objects (display rows, timing cells, catalogue entries): an identifier and a
// sort order. Value objects are held by std::shared_ptr and equal only to themselves unless a
// subclass overrides Equals.
#pragma once

#include "framework/values/Equality.h"

#include <boost/describe/class.hpp>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace Quillory::Common::Model::VO {

class ValueObject : public PropertyOwner {
public:
    std::string ID;

    virtual ~ValueObject() = default;

    float Order() const { return GetOrder(); }

    virtual float GetOrder() const { return _order; }
    // Stores the order (no event); answers the object for chaining.
    virtual ValueObject& SetOrder(float value) {
        _order = value;
        return *this;
    }

    // The class's equality, used by bindable holders and collections; identity in the base.
    virtual bool Equals(const ValueObject& other) const { return this == &other; }
    // The run-time class's name.
    virtual std::string ToString() const;

protected:
    ValueObject() = default;
    ValueObject(const ValueObject&) = default;
    ValueObject& operator=(const ValueObject&) = default;

private:
    float _order = 0.0f;

public:
    // Subclasses list ValueObject among their described bases, so members read by name include ID.
    BOOST_DESCRIBE_CLASS(ValueObject, (), (ID), (), ())
};

// The base of a concrete value object Self (or of one derived from another value object, through
// Base): its factories and an order setter that answers Self. A class derived from a concrete one
// names it as Base, so its own factories hide the base's:
//
//     class LapTimeVO : public ValueObjectOf<LapTimeVO, TimeVO> { ... };
//     auto cell = LapTimeVO::InstanceOf(holder->Value()); // the held cell when it is a LapTimeVO
template <class Self, class Base = ValueObject> class ValueObjectOf : public Base {
public:
    using Base::Base;

    static std::shared_ptr<Self> InstanceOf() { return std::make_shared<Self>(); }
    static std::shared_ptr<Self> GetInstance() { return Self::InstanceOf(); }
    // `existing` when it is a Self (or derived), else a new Self: holders keep their cell across
    // updates and get a new one when the column's class changes.
    template <class B> static std::shared_ptr<Self> InstanceOf(const std::shared_ptr<B>& existing) {
        if constexpr (std::is_convertible_v<B*, Self*>) {
            if (existing) return existing;
        } else if (auto same = std::dynamic_pointer_cast<Self>(existing)) {
            return same;
        }
        return InstanceOf();
    }
    static std::shared_ptr<Self> InstanceOf(std::nullptr_t) { return InstanceOf(); }
    template <class B> static std::shared_ptr<Self> GetInstance(const std::shared_ptr<B>& existing) {
        return Self::InstanceOf(existing);
    }
    static std::shared_ptr<Self> GetInstance(std::nullptr_t) { return Self::InstanceOf(); }

    // Hides the base setter for callers that know the class: runs the base's own SetOrder (not an
    // override), then answers the object as Self; std::bad_cast when the object is no Self.
    template <class S = Self> S& SetOrder(float value) {
        this->ValueObject::SetOrder(value);
        return dynamic_cast<S&>(static_cast<ValueObject&>(*this));
    }

    BOOST_DESCRIBE_CLASS(ValueObjectOf, (Base), (), (), ())
};

} // namespace Quillory::Common::Model::VO
