/*
 * Feeds log lines into a text component, newest first. Start installs the log callback, which
 * shows a line at once on the main thread and posts it there from any other.
 */
#include "shell/log/LogToScreen.h"

#include "engine/core/MainThread.h"
#include "shell/log/LogHandler.h"


namespace Korvane {

namespace {

void ShowFirst(engine::Ref<engine::Text> text, const std::string& line) {
    // Checked when it runs, as the text may be gone by the time a posted line arrives.
    if (text) text->SetText(LogToScreen::PutFirst(line, text->text()));
}

} // namespace

std::string LogToScreen::PutFirst(const std::string& line, const std::string& shown) {
    std::string text = line + "\n" + shown;
    // A line may hold line breaks of its own: count them all.
    std::size_t breaks = 0, at = 0;
    while ((at = text.find('\n', at)) != std::string::npos) {
        if (++breaks == MaxLines) {
            // Keeps the break itself. With 200 lines shown, a new single line makes 201 breaks,
            // and the oldest line is cut.
            text.resize(at + 1);
            break;
        }
        ++at;
    }
    return text;
}

void LogToScreen::Start() {
    text = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    // Captures the reference by value, not the component, which may be destroyed before the
    // callback.
    LogHandler::StartLogging([target = text](const std::string& line) {
        if (engine::MainThread::IsCurrent()) return ShowFirst(target, line);
        engine::MainThread::Post([target, line] { ShowFirst(target, line); });
    });
}

} // namespace Korvane
