// Applies the feed's delta language: to typed topic states (ApplyDiff, read token by token) and to
// JSON documents (ApplyPatch, the store's working state).
#pragma once

#include "feed/library/JsonDiffError.h"
#include "feed/library/JsonDiffTyped.h"

#include <boost/json/value.hpp>
#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>

namespace StreamLibrary {

class JsonDiff {
public:
    // Applies a keyframe or delta text to target in place; in keyframe mode also clears what the
    // text does not name. Throws JsonDiffError; what was applied before an error stays applied.
    // The text is copied into a reusable padded buffer first.
    template <class T> static void ApplyDiff(std::string_view json, T& target, bool keyframe) {
        detail::ParserLease lease;
        Apply(lease, lease.Pad(json), target, keyframe);
    }

    // As ApplyDiff, for callers whose buffer already has simdjson::SIMDJSON_PADDING spare bytes.
    template <class T>
    static void ApplyDiffPadded(simdjson::padded_string_view json, T& target, bool keyframe) {
        detail::ParserLease lease;
        Apply(lease, json, target, keyframe);
    }

    // Merges a delta into a JSON state in place. Throws JsonDiffError ("Unexpected array in patch",
    // an index that is not a number, ...) and leaves what was merged before the error merged.
    static void ApplyPatch(boost::json::value& state, const boost::json::value& delta);

    // True when ApplyPatch(state, delta) would succeed; else false with the error it would throw.
    // Never changes the state.
    static bool CanApplyPatch(const boost::json::value& state, const boost::json::value& delta,
                              std::string* error = nullptr);

    // All-or-nothing ApplyPatch: a rejected delta throws and leaves the state as it was.
    static void ApplyPatchAtomic(boost::json::value& state, const boost::json::value& delta);

    // ApplyPatchAtomic that also refuses, leaving the state as it was, a delta that would pad lists by
    // more than maxPadding elements: the elements padded, or nullopt when refused for its padding
    // (which is judged before the delta's other faults). One walk finds, checks and counts.
    static std::optional<std::size_t> ApplyPatchWithin(boost::json::value& state, const boost::json::value& delta,
                                                       std::size_t maxPadding);

    // List elements ApplyPatch(state, delta) would add by padding lists up to the indexes it names.
    static std::size_t PaddingOf(const boost::json::value& state, const boost::json::value& delta);

    // Longest sequence an index name may ask for; padding a list beyond it is refused.
    static constexpr std::size_t MaxIndex = detail::MaxIndex;

private:
    template <class T>
    static void Apply(detail::ParserLease& lease, simdjson::padded_string_view json, T& target,
                      bool keyframe) {
        simdjson::ondemand::document document;
        detail::ApplyRoot(lease.Parse(json, document), target,
                          keyframe ? detail::Mode::Keyframe : detail::Mode::Patch);
    }
};

} // namespace StreamLibrary
