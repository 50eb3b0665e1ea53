// Runs gesture recognisers: once per frame, in the input phase, it polls its touch source, hands each
// new touch to every enabled recogniser whose view it lands on (unless an object above the view captures
// it) and steps the recognisers. Without a source of its own it reads the pointer (Input), which the
// window's event pump feeds; SdlTouchSource serves a pump that hands over finger events too.
//
// Whether an object under a touch captures it: the capture callback answers true (capture), false (let
// it pass) or nothing (default: objects carrying a component of a kind in
// componentTypesToDenyPassThrough capture, others let it pass). The UI layer supplies the objects
// under a point (topmost first) and the view hit test; without them every view covers the screen.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/PointerTouchSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>
#include <vector>

namespace engine {

class GestureHost : public Component {
public:
    void AddGesture(std::shared_ptr<GestureRecognizer> gesture);
    void RemoveGesture(const std::shared_ptr<GestureRecognizer>& gesture);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestures() const { return gestures_; }

    std::function<std::optional<bool>(GameObject&)> CaptureGestureHandler;
    std::set<std::type_index> componentTypesToDenyPassThrough;

    // None: the pointer source.
    void SetTouchSource(std::shared_ptr<TouchSource> source) { source_ = std::move(source); }
    static PointerTouchSource& DesktopTouchSource();

    using ObjectsUnderPoint = std::function<std::vector<GameObject*>(Vector2 screenPoint)>;
    using ViewHitTest = std::function<bool(const GameObject& view, Vector2 screenPoint)>;
    static void SetObjectsUnderPoint(ObjectsUnderPoint finder);
    static void SetViewHitTest(ViewHitTest test);

    // Whether `gesture` may begin now; ends executing recognisers it overrules.
    bool MayBegin(GestureRecognizer& gesture);

    // One frame of recognition (the input phase calls it; tests may too).
    void ProcessFrame();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Reaches(const GestureRecognizer& gesture, Vector2 point) const;
    bool Captures(GameObject& object) const;

    std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
    std::shared_ptr<TouchSource> source_;
    TouchFrame frame_;
    PlayerLoop::Hook hook_;
};

} // namespace engine
