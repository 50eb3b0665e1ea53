/*
 * Turns a JSON value into indented text by recursion: WriteValue hands a filled object or array to
 * WriteItems, whose callback calls WriteValue again one level deeper, while scalars and empty
 * containers go to the compact writer.
 */
#include "engine/json/PrettyJson.h"

#include "engine/json/Json.h"

namespace engine::json {

namespace {

void NewLine(std::string& out, int depth) {
    out += '\n';
    // A member at depth 2 starts after four spaces.
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

// One member or element a line between open and close, each written by writeItem.
template <class Items, class WriteItem>
void WriteItems(std::string& out, const Items& items, char open, char close, int depth, WriteItem writeItem) {
    out += open;
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ',';
        first = false;
        NewLine(out, depth + 1);
        writeItem(item);
    }
    NewLine(out, depth);
    out += close;
}

void WriteValue(std::string& out, const boost::json::value& value, int depth) {
    // Empty containers are kept out of WriteItems, which puts a line break before the closing
    // bracket even when there are no items.
    if (const auto* object = value.if_object(); object && !object->empty()) {
        WriteItems(out, *object, '{', '}', depth, [&](const boost::json::key_value_pair& member) {
            engine::json::WriteString(out, member.key());
            out += ": ";
            WriteValue(out, member.value(), depth + 1);
        });
    } else if (const auto* array = value.if_array(); array && !array->empty()) {
        WriteItems(out, *array, '[', ']', depth,
                   [&](const boost::json::value& element) { WriteValue(out, element, depth + 1); });
    } else {
        engine::json::WriteTo(out, value);
    }
}

} // namespace

std::string WritePretty(const boost::json::value& value) {
    std::string out;
    WriteValue(out, value, 0);
    return out;
}

} // namespace engine::json
