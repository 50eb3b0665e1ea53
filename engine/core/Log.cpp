/*
 * Delivers each log line on the calling thread, to the installed handler or to the stderr printer
 * when none is set. The handler is held by a shared pointer behind a mutex. A write takes its own
 * reference and calls the handler with the mutex released, so a handler may log or swap handlers
 * without deadlock. The context travels beside the text in a thread-local view that is set for one
 * handler call.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// Does not own its characters: they must outlive the Write call that set the view.
thread_local std::string_view currentContext;

void PrintToStderr(LogType type, const std::string& text) {
    std::string line;
    line.reserve(text.size() + 32);
    if (type != LogType::Log) {
        line += '[';
        line += Log::TypeName(type);
        line += "] ";
    }
    line += text;
    if (!currentContext.empty()) {
        line += "  (";
        line += currentContext;
        line += ')';
    }
    line += '\n';
    // One write a line, so lines from different threads do not interleave.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

struct HandlerSlot {
    std::mutex mutex;
    std::shared_ptr<const LogHandler> handler;
};

HandlerSlot& Slot() {
    static HandlerSlot slot;
    return slot;
}

std::shared_ptr<const LogHandler> CurrentHandler() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.handler;
}

} // namespace

const LogHandler& Log::DefaultHandler() {
    static const LogHandler handler = PrintToStderr;
    return handler;
}

void Log::Write(LogType type, const std::string& text, std::string_view context) {
    auto handler = CurrentHandler();
    // Kept so that a line logged from inside a handler gives the outer line its context back.
    std::string_view previous = currentContext;
    currentContext = context;
    try {
        (handler ? *handler : DefaultHandler())(type, text);
    } catch (...) {
        // A failing handler must not take the logging thread down.
        std::fputs("[Error] log handler failed\n", stderr);
    }
    currentContext = previous;
}

void Log::LogException(const std::exception& exception) {
    Write(LogType::Exception, exception.what());
}

LogHandler Log::SetHandler(LogHandler handler) {
    auto next = handler ? std::make_shared<const LogHandler>(std::move(handler)) : nullptr;
    auto& slot = Slot();
    // Declared outside the locked block, so the replaced handler is never destroyed while the
    // mutex is held. A thread already in Write may still call it after this returns.
    std::shared_ptr<const LogHandler> old;
    {
        std::lock_guard lock(slot.mutex);
        old = std::exchange(slot.handler, std::move(next));
    }
    return old ? *old : DefaultHandler();
}

std::string_view Log::CurrentContext() {
    return currentContext;
}

const char* Log::TypeName(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Info";
    case LogType::Exception:
        return "Exception";
    }
    return "Info";
}

} // namespace engine
