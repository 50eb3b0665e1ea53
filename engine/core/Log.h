// Log lines at three levels through one replaceable handler. Any thread may log.
#pragma once

#include "engine/core/Format.h"

#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

// Receives every finished line. Called on the logging thread; it may log itself.
using LogHandler = std::function<void(LogType type, const std::string& text)>;

// A context object is anything formattable that is not text: an Object, a pointer to one, a Ref.
template <class T>
concept LogContext = !std::is_convertible_v<const T&, std::string_view> && !std::is_array_v<T> &&
                     requires(std::string & out, const T& value) {
    AppendValue(out, value);
};

class Log {
public:
    // `format` is a composite format string ("[{0}] Start() Error={1}"); without arguments the text is
    // taken as it is. A malformed format never throws: the raw text is logged with the problem.
    template <class... Args> static void Info(std::string_view format, const Args&... args) {
        Write(LogType::Log, Compose(format, args...));
    }
    template <class... Args> static void Warning(std::string_view format, const Args&... args) {
        Write(LogType::Warning, Compose(format, args...));
    }
    template <class... Args> static void Error(std::string_view format, const Args&... args) {
        Write(LogType::Error, Compose(format, args...));
    }
    // The same with a context object first; its "Name (Type)" reaches the handler through CurrentContext().
    template <LogContext C, class... Args>
    static void Info(const C& context, std::string_view format, const Args&... args) {
        Write(LogType::Log, Compose(format, args...), FormatValue(context));
    }
    template <LogContext C, class... Args>
    static void Warning(const C& context, std::string_view format, const Args&... args) {
        Write(LogType::Warning, Compose(format, args...), FormatValue(context));
    }
    template <LogContext C, class... Args>
    static void Error(const C& context, std::string_view format, const Args&... args) {
        Write(LogType::Error, Compose(format, args...), FormatValue(context));
    }

    // An exception as LogType::Exception with its message as the text.
    static void LogException(const std::exception& exception);
    template <LogContext C> static void LogException(const std::exception& exception, const C& context) {
        Write(LogType::Exception, exception.what(), FormatValue(context));
    }

    static void Write(LogType type, const std::string& text, std::string_view context = {});

    // Installs `handler` (an empty one restores the default) and returns the one it replaces.
    static LogHandler SetHandler(LogHandler handler);
    // Prints "[Warning] text" (plain lines without a tag) to stderr.
    static const LogHandler& DefaultHandler();
    // The context of the line being delivered on this thread, "" when none; valid inside a handler call.
    static std::string_view CurrentContext();
    static const char* TypeName(LogType type);

private:
    template <class... Args> static std::string Compose(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(format);
        } else {
            try {
                return Format(format, args...);
            } catch (const std::exception& e) {
                return std::string(format) + " (format error: " + e.what() + ")";
            }
        }
    }
};

} // namespace engine
