// The shell's scenes and content types: "Splash" hands over to "Application", whose root object holds
// the application context and the host bridge and survives every later load; "Loading", "Error",
// "Outro" and the session page templates are built from their looks by the UI, and until then hold a
// named root object. Register once before the first scene loads.
#pragma once

#include "engine/core/Component.h"

namespace Korvane {

class ApplicationContext;
class ShellBridge;

class ShellScenes {
public:
    // Registers the content types of the catalogue and the scenes' builders.
    static void Register();
    // The catalogue types of the content folder (Register does this too).
    static void RegisterContentTypes();
    // The root context of the running module, nullptr before "Application" was built.
    static ApplicationContext* Context();
    static ShellBridge* Bridge();
    // The development launch screen over the current page (once), launching with that token.
    static void ShowDevelopmentLauncher(std::string token);
    // The log on screen over every page from now on (once); the log then no longer reaches the
    // platform's, except exceptions.
    static void ShowLogOnScreen();
    // The development playback panels over every page (once), under the root context: at once, or
    // as soon as "Application" is built.
    static void ShowDebugPanels();
};

// The splash scene's component: loads "Application" when it starts.
class GoToApplication : public engine::Component {
protected:
    void Start() override;
};

} // namespace Korvane
