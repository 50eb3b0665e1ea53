// Composite formatting ("{0}", "{1,-5:F2}", "{{"): numbered placeholders with an optional width and
// format, printed the same in every locale.
#pragma once

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Thrown for malformed composite strings, bad format specifiers and unparsable text.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Formats `composite` with `args`. Any argument type works that is a number, bool, char, text, enum
// (described enums print their names), std::exception (its message), optional or pointer (the
// value, or "" when empty), or has `ToString(std::string_view format)`, `ToString()` or an ADL
// `ToString(const T&)`. Throws FormatException on a malformed composite string.
template <class... Args> std::string Format(std::string_view composite, const Args&... args);

// Appends the formatted text to `out` (no allocation when `out` has room).
template <class... Args> void FormatTo(std::string& out, std::string_view composite, const Args&... args);

// One value as "{0:spec}" would print it.
template <class T> std::string FormatValue(const T& value, std::string_view spec = {});
template <class T> void AppendValue(std::string& out, const T& value, std::string_view spec = {});

// Numbers by format (standard D, X, F, N, P, E, G, R, C and custom
// "0.00", "#,##0", "0%" patterns). Floats carry 7 significant digits and doubles 15 unless R is asked.
void AppendInteger(std::string& out, std::int64_t value, std::string_view spec, int byteWidth = 8);
void AppendUnsigned(std::string& out, std::uint64_t value, std::string_view spec, int byteWidth = 8);
void AppendFloat(std::string& out, float value, std::string_view spec);
void AppendDouble(std::string& out, double value, std::string_view spec);

// Invariant-culture parsing: optional white space around, an optional leading sign, digits with an
// optional decimal point; no thousands separators and no exponent. False when the text is anything else.
bool TryParseFloat(std::string_view text, float& value);
bool TryParseDouble(std::string_view text, double& value);
bool TryParseInt(std::string_view text, std::int32_t& value);
bool TryParseInt64(std::string_view text, std::int64_t& value);
// "True"/"False" in any letter case, white space around allowed.
bool TryParseBool(std::string_view text, bool& value);

namespace format_detail {

using Appender = void (*)(std::string& out, const void* value, std::string_view spec);

struct Arg {
    const void* value;
    Appender append;
};

void FormatComposite(std::string& out, std::string_view composite, std::span<const Arg> args);
void AppendEnumNumber(std::string& out, std::int64_t value, std::string_view spec, int byteWidth);

template <class T>
concept HasToStringSpec = requires(const T& v, std::string_view s) {
    { v.ToString(s) } -> std::convertible_to<std::string_view>;
};
template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string_view>;
};
template <class T>
concept HasAdlToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string_view>;
};
template <class T>
concept Dereferenceable = requires(const T& v) {
    *v;
    static_cast<bool>(v);
};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class E> void AppendEnum(std::string& out, E value, std::string_view spec) {
    using U = std::underlying_type_t<E>;
    bool numeric = !spec.empty() && spec[0] != 'G' && spec[0] != 'g' && spec[0] != 'F' && spec[0] != 'f';
    if constexpr (boost::describe::has_describe_enumerators<E>::value) {
        if (!numeric) {
            if (const char* name = boost::describe::enum_to_string(value, nullptr)) {
                out += name;
                return;
            }
            // A flag set prints its members, as "A, B".
            auto bits = static_cast<std::uint64_t>(static_cast<U>(value));
            std::size_t start = out.size();
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
                auto flag = static_cast<std::uint64_t>(static_cast<U>(d.value));
                if (flag != 0 && (bits & flag) == flag) {
                    if (out.size() != start) out += ", ";
                    out += d.name;
                    bits &= ~flag;
                }
            });
            if (bits == 0 && out.size() != start) return;
            out.resize(start);
        }
    }
    AppendEnumNumber(out, static_cast<std::int64_t>(static_cast<U>(value)), numeric ? spec : "D",
                     static_cast<int>(sizeof(U)));
}

template <class T> void AppendAny(std::string& out, const T& value, std::string_view spec) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        out += value;
    } else if constexpr (std::is_enum_v<T>) {
        AppendEnum(out, value, spec);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        AppendInteger(out, value, spec, static_cast<int>(sizeof(T)));
    } else if constexpr (std::is_integral_v<T>) {
        AppendUnsigned(out, value, spec, static_cast<int>(sizeof(T)));
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value, spec);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(value), spec);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        if (value) out += value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
    } else if constexpr (IsOptional<T>::value) {
        if (value) AppendAny(out, *value, spec);
    } else if constexpr (HasToStringSpec<T>) {
        out += spec.empty() ? std::string_view(value.ToString()) : std::string_view(value.ToString(spec));
    } else if constexpr (HasToString<T>) {
        out += std::string_view(value.ToString());
    } else if constexpr (HasAdlToString<T>) {
        out += std::string_view(ToString(value));
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        out += value.what();
    } else if constexpr (Dereferenceable<T>) {
        if (value) AppendAny(out, *value, spec);
    } else {
        static_assert(sizeof(T) == 0, "engine::Format: this type has no text form");
    }
}

template <class T> void AppendErased(std::string& out, const void* value, std::string_view spec) {
    AppendAny(out, *static_cast<const T*>(value), spec);
}

inline void AppendCString(std::string& out, const void* value, std::string_view) {
    out += static_cast<const char*>(value);
}

template <class T> Arg MakeArg(const T& value) {
    if constexpr (std::is_array_v<T>) {
        // String literals pass as const char* so one appender serves every length.
        static_assert(std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>,
                      "engine::Format: arrays other than text are not formattable");
        return Arg{&value[0], &AppendCString};
    } else {
        return Arg{&value, &AppendErased<T>};
    }
}

} // namespace format_detail

template <class... Args> void FormatTo(std::string& out, std::string_view composite, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        format_detail::FormatComposite(out, composite, {});
    } else {
        const format_detail::Arg erased[] = {format_detail::MakeArg(args)...};
        format_detail::FormatComposite(out, composite, erased);
    }
}

template <class... Args> std::string Format(std::string_view composite, const Args&... args) {
    std::string out;
    out.reserve(composite.size() + 16 * sizeof...(Args));
    FormatTo(out, composite, args...);
    return out;
}

template <class T> void AppendValue(std::string& out, const T& value, std::string_view spec) {
    if constexpr (std::is_array_v<T>) {
        out += &value[0];
    } else {
        format_detail::AppendAny(out, value, spec);
    }
}

template <class T> std::string FormatValue(const T& value, std::string_view spec) {
    std::string out;
    AppendValue(out, value, spec);
    return out;
}

} // namespace engine
