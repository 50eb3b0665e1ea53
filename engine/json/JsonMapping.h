// Mapping between JSON documents and C++ classes described with BOOST_DESCRIBE_CLASS/STRUCT, with
// the tolerant rules of ordinary document deserialisation:
// - member names match exactly first, else ignoring case; unknown members are ignored; missing
//   members keep the value the class's construction gave them;
// - enums read by name (ignoring case, "A, B" for flag sets) or by number, and are written as numbers;
// - DateTime reads ISO 8601 text; TimeSpan reads "[-][d.]hh:mm[:ss[.fffffff]]";
// - strings also take numbers and booleans (as their text); numbers and booleans also take their text;
// - std::optional and std::shared_ptr take null as none; an existing object behind a shared_ptr is
//   filled in place, a missing one is created; std::vector (and fixed arrays with Resize) are read
//   anew; string-keyed maps are filled entry by entry with new values;
// - any other mismatch (an object for a number, null for an int, text that is no date) fails the
//   whole read with JsonException naming the member path.
// Types can take over their own mapping by specialising JsonConverter<T>.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/json/Json.h"

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine::json {

// Specialise with `static void Read(const boost::json::value&, T&)` and
// `static boost::json::value Write(const T&)` to map a type by hand.
template <class T, class = void> struct JsonConverter;

// Fills `target` from `json`; members absent from `json` keep their values. After a failure `target`
// may be partly filled: read into a fresh object when that matters (FromJson<T>, Deserialize<T>).
template <class T> void FromJson(const boost::json::value& json, T& target);
template <class T> T FromJson(const boost::json::value& json);
// Parses and maps a JSON text; throws JsonException.
template <class T> T Deserialize(std::string_view text);
template <class T> void Deserialize(std::string_view text, T& target);
// Described members in declaration order (bases' first), names exactly as declared.
template <class T> boost::json::value ToJson(const T& value);
// Compact text of ToJson.
template <class T> std::string Serialize(const T& value);

namespace mapping_detail {

// Scalars, implemented once in JsonMapping.cpp.
bool ReadBool(const boost::json::value& json);
std::int64_t ReadSigned(const boost::json::value& json, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const boost::json::value& json, std::uint64_t max);
double ReadDouble(const boost::json::value& json);
void ReadString(const boost::json::value& json, std::string& target);
DateTime ReadDateTime(const boost::json::value& json);
TimeSpan ReadTimeSpan(const boost::json::value& json);
[[noreturn]] void Mismatch(const char* expected, const boost::json::value& json);
boost::json::value WriteFloat(float value);
boost::json::value WriteDateTime(const DateTime& value);
// Splits enum text at commas ("Yellow, Red"); calls `each` with every trimmed part.
template <class F> void ForEachEnumPart(std::string_view text, F each);

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept HasConverter = requires(const boost::json::value& json, T& target) {
    JsonConverter<T>::Read(json, target);
    { JsonConverter<T>::Write(target) } -> std::convertible_to<boost::json::value>;
};

// std::map, std::unordered_map, and ordered dictionaries with the same surface.
template <class T>
concept StringMap = std::is_same_v<typename T::key_type, std::string> && requires(T& map, const T& cmap) {
    typename T::mapped_type;
    map[std::string()];
    cmap.begin()->first;
    cmap.begin()->second;
};

// A map whose values are created as a derived class (wrapped dictionaries).
template <class T>
concept CreatesDerivedValues = requires {
    typename T::derived_value_type;
};

template <class T>
concept Resizable = requires(T& seq, std::size_t n) {
    seq.resize(n);
}
|| requires(T& seq, std::size_t n) {
    seq.Resize(n);
};

template <class T>
concept Sequence = !std::is_convertible_v<const T&, std::string_view> && !StringMap<T> && Resizable<T> &&
                   requires(T & seq, const T& cseq) {
    typename T::value_type;
    cseq.size();
    cseq.begin();
    seq[0];
};

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T> void ClearMap(T& map) {
    if constexpr (requires { map.clear(); }) {
        map.clear();
    } else {
        map.Clear();
    }
}

template <class T> void ResizeSequence(T& seq, std::size_t n) {
    if constexpr (requires { seq.resize(n); }) {
        seq.resize(n);
    } else {
        seq.Resize(n);
    }
}

template <class T> void Read(const boost::json::value& json, T& target);

template <class E> E ReadEnum(const boost::json::value& json) {
    using U = std::underlying_type_t<E>;
    if (json.is_string()) {
        if constexpr (boost::describe::has_describe_enumerators<E>::value) {
            std::uint64_t bits = 0;
            bool all = true;
            ForEachEnumPart(json.get_string(), [&](std::string_view part) {
                bool found = false;
                boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
                    if (!found && EqualsIgnoreCase(part, d.name)) {
                        bits |= static_cast<std::uint64_t>(static_cast<U>(d.value));
                        found = true;
                    }
                });
                all = all && found;
            });
            if (all) return static_cast<E>(static_cast<U>(bits));
        }
        Mismatch("a name of the enumeration", json);
    }
    if constexpr (std::is_signed_v<U>) {
        return static_cast<E>(
            static_cast<U>(ReadSigned(json, std::numeric_limits<U>::min(), std::numeric_limits<U>::max())));
    } else {
        return static_cast<E>(static_cast<U>(ReadUnsigned(json, std::numeric_limits<U>::max())));
    }
}

template <class C> void ReadObject(const boost::json::value& json, C& target) {
    if (!json.is_object()) Mismatch("an object", json);
    using Members =
        boost::describe::describe_members<C, boost::describe::mod_public | boost::describe::mod_inherited>;
    for (const auto& entry : json.get_object()) {
        std::string_view key = entry.key();
        bool done = false;
        auto assign = [&](auto member) {
            try {
                Read(entry.value(), target.*member.pointer);
            } catch (const JsonException& e) {
                throw e.Within(member.name);
            }
            done = true;
        };
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (!done && key == member.name) assign(member);
        });
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (!done && EqualsIgnoreCase(key, member.name)) assign(member);
        });
    }
}

template <class M> void ReadMap(const boost::json::value& json, M& target) {
    if (json.is_null()) {
        ClearMap(target);
        return;
    }
    if (!json.is_object()) Mismatch("an object", json);
    using V = typename M::mapped_type;
    for (const auto& entry : json.get_object()) {
        V fresh{};
        try {
            if constexpr (CreatesDerivedValues<M> && IsSharedPtr<V>::value) {
                // Read as the derived class, so its own members are filled too.
                if (!entry.value().is_null()) {
                    auto derived = std::make_shared<typename M::derived_value_type>();
                    Read(entry.value(), *derived);
                    fresh = std::move(derived);
                }
            } else {
                Read(entry.value(), fresh);
            }
        } catch (const JsonException& e) {
            throw e.Within(std::string(entry.key()));
        }
        target[std::string(entry.key())] = std::move(fresh);
    }
}

template <class S> void ReadSequence(const boost::json::value& json, S& target) {
    if (json.is_null()) {
        ResizeSequence(target, 0);
        return;
    }
    if (!json.is_array()) Mismatch("an array", json);
    const auto& array = json.get_array();
    S fresh{};
    ResizeSequence(fresh, array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        typename S::value_type element{};
        try {
            Read(array[i], element);
        } catch (const JsonException& e) {
            throw e.Within("[" + std::to_string(i) + "]");
        }
        fresh[i] = std::move(element);
    }
    target = std::move(fresh);
}

template <class T> void Read(const boost::json::value& json, T& target) {
    if constexpr (HasConverter<T>) {
        JsonConverter<T>::Read(json, target);
    } else if constexpr (std::is_same_v<T, boost::json::value>) {
        target = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        target = ReadBool(json);
    } else if constexpr (std::is_enum_v<T>) {
        target = ReadEnum<T>(json);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        target =
            static_cast<T>(ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        target = static_cast<T>(ReadUnsigned(json, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        target = static_cast<T>(ReadDouble(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadString(json, target);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        target = ReadDateTime(json);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        target = ReadTimeSpan(json);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            target.reset();
        } else {
            typename T::value_type value{};
            Read(json, value);
            target = std::move(value);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using C = typename T::element_type;
        if (json.is_null()) {
            target.reset();
        } else {
            if (!target) target = std::make_shared<C>();
            Read(json, *target);
        }
    } else if constexpr (StringMap<T>) {
        ReadMap(json, target);
    } else if constexpr (Sequence<T>) {
        ReadSequence(json, target);
    } else if constexpr (Described<T>) {
        ReadObject(json, target);
    } else {
        static_assert(sizeof(T) == 0, "engine::json: this type has no JSON mapping");
    }
}

template <class T> boost::json::value Write(const T& value) {
    if constexpr (HasConverter<T>) {
        return JsonConverter<T>::Write(value);
    } else if constexpr (std::is_same_v<T, boost::json::value>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return boost::json::value(value);
    } else if constexpr (std::is_enum_v<T>) {
        return boost::json::value(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return boost::json::value(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return boost::json::value(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return boost::json::value(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return WriteDateTime(value);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return boost::json::value(value.ToString());
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        return value ? Write(*value) : boost::json::value(nullptr);
    } else if constexpr (StringMap<T>) {
        boost::json::object object;
        for (const auto& [key, item] : value) {
            if constexpr (CreatesDerivedValues<T> && IsSharedPtr<typename T::mapped_type>::value) {
                // Values are stored as the derived class: write all of their members.
                using D = typename T::derived_value_type;
                object[key] = item ? Write(static_cast<const D&>(*item)) : boost::json::value(nullptr);
            } else {
                object[key] = Write(item);
            }
        }
        return object;
    } else if constexpr (Sequence<T>) {
        boost::json::array array;
        array.reserve(value.size());
        for (const auto& item : value)
            array.push_back(Write(static_cast<const typename T::value_type&>(item)));
        return array;
    } else if constexpr (Described<T>) {
        boost::json::object object;
        using Members = boost::describe::describe_members<T, boost::describe::mod_public |
                                                                 boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Members>(
            [&](auto member) { object[member.name] = Write(value.*member.pointer); });
        return object;
    } else {
        static_assert(sizeof(T) == 0, "engine::json: this type has no JSON mapping");
    }
}

template <class F> void ForEachEnumPart(std::string_view text, F each) {
    while (true) {
        auto comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        each(part);
        if (comma == std::string_view::npos) return;
        text.remove_prefix(comma + 1);
    }
}

} // namespace mapping_detail

template <class T> void FromJson(const boost::json::value& json, T& target) {
    mapping_detail::Read(json, target);
}

template <class T> T FromJson(const boost::json::value& json) {
    T target{};
    mapping_detail::Read(json, target);
    return target;
}

template <class T> T Deserialize(std::string_view text) {
    return FromJson<T>(Parse(text));
}

template <class T> void Deserialize(std::string_view text, T& target) {
    FromJson(Parse(text), target);
}

template <class T> boost::json::value ToJson(const T& value) {
    return mapping_detail::Write(value);
}

template <class T> std::string Serialize(const T& value) {
    return Write(ToJson(value));
}

} // namespace engine::json
