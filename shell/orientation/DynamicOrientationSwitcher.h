// Shows one of several canvases by the shape of the rect it watches: landscape when it is at least as
// wide as it is high, else portrait. A change of shape rebuilds the instance in the next commit;
// without a prototype for the orientation the screen stays empty.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/components/InvalidatingBehaviour.h"
#include "shell/orientation/DynamicOrientationCanvas.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace Korvane {

class DynamicOrientationSwitcher : public Quillory::Common::Behaviour::InvalidatingBehaviour {
public:
    std::vector<OrientationCanvasPrototype> CanvasPrototypes;

    engine::ScreenOrientation Orientation() const { return orientation_; }
    void SetOrientation(engine::ScreenOrientation value);
    // Rebuilds the instance now, for the current or the given orientation.
    void UpdateOrientation() { UpdateOrientation(orientation_); }
    void UpdateOrientation(engine::ScreenOrientation orientation);

    // The canvas on screen, or nullptr.
    DynamicOrientationCanvas* Instance() const { return instance_.Get(); }
    // After every rebuild, with the new instance or nullptr.
    engine::Event<DynamicOrientationCanvas*> OnInstanceChanged;

protected:
    void LateUpdate() override;
    void CommitProperties() override;

    virtual const OrientationCanvasPrototype* GetCanvasPrototype(engine::ScreenOrientation orientation) const;
    virtual void Process(const engine::RectTransform* watched);
    const engine::RectTransform* Watched() const;

private:
    engine::ScreenOrientation orientation_ = engine::ScreenOrientation::Portrait;
    engine::Ref<DynamicOrientationCanvas> instance_;
};

} // namespace Korvane
