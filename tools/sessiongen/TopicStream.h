// One topic's archive files: the ".jsonStream" with a full state on its first line and deltas after it,
// and the ".json" keyframe holding the final state. Writers set parts of the state; each flush writes
// what changed since the last line.
#pragma once

#include "tools/sessiongen/Compressor.h"
#include "tools/sessiongen/FileOutput.h"
#include "tools/sessiongen/TimeText.h"

#include <boost/json/value.hpp>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace SessionGen {

using JsonPath = std::vector<std::string>;

class TopicStream {
public:
    // `phase` staggers the topics' line times within a step, as the hub's messages arrive one by one.
    TopicStream(const std::filesystem::path& folder, std::string name, Millis phase);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] size_t Lines() const { return lines; }
    [[nodiscard]] const boost::json::value& State() const { return current; }
    [[nodiscard]] uint64_t Bytes() const { return file.Size(); }

    void Start(Millis at, boost::json::value state);
    void Set(const JsonPath& path, boost::json::value value);
    void Erase(const JsonPath& path);
    bool Flush(Millis at);
    void Keyframe(Millis at); // the whole state again, marked with "_kf"
    void Finish();
    [[nodiscard]] Millis Phase() const { return phase; }

private:
    void WriteLine(Millis at, const boost::json::value& value);

    std::string name;
    std::filesystem::path folder;
    BufferedFile file;
    boost::json::value written; // state as of the last line
    boost::json::value current;
    std::vector<JsonPath> dirty;
    Millis phase = 0;
    Millis lastAt = 0;
    size_t lines = 0;
    bool started = false;
};

// A compressed topic: every line is a quoted base64 text of a deflated JSON frame.
class CompressedStream {
public:
    CompressedStream(const std::filesystem::path& folder, std::string name, Millis phase);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] size_t Lines() const { return lines; }
    [[nodiscard]] Millis Phase() const { return phase; }
    [[nodiscard]] uint64_t Bytes() const { return file.Size(); }
    void Write(Millis at, const boost::json::value& frame);
    void Finish();

private:
    std::string name;
    std::filesystem::path folder;
    BufferedFile file;
    Compressor compressor;
    std::string last;
    Millis phase = 0;
    Millis lastAt = 0;
    size_t lines = 0;
    bool started = false;
};

} // namespace SessionGen
