// Fills an image from its current amount to full over a duration, once or for ever (restarting or
// going back and forth, then also flipping the fill direction each loop). Stopping empties it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Image;
class Tween;
} // namespace engine

namespace Korvane {

class ImageFillTween : public engine::Component {
public:
    float fillDuration = 1;
    bool repeat = false;
    bool playOnEnable = false;
    bool yoyoWithDirectionChange = false;

    void StartTween();
    void StartTween(float duration, bool repeatForever);
    void StopTween();
    bool IsPlaying() const { return static_cast<bool>(tween_); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Image> image_;
    std::shared_ptr<engine::Tween> tween_;
};

} // namespace Korvane
