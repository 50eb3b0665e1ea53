// Name tables of a described enumeration, built once on first use: name to value ignoring case,
// value to name.
#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace StreamFeeds {

template <class T> class EnumHelpers {
    static_assert(std::is_enum_v<T>);

public:
    // The member named name, ignoring case; std::invalid_argument when there is none.
    static T Convert(std::string_view name) {
        for (const auto& [memberName, value] : GetTables().byName)
            if (EqualsIgnoreCase(memberName, name)) return value;
        throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found.");
    }

    // The name of value (the first declared one when several share it); std::invalid_argument when
    // value is no member.
    static std::string_view Convert(T value) {
        for (const auto& [memberValue, name] : GetTables().byValue)
            if (memberValue == value) return name;
        throw std::invalid_argument("Value " + std::to_string(static_cast<long long>(value)) +
                                    " is not a member of the enumeration.");
    }

private:
    // Enumerations have at most a few dozen members: ordered vectors scanned linearly.
    struct Tables {
        std::vector<std::pair<std::string_view, T>> byName;
        std::vector<std::pair<T, std::string_view>> byValue;
    };

    static const Tables& GetTables() {
        static const Tables tables = [] {
            Tables built;
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto descriptor) {
                built.byName.emplace_back(descriptor.name, descriptor.value);
                for (const auto& entry : built.byValue)
                    if (entry.first == descriptor.value) return;
                built.byValue.emplace_back(descriptor.value, descriptor.name);
            });
            return built;
        }();
        return tables;
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Fold(a[i]) != Fold(b[i])) return false;
        return true;
    }
    static char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
};

} // namespace StreamFeeds
