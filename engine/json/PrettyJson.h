// Indented JSON text for people reading a terminal: two spaces a level, one member or element a line.
#pragma once

#include <boost/json/value.hpp>
#include <string>

namespace engine::json {

// Empty objects and arrays stay on one line ("{}", "[]"); scalars are written as the compact writer
// writes them.
std::string WritePretty(const boost::json::value& value);

} // namespace engine::json
