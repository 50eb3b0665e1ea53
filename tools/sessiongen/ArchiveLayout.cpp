/*
 * Writes the status files and the season index of a generated session. The constructor loads and
 * checks the existing index, and WriteIndex later merges the planned session into a copy of it, so
 * sessions already listed there are kept. Both writers take their paths and contents from the same
 * plan, which is held by reference and must outlive the layout.
 */
#include "tools/sessiongen/ArchiveLayout.h"

#include "tools/sessiongen/FileOutput.h"
#include "tools/sessiongen/SessionInfoJson.h"
#include "tools/sessiongen/SessionPlan.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace SessionGen {
namespace json = boost::json;

namespace {

// A missing file gives an empty index for the year. Anything else must parse and have the shape
// WriteIndex relies on, or this throws.
json::value ReadIndex(const std::filesystem::path& file, int year) {
    if (!std::filesystem::exists(file)) return json::object{{"Year", year}, {"Meetings", json::array()}};
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    // Drops a UTF-8 byte order mark, which the JSON parser would reject.
    if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);
    boost::system::error_code error;
    json::value index = json::parse(body, error);
    const auto* object = error ? nullptr : index.if_object();
    const auto* meetings = object ? object->if_contains("Meetings") : nullptr;
    // After a parse error both pointers are null, so bad JSON and a wrong shape end in the same
    // exception; only the former adds the parser's message.
    if (!meetings || !meetings->is_array() ||
        !std::all_of(meetings->get_array().begin(), meetings->get_array().end(), [](const json::value& m) {
            return m.is_object() && m.as_object().contains("Key") && m.as_object().if_contains("Sessions") &&
                   m.as_object().at("Sessions").is_array();
        }))
        throw std::runtime_error(file.string() + " is not a season index" +
                                 (error ? " (" + error.message() + ")" : std::string()) +
                                 "; move it away or choose another --out");
    return index;
}

std::string Text(const json::value& v, const char* key) {
    const auto* member = v.as_object().if_contains(key);
    return member && member->is_string() ? std::string(member->get_string()) : std::string();
}

// A missing or non-integer member counts as 0, so it sorts as 0 instead of throwing.
int64_t Number(const json::value& v, const char* key) {
    const auto* member = v.as_object().if_contains(key);
    return member && member->is_int64() ? member->get_int64() : 0;
}

} // namespace

// Members are initialised in declaration order, and IndexFile reads root and plan, so index must
// stay declared last.
ArchiveLayout::ArchiveLayout(std::filesystem::path root_, const SessionPlan& plan_)
    : root(std::move(root_))
    , plan(plan_)
    , index(ReadIndex(IndexFile(), plan_.Year)) {}

std::filesystem::path ArchiveLayout::SessionFolder() const {
    return root / plan.Path;
}

std::filesystem::path ArchiveLayout::IndexFile() const {
    return root / std::to_string(plan.Year) / "Index.json";
}

void ArchiveLayout::WriteStatusFiles() const {
    const std::string info = json::serialize(SessionInfo(plan));
    WriteTextFile(root / "StreamingStatus.json", R"({"Status":"Offline"})");
    // The content root also answers for the session a live launch falls back to when the stream is offline.
    WriteTextFile(root / "SessionInfo.json", info);
    WriteTextFile(SessionFolder() / "SessionInfo.json", info);
    WriteTextFile(SessionFolder() / "ArchiveStatus.json", R"({"Status":"Complete"})");
}

// Merges into the index read at construction and does not read the file again.
void ArchiveLayout::WriteIndex() const {
    json::value merged = index;
    auto& meetings = merged.as_object()["Meetings"].as_array();
    auto meeting = std::find_if(meetings.begin(), meetings.end(),
                                [&](const json::value& m) { return Number(m, "Key") == plan.MeetingKey; });
    json::array sessions;
    if (meeting != meetings.end()) sessions = meeting->as_object()["Sessions"].as_array();
    // Removing the session's old entry first makes a repeated run replace it: keys 1, 2 with
    // SessionKey 2 become 1, then 1, 2 again.
    sessions.erase(std::remove_if(sessions.begin(), sessions.end(),
                                  [&](const json::value& s) { return Number(s, "Key") == plan.SessionKey; }),
                   sessions.end());
    sessions.push_back(SessionEntry(plan));
    // Dates are compared as text, and an entry without one sorts first.
    std::stable_sort(sessions.begin(), sessions.end(), [](const json::value& a, const json::value& b) {
        return Text(a, "StartDate") < Text(b, "StartDate");
    });
    // The meeting's own fields come fresh from the plan; only its sessions carry over.
    json::object entry = MeetingEntry(plan);
    entry["Sessions"] = std::move(sessions);
    if (meeting != meetings.end())
        *meeting = std::move(entry);
    else
        meetings.push_back(std::move(entry));
    std::stable_sort(meetings.begin(), meetings.end(), [](const json::value& a, const json::value& b) {
        return Number(a, "Number") < Number(b, "Number");
    });
    merged.as_object()["Year"] = plan.Year;

    // Replace the index in one step, so that a reader never sees half of it.
    const auto file = IndexFile();
    // The temporary file sits beside the index, as Index.json.tmp, so the rename stays within one
    // directory. concat changes its path in place, hence the copy.
    const auto temporary = std::filesystem::path(file).concat(".tmp");
    WriteTextFile(temporary, json::serialize(merged));
    std::filesystem::rename(temporary, file);
}

} // namespace SessionGen
