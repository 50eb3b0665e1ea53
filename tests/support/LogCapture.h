// Captures the engine's log lines while alive, in place of the handler it replaces (restored after).
// Any thread may log into it; read `lines` directly only while no other thread logs.
#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    struct Line {
        engine::LogType type;
        std::string text;
        std::string context; // the object the line was logged for, when there is one
    };

    LogCapture()
        : previous_(engine::Log::SetHandler([this](engine::LogType type, const std::string& text) {
            std::lock_guard guard(lock_);
            lines.push_back({type, text, std::string(engine::Log::CurrentContext())});
        })) {}
    ~LogCapture() { engine::Log::SetHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The texts of one level's lines, in order.
    std::vector<std::string> Texts(engine::LogType type) const {
        std::lock_guard guard(lock_);
        std::vector<std::string> texts;
        for (const Line& line : lines)
            if (line.type == type) texts.push_back(line.text);
        return texts;
    }
    // How many lines of the level hold `part`.
    int Count(engine::LogType type, std::string_view part) const {
        std::lock_guard guard(lock_);
        int count = 0;
        for (const Line& line : lines)
            count += line.type == type && line.text.find(part) != std::string::npos;
        return count;
    }
    // Whether any line holds `part`.
    bool Contains(std::string_view part) const {
        std::lock_guard guard(lock_);
        for (const Line& line : lines)
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
    void Clear() {
        std::lock_guard guard(lock_);
        lines.clear();
    }

    std::vector<Line> lines;

private:
    mutable std::mutex lock_;
    engine::LogHandler previous_;
};

} // namespace testsupport
