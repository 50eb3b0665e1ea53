// Value objects for tests: one with identity equality, one whose class defines equality by name
// (as tyre and stint cells do).
#pragma once

#include "framework/Framework.h"
#include "framework/values/ValueObject.h"

#include <string>

namespace value_object_test_types {

struct PlainVO : Common::Model::VO::ValueObject {
    explicit PlainVO(std::string name = {})
        : name(std::move(name)) {}
    std::string name;
};

struct NamedVO : Common::Model::VO::ValueObject {
    explicit NamedVO(std::string name)
        : name(std::move(name)) {}
    bool Equals(const ValueObject& other) const override {
        auto* named = dynamic_cast<const NamedVO*>(&other);
        return named && named->name == name;
    }
    std::string name;
};

} // namespace value_object_test_types
