// The circuit outline as a JSON asset in the coordinate space of the position feed.
#pragma once

#include <boost/json/value.hpp>
#include <filesystem>

namespace SessionGen {

class Circuit;

boost::json::value CircuitOutline(const Circuit& circuit);
void WriteCircuitOutline(const Circuit& circuit, const std::filesystem::path& file);

// Feed coordinates (decimetres, the position feed's X, Y and Z) of a point in metres.
int FeedUnits(double metres);

} // namespace SessionGen
