// An on-screen log: StartLogging makes every log line go to a callback instead of the platform log;
// exceptions go to both, the on-screen line marked in red, bold and italics.
#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Korvane {

class LogHandler {
public:
    using Callback = std::function<void(const std::string& line)>;

    // Where the log would be kept; only announced, never written.
    static std::string LogDestination();

    // Installs a new handler sending every line to callback; it remembers the handler it replaces.
    static std::shared_ptr<LogHandler> StartLogging(Callback callback);
    // A handler, not installed; its default is the engine's current handler.
    static std::shared_ptr<LogHandler> InstanceOf(Callback callback);
    static std::shared_ptr<LogHandler> Instance() { return _instance; }

    void LogFormat(engine::LogType type, const std::string& text) const;
    void LogException(const std::string& message) const;

private:
    static inline std::shared_ptr<LogHandler> _instance;

    engine::LogHandler m_DefaultLogHandler;
    Callback logCallback;
};

} // namespace Korvane
