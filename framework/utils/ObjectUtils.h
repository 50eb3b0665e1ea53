// Reading public fields by name, from the member lists of BOOST_DESCRIBE_CLASS (bases included when
// they are described too; C++ has no properties, so fields are what there is).
//
// The static type's members are found when it is described. To find the members of an object's
// run-time class behind a base reference (a row held as a ValueObject), register that class once:
//     ObjectUtils::Register<DriverDataVO>();
// Main thread only.
#pragma once

#include "engine/core/Format.h"

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Quillory::Common::Util {

namespace object_utils_detail {

// Whether engine::Format has a text form for the type.
template <class T> struct HasText;
template <class T>
inline constexpr bool HasTextV =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_convertible_v<const T&, std::string_view> ||
    std::is_base_of_v<std::exception, T> || HasText<T>::value;
template <class T> struct HasText {
    static constexpr bool value = requires(const T& v) {
        { v.ToString() } -> std::convertible_to<std::string_view>;
    }
    || requires(const T& v) {
        { ToString(v) } -> std::convertible_to<std::string_view>;
    };
};
template <class T> struct HasText<std::optional<T>> : std::bool_constant<HasTextV<T>> {};
template <class T> struct HasText<std::shared_ptr<T>> : std::bool_constant<HasTextV<T>> {};
template <class T> struct HasText<T*> : std::bool_constant<HasTextV<T>> {};

} // namespace object_utils_detail

// A field found by name: its address in the object (valid while the object lives) and its type.
class MemberValue {
public:
    MemberValue() = default;
    template <class M> static MemberValue Of(const M& member) {
        MemberValue value;
        value._address = &member;
        value._type = &typeid(M);
        value._text = [](const void* address) {
            if constexpr (object_utils_detail::HasTextV<M>)
                return engine::FormatValue(*static_cast<const M*>(address));
            else
                return std::string();
        };
        return value;
    }

    // False when no field of that name exists.
    explicit operator bool() const { return _address != nullptr; }
    const std::type_info& Type() const { return _type ? *_type : typeid(void); }
    // The field when it is exactly of type M, else nullptr.
    template <class M> const M* As() const {
        return _address && *_type == typeid(M) ? static_cast<const M*>(_address) : nullptr;
    }
    // The field's text form; empty when it holds none or has no text form.
    std::string ToString() const { return _address ? _text(_address) : std::string(); }

private:
    const void* _address = nullptr;
    const std::type_info* _type = nullptr;
    std::string (*_text)(const void* address) = nullptr;
};

class ObjectUtils {
public:
    // Makes the described class T findable behind references to its bases. Registering twice is harmless.
    template <class T> static void Register() {
        static_assert(IsDescribed<T>,
                      "ObjectUtils::Register needs a class described with BOOST_DESCRIBE_CLASS");
        Table table;
        ForEachMember<T>([&](auto descriptor) {
            using D = decltype(descriptor);
            table.push_back({D::name, [](const void* object) {
                                 return MemberValue::Of(static_cast<const T*>(object)->*D::pointer);
                             }});
        });
        Store(typeid(T), std::move(table));
    }

    // Whether the target's class (its registered run-time class, else its described static type) has
    // a public field of that name.
    template <class T> static bool HasOwnProperty(const T& target, std::string_view propertyName) {
        return static_cast<bool>(GetProperty(target, propertyName));
    }

    // The public field of that name; an empty MemberValue when there is none.
    template <class T> static MemberValue GetProperty(const T& target, std::string_view propertyName) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const Table* table = Find(typeid(target))) {
                const void* object = dynamic_cast<const void*>(&target);
                for (const Entry& entry : *table)
                    if (entry.name == propertyName) return entry.read(object);
                return {};
            }
        }
        MemberValue found;
        if constexpr (IsDescribed<T>) {
            ForEachMember<T>([&](auto descriptor) {
                if (!found && propertyName == descriptor.name)
                    found = MemberValue::Of(target.*descriptor.pointer);
            });
        }
        return found;
    }

private:
    template <class T> static constexpr bool IsDescribed = boost::describe::has_describe_members<T>::value;

    struct Entry {
        std::string_view name;
        MemberValue (*read)(const void* object);
    };
    using Table = std::vector<Entry>;

    // Public data members, inherited ones included.
    template <class T, class Visit> static void ForEachMember(Visit&& visit) {
        using Members = boost::describe::describe_members<T, boost::describe::mod_public |
                                                                 boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Members>(visit);
    }

    static void Store(const std::type_info& type, Table table) {
        Tables()[std::type_index(type)] = std::move(table);
    }
    static const Table* Find(const std::type_info& type);
    static std::unordered_map<std::type_index, Table>& Tables();
};

} // namespace Quillory::Common::Util
