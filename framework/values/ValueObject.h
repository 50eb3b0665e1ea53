// The base of value objects (display rows, timing cells, catalogue entries): an identifier and a
// sort order. Value objects are held by std::shared_ptr and equal only to themselves unless a
// subclass overrides Equals.
#pragma once

#include "framework/values/Equality.h"

#include <boost/describe/class.hpp>
#include <string>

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

// A value object whose order setter answers the concrete class T (T derives from ValueObjectOf<T>).
template <class T> class ValueObjectOf : public ValueObject {
public:
    // Hides the base setter for callers that know the class: runs the base's own SetOrder (not an
    // override), then answers the object as T; std::bad_cast when the object is no T.
    template <class Self = T> Self& SetOrder(float value) {
        ValueObject::SetOrder(value);
        return dynamic_cast<Self&>(static_cast<ValueObject&>(*this));
    }

    BOOST_DESCRIBE_CLASS(ValueObjectOf, (ValueObject), (), (), ())
};

} // namespace Quillory::Common::Model::VO
