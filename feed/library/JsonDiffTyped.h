// The typed half of JsonDiff: walks simdjson on-demand tokens and patches a state in place through
// per-class member tables built from Boost.Describe. Include JsonDiff.h rather than this.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "feed/library/Containers.h"
#include "feed/library/JsonDiffError.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <boost/describe/bases.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <limits>
#include <memory>
#include <simdjson.h>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace StreamLibrary::detail {

namespace od = simdjson::ondemand;
using JsonValue = od::value;
using od::json_type;

// Patch and Keyframe are the two apply modes; Create fills a freshly constructed value ("created
// whole"): nulls set none, "_deleted" means nothing to an object, and nothing is cleared.
enum class Mode : std::uint8_t { Patch, Keyframe, Create };

inline constexpr std::size_t MaxIndex = 1'000'000;

[[noreturn]] void Fail(const char* message);
[[noreturn]] void Fail(std::string message);
[[noreturn]] void Fail(simdjson::error_code error);
inline void Check(simdjson::error_code error) {
    if (error) Fail(error);
}

inline json_type TypeOf(JsonValue& value) {
    json_type type{};
    Check(value.type().get(type));
    return type;
}
// True when value (of type) is JSON null, which is then consumed.
bool IsNull(JsonValue& value, json_type type);
std::size_t ParseIndex(std::string_view name);
std::string_view ReadEscapedKey(od::field& field, const char* error);
// The field's name. Feed names hold no escapes, so they are read in place from the input text (the
// parser has checked the string); only a name with a backslash is unescaped.
inline std::string_view ReadKey(od::field& field, const char* error) {
    const char* raw = field.key().raw();
    const char* end = raw;
    while (*end != '"' && *end != '\\')
        ++end;
    if (*end == '"') return {raw, static_cast<std::size_t>(end - raw)};
    return ReadEscapedKey(field, error);
}
bool ReadBool(JsonValue& value, json_type type);
std::int64_t ReadInteger(JsonValue& value, json_type type);
double ReadDouble(JsonValue& value, json_type type);
void ReadText(JsonValue& value, json_type type, std::string& out);
engine::TimeSpan ReadTimeSpan(JsonValue& value, json_type type);
engine::DateTime ReadDateTime(JsonValue& value, json_type type);
bool TryParseDecimal(std::string_view text, std::int64_t& result);
[[noreturn]] void FailUnknownEnumerator(std::string_view text);
[[noreturn]] void FailOutOfRange(std::int64_t value);

template <class U> constexpr bool Fits(std::int64_t value) {
    if (value < 0)
        return std::is_signed_v<U> && value >= static_cast<std::int64_t>(std::numeric_limits<U>::min());
    return static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(std::numeric_limits<U>::max());
}
// Calls onName for every text of a "_deleted" array.
template <class OnName> void ForEachDeleted(JsonValue& value, OnName onName);

// One parser (and padding buffer) a thread, reused across applies; nested applies get their own.
class ParserLease {
public:
    ParserLease();
    ~ParserLease();
    ParserLease(const ParserLease&) = delete;
    ParserLease& operator=(const ParserLease&) = delete;

    simdjson::padded_string_view Pad(std::string_view json);
    od::document& Parse(simdjson::padded_string_view json, od::document& document);

    struct Slot;

private:
    Slot* _slot;
    std::unique_ptr<Slot> _own;
};

// ---- kinds --------------------------------------------------------------------------------------

template <class T>
inline constexpr bool IsPlain = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                std::is_same_v<T, engine::TimeSpan> || std::is_same_v<T, engine::DateTime>;

template <class T> inline constexpr bool IsPatchable = IsDictionary<T> || IsList<T> || IsDescribedClass<T>;

template <class T> void ApplyValue(T& target, JsonValue& value, Mode mode);
template <class T> void ApplyObject(T& target, od::object& object, Mode mode);
template <class D, class CreateAs = void> void ApplySlot(D& slot, JsonValue& value, Mode mode);

// ---- clearing -----------------------------------------------------------------------------------

template <class D> void ClearValue(D& slot) {
    if constexpr (IsOptional<D> || IsSharedPtr<D>)
        slot.reset();
    else if constexpr (std::is_same_v<D, std::string>)
        slot.clear();
    else if constexpr (IsDictionary<D>)
        slot.Clear();
    else if constexpr (IsList<D>)
        slot.clear();
    else
        slot = D{};
}

// ---- member tables ------------------------------------------------------------------------------

template <class T> struct MemberEntry {
    std::string_view name;
    void (*apply)(T&, JsonValue&, Mode);
    void (*clear)(T&);
};

template <class T, class Descriptor> void ApplyMember(T& target, JsonValue& value, Mode mode) {
    ApplySlot(target.*Descriptor::pointer, value, mode);
}
template <class T, class Descriptor> void ClearMember(T& target) {
    ClearValue(target.*Descriptor::pointer);
}

// Orders by length first, so most comparisons of a lookup end at the length.
constexpr int CompareShorterFirst(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    return 0;
}

// Public non-static members of C and of its described public bases. An undescribed base (the
// Notifier's interface, a Dictionary) adds nothing.
template <class C> constexpr std::size_t CountMembers() {
    namespace bd = boost::describe;
    std::size_t count = boost::mp11::mp_size<bd::describe_members<C, bd::mod_public>>::value;
    if constexpr (bd::has_describe_bases<C>::value) {
        boost::mp11::mp_for_each<bd::describe_bases<C, bd::mod_public>>([&](auto base) {
            using B = typename decltype(base)::type;
            if constexpr (IsDescribedClass<B>) count += CountMembers<B>();
        });
    }
    return count;
}

// Own members first, so a member hiding a base member of the same name wins the name.
template <class T, class C, std::size_t N>
constexpr void CollectMembers(std::array<MemberEntry<T>, N>& entries, std::size_t& count) {
    namespace bd = boost::describe;
    boost::mp11::mp_for_each<bd::describe_members<C, bd::mod_public>>([&](auto member) {
        using Descriptor = decltype(member);
        std::string_view name = Descriptor::name;
        for (std::size_t i = 0; i < count; ++i)
            if (SameText(entries[i].name, name)) return;
        entries[count++] = {name, &ApplyMember<T, Descriptor>, &ClearMember<T, Descriptor>};
    });
    if constexpr (bd::has_describe_bases<C>::value) {
        boost::mp11::mp_for_each<bd::describe_bases<C, bd::mod_public>>([&](auto base) {
            using B = typename decltype(base)::type;
            if constexpr (IsDescribedClass<B>) CollectMembers<T, B>(entries, count);
        });
    }
}

template <class T, std::size_t N> struct MemberTableData {
    std::array<MemberEntry<T>, N> entries{};
    std::size_t count = 0;
};

template <class T> constexpr auto BuildMemberTable() {
    MemberTableData<T, CountMembers<T>()> table;
    CollectMembers<T, T>(table.entries, table.count);
    std::sort(table.entries.begin(), table.entries.begin() + table.count,
              [](const MemberEntry<T>& a, const MemberEntry<T>& b) {
                  return CompareShorterFirst(a.name, b.name) < 0;
              });
    return table;
}

// The member table of T, built at compile time and sorted by (length, name) for a binary search.
template <class T> class MemberTable {
    static constexpr auto Table = BuildMemberTable<T>();

public:
    static constexpr std::size_t Count = Table.count;

    static const MemberEntry<T>& At(std::size_t index) noexcept { return Table.entries[index]; }

    // Index of the member called name, or Count.
    static std::size_t Find(std::string_view name) noexcept {
        std::size_t low = 0, high = Count;
        while (low < high) {
            std::size_t mid = (low + high) / 2;
            int order = CompareShorterFirst(Table.entries[mid].name, name);
            if (order == 0) return mid;
            if (order < 0)
                low = mid + 1;
            else
                high = mid;
        }
        return Count;
    }
};

// ---- plain values -------------------------------------------------------------------------------

template <class E> E ReadEnum(JsonValue& value, json_type type) {
    using U = std::underlying_type_t<E>;
    std::int64_t number = 0;
    if (type == json_type::string) {
        std::string_view text;
        Check(value.get_string().get(text));
        if constexpr (boost::describe::has_describe_enumerators<E>::value) {
            bool found = false;
            E result{};
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto enumerator) {
                if (!found && text == enumerator.name) {
                    result = enumerator.value;
                    found = true;
                }
            });
            if (found) return result;
        }
        if (!TryParseDecimal(text, number)) FailUnknownEnumerator(text);
    } else {
        number = ReadInteger(value, type);
    }
    if (!Fits<U>(number)) FailOutOfRange(number);
    return static_cast<E>(static_cast<U>(number));
}

template <class D> void ReadPlain(JsonValue& value, json_type type, D& out) {
    if constexpr (std::is_same_v<D, bool>) {
        out = ReadBool(value, type);
    } else if constexpr (std::is_integral_v<D>) {
        std::int64_t number = ReadInteger(value, type);
        if (!Fits<D>(number)) FailOutOfRange(number);
        out = static_cast<D>(number);
    } else if constexpr (std::is_floating_point_v<D>) {
        out = static_cast<D>(ReadDouble(value, type));
    } else if constexpr (std::is_enum_v<D>) {
        out = ReadEnum<D>(value, type);
    } else if constexpr (std::is_same_v<D, engine::TimeSpan>) {
        out = ReadTimeSpan(value, type);
    } else {
        out = ReadDateTime(value, type);
    }
}

// ---- sequences ----------------------------------------------------------------------------------

// A JSON array into a list: the list is emptied and every element created whole.
template <class L> void ReplaceList(L& list, od::array& array) {
    using E = typename L::value_type;
    list.clear();
    for (auto element : array) {
        JsonValue item;
        Check(std::move(element).get(item));
        E fresh{};
        ApplySlot(fresh, item, Mode::Create);
        list.push_back(std::move(fresh));
    }
}

template <class L> void PatchList(L& list, od::object& object, Mode mode) {
    using E = typename L::value_type;
    for (auto fieldResult : object) {
        od::field field;
        if (std::move(fieldResult).get(field)) Fail("expected prop");
        std::size_t index = ParseIndex(ReadKey(field, "expected prop"));
        if (index > list.size()) list.resize(index);
        if (index < list.size()) {
            ApplySlot(list[index], field.value(), mode);
        } else {
            E fresh{};
            ApplySlot(fresh, field.value(), mode);
            list.push_back(std::move(fresh));
        }
    }
}

template <class E> void PatchArray(Array<E>& target, JsonValue& value, Mode mode) {
    json_type type = TypeOf(value);
    if (type == json_type::array) {
        od::array array;
        Check(value.get_array().get(array));
        std::vector<E> elements;
        ReplaceList(elements, array);
        target = Array<E>(std::move(elements));
    } else if (type == json_type::object) {
        od::object object;
        Check(value.get_object().get(object));
        Mode elementMode = mode == Mode::Create ? Mode::Create : Mode::Patch;
        for (auto fieldResult : object) {
            od::field field;
            if (std::move(fieldResult).get(field)) Fail("expected prop");
            std::size_t index = ParseIndex(ReadKey(field, "expected prop"));
            if (index >= target.size()) target.Resize(index + 1);
            ApplySlot(target[index], field.value(), elementMode);
        }
    } else if (mode == Mode::Create && IsNull(value, type)) {
        target = Array<E>();
    } else {
        Fail("array expected dict or array");
    }
}

// ---- maps and objects ---------------------------------------------------------------------------

template <class OnName> void ForEachDeleted(JsonValue& value, OnName onName) {
    if (TypeOf(value) != json_type::array) Fail("_deleted not an array");
    od::array array;
    Check(value.get_array().get(array));
    for (auto element : array) {
        JsonValue item;
        Check(std::move(element).get(item));
        if (TypeOf(item) != json_type::string) Fail("_deleted expected string");
        std::string_view name;
        Check(item.get_string().get(name));
        onName(name);
    }
}

// New entries of a WrappedDictionary are made as its derived class.
template <class M, bool = IsWrappedDictionary<M>> struct EntryCreateType { using type = void; };
template <class M> struct EntryCreateType<M, true> { using type = WrappedDerived<M>; };

template <class M> void PatchMap(M& map, od::object& object, Mode mode) {
    using V = DictionaryValue<M>;
    using CreateAs = typename EntryCreateType<M>::type;
    Dictionary<V>& entries = map;
    // A keyframe drops the entries it does not name; a map it starts empty has none such.
    const bool keyframe = mode == Mode::Keyframe && !entries.empty();
    std::vector<std::string_view> seen; // keys stay valid in the parser's string buffer
    if (keyframe) seen.reserve(entries.size());
    // Maps of one kind tend to hold as many entries as the last one read (the cars, the channels
    // of a car): an empty map takes that room at once.
    thread_local std::size_t lastSize = 0;
    if (entries.empty()) entries.Reserve(lastSize);

    for (auto fieldResult : object) {
        od::field field;
        if (std::move(fieldResult).get(field)) Fail("expected properties");
        std::string_view key = ReadKey(field, "expected properties");
        JsonValue& value = field.value();
        if (SameText(key, "_deleted")) {
            ForEachDeleted(value, [&](std::string_view name) { entries.Remove(name); });
        } else if (!SameText(key, "_kf")) {
            if (keyframe) seen.push_back(key);
            if (V* existing = entries.Find(key)) {
                ApplySlot<V, CreateAs>(*existing, value, mode);
            } else {
                V fresh{};
                ApplySlot<V, CreateAs>(fresh, value, mode);
                entries.Append(key, std::move(fresh));
            }
        }
    }
    lastSize = std::min<std::size_t>(entries.size(), 64);
    if (keyframe) {
        entries.RemoveIf([&](const typename Dictionary<V>::value_type& entry) {
            return std::none_of(seen.begin(), seen.end(),
                                [&](std::string_view key) { return SameText(key, entry.first); });
        });
    }
}

template <class T> void PatchMembers(T& target, od::object& object, Mode mode) {
    using Table = MemberTable<T>;
    std::bitset<Table::Count> seen;
    for (auto fieldResult : object) {
        od::field field;
        if (std::move(fieldResult).get(field)) Fail("expected prop");
        std::string_view name = ReadKey(field, "expected prop");
        JsonValue& value = field.value();
        if (mode != Mode::Create && SameText(name, "_deleted")) {
            ForEachDeleted(value, [&](std::string_view deleted) {
                std::size_t index = Table::Find(deleted);
                if (index < Table::Count) Table::At(index).clear(target);
            });
            continue;
        }
        std::size_t index = Table::Find(name);
        if (index == Table::Count) continue; // unknown: the value is skipped with all it nests
        if constexpr (Table::Count > 0) seen.set(index);
        Table::At(index).apply(target, value, mode);
    }
    if (mode == Mode::Keyframe) {
        for (std::size_t i = 0; i < Table::Count; ++i)
            if (!seen.test(i)) Table::At(i).clear(target);
    }
}

template <class T> void ApplyObject(T& target, od::object& object, Mode mode) {
    if constexpr (IsDictionary<T>)
        PatchMap(target, object, mode);
    else if constexpr (IsList<T>)
        PatchList(target, object, mode);
    else if constexpr (IsDescribedClass<T>)
        PatchMembers(target, object, mode);
    else
        Fail("unknown target");
}

template <class T> void ApplyArrayValue(T& target, od::array& array) {
    if constexpr (IsList<T>)
        ReplaceList(target, array);
    else
        Fail("array not into array");
}

// Applies the object or array a value or a whole document stands on to an existing container or
// object; any other token is no delta.
template <class T, class Token> void ApplyToken(T& target, Token& token, Mode mode) {
    json_type type{};
    Check(token.type().get(type));
    if (type == json_type::object) {
        od::object object;
        Check(token.get_object().get(object));
        ApplyObject(target, object, mode);
    } else if (type == json_type::array) {
        od::array array;
        Check(token.get_array().get(array));
        ApplyArrayValue(target, array);
    } else {
        Fail("expected dict");
    }
}

template <class T> void ApplyValue(T& target, JsonValue& value, Mode mode) {
    ApplyToken(target, value, mode);
}

template <class T> void ApplyRoot(od::document& document, T& target, Mode mode) {
    ApplyToken(target, document, mode);
}

// ---- slots --------------------------------------------------------------------------------------

template <class X, class CreateAs> void ApplyShared(std::shared_ptr<X>& slot, JsonValue& value, Mode mode) {
    using C = std::conditional_t<std::is_void_v<CreateAs>, X, CreateAs>;
    if (slot) {
        if (mode == Mode::Create && IsNull(value, TypeOf(value))) {
            slot.reset();
        } else if constexpr (std::is_same_v<C, X>) {
            ApplyValue(*slot, value, mode);
        } else if constexpr (std::is_polymorphic_v<X>) {
            // A value stored through the base view may not be a C: patch what it is. The exact
            // class check is cheap and nearly always answers.
            if (typeid(*slot) == typeid(C))
                ApplyValue(static_cast<C&>(*slot), value, mode);
            else if (auto* derived = dynamic_cast<C*>(slot.get()))
                ApplyValue(*derived, value, mode);
            else
                ApplyValue(*slot, value, mode);
        } else {
            ApplyValue(static_cast<C&>(*slot), value, mode);
        }
        return;
    }
    if (IsNull(value, TypeOf(value))) return;
    auto created = std::make_shared<C>();
    ApplyValue(*created, value, Mode::Create);
    slot = std::move(created);
}

template <class D, class CreateAs> void ApplySlot(D& slot, JsonValue& value, Mode mode) {
    if constexpr (IsOptional<D>) {
        json_type type = TypeOf(value);
        if (IsNull(value, type)) {
            slot.reset();
        } else {
            typename D::value_type inner{};
            ApplySlot(inner, value, mode);
            slot = std::move(inner);
        }
    } else if constexpr (IsPlain<D>) {
        json_type type = TypeOf(value);
        if (IsNull(value, type))
            slot = D{};
        else
            ReadPlain(value, type, slot);
    } else if constexpr (std::is_same_v<D, std::string>) {
        json_type type = TypeOf(value);
        if (mode == Mode::Create && IsNull(value, type))
            slot.clear();
        else
            ReadText(value, type, slot);
    } else if constexpr (IsArray<D>) {
        PatchArray(slot, value, mode);
    } else if constexpr (IsSharedPtr<D>) {
        ApplyShared<typename D::element_type, CreateAs>(slot, value, mode);
    } else if constexpr (IsPatchable<D>) {
        // Held by value, so always present; a null empties it (none and empty are one here).
        if (IsNull(value, TypeOf(value)))
            ClearValue(slot);
        else
            ApplyValue(slot, value, mode);
    } else {
        Fail("unknown target");
    }
}

} // namespace StreamLibrary::detail
