// Loads scenes by name one frame after it is asked, keeping the names of the scenes it left for going
// back. The most recently made loader is the Instance; its history is emptied whenever it is enabled.
// Main thread only.
#pragma once

#include "framework/components/AbstractController.h"

#include <stack>
#include <string>

namespace Quillory::Sprigo::UI::Component::Application {

class ModuleLoader : public Common::Controller::AbstractController {
public:
    ModuleLoader();
    ~ModuleLoader() override;

    static ModuleLoader* Instance();
    std::stack<std::string> History;

    // With the active scene's name pushed first; an empty name is ignored.
    void GoTo(const std::string& moduleName) { GoTo(moduleName, true); }
    void GoTo(const std::string& moduleName, bool addHistory);
    // Without touching the history.
    void LoadScene(const std::string& moduleName);
    // The scene left last, when there is one.
    void GoBack();

protected:
    void InitVars() override;

private:
    engine::Routine LoadNextFrame(std::string moduleName);
};

} // namespace Quillory::Sprigo::UI::Component::Application
