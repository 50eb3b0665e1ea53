/*
 * Computes the delta between two JSON states and merges such a delta back into a state. Diff
 * handles plain values itself and hands objects and arrays to helpers that call Diff again for
 * each child, so a delta nests like the state but holds only what changed. Patch walks the delta
 * the same way, choosing by the state's type whether keys are member names or array indices.
 */
#include "tools/sessiongen/StateDiff.h"

#include <boost/json.hpp>
#include <charconv>
#include <stdexcept>
#include <string>

namespace SessionGen {
namespace json = boost::json;

namespace {

// Going from {a:1, b:2} to {a:1, c:3} yields {c:3, _deleted:[b]}. An unchanged child adds nothing,
// not even an empty object.
bool DiffObjects(const json::object& before, const json::object& after, json::object& out) {
    bool changed = false;
    for (const auto& member : after) {
        const auto* old = before.if_contains(member.key());
        if (!old) {
            out[member.key()] = member.value();
            changed = true;
            continue;
        }
        json::value sub;
        if (Diff(*old, member.value(), sub)) {
            out[member.key()] = std::move(sub);
            changed = true;
        }
    }
    json::array removed;
    for (const auto& member : before)
        if (!after.contains(member.key())) removed.emplace_back(member.key());
    if (!removed.empty()) {
        out["_deleted"] = std::move(removed);
        changed = true;
    }
    return changed;
}

// Positions become string keys: [1,2] to [1,5,7] yields {"1":5, "2":7}. Elements are matched by
// position, so inserting at the front changes every later entry that differs from its predecessor.
bool DiffArrays(const json::array& before, const json::array& after, json::object& out) {
    if (after.size() < before.size()) throw std::logic_error("a feed array cannot shrink");
    bool changed = false;
    for (size_t i = 0; i < after.size(); ++i) {
        if (i >= before.size()) {
            out[std::to_string(i)] = after[i];
            changed = true;
            continue;
        }
        json::value sub;
        if (Diff(before[i], after[i], sub)) {
            out[std::to_string(i)] = std::move(sub);
            changed = true;
        }
    }
    return changed;
}

bool IsContainer(const json::value& v) {
    return v.is_object() || v.is_array();
}

size_t Index(json::string_view key) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The whole key must be a number; an empty key, "1x" or an overflowing value throws.
    if (error != std::errc() || end != key.data() + key.size())
        throw std::logic_error("bad array index in delta");
    return index;
}

} // namespace

// The result is collected locally first, so delta stays untouched when the return value is false.
bool Diff(const json::value& before, const json::value& after, json::value& delta) {
    if (before.is_object() && after.is_object()) {
        json::object out;
        if (!DiffObjects(before.get_object(), after.get_object(), out)) return false;
        delta = std::move(out);
        return true;
    }
    if (before.is_array() && after.is_array()) {
        json::object out;
        if (!DiffArrays(before.get_array(), after.get_array(), out)) return false;
        delta = std::move(out);
        return true;
    }
    // Null counts as a plain value, so going from null to an object also throws.
    if (IsContainer(before) || IsContainer(after))
        throw std::logic_error("a feed value cannot change its shape");
    if (before == after) return false;
    delta = after;
    return true;
}

void Patch(json::value& state, const json::value& delta) {
    if (!delta.is_object()) {
        if (delta.is_array()) throw std::logic_error("Unexpected array in patch");
        if (IsContainer(state)) throw std::logic_error("a plain value cannot replace a container");
        state = delta;
        return;
    }
    if (state.is_object()) {
        auto& target = state.get_object();
        for (const auto& member : delta.get_object()) {
            // The key is reserved for removals: its value must be an array of strings, and a state
            // cannot use it as an ordinary member name.
            if (member.key() == "_deleted") {
                for (const auto& name : member.value().as_array())
                    target.erase(name.as_string());
                continue;
            }
            if (auto* existing = target.if_contains(member.key()))
                Patch(*existing, member.value());
            else
                target[member.key()] = member.value();
        }
    } else if (state.is_array()) {
        auto& target = state.get_array();
        for (const auto& member : delta.get_object()) {
            const size_t index = Index(member.key());
            if (index < target.size())
                Patch(target[index], member.value());
            else {
                // Nulls fill the gap so the element lands at its own index: with two elements and
                // index 4, positions 2 and 3 become null.
                while (target.size() < index)
                    target.emplace_back(nullptr);
                target.push_back(member.value());
            }
        }
    }
}

} // namespace SessionGen
