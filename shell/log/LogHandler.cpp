/*
 * Puts a callback in the place of the engine's log handler. StartLogging builds the handler, which
 * notes the current one, and then installs a function that sends exceptions to LogException and
 * everything else to LogFormat. Only exceptions are passed on to the noted handler.
 */
#include "shell/log/LogHandler.h"

#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "framework/utils/StringExtensions.h"

namespace Korvane {

using Quillory::Common::Extensions::StringExtensions;

std::string LogHandler::LogDestination() {
    return engine::Application::persistentDataPath() + "/MyLogs.txt";
}

std::shared_ptr<LogHandler> LogHandler::InstanceOf(Callback callback) {
    auto handler = std::make_shared<LogHandler>();
    handler->logCallback = std::move(callback);
    // The engine hands out its current handler only in exchange: put it straight back.
    handler->m_DefaultLogHandler = engine::Log::SetHandler({});
    engine::Log::SetHandler(handler->m_DefaultLogHandler);
    return handler;
}

std::shared_ptr<LogHandler> LogHandler::StartLogging(Callback callback) {
    // Logged before the exchange, so this line still goes to the previous handler.
    engine::Log::Info("Logging to {0}", LogDestination());
    auto handler = InstanceOf(std::move(callback));
    _instance = handler;
    // The captured pointer keeps the handler alive as long as the engine holds this function.
    // Starting twice chains them: an exception then reaches the new callback and, through the
    // noted handler, the earlier one.
    engine::Log::SetHandler([handler](engine::LogType type, const std::string& text) {
        if (type == engine::LogType::Exception) return handler->LogException(text);
        handler->LogFormat(type, text);
    });
    return handler;
}

void LogHandler::LogFormat(engine::LogType, const std::string& text) const {
    if (logCallback) logCallback(text);
}

void LogHandler::LogException(const std::string& message) const {
    const std::string line = StringExtensions::Italics(
        StringExtensions::Bold(StringExtensions::Tint(engine::Format("Error: {0}", message), "red")));
    if (logCallback) logCallback(line);
    // The noted handler gets the plain message, without "Error: " and the markup.
    if (m_DefaultLogHandler) m_DefaultLogHandler(engine::LogType::Exception, message);
}

} // namespace Korvane
