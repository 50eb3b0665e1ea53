#include "shell/log/LogToScreen.h"

#include "engine/core/MainThread.h"
#include "shell/log/LogHandler.h"

namespace Korvane {

namespace {

void PutFirst(engine::Ref<engine::Text> text, const std::string& line) {
    if (text) text->SetText(line + "\n" + text->text());
}

} // namespace

void LogToScreen::Start() {
    text = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    LogHandler::StartLogging([target = text](const std::string& line) {
        if (engine::MainThread::IsCurrent()) return PutFirst(target, line);
        engine::MainThread::Post([target, line] { PutFirst(target, line); });
    });
}

} // namespace Korvane
