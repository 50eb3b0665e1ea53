/*
 * Reads delta values and merges deltas into JSON state. The detail functions turn single simdjson
 * tokens into typed values, converting between kinds where they can and throwing JsonDiffError
 * otherwise, while ParserLease lends out a parser and buffer kept per thread. The rest works on
 * Boost.JSON trees: Patch merges and can fail halfway, Check finds such a failure beforehand, and
 * Padding counts the nulls that lists would gain. ApplyPatchWithin tries PlannedPatch first, which
 * checks and counts in one walk before it changes anything, and falls back to Padding, Check and
 * Patch, in that order, when the plan is refused.
 */
#include "feed/library/JsonDiff.h"

#include "feed/library/ThreadScratch.h"

#include <boost/json/serialize.hpp>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace StreamLibrary {
namespace detail {

void Fail(const char* message) {
    throw JsonDiffError(message);
}
void Fail(std::string message) {
    throw JsonDiffError(message);
}
void Fail(simdjson::error_code error) {
    throw JsonDiffError(std::string("invalid JSON: ") + simdjson::error_message(error));
}

void FailUnknownEnumerator(std::string_view text) {
    Fail("unknown enumeration member \"" + std::string(text) + "\"");
}
void FailOutOfRange(std::int64_t value) {
    Fail("value " + std::to_string(value) + " is out of range");
}

namespace {

// Digits only (leading zeros allowed); nullopt with the reason otherwise.
std::optional<std::string> TryParseIndex(std::string_view name, std::size_t& index) {
    // A returned text means failure; nullopt means index was set. "007" gives 7, and a row of
    // twenty nines is reported as out of range rather than not a number, because from_chars still
    // runs to the last digit on overflow.
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (name.empty() || end != name.data() + name.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        return "index \"" + std::string(name) + "\" is not a decimal number";
    if (error == std::errc::result_out_of_range || value > MaxIndex)
        return "index " + std::string(name) + " is out of range";
    index = static_cast<std::size_t>(value);
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::string_view RawToken(JsonValue& value) {
    // raw_json_token runs on to the next token, so blanks after the value have to come off.
    return Trimmed(value.raw_json_token());
}

std::string_view ReadString(JsonValue& value) {
    // The text lies in the parser's string buffer, so it must be used or copied before the parser
    // starts another document.
    std::string_view text;
    Check(value.get_string().get(text));
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

const char* TypeName(json_type type) {
    switch (type) {
    case json_type::array:
        return "an array";
    case json_type::object:
        return "an object";
    case json_type::number:
        return "a number";
    case json_type::string:
        return "a text";
    case json_type::boolean:
        return "a boolean";
    case json_type::null:
        return "null";
    }
    return "an unknown token";
}

[[noreturn]] void FailType(const char* expected, json_type type) {
    Fail(std::string(expected) + " expected, got " + TypeName(type));
}

} // namespace

bool IsNull(JsonValue& value, json_type type) {
    if (type != json_type::null) return false;
    bool isNull = false;
    // On-demand simdjson tells the type from the first character alone, so a token starting with n
    // has yet to be proved a null.
    Check(value.is_null().get(isNull));
    if (!isNull) Fail("invalid JSON: bad null");
    return true;
}

std::size_t ParseIndex(std::string_view name) {
    std::size_t index = 0;
    if (auto error = TryParseIndex(name, index)) Fail(std::move(*error));
    return index;
}

std::string_view ReadEscapedKey(od::field& field, const char* error) {
    std::string_view key;
    // Unescaping consumes the key, so a field can be asked only once. The caller's message
    // replaces simdjson's.
    if (field.unescaped_key().get(key)) Fail(error);
    return key;
}

bool TryParseDecimal(std::string_view text, std::int64_t& result) {
    // The whole text must be digits with an optional minus: no plus sign, no blanks. On false,
    // result may still have changed, as "12x" stores 12 before the leftover is seen.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Any number but zero is true, and texts match in either case. type has to be the value's own
// type. ReadBool, ReadInteger and ReadDouble hand a kind on only to the function that reads it
// directly, so the calls cannot circle.
bool ReadBool(JsonValue& value, json_type type) {
    switch (type) {
    case json_type::boolean: {
        bool result = false;
        Check(value.get_bool().get(result));
        return result;
    }
    case json_type::number:
        return ReadDouble(value, type) != 0.0;
    case json_type::string: {
        std::string_view text = ReadString(value);
        if (EqualsIgnoreCase(text, "true")) return true;
        if (EqualsIgnoreCase(text, "false")) return false;
        Fail("\"" + std::string(text) + "\" is not a boolean");
    }
    default:
        FailType("a boolean", type);
    }
}

std::int64_t ReadInteger(JsonValue& value, json_type type) {
    switch (type) {
    case json_type::number: {
        od::number_type numberType;
        Check(value.get_number_type().get(numberType));
        if (numberType == od::number_type::signed_integer) {
            std::int64_t result = 0;
            Check(value.get_int64().get(result));
            return result;
        }
        // Fractions, exponents and integers beyond int64 come this way: 2.5 gives 2, 3.5 gives 4
        // and 1e3 gives 1000.
        double number = ReadDouble(value, type);
        // Round half to even, as .NET's integer conversions do.
        double rounded = std::nearbyint(number);
        // The bounds are -2^63, which fits, and 2^63, which does not, hence >= and <. They are
        // tested before the cast, which would be undefined outside them; the negated form refuses
        // NaN too.
        if (!(rounded >= -9.2233720368547758e18 && rounded < 9.2233720368547758e18))
            Fail("value " + std::to_string(number) + " is out of range");
        return static_cast<std::int64_t>(rounded);
    }
    case json_type::string: {
        std::string_view text = ReadString(value);
        std::int64_t result = 0;
        // Stricter than the number case: the number 12.0 reads as 12, the text "12.0" is refused.
        if (!TryParseDecimal(text, result)) Fail("\"" + std::string(text) + "\" is not an integer");
        return result;
    }
    case json_type::boolean:
        return ReadBool(value, type) ? 1 : 0;
    default:
        FailType("an integer", type);
    }
}

double ReadDouble(JsonValue& value, json_type type) {
    switch (type) {
    case json_type::number: {
        double result = 0;
        Check(value.get_double().get(result));
        return result;
    }
    case json_type::string: {
        std::string_view text = ReadString(value);
        double result = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            Fail("\"" + std::string(text) + "\" is not a number");
        return result;
    }
    case json_type::boolean:
        return ReadBool(value, type) ? 1.0 : 0.0;
    default:
        FailType("a number", type);
    }
}

void ReadText(JsonValue& value, json_type type, std::string& out) {
    switch (type) {
    case json_type::string:
        out.assign(ReadString(value));
        return;
    case json_type::number:
    case json_type::boolean:
        out.assign(RawToken(value));
        return;
    default:
        FailType("a text", type);
    }
}

engine::TimeSpan ReadTimeSpan(JsonValue& value, json_type type) {
    if (type != json_type::string) FailType("a duration text", type);
    std::string_view text = ReadString(value);
    engine::TimeSpan result;
    if (!engine::TimeSpan::TryParse(text, result)) Fail("\"" + std::string(text) + "\" is not a duration");
    return result;
}

engine::DateTime ReadDateTime(JsonValue& value, json_type type) {
    if (type != json_type::string) FailType("a date-time text", type);
    std::string_view text = ReadString(value);
    engine::DateTime result;
    if (!engine::DateTime::TryParseIso8601(text, result))
        Fail("\"" + std::string(text) + "\" is not a date-time");
    return result;
}

// ---- parser lease -------------------------------------------------------------------------------

struct ParserLease::Slot {
    od::parser parser;
    std::string buffer;
    bool busy = false;
};

namespace {
thread_local ParserLease::Slot threadSlot;

ParserLease::Slot& ThreadSlot() {
    return threadSlot;
}

[[maybe_unused]] const bool slotReleased = ThreadScratch::Add([] {
    // A live lease still reads from this parser and buffer, so a busy slot is left alone.
    if (threadSlot.busy) return;
    threadSlot.parser = od::parser();
    std::string().swap(threadSlot.buffer);
});
} // namespace

ParserLease::ParserLease() {
    Slot& shared = ThreadSlot();
    // A parser serves one document at a time. A lease taken while another is live on this thread
    // gets a slot of its own, so the outer document stays valid.
    if (shared.busy) {
        _own = std::make_unique<Slot>();
        _slot = _own.get();
    } else {
        _slot = &shared;
    }
    _slot->busy = true;
}

ParserLease::~ParserLease() {
    // The thread's slot keeps its memory for the next lease, while a slot made for this lease goes
    // with it. _slot may point to thread-local storage, so a lease must not outlive its thread.
    _slot->busy = false;
}

simdjson::padded_string_view ParserLease::Pad(std::string_view json) {
    std::string& buffer = _slot->buffer;
    // Reserving first puts the padding inside the capacity, so assign does not move the text. json
    // must not point into this buffer, and the returned view lasts until the next Pad on the slot.
    buffer.reserve(json.size() + simdjson::SIMDJSON_PADDING);
    buffer.assign(json);
    return simdjson::padded_string_view(buffer.data(), buffer.size(), buffer.capacity());
}

od::document& ParserLease::Parse(simdjson::padded_string_view json, od::document& document) {
    // The document reads through both the parser and json, so both must stay in place while it is
    // used.
    simdjson::error_code error = _slot->parser.iterate(json).get(document);
    if (error == simdjson::EMPTY) Fail("expected dict");
    Check(error);
    return document;
}

} // namespace detail

// ---- JSON form ----------------------------------------------------------------------------------

namespace {

namespace json = boost::json;

// A "_deleted" element names a member by its text; numbers and booleans by their JSON text.
std::string DeletedName(const json::value& element) {
    // Serializing a text would put quotes around it, and the name would miss its key.
    if (const json::string* text = element.if_string()) return std::string(*text);
    return json::serialize(element);
}

// Array gaps hold null: Boost.JSON has no undefined, and null keeps a written keyframe valid JSON.
bool IsPlaceholder(const json::value& element) {
    // A null that was sent as a value counts as a gap too, so the next delta may put an object or
    // a list there.
    return element.is_null();
}

constexpr const char* ValueOnContainer = "Unexpected value in patch";

void Patch(json::value& state, const json::value& delta);

// Members take effect in delta order. With {"a":{"x":1}} as state, {"_deleted":["a"],"a":{"y":2}}
// leaves only y in a, while the same two members the other way round leave no a at all. An error
// keeps the changes made before it.
void PatchObjectState(json::object& state, const json::object& delta) {
    for (const auto& member : delta) {
        if (member.key() == "_deleted") {
            const json::array* names = member.value().if_array();
            if (!names) detail::Fail("_deleted not an array");
            for (const auto& name : *names)
                state.stable_erase(DeletedName(name));
        } else if (json::value* existing = state.if_contains(member.key())) {
            Patch(*existing, member.value());
        } else {
            // Copied whole without a look inside, so a new member may be a list, or hold a
            // "_deleted" of its own as plain data.
            state.emplace(member.key(), member.value());
        }
    }
}

void PatchArrayState(json::array& state, const json::object& delta) {
    for (const auto& member : delta) {
        // "_deleted" has no meaning in a list and fails here as an index.
        std::size_t index = detail::ParseIndex(member.key());
        if (index < state.size()) {
            if (IsPlaceholder(state[index]))
                state[index] = member.value();
            else
                Patch(state[index], member.value());
        } else {
            // With 2 elements and index 5, resize adds nulls at 2, 3 and 4 and the value lands at
            // 5. A later "3" in the same delta then fills its null.
            state.resize(index);
            state.push_back(member.value());
        }
    }
}

void Patch(json::value& state, const json::value& delta) {
    switch (delta.kind()) {
    case json::kind::object:
        if (json::object* object = state.if_object())
            PatchObjectState(*object, delta.get_object());
        else if (json::array* array = state.if_array())
            PatchArrayState(*array, delta.get_object());
        return; // an object on a plain value is ignored
    case json::kind::array:
        detail::Fail("Unexpected array in patch");
    default:
        // An object member has to be removed through "_deleted" before a plain value, null
        // included, can take a container's place.
        if (state.is_object() || state.is_array()) detail::Fail(ValueOnContainer);
        state = delta;
    }
}

// The error Patch(state, delta) would throw, found without changing anything.
std::optional<std::string> Check(const json::value& state, const json::value& delta);

std::optional<std::string> CheckByTrial(const json::value& state, const json::value& delta) {
    json::value copy = state;
    try {
        Patch(copy, delta);
    } catch (const JsonDiffError& error) {
        return error.what();
    }
    return std::nullopt;
}

std::optional<std::string> CheckObjectState(const json::object& state, const json::object& delta) {
    const json::array* deleted = nullptr;
    for (const auto& member : delta) {
        if (member.key() == "_deleted") {
            deleted = member.value().if_array();
            if (!deleted) return "_deleted not an array";
            continue;
        }
        const json::value* existing = state.if_contains(member.key());
        // A member removed by an earlier "_deleted" counts as absent and takes any value, as in
        // PatchObjectState. A "_deleted" further on does not excuse it.
        if (existing && deleted) {
            for (const auto& name : *deleted)
                if (DeletedName(name) == member.key()) existing = nullptr;
        }
        if (existing)
            if (auto error = Check(*existing, member.value())) return error;
    }
    return std::nullopt;
}

std::optional<std::string> CheckArrayState(const json::array& state, const json::object& delta) {
    // Keys are unique, so only leading zeros ("2" and "02") can reach one element twice: the second
    // patch would then see the first one's result, so such a delta is checked on a copy.
    for (const auto& member : delta) {
        std::size_t index = 0;
        if (auto error = detail::TryParseIndex(member.key(), index)) return error;
        if (member.key().size() > 1 && member.key()[0] == '0') return CheckByTrial(state, delta);
    }
    for (const auto& member : delta) {
        std::size_t index = detail::ParseIndex(member.key());
        if (index < state.size() && !IsPlaceholder(state[index]))
            if (auto error = Check(state[index], member.value())) return error;
    }
    return std::nullopt;
}

std::optional<std::string> Check(const json::value& state, const json::value& delta) {
    switch (delta.kind()) {
    case json::kind::object:
        if (const json::object* object = state.if_object())
            return CheckObjectState(*object, delta.get_object());
        if (const json::array* array = state.if_array()) return CheckArrayState(*array, delta.get_object());
        return std::nullopt;
    case json::kind::array:
        return "Unexpected array in patch";
    default:
        if (state.is_object() || state.is_array()) return ValueOnContainer;
        return std::nullopt;
    }
}

// Counts against the state as it stands. For a list of 2 elements, indexes 5 and 3 give end 5 and
// a padding of 3, even though "3" fills one of those nulls; index 2 just appends and counts 0.
std::size_t Padding(const json::value& state, const json::value& delta) {
    const json::object* members = delta.if_object();
    if (!members) return 0;
    std::size_t padding = 0;
    if (const json::object* object = state.if_object()) {
        for (const auto& member : *members)
            if (const json::value* existing = object->if_contains(member.key()))
                padding += Padding(*existing, member.value());
    } else if (const json::array* array = state.if_array()) {
        std::size_t end = array->size();
        for (const auto& member : *members) {
            std::size_t index = 0;
            if (detail::TryParseIndex(member.key(), index)) continue; // refused when applied
            if (index < array->size())
                padding += Padding((*array)[index], member.value());
            else
                end = std::max(end, index);
        }
        padding += end - array->size();
    }
    return padding;
}


// A delta merged in two steps: one read-only walk that checks it, counts the list elements it pads
// and notes where each of its values goes, then the changes made from those notes without looking
// anything up again. The changes to a container's own members come before the container grows (new
// members appended, a list padded), so that no note points into storage a growth has moved; with
// unique keys that order gives what merging member by member gives. A delta the walk does not take
// (an error, "_deleted", an index with leading zeros) answers false and goes the checked way.
class PlannedPatch {
public:
    // Changes nothing itself, but stores pointers into state and delta: Apply is valid only after
    // a true answer and while both are untouched. Steps left by a refused walk are cleared by the
    // next Plan.
    bool Plan(json::value& state, const json::value& delta) {
        steps_.clear();
        added_.clear();
        padding_ = 0;
        return PlanValue(state, delta);
    }
    std::size_t Padding() const noexcept { return padding_; }

    void Apply() const {
        for (const Step& step : steps_) {
            switch (step.kind) {
            case Step::Assign:
                *static_cast<json::value*>(step.target) = *step.source;
                break;
            case Step::AddMember:
                static_cast<json::object*>(step.target)->emplace(step.key, *step.source);
                break;
            case Step::Grow:
                static_cast<json::array*>(step.target)->resize(step.index);
                break;
            case Step::AssignAt:
                (*static_cast<json::array*>(step.target))[step.index] = *step.source;
                break;
            }
        }
    }

    // Steps and notes can grow large for a keyframe-sized delta; do not keep such room for long.
    void Trim() {
        constexpr std::size_t MaxKept = 4096;
        // The limit counts entries, not bytes. Trimming can drop the notes, so it must not come
        // between Plan and Apply.
        if (steps_.capacity() > MaxKept) std::vector<Step>().swap(steps_);
        if (added_.capacity() > MaxKept) std::vector<Added>().swap(added_);
    }

private:
    struct Step {
        enum Kind : std::uint8_t { Assign, AddMember, Grow, AssignAt } kind;
        // A json::value for Assign, a json::object for AddMember, a json::array for Grow and
        // AssignAt; the casts in Apply depend on it.
        void* target;
        const json::value* source = nullptr;
        std::string_view key{};
        // The new size for Grow, the element's position for AssignAt.
        std::size_t index = 0;
    };
    // A member the container does not have yet, appended once its other members are planned.
    struct Added {
        std::string_view key;
        std::size_t index;
        const json::value* value;
    };

    // Follows the cases of Patch, but answers false where Patch would throw, leaving the message
    // to the checked way.
    bool PlanValue(json::value& state, const json::value& delta) {
        switch (delta.kind()) {
        case json::kind::object:
            if (json::object* object = state.if_object()) return PlanObject(*object, delta.get_object());
            if (json::array* array = state.if_array()) return PlanArray(*array, delta.get_object());
            return true; // an object on a plain value is ignored
        case json::kind::array:
            return false;
        default:
            if (state.is_object() || state.is_array()) return false;
            steps_.push_back({Step::Assign, &state, &delta});
            return true;
        }
    }

    bool PlanObject(json::object& state, const json::object& delta) {
        // added_ serves as a stack shared by the nested calls. Each container notes its new
        // members from first on and cuts back to first before it returns true, so what the loop
        // below finds there is its own.
        const std::size_t first = added_.size();
        for (const auto& member : delta) {
            if (member.key() == "_deleted") return false;
            if (json::value* existing = state.if_contains(member.key())) {
                if (!PlanValue(*existing, member.value())) return false;
            } else {
                added_.push_back({member.key(), 0, &member.value()});
            }
        }
        // For state {"a":1} and delta {"b":2,"a":3} the steps are: assign 3 to a, then append b.
        // Appending first could move a and leave its pointer stale.
        for (std::size_t i = first; i < added_.size(); ++i)
            steps_.push_back({Step::AddMember, &state, added_[i].value, added_[i].key});
        added_.resize(first);
        return true;
    }

    bool PlanArray(json::array& state, const json::object& delta) {
        const std::size_t first = added_.size();
        std::size_t end = state.size();
        for (const auto& member : delta) {
            std::size_t index = 0;
            if (detail::TryParseIndex(member.key(), index)) return false;
            if (member.key().size() > 1 && member.key()[0] == '0') return false;
            if (index >= state.size()) {
                end = std::max(end, index);
                added_.push_back({{}, index, &member.value()});
            } else if (IsPlaceholder(state[index])) {
                steps_.push_back({Step::Assign, &state[index], &member.value()});
            } else if (!PlanValue(state[index], member.value())) {
                return false;
            }
        }
        // Tests for new elements rather than for a larger end, because an index equal to the size
        // pads nothing and still appends.
        if (added_.size() > first) {
            padding_ += end - state.size();
            // end is now the largest new index. With 2 elements and index 5, padding_ gains 3, the
            // list grows to 6 and only element 5 is assigned.
            steps_.push_back({Step::Grow, &state, nullptr, {}, end + 1});
            for (std::size_t i = first; i < added_.size(); ++i)
                steps_.push_back({Step::AssignAt, &state, added_[i].value, {}, added_[i].index});
        }
        added_.resize(first);
        return true;
    }

    std::vector<Step> steps_;
    std::vector<Added> added_;
    std::size_t padding_ = 0;
};

// Kept per thread so that its vectors are reused from delta to delta.
thread_local PlannedPatch plannedPatch;
[[maybe_unused]] const bool plannedPatchReleased = ThreadScratch::Add([] { plannedPatch.Trim(); });

} // namespace

std::size_t JsonDiff::PaddingOf(const boost::json::value& state, const boost::json::value& delta) {
    return Padding(state, delta);
}

// Not atomic: when it throws, the changes made up to there stay.
void JsonDiff::ApplyPatch(boost::json::value& state, const boost::json::value& delta) {
    Patch(state, delta);
}

bool JsonDiff::CanApplyPatch(const boost::json::value& state, const boost::json::value& delta,
                             std::string* error) {
    auto failure = Check(state, delta);
    if (failure && error) *error = std::move(*failure);
    return !failure;
}

void JsonDiff::ApplyPatchAtomic(boost::json::value& state, const boost::json::value& delta) {
    // Checking first costs a second walk, but a refused delta leaves state as it was.
    if (auto failure = Check(state, delta)) throw JsonDiffError(*failure);
    Patch(state, delta);
}

std::optional<std::size_t> JsonDiff::ApplyPatchWithin(boost::json::value& state, const boost::json::value& delta,
                                                      std::size_t maxPadding) {
    if (plannedPatch.Plan(state, delta)) {
        // nullopt means too much padding; nothing has been applied yet.
        if (plannedPatch.Padding() > maxPadding) return std::nullopt;
        plannedPatch.Apply();
        return plannedPatch.Padding();
    }
    // Reached for "_deleted", leading zeros and deltas that fail. The padding is judged before the
    // check, so a delta that both pads too much and is wrong answers nullopt instead of throwing.
    const std::size_t padding = Padding(state, delta);
    if (padding > maxPadding) return std::nullopt;
    ApplyPatchAtomic(state, delta);
    return padding;
}

} // namespace StreamLibrary
