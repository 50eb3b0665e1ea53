// Deltas between two full states of a topic, written the way the live feed writes them: only changed
// members, arrays patched by index-keyed objects, removed map keys and members listed under "_deleted".
#pragma once

#include <boost/json/value.hpp>

namespace SessionGen {

// Adds to `delta` what turns `before` into `after`; returns whether anything changed. States must keep
// their shape: an array never shrinks and an object never becomes a plain value or the reverse, since a
// delta cannot say so (std::logic_error otherwise).
bool Diff(const boost::json::value& before, const boost::json::value& after, boost::json::value& delta);

// Merges a delta into a state as a feed client does (used to keep the final state and to check deltas).
void Patch(boost::json::value& state, const boost::json::value& delta);

} // namespace SessionGen
