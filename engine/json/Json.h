// JSON documents (Boost.JSON values): parsing, the compact writer, and the mapping's error type.
#pragma once

#include <boost/json/value.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::json {

// A document that does not parse, or does not fit the class it is read into. The message names
// the member path ("SessionInfo.Meeting.Name: expected a string, got a number").
class JsonException : public std::runtime_error {
public:
    explicit JsonException(const std::string& message)
        : std::runtime_error(message)
        , reason(message) {}
    JsonException(std::string path, std::string reason)
        : std::runtime_error(path.empty() ? reason : path + ": " + reason)
        , path(std::move(path))
        , reason(std::move(reason)) {}

    const std::string& Path() const { return path; }
    const std::string& Reason() const { return reason; }
    // The same failure one level further out: "Meeting" + "Name" -> "Meeting.Name", "Laps" + "[2]" ->
    // "Laps[2]".
    JsonException Within(std::string_view outer) const;

private:
    std::string path;
    std::string reason;
};

// Parses one JSON text (a leading byte-order mark is skipped); throws JsonException.
boost::json::value Parse(std::string_view text);
// False (and `error` filled when given) instead of throwing.
bool TryParse(std::string_view text, boost::json::value& out, std::string* error = nullptr);

// Compact JSON text (no white space), members in their stored order. Doubles print in their
// shortest round-trip form ("0.7", "1.0", "1E+20"), integers as integers.
std::string Write(const boost::json::value& value);
void WriteTo(std::string& out, const boost::json::value& value);
void WriteString(std::string& out, std::string_view text);

// Case-insensitive ASCII comparison of member names.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// "a string", "a number", "an object", ... for messages.
const char* KindName(const boost::json::value& value);

} // namespace engine::json
