// The plain screen a window shows while the module starts, before any page exists: the product
// name, a status line and a progress bar, on its own overlay canvas scaled to the screen. It survives
// scene loads and closes itself once another screen canvas shows (the first page), or on Close.
// Reporting progress updates the bar and the line.
#pragma once

#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class Image;
class Text;
class RectTransform;

class StartupScreen : public UIBehaviour {
public:
    std::string TypeName() const override { return "engine.StartupScreen"; }

    // Builds the screen (a root object named "Startup Screen") in the active or building scene.
    static StartupScreen& Create(const std::string& title, const std::string& version);
    static StartupScreen* current();

    // progress is 0..1.
    void Report(float progress, const std::string& status);
    float progress() const { return progress_; }
    const std::string& status() const;
    void Close();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Ref<Text> status_;
    Ref<RectTransform> fill_;
    float progress_ = 0;
};

} // namespace engine
