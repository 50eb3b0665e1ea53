/*
 * Defers each scene load to a routine that waits one frame, and keeps a stack of scene names for
 * the way back.
 */
#include "ui/application/ModuleLoader.h"

#include "engine/scene/SceneManager.h"

namespace Quillory::Sprigo::UI::Component::Application {

namespace {
ModuleLoader* instance = nullptr;
}

ModuleLoader::ModuleLoader() {
    instance = this;
}

ModuleLoader::~ModuleLoader() {
    // An older loader destroyed after a newer one was made must not clear the newer one's
    // registration.
    if (instance == this) instance = nullptr;
}

ModuleLoader* ModuleLoader::Instance() {
    return instance;
}

void ModuleLoader::InitVars() {
    AbstractController::InitVars();
    History = {};
}

void ModuleLoader::GoTo(const std::string& moduleName, bool addHistory) {
    if (moduleName.empty()) return;
    if (addHistory) History.push(engine::SceneManager::GetActiveScene().name());
    LoadScene(moduleName);
}

void ModuleLoader::LoadScene(const std::string& moduleName) {
    StartRoutine(LoadNextFrame(moduleName));
}

void ModuleLoader::GoBack() {
    if (History.empty()) return;
    // Copied before the pop, which destroys the top element.
    std::string previous = History.top();
    History.pop();
    if (!previous.empty()) LoadScene(previous);
}

// The name is taken by value because the routine resumes after the caller's string may be gone.
engine::Routine ModuleLoader::LoadNextFrame(std::string moduleName) {
    co_await engine::NextFrame{};
    engine::SceneManager::LoadScene(moduleName);
}

} // namespace Quillory::Sprigo::UI::Component::Application
